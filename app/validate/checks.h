#pragma once
// The checks `strata-host validate` runs, one file each.

#include "app/validate/validate_check.h"

namespace strata::app {

// Load, enter, unload N times: leaked bytes per cycle, entry time cold and warm.
CheckOutcome checkLoadCycles(const ModuleUnderTest& module, const CheckSettings& settings);
// Every hook and palette control in every host state: failed cells.
CheckOutcome checkEntriesInStates(const ModuleUnderTest& module, const CheckSettings& settings);
// Floating-point control, locale and working directory around every entry: changes.
CheckOutcome checkProcessState(const ModuleUnderTest& module, const CheckSettings& settings);
// A disabled command or control, reached anyway, changes nothing.
CheckOutcome checkDisabledControls(const ModuleUnderTest& module, const CheckSettings& settings);
// Every served suite refused by name, and in its version: unclean runs.
CheckOutcome checkRefusedSuites(const ModuleUnderTest& module, const CheckSettings& settings);
// Every host call of every entry failed in turn, once and from then on: unclean rounds.
CheckOutcome checkHostCallFailures(const ModuleUnderTest& module, const CheckSettings& settings);
// Extreme stream values through every entry: non-finite writes and other faults.
CheckOutcome checkStreamFuzz(const ModuleUnderTest& module, const CheckSettings& settings);
// Idle calls on 1000 layers with the palettes shown: host calls per idle, times.
CheckOutcome checkIdle(const ModuleUnderTest& module, const CheckSettings& settings);

}  // namespace strata::app
