// Strata Depth: the module's one export and its binding to the depth palette.
#include "shell/host_hooks.h"
#include "shell/plugin_definition.h"
#include "shell/plugin_export.h"
#include "tools/depth/depth_palette.h"

namespace strata {

const PluginDefinition& thisPlugin() {
    static const PluginDefinition plugin{"Strata Depth",     600, 200, 274, 126, buildDepthPalette,
                                         refreshDepthPalette};
    return plugin;
}

}  // namespace strata

STRATA_PLUGIN_EXPORT A_Err KeyframerMain(SPBasicSuite* basicSuite, A_long, A_long, const A_char*,
                                         const A_char*, AEGP_PluginID pluginId,
                                         AEGP_GlobalRefcon*) {
    return strata::keyframerMain(basicSuite, pluginId);
}
