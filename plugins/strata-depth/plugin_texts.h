#pragma once
// Strata Depth's text table, looked up by id.

#include "shell/plugin_definition.h"

namespace strata {

inline constexpr PluginTextEntry kPluginTexts[] = {
    {kTextPluginName, "Strata Depth"},
    {kTextErrorAddingCommand, "Error adding command."},
};

}  // namespace strata
