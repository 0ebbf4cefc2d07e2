// Strata Transform: the module's one export and its binding to the transform palette.
#include "shell/host_hooks.h"
#include "shell/plugin_definition.h"
#include "shell/plugin_export.h"
#include "tools/transform/transform_palette.h"

namespace strata {

const PluginDefinition& thisPlugin() {
    static const PluginDefinition plugin{
        "Strata Transform", 400, 200, 181, 475, buildTransformPalette, refreshTransformPalette};
    return plugin;
}

}  // namespace strata

STRATA_PLUGIN_EXPORT A_Err KeyframerMain(SPBasicSuite* basicSuite, A_long, A_long, const A_char*,
                                         const A_char*, AEGP_PluginID pluginId,
                                         AEGP_GlobalRefcon*) {
    return strata::keyframerMain(basicSuite, pluginId);
}
