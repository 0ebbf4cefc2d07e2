// A module that breaks the host's rules at start: it keeps a suite it acquired and leaves an undo
// group open. The host must record both as faults of the entry function.
#include "platform/aegp_utility_suite.h"
#include "platform/sp_basic_suite.h"
#include "shell/plugin_export.h"

STRATA_PLUGIN_EXPORT A_Err KeyframerMain(SPBasicSuite* basicSuite, A_long, A_long, const A_char*,
                                         const A_char*, AEGP_PluginID, AEGP_GlobalRefcon*) {
    const void* suite = nullptr;
    if (basicSuite->AcquireSuite(kAEGPUtilitySuite, kAEGPUtilitySuiteVersion7, &suite) != 0) {
        return A_Err_GENERIC;
    }
    return static_cast<const AEGP_UtilitySuite7*>(suite)->AEGP_StartUndoGroup("Careless");
}
