/*
 * Makes the host's calls into plug-ins: command, update-menu and idle hooks, and item notification
 * procedures. Every call goes through callPlugin, which makes the host current, counts the call
 * under a name, and turns an escaping exception into A_Err_GENERIC plus a shell fault, so one
 * throwing hook does not stop the rest. runCommand, showMenus and idle copy the registered hook
 * list first and return one HostEntry per call. chooseCommand checks the menu entry before
 * runCommand, and notify wraps the procedure in a notifier it opens and closes.
 */
#include "standin/shell/shell_services.h"

#include <exception>

#include "standin/host/action_error.h"
#include "standin/host/host.h"
#include "standin/suites/current_host.h"

namespace strata::standin {

namespace {

const char* kindName(HostEntry::Kind kind) {
    switch (kind) {
        case HostEntry::Kind::commandHook:
            return "command hook";
        case HostEntry::Kind::updateMenuHook:
            return "update-menu hook";
        case HostEntry::Kind::idleHook:
            return "idle hook";
        case HostEntry::Kind::notification:
            return "notification procedure";
    }
    // Reached only for a value outside the enum.
    return "procedure";
}

std::string escapedFrom(HostEntry::Kind kind, AEGP_PluginID plugin, const std::string& what) {
    std::string where = kindName(kind);
    // A notification carries plug-in 0, so its message leaves the number out: "an exception
    // escaped the notification procedure: ...".
    if (kind != HostEntry::Kind::notification) where += " of plug-in " + std::to_string(plugin);
    return "an exception escaped the " + where + ": " + what;
}

// "item 9 \"Apply\" of 'Strata Depth'": the item's number in its palette, and a button's text.
std::string itemEntryName(DialogManager& dialogs, ObjectHandle item) {
    const Dialog& dialog = dialogs.dialogOfItem(item);
    std::size_t number = 0;
    // The item's 0-based position in its palette; the name shows it 1-based.
    while (number < dialog.items.size() && dialog.items[number].handle != item) {
        ++number;
    }
    const DialogItem& shown = dialogs.item(item);
    std::string name = "item " + std::to_string(number + 1);
    if (shown.kind == ItemKind::pushButton) name += " \"" + shown.text + "\"";
    return name + " of '" + dialog.name + "'";
}

}  // namespace

// A plug-in's procedure must not throw; if one does, the stand-in survives it, records it and
// takes the generic error as the call's result. The call runs with this host current, inside a
// host entry or not.
template <typename Call>
HostEntry ShellServices::callPlugin(HostEntry::Kind kind, AEGP_PluginID plugin,
                                    const std::string& name, Call&& call) {
    HostEntry entry{kind, plugin, A_Err_NONE, 0};
    {
        // The binding and the count live only in this block, so both are released before the entry
        // is returned.
        const CurrentHostBinding binding(host_);
        const CountedEntry counted(host_.callCounts(), name);
        try {
            // The call gets the entry so an idle hook can record its maximum sleep in it.
            entry.result = call(entry);
        } catch (const std::exception& e) {
            entry.result = A_Err_GENERIC;
            host_.addShellFault(escapedFrom(kind, plugin, e.what()));
        } catch (...) {
            entry.result = A_Err_GENERIC;
            host_.addShellFault(escapedFrom(kind, plugin, "an unknown exception"));
        }
    }
    return entry;
}

std::string ShellServices::hookEntryName(HostEntry::Kind kind, AEGP_PluginID plugin) const {
    // Names the plug-in by its name, where escapedFrom uses its number.
    return std::string(kindName(kind)) + " of " + host_.pluginName(plugin);
}

AEGP_GlobalRefcon ShellServices::globalRefcon(AEGP_PluginID plugin) const {
    const auto it = hooks_.globalRefcons.find(plugin);
    // A plug-in with no global refcon registered gets null.
    return it == hooks_.globalRefcons.end() ? nullptr : it->second;
}

CommandRun ShellServices::runCommand(AEGP_Command command) {
    // A hook may register more hooks; this run calls those registered when it began.
    const std::vector<CommandHookEntry> registered = hooks_.commandHooks;
    CommandRun run;
    // One flag is shared by every hook of the run: each gets its value so far and a pointer to
    // change it.
    A_Boolean handled = false;
    // All before-host hooks run before any after-host hook, whatever their registration order.
    for (const AEGP_HookPriority priority : {AEGP_HP_BeforeAE, AEGP_HP_AfterAE}) {
        for (const CommandHookEntry& hook : registered) {
            // A hook registered with command 0 runs for every command.
            if (hook.priority != priority || (hook.command != 0 && hook.command != command)) {
                continue;
            }
            run.calls.push_back(callPlugin(
                HostEntry::Kind::commandHook, hook.plugin,
                hookEntryName(HostEntry::Kind::commandHook, hook.plugin), [&](HostEntry&) {
                    return hook.hook(globalRefcon(hook.plugin), hook.refcon, command, priority,
                                     handled, &handled);
                }));
        }
    }
    run.handled = handled != 0;
    return run;
}

CommandRun ShellServices::chooseCommand(std::string_view text) {
    const MenuEntry* entry = menus_.find(text);
    if (entry == nullptr) {
        throw ActionError("there is no menu command '" + std::string(text) + "'");
    }
    const CommandState* state = menus_.state(entry->command);
    // A command with no state counts as disabled.
    if (state == nullptr || !state->enabled) {
        throw ActionError("the menu command '" + std::string(text) + "' is disabled");
    }
    return runCommand(entry->command);
}

std::vector<HostEntry> ShellServices::showMenus(AEGP_WindowType activeWindow) {
    const std::vector<UpdateMenuHookEntry> registered = hooks_.updateMenuHooks;
    std::vector<HostEntry> calls;
    calls.reserve(registered.size());
    for (const UpdateMenuHookEntry& hook : registered) {
        calls.push_back(callPlugin(
            HostEntry::Kind::updateMenuHook, hook.plugin,
            hookEntryName(HostEntry::Kind::updateMenuHook, hook.plugin), [&](HostEntry&) {
                return hook.hook(globalRefcon(hook.plugin), hook.refcon, activeWindow);
            }));
    }
    return calls;
}

std::vector<HostEntry> ShellServices::idle() {
    const std::vector<IdleHookEntry> registered = hooks_.idleHooks;
    std::vector<HostEntry> calls;
    calls.reserve(registered.size());
    for (const IdleHookEntry& hook : registered) {
        calls.push_back(callPlugin(
            HostEntry::Kind::idleHook, hook.plugin,
            hookEntryName(HostEntry::Kind::idleHook, hook.plugin), [&](HostEntry& entry) {
                // Each idle hook starts from 2000 ms, not from what an earlier hook left.
                A_long maxSleep = kHostMaxSleepMs;
                const A_Err result = hook.hook(globalRefcon(hook.plugin), hook.refcon, &maxSleep);
                // Recorded even when the hook returns an error.
                entry.maxSleep = maxSleep;
                return result;
            }));
    }
    return calls;
}

void ShellServices::notify(ObjectHandle item, std::string_view notifierType) {
    const ADMItemNotifyProc proc = dialogs_.item(item).notifyProc;
    // With no procedure, no notifier is opened and no call is counted.
    if (proc == nullptr) return;
    const ObjectHandle notifier = dialogs_.openNotifier(item, notifierType);
    callPlugin(HostEntry::Kind::notification, 0, itemEntryName(dialogs_, item), [&](HostEntry&) {
        proc(toRef<ADMItemRef>(item), toRef<ADMNotifierRef>(notifier));
        return A_Err_NONE;
    });
    // Reached even when the procedure throws, since callPlugin catches it.
    dialogs_.closeNotifier(notifier);
}

}  // namespace strata::standin
