// Strata Transform: its text table and its palette's place and size. The palette's controls come
// with the tool; until then it is an empty palette with nothing to refresh.
#include "plugins/strata-transform/plugin_texts.h"
#include "shell/palette_kit.h"
#include "shell/plugin_definition.h"

namespace strata {

const PluginDefinition& thisPlugin() {
    static const PluginDefinition plugin{
        .texts = kPluginTexts,
        .paletteX = 400,
        .paletteY = 200,
        .paletteWidth = 181,
        .paletteHeight = 475,
        .buildPalette = buildEmptyPalette,
    };
    return plugin;
}

}  // namespace strata
