#pragma once
// Strata Align's text table, looked up by id.

#include "shell/plugin_definition.h"

namespace strata {

inline constexpr PluginTextEntry kPluginTexts[] = {
    {kTextPluginName, "Strata Align"},
    {kTextErrorAddingCommand, "Error adding command."},
};

}  // namespace strata
