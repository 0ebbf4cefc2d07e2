/*
 * Fills the two C function tables plug-ins use for menu commands and hook registration. Each
 * function passes hostCall a name, a lambda that describes its arguments as text, and a lambda
 * that does the work on the host's shell. Inside that work, refuse turns a bad argument, or an
 * error from the menus, into the call's result. Menu operations go to shell().menus(), while
 * registrations append to the lists in shell().hooks(). commandSuite1 and registerSuite4 hand out
 * constexpr tables, so every caller gets the same table.
 */
#include "standin/shell/command_suites.h"

#include <string>

#include "standin/suites/call_arguments.h"
#include "standin/suites/host_call.h"

namespace strata::standin {

namespace {

// Used for every integer argument, including A_Boolean, which therefore prints as its raw number.
std::string number(long value) {
    return std::to_string(value);
}

std::string reference(const void* refcon) {
    // Only whether a refcon was given is described, never its value.
    return refcon == nullptr ? ", no reference" : ", a reference";
}

// A menu or hook operation's own error becomes the call's result.
void checked(A_Err err) {
    if (err != A_Err_NONE) refuse(err);
}

A_Err getUniqueCommand(AEGP_Command* command) noexcept {
    return hostCall(
        "AEGP_GetUniqueCommand", [](Host&) { return std::string(); },
        [&](Host& host) { required(command) = host.shell().menus().newCommand(); });
}

A_Err insertMenuCommand(AEGP_Command command, const A_char* name, AEGP_MenuID menu,
                        A_long position) noexcept {
    return hostCall(
        "AEGP_InsertMenuCommand",
        [&](Host&) {
            return number(command) + ", " + describeText(name) + ", menu " + number(menu) +
                   ", position " + number(position);
        },
        [&](Host& host) {
            // A null name is refused with A_Err_PARAMETER before the menus see it.
            if (name == nullptr) refuse(A_Err_PARAMETER);
            checked(host.shell().menus().insert(command, name, menu, position));
        });
}

A_Err removeMenuCommand(AEGP_Command command) noexcept {
    return hostCall(
        "AEGP_RemoveMenuCommand", [&](Host&) { return number(command); },
        [&](Host& host) { checked(host.shell().menus().remove(command)); });
}

A_Err enableCommand(AEGP_Command command) noexcept {
    return hostCall(
        "AEGP_EnableCommand", [&](Host&) { return number(command); },
        [&](Host& host) { checked(host.shell().menus().setEnabled(command, true)); });
}

A_Err disableCommand(AEGP_Command command) noexcept {
    return hostCall(
        "AEGP_DisableCommand", [&](Host&) { return number(command); },
        [&](Host& host) { checked(host.shell().menus().setEnabled(command, false)); });
}

A_Err checkMarkMenuCommand(AEGP_Command command, A_Boolean check) noexcept {
    return hostCall(
        "AEGP_CheckMarkMenuCommand", [&](Host&) { return number(command) + ", " + number(check); },
        [&](Host& host) { checked(host.shell().menus().setChecked(command, check != 0)); });
}

A_Err registerCommandHook(AEGP_PluginID plugin, AEGP_HookPriority priority, AEGP_Command command,
                          AEGP_CommandHook hook, AEGP_CommandRefcon refcon) noexcept {
    return hostCall(
        "AEGP_RegisterCommandHook",
        [&](Host&) {
            return "plug-in " + number(plugin) + ", priority " + number(priority) + ", command " +
                   number(command) + reference(refcon);
        },
        [&](Host& host) {
            // Only the before and after priorities are accepted; any other value, or a null hook,
            // is refused.
            if (hook == nullptr || (priority != AEGP_HP_BeforeAE && priority != AEGP_HP_AfterAE)) {
                refuse(A_Err_PARAMETER);
            }
            // Hooks are appended in registration order without a duplicate check, so registering
            // the same hook twice gives two entries.
            host.shell().hooks().commandHooks.push_back({plugin, priority, command, hook, refcon});
        });
}

A_Err registerUpdateMenuHook(AEGP_PluginID plugin, AEGP_UpdateMenuHook hook,
                             AEGP_UpdateMenuRefcon refcon) noexcept {
    return hostCall(
        "AEGP_RegisterUpdateMenuHook",
        [&](Host&) { return "plug-in " + number(plugin) + reference(refcon); },
        [&](Host& host) {
            if (hook == nullptr) refuse(A_Err_PARAMETER);
            // As with command hooks, each registration adds one entry, even a repeat.
            host.shell().hooks().updateMenuHooks.push_back({plugin, hook, refcon});
        });
}

A_Err registerIdleHook(AEGP_PluginID plugin, AEGP_IdleHook hook, AEGP_IdleRefcon refcon) noexcept {
    return hostCall(
        "AEGP_RegisterIdleHook",
        [&](Host&) { return "plug-in " + number(plugin) + reference(refcon); },
        [&](Host& host) {
            if (hook == nullptr) refuse(A_Err_PARAMETER);
            host.shell().hooks().idleHooks.push_back({plugin, hook, refcon});
        });
}

// Aggregate initialisation is positional, so this order must match the order of the function
// pointers in AEGP_CommandSuite1.
constexpr AEGP_CommandSuite1 kCommandSuite{
    getUniqueCommand, insertMenuCommand, removeMenuCommand,
    enableCommand,    disableCommand,    checkMarkMenuCommand,
};

// Positional as well: the order must match AEGP_RegisterSuite4's fields.
constexpr AEGP_RegisterSuite4 kRegisterSuite{
    registerCommandHook,
    registerUpdateMenuHook,
    registerIdleHook,
};

}  // namespace

// The reference is to a static table and stays valid for the life of the program.
const AEGP_CommandSuite1& commandSuite1() {
    return kCommandSuite;
}
const AEGP_RegisterSuite4& registerSuite4() {
    return kRegisterSuite;
}

}  // namespace strata::standin
