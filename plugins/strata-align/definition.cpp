// Strata Align: its text table and its palette's place and size. The palette's controls come
// with the tool; until then it is an empty palette with nothing to refresh.
#include "plugins/strata-align/plugin_texts.h"
#include "shell/palette_kit.h"
#include "shell/plugin_definition.h"

namespace strata {

const PluginDefinition& thisPlugin() {
    static const PluginDefinition plugin{
        .texts = kPluginTexts,
        .paletteX = 200,
        .paletteY = 200,
        .paletteWidth = 210,
        .paletteHeight = 325,
        .buildPalette = buildEmptyPalette,
    };
    return plugin;
}

}  // namespace strata
