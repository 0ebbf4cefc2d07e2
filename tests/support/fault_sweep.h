#pragma once
// A tool-level sweep of host failures. A tool action (a click on a palette item, a menu
// command) is run once to count the K host calls it makes, then once more from the same project
// for each call k that can report a failure, with host call k failing (the dialog manager's
// functions report none, so they are counted but not failed). After every run the sweep checks, as
// GoogleTest failures naming the failed call:
//   - the host recorded no fault: no suite held, no undo group left open, no handle kept,
//     nothing non-finite written (a failed give-back call excuses only its own fault: a
//     refused ReleaseSuite leaves that suite held, a refused disposal that handle, a refused
//     AEGP_EndUndoGroup that group open);
//   - the project is unchanged, or changed as exactly one new undo step that Undo reverses
//     exactly (the sweep undoes it, so that every run starts from the
//     same project).
// Align and Transform sweep their own actions with it the same way.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/aegp_types.h"
#include "standin/host/host.h"

namespace strata::test {

// One user action on the host, run by the sweep as one host entry.
using UserAction = std::function<void(standin::Host&)>;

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

// Sweeps the action as described above.
FaultSweep sweepHostCallFailures(standin::Host& host, const UserAction& action,
                                 const FaultSweepOptions& options = {});

}  // namespace strata::test
