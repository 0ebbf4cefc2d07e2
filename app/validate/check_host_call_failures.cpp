// Every host call of every entry failed in turn, in every host state but the 1000-layer one:
// call k of K failing once, then every call from k on failing. Each round must be clean (the
// sweep of standin/checks/fault_sweep.h).
#include <exception>
#include <string>

#include "app/validate/checks.h"
#include "app/validate/host_states.h"
#include "app/validate/module_entries.h"
#include "standin/checks/fault_sweep.h"

namespace strata::app {

namespace {

// Every call of an entry is kept, so that the sweep can name the one it fails.
constexpr std::size_t kCallWindow = 1000000;

}  // namespace

CheckOutcome checkHostCallFailures(const ModuleUnderTest& module, const CheckSettings&) {
    CheckOutcome outcome;
    std::size_t rounds = 0;
    std::size_t unclean = 0;
    std::size_t entries = 0;
    for (const HostState& state : smallHostStates()) {
        try {
            const auto host = startedHost(module, state);
            host->calls().setWindow(kCallWindow);
            for (const ModuleEntry& entry : moduleEntries(*host)) {
                ++entries;
                const standin::FaultSweepReport report =
                    standin::sweepFaults(*host, entry.action, {A_Err_GENERIC, {}, true, false});
                rounds += report.failedRuns + 1;
                unclean += report.uncleanRuns;
                for (const std::string& problem : report.problems) {
                    outcome.problems.push_back(state.name + ": " + entry.name + ": " + problem);
                }
            }
        } catch (const std::exception& e) {
            ++unclean;
            outcome.problems.push_back(state.name + ": " + e.what());
        }
    }
    outcome.figure = std::to_string(unclean) + " unclean of " + std::to_string(rounds) +
                     " rounds (" + std::to_string(entries) + " entries, each call failed once " +
                     "and from then on)";
    outcome.passed = unclean == 0;
    return outcome;
}

}  // namespace strata::app
