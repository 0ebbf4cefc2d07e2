#pragma once
// A plug-in's palette as a user first sees it, for `strata-host palette`: the plug-in loaded,
// its menu command chosen and one idle call made, on a scene or on an empty project.

#include <filesystem>
#include <optional>
#include <string>

#include "standin/shell/dialog_manager.h"

namespace strata::app {

// Throws, naming the plug-in or the scene file, when the module or the scene is refused, when
// the command shows no palette of the plug-in's name, or when the host recorded a fault.
standin::Dialog openedPalette(const std::string& plugin, const std::filesystem::path& pluginFolder,
                              const std::optional<std::filesystem::path>& scene);

}  // namespace strata::app
