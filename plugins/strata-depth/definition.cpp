// Strata Depth: its text table, its palette's place and size, and the depth palette.
#include "plugins/strata-depth/plugin_texts.h"
#include "shell/plugin_definition.h"
#include "tools/depth/depth_palette.h"

namespace strata {

const PluginDefinition& thisPlugin() {
    static const PluginDefinition plugin{
        .texts = kPluginTexts,
        .paletteX = 600,
        .paletteY = 200,
        .paletteWidth = 274,
        .paletteHeight = 126,
        .buildPalette = buildDepthPalette,
        .idleRefresh = refreshDepthPalette,
    };
    return plugin;
}

}  // namespace strata
