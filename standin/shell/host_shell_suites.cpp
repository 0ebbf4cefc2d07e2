/*
 * Serves the shell's suites to plug-ins through the host's suite registry. The dialog-manager
 * tables from shellSuiteTables are added unchanged. The command and register suites are added as
 * wrappers that build a text of their arguments and run the real shell function through framed.
 * framed runs the real function inside hostCall. A non-zero error from the real function goes to
 * refuse, so it takes hostCall's failure path.
 */
#include "standin/shell/host_shell_suites.h"

#include "standin/host/host.h"
#include "standin/shell/command_suites.h"
#include "standin/shell/shell_suite_tables.h"
#include "standin/suites/call_arguments.h"
#include "standin/suites/host_call.h"

namespace strata::standin {

namespace {

// The shell services' own call, made inside the host's call frame: logged, and replaced by the
// injected error when a test asked for one.
template <typename Call>
A_Err framed(const char* operation, const std::string& arguments, Call&& call) noexcept {
    // The argument text is handed over through a callback on Host, so hostCall asks for it only
    // when it needs it.
    return hostCall(
        operation, [&](Host&) { return arguments; },
        [&](Host&) {
            const A_Err err = call();
            // The real function's error is not returned directly; refuse lets hostCall report it
            // like any other failed host call.
            if (err != A_Err_NONE) refuse(err);
        });
}

std::string number(long value) {
    return std::to_string(value);
}

A_Err getUniqueCommand(AEGP_Command* command) noexcept {
    return framed("AEGP_GetUniqueCommand", "",
                  [&] { return commandSuite1().AEGP_GetUniqueCommand(command); });
}

A_Err insertMenuCommand(AEGP_Command command, const A_char* name, AEGP_MenuID menu,
                        A_long position) noexcept {
    // For command 12 in menu 2 at position 5 this reads "12, …, menu 2, position 5", with the name
    // as describeText renders it.
    const std::string arguments = number(command) + ", " + describeText(name) + ", menu " +
                                  number(menu) + ", position " + number(position);
    return framed("AEGP_InsertMenuCommand", arguments, [&] {
        return commandSuite1().AEGP_InsertMenuCommand(command, name, menu, position);
    });
}

A_Err removeMenuCommand(AEGP_Command command) noexcept {
    return framed("AEGP_RemoveMenuCommand", number(command),
                  [&] { return commandSuite1().AEGP_RemoveMenuCommand(command); });
}

A_Err enableCommand(AEGP_Command command) noexcept {
    return framed("AEGP_EnableCommand", number(command),
                  [&] { return commandSuite1().AEGP_EnableCommand(command); });
}

A_Err disableCommand(AEGP_Command command) noexcept {
    return framed("AEGP_DisableCommand", number(command),
                  [&] { return commandSuite1().AEGP_DisableCommand(command); });
}

A_Err checkMarkMenuCommand(AEGP_Command command, A_Boolean check) noexcept {
    return framed("AEGP_CheckMarkMenuCommand", number(command) + ", " + number(check),
                  [&] { return commandSuite1().AEGP_CheckMarkMenuCommand(command, check); });
}

A_Err registerCommandHook(AEGP_PluginID plugin, AEGP_HookPriority priority, AEGP_Command command,
                          AEGP_CommandHook hook, AEGP_CommandRefcon refcon) noexcept {
    // The reference is described only as given or not, and the hook pointer not at all, so the log
    // carries no pointer values.
    const std::string arguments = "plug-in " + number(plugin) + ", priority " + number(priority) +
                                  ", command " + number(command) +
                                  (refcon == nullptr ? ", no reference" : ", a reference");
    return framed("AEGP_RegisterCommandHook", arguments, [&] {
        return registerSuite4().AEGP_RegisterCommandHook(plugin, priority, command, hook, refcon);
    });
}

A_Err registerUpdateMenuHook(AEGP_PluginID plugin, AEGP_UpdateMenuHook hook,
                             AEGP_UpdateMenuRefcon refcon) noexcept {
    const std::string arguments =
        "plug-in " + number(plugin) + (refcon == nullptr ? ", no reference" : ", a reference");
    return framed("AEGP_RegisterUpdateMenuHook", arguments, [&] {
        return registerSuite4().AEGP_RegisterUpdateMenuHook(plugin, hook, refcon);
    });
}

A_Err registerIdleHook(AEGP_PluginID plugin, AEGP_IdleHook hook, AEGP_IdleRefcon refcon) noexcept {
    const std::string arguments =
        "plug-in " + number(plugin) + (refcon == nullptr ? ", no reference" : ", a reference");
    return framed("AEGP_RegisterIdleHook", arguments,
                  [&] { return registerSuite4().AEGP_RegisterIdleHook(plugin, hook, refcon); });
}

// Positional, like the dialog tables: the order must follow the fields of AEGP_CommandSuite1.
constexpr AEGP_CommandSuite1 kFramedCommandSuite{
    getUniqueCommand, insertMenuCommand, removeMenuCommand,
    enableCommand,    disableCommand,    checkMarkMenuCommand,
};

constexpr AEGP_RegisterSuite4 kFramedRegisterSuite{
    registerCommandHook,
    registerUpdateMenuHook,
    registerIdleHook,
};

}  // namespace

void serveShellSuites(Host& host) {
    for (const ShellSuiteTable& table : shellSuiteTables()) {
        host.suites().add(table.name, table.version, table.functions);
    }
    // The framed tables are constexpr objects with static storage, so the pointers handed to the
    // registry stay valid for the program's whole run.
    host.suites().add(kAEGPCommandSuite, kAEGPCommandSuiteVersion1, &kFramedCommandSuite);
    host.suites().add(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion4, &kFramedRegisterSuite);
}

}  // namespace strata::standin
