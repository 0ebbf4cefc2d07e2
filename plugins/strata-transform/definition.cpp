// Strata Transform: its text table, its palette's place and size, and the transform palette.
#include "plugins/strata-transform/plugin_texts.h"
#include "shell/plugin_definition.h"
#include "tools/transform/transform_palette.h"

namespace strata {

const PluginDefinition& thisPlugin() {
    static const PluginDefinition plugin{
        .texts = kPluginTexts,
        .paletteX = 400,
        .paletteY = 200,
        .paletteWidth = 181,
        .paletteHeight = 475,
        .buildPalette = buildTransformPalette,
        .idleRefresh = refreshTransformPalette,
    };
    return plugin;
}

}  // namespace strata
