// Strata Align: the module's one export and its binding to its palette. The palette's
// controls come with the tool; until then it is an empty palette.
#include "host/suite_handler.h"
#include "shell/host_hooks.h"
#include "shell/palette_kit.h"
#include "shell/plugin_definition.h"
#include "shell/plugin_export.h"
#include "shell/plugin_globals.h"

namespace strata {

namespace {

A_Err buildPalette() {
    return createPalette(pluginText(kTextPluginName), paletteDialog);
}

void refreshPalette() {}

}  // namespace

const PluginDefinition& thisPlugin() {
    static const PluginDefinition plugin{"Strata Align", 200,           200, 210, 325,
                                         buildPalette,   refreshPalette};
    return plugin;
}

}  // namespace strata

STRATA_PLUGIN_EXPORT A_Err KeyframerMain(SPBasicSuite* basicSuite, A_long, A_long, const A_char*,
                                         const A_char*, AEGP_PluginID pluginId,
                                         AEGP_GlobalRefcon*) {
    return strata::keyframerMain(basicSuite, pluginId);
}
