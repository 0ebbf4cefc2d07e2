#include "shell_host.h"

#include "standin/shell/command_suites.h"
#include "standin/shell/shell_suite_tables.h"
#include "standin/shell/user_actions.h"
#include "standin/suites/call_arguments.h"
#include "standin/suites/host_call.h"

namespace strata::test {

namespace {

using standin::Host;

// The shell services' own call, made inside the host's call frame: logged, and replaced by the
// injected error when a test asked for one.
template <typename Call>
A_Err framed(const char* operation, const std::string& arguments, Call&& call) noexcept {
    return standin::hostCall(
        operation, [&](Host&) { return arguments; },
        [&](Host&) {
            const A_Err err = call();
            if (err != A_Err_NONE) standin::refuse(err);
        });
}

std::string number(long value) {
    return std::to_string(value);
}

A_Err getUniqueCommand(AEGP_Command* command) noexcept {
    return framed("AEGP_GetUniqueCommand", "",
                  [&] { return standin::commandSuite1().AEGP_GetUniqueCommand(command); });
}

A_Err insertMenuCommand(AEGP_Command command, const A_char* name, AEGP_MenuID menu,
                        A_long position) noexcept {
    const std::string arguments = number(command) + ", " + standin::describeText(name) + ", menu " +
                                  number(menu) + ", position " + number(position);
    return framed("AEGP_InsertMenuCommand", arguments, [&] {
        return standin::commandSuite1().AEGP_InsertMenuCommand(command, name, menu, position);
    });
}

A_Err removeMenuCommand(AEGP_Command command) noexcept {
    return framed("AEGP_RemoveMenuCommand", number(command),
                  [&] { return standin::commandSuite1().AEGP_RemoveMenuCommand(command); });
}

A_Err enableCommand(AEGP_Command command) noexcept {
    return framed("AEGP_EnableCommand", number(command),
                  [&] { return standin::commandSuite1().AEGP_EnableCommand(command); });
}

A_Err disableCommand(AEGP_Command command) noexcept {
    return framed("AEGP_DisableCommand", number(command),
                  [&] { return standin::commandSuite1().AEGP_DisableCommand(command); });
}

A_Err checkMarkMenuCommand(AEGP_Command command, A_Boolean check) noexcept {
    return framed("AEGP_CheckMarkMenuCommand", number(command) + ", " + number(check), [&] {
        return standin::commandSuite1().AEGP_CheckMarkMenuCommand(command, check);
    });
}

A_Err registerCommandHook(AEGP_PluginID plugin, AEGP_HookPriority priority, AEGP_Command command,
                          AEGP_CommandHook hook, AEGP_CommandRefcon refcon) noexcept {
    const std::string arguments = "plug-in " + number(plugin) + ", priority " + number(priority) +
                                  ", command " + number(command) +
                                  (refcon == nullptr ? ", no reference" : ", a reference");
    return framed("AEGP_RegisterCommandHook", arguments, [&] {
        return standin::registerSuite4().AEGP_RegisterCommandHook(plugin, priority, command, hook,
                                                                  refcon);
    });
}

A_Err registerUpdateMenuHook(AEGP_PluginID plugin, AEGP_UpdateMenuHook hook,
                             AEGP_UpdateMenuRefcon refcon) noexcept {
    const std::string arguments =
        "plug-in " + number(plugin) + (refcon == nullptr ? ", no reference" : ", a reference");
    return framed("AEGP_RegisterUpdateMenuHook", arguments, [&] {
        return standin::registerSuite4().AEGP_RegisterUpdateMenuHook(plugin, hook, refcon);
    });
}

A_Err registerIdleHook(AEGP_PluginID plugin, AEGP_IdleHook hook, AEGP_IdleRefcon refcon) noexcept {
    const std::string arguments =
        "plug-in " + number(plugin) + (refcon == nullptr ? ", no reference" : ", a reference");
    return framed("AEGP_RegisterIdleHook", arguments, [&] {
        return standin::registerSuite4().AEGP_RegisterIdleHook(plugin, hook, refcon);
    });
}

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

ShellHost::ShellHost() {
    for (const standin::ShellSuiteTable& table : standin::shellSuiteTables()) {
        host.suites().add(table.name, table.version, table.functions);
    }
    host.suites().add(kAEGPCommandSuite, kAEGPCommandSuiteVersion1, &kFramedCommandSuite);
    host.suites().add(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion4, &kFramedRegisterSuite);
}

A_Err ShellHost::start(AEGP_PluginInitFuncPrototype entryFunction, AEGP_PluginID pluginId) {
    return entry("KeyframerMain", [&] {
        AEGP_GlobalRefcon global = nullptr;
        const A_Err err = entryFunction(host.basicSuite(), 1, 0, "plug-in path", "resource path",
                                        pluginId, &global);
        shell.hooks().globalRefcons[pluginId] = global;
        return err;
    });
}

standin::CommandRun ShellHost::choose(std::string_view text) {
    return entry("command hook", [&] { return shell.chooseCommand(text); });
}

standin::CommandRun ShellHost::runCommand(AEGP_Command command) {
    return entry("command hook", [&] { return shell.runCommand(command); });
}

std::vector<standin::HostEntry> ShellHost::showMenus() {
    return entry("update-menu hook", [&] { return shell.showMenus(); });
}

std::vector<standin::HostEntry> ShellHost::idle() {
    return entry("idle hook", [&] { return shell.idle(); });
}

void ShellHost::click(std::string_view palette, int item) {
    entry("notification", [&] { standin::clickItem(shell, palette, item); });
}

void ShellHost::notify(standin::ObjectHandle item, std::string_view notifierType) {
    entry("notification", [&] { shell.notify(item, notifierType); });
}

const standin::Dialog* ShellHost::palette(std::string_view name) const {
    return shell.dialogs().findDialog(name);
}

const standin::CommandState* ShellHost::menuState(std::string_view text) const {
    const standin::MenuEntry* entry = shell.menus().find(text);
    return entry == nullptr ? nullptr : shell.menus().state(entry->command);
}

std::vector<std::string> ShellHost::alerts() const {
    std::vector<std::string> texts;
    for (const standin::Message& message : host.messages()) {
        if (message.kind == "alert") texts.push_back(message.text);
    }
    return texts;
}

std::vector<std::string> ShellHost::faults() const {
    std::vector<std::string> found;
    for (const standin::Fault& fault : host.faults()) {
        found.push_back(fault.entry + ": " + fault.kind + ": " + fault.text);
    }
    for (const std::string& fault : shell.faults()) {
        found.push_back(fault);
    }
    return found;
}

}  // namespace strata::test
