#include "standin/checks/call_log.h"

#include <utility>

namespace strata::standin {

void CallLog::record(CallRecord call) {
    calls_.push_back(std::move(call));
}

std::vector<CallRecord> CallLog::callsOf(const std::string& operation) const {
    std::vector<CallRecord> found;
    for (const CallRecord& call : calls_) {
        if (call.operation == operation) found.push_back(call);
    }
    return found;
}

}  // namespace strata::standin
