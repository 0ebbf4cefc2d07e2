#include "app/plugin_host.h"

#include "standin/os/os_control.h"
#include "standin/shell/host_shell_suites.h"

namespace strata::app {

namespace {

// The host's version as the entry function is told it.
constexpr A_long kMajorVersion = 1;
constexpr A_long kMinorVersion = 0;

#ifdef _WIN32
constexpr const char* kModuleSuffix = ".aex";
#else
constexpr const char* kModuleSuffix = ".so";
#endif

}  // namespace

PluginHost::PluginHost() {
    standin::serveShellSuites(host_);
    standin::clearMessageBoxes();
}

const LoadedPlugin& PluginHost::loadPlugin(const std::string& name,
                                           const std::filesystem::path& path) {
    // IDs start at 1 and follow load order, so the third plug-in loaded gets 3.
    LoadedPlugin plugin{name, static_cast<AEGP_PluginID>(plugins_.size() + 1), A_Err_NONE,
                        standin::PluginModule::open(path)};
    const std::string file = path.string();
    AEGP_GlobalRefcon globalRefcon = nullptr;
    plugin.entryResult = act("KeyframerMain of " + name, [&] {
        return plugin.module->entry()(host_.basicSuite(), kMajorVersion, kMinorVersion,
                                      file.c_str(), file.c_str(), plugin.id, &globalRefcon);
    });
    // The refcon the entry function set is kept under the plug-in's ID for the shell hooks.
    shell_.hooks().globalRefcons[plugin.id] = globalRefcon;
    collectMessageBoxes();
    plugins_.push_back(std::move(plugin));
    return plugins_.back();
}

void PluginHost::collectMessageBoxes() {
    for (const standin::RecordedMessageBox& box : standin::messageBoxes()) {
        host_.addMessage({"messageBox", box.caption, box.text});
    }
    // Cleared so that the next collection sees only the boxes shown after this one.
    standin::clearMessageBoxes();
}

std::filesystem::path pluginFile(const std::filesystem::path& folder, const std::string& name) {
    return folder / (name + kModuleSuffix);
}

}  // namespace strata::app
