/*
 * Holds the registry of checks in a function-local static built on first use, with the lookups
 * over it. findCheck matches a name exactly and returns null for an unknown one; repeatCount turns
 * a check's full count into the count to run.
 */
#include <algorithm>

#include "app/validate/checks.h"

namespace strata::app {

const std::vector<ValidateCheck>& validateChecks() {
    static const std::vector<ValidateCheck> checks = {
        {"load-cycles", 1, "load, enter, unload: leaked bytes per cycle, entry time",
         checkLoadCycles},
        {"entries-in-states", 1, "every hook and control in every host state: failed cells",
         checkEntriesInStates},
        {"process-state", 2, "FP control, locale, working directory around entries: changes",
         checkProcessState},
        {"disabled-controls", 2, "a disabled command or control changes nothing",
         checkDisabledControls},
        {"refused-suites", 3, "suites refused by name and version: unclean runs",
         checkRefusedSuites},
        {"host-call-failures", 4, "every host call failed, once and from then on: unclean rounds",
         checkHostCallFailures},
        {"stream-fuzz", 5, "extreme stream values: non-finite writes, crashes", checkStreamFuzz},
        {"idle", 6, "idle on 1000 layers: calls per idle, p50/p99/max", checkIdle},
    };
    return checks;
}

const ValidateCheck* findCheck(const std::string& name) {
    const auto& checks = validateChecks();
    const auto found = std::find_if(checks.begin(), checks.end(),
                                    [&](const ValidateCheck& check) { return check.name == name; });
    // The pointer points into the static vector, so it stays valid for the rest of the program.
    return found == checks.end() ? nullptr : &*found;
}

int repeatCount(const CheckSettings& settings, int fullCount) {
    if (settings.repeat > 0) return settings.repeat;
    // An explicit repeat wins; otherwise the count scales with the level in integer arithmetic and
    // never drops below 1: for a full count of 20, level 10 gives 20, level 3 gives 6 and level 0
    // gives 1.
    return std::max(1, fullCount * settings.level / 10);
}

}  // namespace strata::app
