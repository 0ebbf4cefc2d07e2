#include "fault_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "standin/shell/user_actions.h"

namespace strata::test {

namespace {

// The fault a refused give-back call leaves behind by itself, or none.
std::string excusedFaultKind(const std::string& operation) {
    if (operation == "ReleaseSuite") return "suite held";
    if (operation == "AEGP_EndUndoGroup") return "undo group open";
    if (operation == "AEGP_DisposeStream" || operation == "AEGP_DisposeCollection") {
        return "handle held";
    }
    return "";
}

// The operations of the calls since call number `first` (counting from 0).
std::vector<std::string> operationsSince(const standin::Host& host, std::size_t first) {
    const auto& calls = host.calls().calls();
    const std::size_t dropped = host.calls().count() - calls.size();  // no longer kept
    std::vector<std::string> operations;
    for (std::size_t i = std::max(first, dropped); i < host.calls().count(); ++i) {
        operations.push_back(calls[i - dropped].operation);
    }
    return operations;
}

// The dialog manager's functions report no failure to the plug-in: they are not failed.
bool canFail(const std::string& operation, const std::vector<std::string>& notFailed) {
    return operation.rfind("ADM ", 0) != 0 &&
           std::find(notFailed.begin(), notFailed.end(), operation) == notFailed.end();
}

void runAction(standin::Host& host, const UserAction& action) {
    host.runEntry("fault sweep", [&] { action(host); });
}

// Checks what one run left; true when it changed the project (and has been undone).
bool checkRun(standin::Host& host, const standin::Project& before, std::size_t undoSteps,
              std::size_t faultsBefore, const std::string& excused) {
    for (std::size_t i = faultsBefore; i < host.faults().size(); ++i) {
        const standin::Fault& fault = host.faults()[i];
        if (!excused.empty() && fault.kind == excused) continue;
        ADD_FAILURE() << "host fault: " << fault.kind << ": " << fault.text;
    }
    EXPECT_EQ(host.history().openGroups(), 0);
    const bool changed = !(host.project() == before);
    // A tool that puts back what it wrote before a failure leaves the project unchanged; the
    // undo step that holds both is harmless.
    if (changed) {
        EXPECT_EQ(host.history().undoSteps().size(), undoSteps + 1) << "not one undo step";
    }
    // Back to where the run began, whatever it left, so that the next run starts the same.
    while (host.history().undoSteps().size() > undoSteps && host.undo()) {
    }
    EXPECT_TRUE(host.project() == before) << "Undo does not restore the project";
    return changed;
}

}  // namespace

UserAction clickOn(std::string palette, int item) {
    return [palette = std::move(palette), item](standin::Host& host) {
        standin::clickItem(host.shell(), palette, item);
    };
}

UserAction chooseCommand(std::string text) {
    return [text = std::move(text)](standin::Host& host) { host.shell().chooseCommand(text); };
}

FaultSweep sweepHostCallFailures(standin::Host& host, const UserAction& action,
                                 const FaultSweepOptions& options) {
    const standin::Project before = host.project();
    const std::size_t undoSteps = host.history().undoSteps().size();
    FaultSweep sweep;
    const std::size_t first = host.calls().count();
    std::size_t faultsBefore = host.faults().size();
    runAction(host, action);
    sweep.hostCalls = host.calls().count() - first;
    const std::vector<std::string> operations = operationsSince(host, first);
    EXPECT_EQ(operations.size(), sweep.hostCalls) << "widen the call log's window";
    {
        SCOPED_TRACE("no call failing");
        checkRun(host, before, undoSteps, faultsBefore, "");
    }
    for (std::size_t k = 1; k <= operations.size(); ++k) {
        const std::string& operation = operations[k - 1];
        if (!canFail(operation, options.notFailed)) continue;
        ++sweep.failedRuns;
        faultsBefore = host.faults().size();
        host.injection().failCallNumber(static_cast<int>(k), options.error);
        runAction(host, action);
        host.injection().clear();
        SCOPED_TRACE("host call " + std::to_string(k) + " of " + std::to_string(sweep.hostCalls) +
                     " failing: " + operation);
        if (checkRun(host, before, undoSteps, faultsBefore, excusedFaultKind(operation))) {
            ++sweep.changedRuns;
        }
    }
    return sweep;
}

}  // namespace strata::test
