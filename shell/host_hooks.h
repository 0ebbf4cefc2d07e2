#pragma once
// The entry function's work and the three hooks every plug-in registers. Each is called by the
// host through a C function pointer and catches everything.

#include "platform/aegp_register_suite.h"

namespace strata {

// What KeyframerMain does: keep the basic suite and plug-in ID, add the menu command to the
// keyframe assistant menu, register the hooks. 0, or the first failing host result.
A_Err keyframerMain(SPBasicSuite* hostSuite, AEGP_PluginID id) noexcept;

// Shows or hides the palette when the command is this plug-in's; builds it on first use.
A_Err commandHook(AEGP_GlobalRefcon globalRefcon, AEGP_CommandRefcon refcon, AEGP_Command command,
                  AEGP_HookPriority priority, A_Boolean alreadyHandled,
                  A_Boolean* handled) noexcept;

// Enables the command while an item is active; its check mark follows the palette.
A_Err updateMenuHook(AEGP_GlobalRefcon globalRefcon, AEGP_UpdateMenuRefcon refcon,
                     AEGP_WindowType activeWindow) noexcept;

// Lets the palette refresh itself; asks to be called again within a second.
A_Err idleHook(AEGP_GlobalRefcon globalRefcon, AEGP_IdleRefcon refcon, A_long* maxSleep) noexcept;

}  // namespace strata
