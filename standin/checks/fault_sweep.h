#pragma once
// A sweep of host failures over one user action. The action (a click on a palette item, a menu
// command, a hook call) is run once to count the K host calls it makes, then once more from the
// same project for each call k that can report a failure: with host call k failing, and, when
// asked, with every call from k on failing too (the dialog manager's functions report no failure,
// so they are counted but never failed). After every run the sweep checks:
//   - the host recorded no fault: no suite held, no undo group left open, no handle kept,
//     nothing non-finite written (a failed give-back call excuses only its own fault: a
//     refused ReleaseSuite leaves that suite held, a refused disposal that handle, a refused
//     AEGP_EndUndoGroup that group open);
//   - the project is unchanged, or changed as exactly one new undo step that Undo reverses
//     exactly (the sweep undoes it, so that every run starts from the same project).
// What does not hold is returned as problems, each naming the failed call; the tests report them
// as test failures and `strata-host validate` counts them.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/aegp_types.h"

namespace strata::standin {

class Host;

// One user action on the host, run by the sweep as one host entry.
using UserAction = std::function<void(Host&)>;

struct FaultSweepOptions {
    A_Err error = A_Err_GENERIC;         // what each failing call returns
    std::vector<std::string> notFailed;  // operations counted but never failed
    bool onward = false;                 // also run with every call from k on failing
    // Whether the host refusing the action (ActionError: a control or command disabled or
    // hidden, so that no plug-in code runs) is a problem, or only ends that run.
    bool refusalIsProblem = true;
};

struct FaultSweepReport {
    std::size_t hostCalls = 0;          // K: the calls the action made when nothing failed
    std::size_t failedRuns = 0;         // the runs with a call failing
    std::size_t changedRuns = 0;        // of those, the ones that still changed the project
    std::size_t uncleanRuns = 0;        // runs (the first, unfailed one included) with problems
    std::vector<std::string> problems;  // what did not hold, naming the run
};

// Sweeps the action as described above. An exception the action lets out (an ActionError for
// a control the run left disabled, say) ends that run; it is not a problem by itself.
FaultSweepReport sweepFaults(Host& host, const UserAction& action,
                             const FaultSweepOptions& options = {});

}  // namespace strata::standin
