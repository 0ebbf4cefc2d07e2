/*
 * Lists and runs what a user can reach in a loaded module. startedHost sets up the state, loads
 * the plug-in, runs the update-menu hook, chooses each menu command that is not refused as
 * disabled and makes one idle call. moduleEntries then reads the host's current menus and visible
 * palettes into named actions, and runModuleEntry runs one of them as a host entry and gathers the
 * faults it added. Entries reflect the host as it is when listed, so a later entry may find one
 * disabled, which counts as no problem.
 */
#include "app/validate/module_entries.h"

#include <exception>
#include <utility>

#include "platform/adm_types.h"
#include "standin/host/action_error.h"
#include "standin/scene/json_reader.h"
#include "standin/shell/user_actions.h"
#include "standin/suites/call_arguments.h"

namespace strata::app {

namespace {

using standin::Host;
using standin::ItemKind;

// Controls are numbered from 1 in the palette's item order; the item's text, shortened, is added
// only when it has some.
std::string itemName(const standin::Dialog& palette, int number, const standin::DialogItem& item) {
    return palette.name + " item " + std::to_string(number) + " (" + itemTypeName(item.kind) +
           (item.text.empty() ? "" : " \"" + standin::shortText(item.text) + "\"") + ")";
}

// The actions a user can take on one control.
void addControlEntries(const standin::Dialog& palette, int number, const standin::DialogItem& item,
                       std::vector<ModuleEntry>& entries) {
    const std::string name = itemName(palette, number, item);
    const std::string dialog = palette.name;
    // Static text and frames take no user action and add no entry; each popup entry that is not a
    // separator becomes an entry of its own.
    switch (item.kind) {
        case ItemKind::pushButton:
        case ItemKind::checkBox:
        case ItemKind::radioButton:
            entries.push_back({name, [dialog, number](Host& host) {
                                   standin::clickItem(host.shell(), dialog, number);
                               }});
            break;
        case ItemKind::popupList:
            for (const standin::PopupEntry& entry : item.entries) {
                if (entry.separator) continue;
                entries.push_back({name + " entry \"" + entry.text + "\"",
                                   [dialog, number, text = entry.text](Host& host) {
                                       standin::chooseEntry(host.shell(), dialog, number, text);
                                   }});
            }
            break;
        case ItemKind::spinEdit:
            // A numeric field gets two entries, one step above its current value and zero: a value
            // of 5 with a small increment of 0.5 gives 5.5 and 0.
            for (const double value :
                 {static_cast<double>(item.value) + item.smallIncrement, 0.0}) {
                entries.push_back({name + " value " + standin::describeNumber(value),
                                   [dialog, number, value](Host& host) {
                                       standin::setValueOf(host.shell(), dialog, number, value);
                                   }});
            }
            break;
        case ItemKind::staticText:
        case ItemKind::frame:
            break;
    }
}

// Each step runs as its own host entry; an ActionError from a disabled command is caught, so one
// disabled command does not stop the rest.
void showMenusAndChooseCommands(Host& host) {
    host.runEntry("update-menu hook", [&] { host.shell().showMenus(); });
    for (const standin::MenuEntry& entry : host.shell().menus().entries()) {
        try {
            host.runEntry("command " + entry.text, [&] { host.shell().chooseCommand(entry.text); });
        } catch (const standin::ActionError&) {
            // Disabled in this state: the user cannot choose it.
        }
    }
    host.runEntry("idle hook", [&] { host.shell().idle(); });
}

}  // namespace

std::unique_ptr<Host> loadedHost(const ModuleUnderTest& module, const HostState& state) {
    auto host = std::make_unique<Host>();
    // The state is set up before the plug-in loads, so the module sees the project and selection
    // from its first call.
    state.setUp(*host);
    host->loadPlugin(module.name, module.path);
    return host;
}

std::unique_ptr<Host> startedHost(const ModuleUnderTest& module, const HostState& state) {
    auto host = loadedHost(module, state);
    showMenusAndChooseCommands(*host);
    return host;
}

std::vector<ModuleEntry> moduleEntries(Host& host) {
    std::vector<ModuleEntry> entries = {
        {"update-menu hook", [](Host& h) { h.shell().showMenus(); }},
        {"idle hook", [](Host& h) { h.shell().idle(); }},
    };
    for (const standin::Dialog& palette : host.shell().dialogs().dialogs()) {
        if (!palette.visible) continue;
        for (std::size_t i = 0; i < palette.items.size(); ++i) {
            // Hidden palettes and disabled items are skipped, but numbers follow the item's
            // position, so a skipped item leaves a gap in the numbering.
            if (!palette.items[i].enabled) continue;
            addControlEntries(palette, static_cast<int>(i + 1), palette.items[i], entries);
        }
    }
    // The commands last: a command may hide the palette whose controls come before.
    for (const standin::MenuEntry& menu : host.shell().menus().entries()) {
        entries.push_back({"command " + menu.text,
                           [text = menu.text](Host& h) { h.shell().chooseCommand(text); }});
    }
    return entries;
}

std::string runModuleEntry(Host& host, const ModuleEntry& entry) {
    // The fault count before the entry is kept, so only faults added while it ran are reported,
    // joined by "; " after any exception text.
    const std::size_t faultsBefore = host.faults().size();
    std::string problem;
    try {
        host.runEntry(entry.name, [&] { entry.action(host); });
        // Called inside the try, so an exception it throws is reported like one from the entry.
        host.collectMessageBoxes();
    } catch (const standin::ActionError&) {
        // The control or command is disabled now: the user cannot reach it.
    } catch (const std::exception& e) {
        problem = std::string("the host failed: ") + e.what();
    }
    for (std::size_t i = faultsBefore; i < host.faults().size(); ++i) {
        const standin::Fault& fault = host.faults()[i];
        problem += (problem.empty() ? "" : "; ") + fault.kind + ": " + fault.text;
    }
    return problem;
}

}  // namespace strata::app
