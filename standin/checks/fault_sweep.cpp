#include "standin/checks/fault_sweep.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "standin/host/action_error.h"
#include "standin/host/host.h"

namespace strata::standin {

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

// When every call from k on fails, every give-back call after k is refused as well: what
// they leave behind is the host's doing.
const std::vector<std::string> kGiveBackFaults = {"suite held", "undo group open", "handle held"};

// The operations of the calls since call number `first` (counting from 0).
std::vector<std::string> operationsSince(const Host& host, std::size_t first) {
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

// The text of an exception the action let out, or "".
std::string runAction(Host& host, const UserAction& action, const FaultSweepOptions& options) {
    try {
        host.runEntry("fault sweep", [&] { action(host); });
    } catch (const ActionError& e) {
        if (options.refusalIsProblem) return e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

struct Run {
    const Project& before;
    std::size_t undoSteps;
    std::size_t faultsBefore;
    std::vector<std::string> excused;
    std::string name;
    std::string thrown;
};

// Checks what one run left and puts the project back; true when the run changed it.
bool checkRun(Host& host, const Run& run, FaultSweepReport& report) {
    const std::size_t problemsBefore = report.problems.size();
    const auto problem = [&](const std::string& text) {
        report.problems.push_back(run.name + ": " + text);
    };
    if (!run.thrown.empty()) problem("the action failed: " + run.thrown);
    for (std::size_t i = run.faultsBefore; i < host.faults().size(); ++i) {
        const Fault& fault = host.faults()[i];
        if (std::find(run.excused.begin(), run.excused.end(), fault.kind) != run.excused.end()) {
            continue;
        }
        problem("host fault: " + fault.kind + ": " + fault.text);
    }
    if (host.history().openGroups() != 0) problem("an undo group is open");
    const bool changed = !(host.project() == run.before);
    // A tool that puts back what it wrote before a failure leaves the project unchanged; the
    // undo step that holds both is harmless.
    if (changed && host.history().undoSteps().size() != run.undoSteps + 1) {
        problem("the change is not one undo step");
    }
    // Back to where the run began, whatever it left, so that the next run starts the same.
    while (host.history().undoSteps().size() > run.undoSteps && host.undo()) {
    }
    if (!(host.project() == run.before)) problem("Undo does not restore the project");
    if (report.problems.size() > problemsBefore) ++report.uncleanRuns;
    return changed;
}

}  // namespace

FaultSweepReport sweepFaults(Host& host, const UserAction& action,
                             const FaultSweepOptions& options) {
    const Project before = host.project();
    const std::size_t undoSteps = host.history().undoSteps().size();
    FaultSweepReport report;
    const std::size_t first = host.calls().count();
    const std::size_t faultsAtStart = host.faults().size();
    const std::string thrown = runAction(host, action, options);
    report.hostCalls = host.calls().count() - first;
    const std::vector<std::string> operations = operationsSince(host, first);
    if (operations.size() != report.hostCalls) {
        report.problems.push_back("the call log's window is too narrow for the action");
    }
    checkRun(host, {before, undoSteps, faultsAtStart, {}, "no call failing", thrown}, report);
    for (const bool onward : {false, true}) {
        if (onward && !options.onward) break;
        for (std::size_t k = 1; k <= operations.size(); ++k) {
            const std::string& operation = operations[k - 1];
            if (!canFail(operation, options.notFailed)) continue;
            ++report.failedRuns;
            const std::size_t faultsBefore = host.faults().size();
            if (onward) {
                host.injection().failFromCallNumber(static_cast<int>(k), options.error);
            } else {
                host.injection().failCallNumber(static_cast<int>(k), options.error);
            }
            const std::string failedThrown = runAction(host, action, options);
            host.injection().clear();
            const std::string name = "host call " + std::to_string(k) + (onward ? " and on" : "") +
                                     " of " + std::to_string(report.hostCalls) +
                                     " failing: " + operation;
            const std::vector<std::string> excused =
                onward ? kGiveBackFaults : std::vector<std::string>{excusedFaultKind(operation)};
            if (checkRun(host, {before, undoSteps, faultsBefore, excused, name, failedThrown},
                         report)) {
                ++report.changedRuns;
            }
        }
    }
    return report;
}

}  // namespace strata::standin
