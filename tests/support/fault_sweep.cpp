/*
 * Builds user actions for the sweep and adapts standin::sweepFaults to GoogleTest. Each problem
 * the sweep reports becomes a separate non-fatal failure. Its counts are returned for the test's
 * own checks.
 */
#include "fault_sweep.h"

#include <gtest/gtest.h>

#include <utility>

#include "standin/shell/user_actions.h"

namespace strata::test {

UserAction clickOn(std::string palette, int item) {
    // The palette name is moved into the closure, so the action owns its own copy when it runs
    // later.
    return [palette = std::move(palette), item](standin::Host& host) {
        standin::clickItem(host.shell(), palette, item);
    };
}

UserAction chooseCommand(std::string text) {
    return [text = std::move(text)](standin::Host& host) { host.shell().chooseCommand(text); };
}

FaultSweep sweepHostCallFailures(standin::Host& host, const UserAction& action,
                                 const FaultSweepOptions& options) {
    const standin::FaultSweepReport report =
        standin::sweepFaults(host, action, {options.error, options.notFailed, false, true});
    for (const std::string& problem : report.problems)
        ADD_FAILURE() << problem;
    return {report.hostCalls, report.failedRuns, report.changedRuns};
}

}  // namespace strata::test
