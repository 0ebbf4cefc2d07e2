/*
 * Wraps each call a test makes into the plug-in's shell in a named host entry: choosing a menu
 * entry, dispatching a command, menu updates, idle, palette clicks and dialog notifications. This
 * lets the host check each call for faults such as suites left held. Starting goes through the
 * host's own startPlugin under the entry name "KeyframerMain". The const accessors run outside any
 * entry. They read palettes from the dialog manager and command states through a menu entry's
 * command, and they read alert and fault texts from the host's records.
 */
#include "shell_host.h"

#include "standin/shell/user_actions.h"

namespace strata::test {

A_Err ShellHost::start(AEGP_PluginInitFuncPrototype entryFunction, AEGP_PluginID pluginId) {
    return host.startPlugin("KeyframerMain", entryFunction, pluginId, "plug-in path");
}

standin::CommandRun ShellHost::choose(std::string_view text) {
    // Choosing a menu entry and dispatching a raw command share the entry name "command hook", so
    // faults from either are reported under that name.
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
    // Clicks and notify both run as "notification" entries; a click goes through the user-actions
    // helper rather than straight to the shell.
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
    // A text with no menu entry gives null without asking for a state; otherwise the state is
    // looked up by the entry's command and returned as it is.
    return entry == nullptr ? nullptr : shell.menus().state(entry->command);
}

std::vector<std::string> ShellHost::alerts() const {
    std::vector<std::string> texts;
    for (const standin::Message& message : host.messages()) {
        // Only messages of kind "alert" are kept, in the order of the host's message log.
        if (message.kind == "alert") texts.push_back(message.text);
    }
    return texts;
}

std::vector<std::string> ShellHost::faults() const {
    std::vector<std::string> found;
    for (const standin::Fault& fault : host.faults()) {
        // Each fault becomes one line "entry: kind: text", e.g. "Strata Depth idle: suite held:
        // ..." when a suite was kept past an idle entry.
        found.push_back(fault.entry + ": " + fault.kind + ": " + fault.text);
    }
    return found;
}

}  // namespace strata::test
