/*
 * Decides which suites the host refuses and which calls fail. Refusals are a list matched by name
 * and an optional version. Each failing-call rule keeps its own counter, advanced only by onCall,
 * so counting starts when the rule is added. The one numbered rule counts every call whatever its
 * operation.
 */
#include "standin/checks/fault_injection.h"

namespace strata::standin {

void FaultInjection::refuseSuite(const std::string& name) {
    refusedSuites_.push_back({name, std::nullopt});
}

void FaultInjection::refuseSuite(const std::string& name, int32_t version) {
    refusedSuites_.push_back({name, version});
}

bool FaultInjection::refusesSuite(const std::string& name, int32_t version) const {
    for (const RefusedSuite& refused : refusedSuites_) {
        if (refused.name == name && (!refused.version || *refused.version == version)) return true;
    }
    return false;
}

void FaultInjection::failCall(const std::string& operation, int nth, A_Err error) {
    failingCalls_.push_back({operation, nth, error, 0});
}

void FaultInjection::failEveryCall(const std::string& operation, A_Err error) {
    failingCalls_.push_back({operation, 0, error, 0});
}

void FaultInjection::failCallNumber(int nth, A_Err error) {
    failingNumber_ = FailingCall{"", nth, error, 0};
}

void FaultInjection::failFromCallNumber(int nth, A_Err error) {
    failingNumber_ = FailingCall{"", nth, error, 0, true};
}

std::optional<A_Err> FaultInjection::onCall(const std::string& operation) {
    std::optional<A_Err> error;
    if (failingNumber_) {
        const int seen = ++failingNumber_->seen;
        // With nth 3 and onward set, calls 3, 4, 5 and later fail; without onward, only call 3
        // fails.
        if (seen == failingNumber_->nth || (failingNumber_->onward && seen > failingNumber_->nth)) {
            error = failingNumber_->error;
        }
    }
    for (FailingCall& failing : failingCalls_) {
        if (failing.operation != operation) continue;
        // Every rule for the operation counts the call even when an earlier rule already chose the
        // error. The first error chosen wins, and the numbered rule is checked before the
        // per-operation ones.
        const bool fails = ++failing.seen == failing.nth || failing.nth == 0;
        if (fails && !error) error = failing.error;
    }
    return error;
}

void FaultInjection::clear() {
    refusedSuites_.clear();
    failingCalls_.clear();
    failingNumber_.reset();
}

}  // namespace strata::standin
