#pragma once
// The whole stand-in host as strata-host runs it: the project host (suites, undo, checks), the
// shell services (menus, hooks, dialogs) served through the same basic suite, and the plug-in
// modules it loaded. Every call into a plug-in runs as one host entry, so that what a plug-in
// leaves behind (a suite held, an undo group open) is recorded as a fault of that entry.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "standin/host/host.h"
#include "standin/modules/plugin_module.h"
#include "standin/shell/current_shell.h"
#include "standin/shell/shell_services.h"

namespace strata::app {

// A loaded plug-in: its module, the ID the host gave it and what its entry function returned.
struct LoadedPlugin {
    std::string name;
    AEGP_PluginID id = 0;
    A_Err entryResult = A_Err_NONE;
    std::unique_ptr<standin::PluginModule> module;
};

class PluginHost {
  public:
    PluginHost();
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    standin::Host& host() { return host_; }
    const standin::Host& host() const { return host_; }
    standin::ShellServices& shell() { return shell_; }
    const standin::ShellServices& shell() const { return shell_; }
    const std::vector<LoadedPlugin>& plugins() const { return plugins_; }

    // Opens the module (ModuleError when the host refuses it) and calls its entry function
    // with the host's basic suite and a new plug-in ID.
    const LoadedPlugin& loadPlugin(const std::string& name, const std::filesystem::path& path);

    // Runs one user action that may call into plug-ins, as one host entry named `what`.
    template <typename Action>
    decltype(auto) act(const std::string& what, Action&& action) {
        const standin::ShellBinding binding(shell_);
        return host_.runEntry(what, std::forward<Action>(action));
    }

    // Message boxes the plug-ins showed since the last call join the host's messages. The
    // operating system keeps them apart from the alerts, so within one action they follow them.
    void collectMessageBoxes();

  private:
    standin::Host host_;
    standin::ShellServices shell_;
    std::vector<LoadedPlugin> plugins_;
};

// The file a plug-in of this name has in the plug-in folder.
std::filesystem::path pluginFile(const std::filesystem::path& folder, const std::string& name);

}  // namespace strata::app
