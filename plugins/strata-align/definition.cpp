// Strata Align: its text table, its palette's place and size, and the align palette.
#include "plugins/strata-align/plugin_texts.h"
#include "shell/plugin_definition.h"
#include "tools/align/align_palette.h"

namespace strata {

const PluginDefinition& thisPlugin() {
    static const PluginDefinition plugin{
        .texts = kPluginTexts,
        .paletteX = 200,
        .paletteY = 200,
        .paletteWidth = 210,
        .paletteHeight = 325,
        .buildPalette = buildAlignPalette,
        .idleRefresh = refreshAlignPalette,
    };
    return plugin;
}

}  // namespace strata
