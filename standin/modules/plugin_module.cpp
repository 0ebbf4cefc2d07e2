/*
 * Opens a plug-in module in stages, each failure throwing ModuleError through refuse with the path
 * and reason: the file is read without running its code, its PiPL parsed, the named entry point
 * sought among the exports, then the library loaded and the symbol resolved.
 */
#include "standin/modules/plugin_module.h"

#include <algorithm>

namespace strata::standin {

namespace {

[[noreturn]] void refuse(const std::filesystem::path& path, const std::string& why) {
    throw ModuleError("cannot load plug-in module '" + path.string() + "': " + why);
}

}  // namespace

std::unique_ptr<PluginModule> PluginModule::open(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path)) refuse(path, "there is no such file");
    ModuleFileContents file = readModuleFile(path);
    if (!file.error.empty()) refuse(path, file.error);
    if (!file.pipl) refuse(path, std::string("it has no PiPL (") + kPiplPlace + ")");
    PiplReadResult pipl = readPipl(*file.pipl);
    if (!pipl.info) refuse(path, pipl.error);

    const std::string& entryName = pipl.info->entryPoint;
    // Checked against the file's export list before loading, so a module lacking its entry never
    // has its code loaded.
    if (std::find(file.exports.begin(), file.exports.end(), entryName) == file.exports.end()) {
        refuse(path, "it does not export the entry point '" + entryName + "' that its PiPL names");
    }

    std::unique_ptr<PluginModule> module(new PluginModule());
    module->path_ = path;
    module->pipl_ = *pipl.info;
    module->exports_ = std::move(file.exports);
    std::string error;
    module->library_ = LoadedLibrary::load(path, error);
    // When refuse throws below, the unique_ptr destroys the partly built module, unloading its
    // library.
    if (!module->library_) refuse(path, error);
    const LoadedLibrary::Symbol entry = module->library_->symbol(module->pipl_.entryPoint);
    if (entry == nullptr) {
        refuse(path, "it does not export the entry point '" + entryName + "' that its PiPL names");
    }
    module->entry_ = reinterpret_cast<AEGP_PluginInitFuncPrototype>(entry);
    return module;
}

}  // namespace strata::standin
