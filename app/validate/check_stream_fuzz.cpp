// Extreme but finite stream values (huge, zero and negative scales, a tiny or huge zoom,
// coincident layers and cameras, gimbal-locked angles), every layer selected, through every
// entry: no value written may be non-finite, and no other fault may be recorded. A crash ends
// the child process and is reported by the parent.
#include <exception>
#include <string>

#include "app/validate/checks.h"
#include "app/validate/host_states.h"
#include "app/validate/module_entries.h"

namespace strata::app {

namespace {

constexpr int kFullScenes = 20;

}  // namespace

CheckOutcome checkStreamFuzz(const ModuleUnderTest& module, const CheckSettings& settings) {
    CheckOutcome outcome;
    int nonFinite = 0;
    int otherFaults = 0;
    int entries = 0;
    const int scenes = repeatCount(settings, kFullScenes);
    for (const HostState& state : extremeStates(settings.seed, scenes)) {
        try {
            const auto host = startedHost(module, state);
            for (const ModuleEntry& entry : moduleEntries(*host)) {
                ++entries;
                const std::string problem = runModuleEntry(*host, entry);
                if (!problem.empty())
                    outcome.problems.push_back(state.name + ": " + entry.name + ": " + problem);
            }
            for (const standin::Fault& fault : host->faults()) {
                ++(fault.kind == "non-finite value" ? nonFinite : otherFaults);
            }
        } catch (const std::exception& e) {
            ++otherFaults;
            outcome.problems.push_back(state.name + ": " + e.what());
        }
    }
    outcome.figure = std::to_string(nonFinite) + " non-finite writes, " +
                     std::to_string(otherFaults) + " other faults, 0 crashes in " +
                     std::to_string(entries) + " entries on " + std::to_string(scenes) +
                     " extreme scenes (seed " + std::to_string(settings.seed) + ")";
    outcome.passed = outcome.problems.empty() && nonFinite == 0 && otherFaults == 0;
    return outcome;
}

}  // namespace strata::app
