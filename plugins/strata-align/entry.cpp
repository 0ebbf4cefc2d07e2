// Strata Align: the module's one export and its binding to the align palette.
#include "host/suite_handler.h"
#include "shell/host_hooks.h"
#include "shell/plugin_definition.h"
#include "shell/plugin_export.h"
#include "shell/plugin_globals.h"
#include "tools/align/align_palette.h"

namespace strata {

namespace {

// Builds the align palette through a suite handler made for this one call from the stored basic
// suite; the build result goes back to the command hook unchanged.
A_Err buildPalette() {
    SuiteHandler suites(basicSuite);
    return buildAlignPalette(suites);
}

// Idle refresh of the align palette: it returns nothing, so a failure inside reaches the idle
// hook's firewall only as an exception.
void refreshPalette() {
    SuiteHandler suites(basicSuite);
    refreshAlignPalette(suites);
}

}  // namespace

// Static, so the definition is built on the first call and the same object is returned by
// reference after that.
const PluginDefinition& thisPlugin() {
    static const PluginDefinition plugin{"Strata Align", 200,           200, 210, 325,
                                         buildPalette,   refreshPalette};
    return plugin;
}

}  // namespace strata

// Of the host's arguments, only the basic suite and the plug-in ID are passed on; the rest are
// ignored.
STRATA_PLUGIN_EXPORT A_Err KeyframerMain(SPBasicSuite* basicSuite, A_long, A_long, const A_char*,
                                         const A_char*, AEGP_PluginID pluginId,
                                         AEGP_GlobalRefcon*) {
    return strata::keyframerMain(basicSuite, pluginId);
}
