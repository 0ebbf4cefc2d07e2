#include "standin/shell/command_suites.h"

#include "standin/shell/suite_guard.h"

namespace strata::standin {

namespace {

A_Err getUniqueCommand(AEGP_Command* command) noexcept {
    return guardAegp([&](ShellServices& shell) -> A_Err {
        if (command == nullptr) return A_Err_PARAMETER;
        *command = shell.menus().newCommand();
        return A_Err_NONE;
    });
}

A_Err insertMenuCommand(AEGP_Command command, const A_char* name, AEGP_MenuID menu,
                        A_long position) noexcept {
    return guardAegp([&](ShellServices& shell) -> A_Err {
        if (name == nullptr) return A_Err_PARAMETER;
        return shell.menus().insert(command, name, menu, position);
    });
}

A_Err removeMenuCommand(AEGP_Command command) noexcept {
    return guardAegp([&](ShellServices& shell) -> A_Err { return shell.menus().remove(command); });
}

A_Err enableCommand(AEGP_Command command) noexcept {
    return guardAegp(
        [&](ShellServices& shell) -> A_Err { return shell.menus().setEnabled(command, true); });
}

A_Err disableCommand(AEGP_Command command) noexcept {
    return guardAegp(
        [&](ShellServices& shell) -> A_Err { return shell.menus().setEnabled(command, false); });
}

A_Err checkMarkMenuCommand(AEGP_Command command, A_Boolean check) noexcept {
    return guardAegp([&](ShellServices& shell) -> A_Err {
        return shell.menus().setChecked(command, check != 0);
    });
}

A_Err registerCommandHook(AEGP_PluginID plugin, AEGP_HookPriority priority, AEGP_Command command,
                          AEGP_CommandHook hook, AEGP_CommandRefcon refcon) noexcept {
    return guardAegp([&](ShellServices& shell) -> A_Err {
        if (hook == nullptr || (priority != AEGP_HP_BeforeAE && priority != AEGP_HP_AfterAE)) {
            return A_Err_PARAMETER;
        }
        shell.hooks().commandHooks.push_back({plugin, priority, command, hook, refcon});
        return A_Err_NONE;
    });
}

A_Err registerUpdateMenuHook(AEGP_PluginID plugin, AEGP_UpdateMenuHook hook,
                             AEGP_UpdateMenuRefcon refcon) noexcept {
    return guardAegp([&](ShellServices& shell) -> A_Err {
        if (hook == nullptr) return A_Err_PARAMETER;
        shell.hooks().updateMenuHooks.push_back({plugin, hook, refcon});
        return A_Err_NONE;
    });
}

A_Err registerIdleHook(AEGP_PluginID plugin, AEGP_IdleHook hook, AEGP_IdleRefcon refcon) noexcept {
    return guardAegp([&](ShellServices& shell) -> A_Err {
        if (hook == nullptr) return A_Err_PARAMETER;
        shell.hooks().idleHooks.push_back({plugin, hook, refcon});
        return A_Err_NONE;
    });
}

constexpr AEGP_CommandSuite1 kCommandSuite{
    getUniqueCommand, insertMenuCommand, removeMenuCommand,
    enableCommand,    disableCommand,    checkMarkMenuCommand,
};

constexpr AEGP_RegisterSuite4 kRegisterSuite{
    registerCommandHook,
    registerUpdateMenuHook,
    registerIdleHook,
};

}  // namespace

const AEGP_CommandSuite1& commandSuite1() {
    return kCommandSuite;
}
const AEGP_RegisterSuite4& registerSuite4() {
    return kRegisterSuite;
}

}  // namespace strata::standin
