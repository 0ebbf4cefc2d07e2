#pragma once
// A plug-in module the host loaded, and where the host looks for one.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/aegp_register_suite.h"
#include "standin/modules/plugin_module.h"

namespace strata::standin {

// A loaded plug-in: its module, the ID the host gave it and what its entry function returned.
struct LoadedPlugin {
    std::string name;
    AEGP_PluginID id = 0;
    A_Err entryResult = A_Err_NONE;
    std::unique_ptr<PluginModule> module;
};

// The file a plug-in of this name has in the plug-in folder.
std::filesystem::path pluginFile(const std::filesystem::path& folder, const std::string& name);

}  // namespace strata::standin
