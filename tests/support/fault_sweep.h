#pragma once
// The host-failure sweep of standin/checks/fault_sweep.h for GoogleTest: every problem the sweep
// finds (a fault the host recorded, an undo group left open, a change that is not one undo step
// Undo reverses exactly) is reported as a test failure naming the failed call. Depth, Align and
// Transform sweep their own actions with it the same way.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/aegp_types.h"
#include "standin/checks/fault_sweep.h"
#include "standin/host/host.h"

namespace strata::test {

using UserAction = standin::UserAction;

// The user clicks item number `item` (from 1) of the named palette.
UserAction clickOn(std::string palette, int item);
// The user chooses the menu command with the text.
UserAction chooseCommand(std::string text);

struct FaultSweep {
    std::size_t hostCalls = 0;    // K: the calls the action made when nothing failed
    std::size_t failedRuns = 0;   // the runs with a call failing
    std::size_t changedRuns = 0;  // of those, the ones that still changed the project
};

struct FaultSweepOptions {
    A_Err error = A_Err_GENERIC;         // what each failing call returns
    std::vector<std::string> notFailed;  // operations counted but never failed
};

// Sweeps the action, host call k failing for each k in turn.
FaultSweep sweepHostCallFailures(standin::Host& host, const UserAction& action,
                                 const FaultSweepOptions& options = {});

}  // namespace strata::test
