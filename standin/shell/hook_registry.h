#pragma once
// The hooks plug-ins registered with the host, in registration order. The host calls them one
// at a time (shell_services.h runs them).

#include <map>
#include <vector>

#include "platform/aegp_register_suite.h"

namespace strata::standin {

struct CommandHookEntry {
    AEGP_PluginID plugin = 0;
    AEGP_HookPriority priority = AEGP_HP_BeforeAE;
    AEGP_Command command = 0;  // 0: every command
    AEGP_CommandHook hook = nullptr;
    AEGP_CommandRefcon refcon = nullptr;
};

struct UpdateMenuHookEntry {
    AEGP_PluginID plugin = 0;
    AEGP_UpdateMenuHook hook = nullptr;
    AEGP_UpdateMenuRefcon refcon = nullptr;
};

struct IdleHookEntry {
    AEGP_PluginID plugin = 0;
    AEGP_IdleHook hook = nullptr;
    AEGP_IdleRefcon refcon = nullptr;
};

struct HookRegistry {
    std::vector<CommandHookEntry> commandHooks;
    std::vector<UpdateMenuHookEntry> updateMenuHooks;
    std::vector<IdleHookEntry> idleHooks;
    // The global reference each plug-in's entry function left, handed back to its hooks.
    std::map<AEGP_PluginID, AEGP_GlobalRefcon> globalRefcons;
};

}  // namespace strata::standin
