// A module that calls the operating-system functions as a plug-in does: its entry shows the
// tick count it reads in a message box on the foreground window and returns it.
#include <string>

#include "platform/aegp_register_suite.h"
#include "platform/os_functions.h"
#include "shell/plugin_export.h"

STRATA_PLUGIN_EXPORT A_Err KeyframerMain(SPBasicSuite*, A_long, A_long, const A_char*,
                                         const A_char*, AEGP_PluginID, AEGP_GlobalRefcon*) {
    const DWORD ticks = GetTickCount();
    const std::string text = std::to_string(ticks);
    MessageBoxA(GetForegroundWindow(), text.c_str(), "Probe", MB_OK | MB_ICONEXCLAMATION);
    return static_cast<A_Err>(ticks);
}
