// Every entry of the module (hooks, commands, palette controls) in every host state: a cell
// fails when the host recorded a fault or failed itself while it ran.
#include <exception>
#include <string>

#include "app/validate/checks.h"
#include "app/validate/host_states.h"
#include "app/validate/module_entries.h"

namespace strata::app {

CheckOutcome checkEntriesInStates(const ModuleUnderTest& module, const CheckSettings&) {
    CheckOutcome outcome;
    int cells = 0;
    int failed = 0;
    const std::vector<HostState> states = hostStates();
    for (const HostState& state : states) {
        const auto fail = [&](const std::string& entry, const std::string& problem) {
            ++failed;
            outcome.problems.push_back(state.name + ": " + entry + ": " + problem);
        };
        try {
            const auto host = startedHost(module, state);
            ++cells;
            for (const standin::Fault& fault : host->faults()) {
                fail(fault.entry, fault.kind + ": " + fault.text);
            }
            for (const ModuleEntry& entry : moduleEntries(*host)) {
                ++cells;
                const std::string problem = runModuleEntry(*host, entry);
                if (!problem.empty()) fail(entry.name, problem);
            }
        } catch (const std::exception& e) {
            fail("start", e.what());
        }
    }
    outcome.figure = std::to_string(failed) + " failed cells of " + std::to_string(cells) + " (" +
                     std::to_string(states.size()) + " host states)";
    outcome.passed = failed == 0;
    return outcome;
}

}  // namespace strata::app
