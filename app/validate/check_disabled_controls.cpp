// A disabled command or control reached anyway (its command hook called, its notification
// procedure called as if the user had changed it) must change nothing: the project and the undo
// history stay as they were, and the host records no fault.
#include <exception>
#include <string>

#include "app/validate/checks.h"
#include "app/validate/host_states.h"
#include "app/validate/module_entries.h"
#include "platform/adm_types.h"

namespace strata::app {

namespace {

// Totals over every host state: reached counts each call made through reach, changed counts those
// that left any trace; only the closing figure reads them.
struct Tally {
    int reached = 0;
    int changed = 0;
};

// Runs the call as one entry and counts what it changed.
template <typename Call>
void reach(standin::Host& host, const std::string& where, Call&& call, Tally& tally,
           CheckOutcome& outcome) {
    // The project is copied whole and compared with operator== afterwards; only the counts of undo
    // steps and faults are kept, and the fault count also marks where this call's faults begin.
    const standin::Project before = host.project();
    const std::size_t steps = host.history().undoSteps().size();
    const std::size_t faults = host.faults().size();
    ++tally.reached;
    // A throw from the host is recorded but the comparison still runs, so a call that failed
    // partway is also checked for what it changed.
    try {
        host.runEntry(where, call);
    } catch (const std::exception& e) {
        outcome.problems.push_back(where + ": the host failed: " + e.what());
    }
    std::string changed;
    if (!(host.project() == before)) changed = "changed the project";
    // Only the number of undo steps is compared, not what they hold.
    if (host.history().undoSteps().size() != steps) {
        changed += (changed.empty() ? "" : ", ") + std::string("added an undo step");
    }
    for (std::size_t i = faults; i < host.faults().size(); ++i) {
        changed +=
            (changed.empty() ? "" : ", ") + host.faults()[i].kind + ": " + host.faults()[i].text;
    }
    // One problem per reached call, its changes joined by commas, e.g. "changed the project, added
    // an undo step".
    if (!changed.empty()) {
        ++tally.changed;
        outcome.problems.push_back(where + ": " + changed);
    }
}

}  // namespace

CheckOutcome checkDisabledControls(const ModuleUnderTest& module, const CheckSettings&) {
    CheckOutcome outcome;
    Tally tally;
    for (const HostState& state : smallHostStates()) {
        try {
            const auto host = startedHost(module, state);
            // The update-menu hook runs first so the enabled states read below are the ones this
            // host state gives.
            host->runEntry("update-menu hook", [&] { host->shell().showMenus(); });
            for (const standin::MenuEntry& entry : host->shell().menus().entries()) {
                const standin::CommandState* command = host->shell().menus().state(entry.command);
                // Entries with no command state, or an enabled one, are not reached.
                if (command == nullptr || command->enabled) continue;
                reach(
                    *host, state.name + ": disabled command " + entry.text,
                    [&] { host->shell().runCommand(entry.command); }, tally, outcome);
            }
            for (const standin::Dialog& palette : host->shell().dialogs().dialogs()) {
                if (!palette.visible) continue;
                for (std::size_t i = 0; i < palette.items.size(); ++i) {
                    const standin::DialogItem& item = palette.items[i];
                    // An item without a notification procedure is skipped, as notifying it would
                    // call nothing of the module.
                    if (item.enabled || item.notifyProc == nullptr) continue;
                    reach(
                        *host,
                        state.name + ": " + palette.name + " disabled item " +
                            std::to_string(i + 1) + " \"" + item.text + "\"",
                        [&host, handle = item.handle] {
                            host->shell().notify(handle, kADMUserChangedNotifier);
                        },
                        tally, outcome);
                }
            }
        } catch (const std::exception& e) {
            outcome.problems.push_back(state.name + ": " + e.what());
        }
    }
    outcome.figure = std::to_string(tally.changed) + " changes from " +
                     std::to_string(tally.reached) + " disabled commands and controls reached";
    // Passing needs no problems at all, so host failures fail the check even when tally.changed is
    // zero.
    outcome.passed = outcome.problems.empty();
    return outcome;
}

}  // namespace strata::app
