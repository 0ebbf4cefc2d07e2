// The one function a plug-in module exports: the host's start call, handed to the shell. Linked
// into each module as an object of its own, so that a module is its definition and this.
#include "shell/host_hooks.h"
#include "shell/plugin_export.h"

STRATA_PLUGIN_EXPORT A_Err KeyframerMain(SPBasicSuite* hostSuite, A_long, A_long, const A_char*,
                                         const A_char*, AEGP_PluginID pluginId,
                                         AEGP_GlobalRefcon*) {
    return strata::keyframerMain(hostSuite, pluginId);
}
