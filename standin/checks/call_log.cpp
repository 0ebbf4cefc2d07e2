#include "standin/checks/call_log.h"

#include <utility>

namespace strata::standin {

void CallLog::record(CallRecord call) {
    ++count_;
    if (!keeping()) return;
    // The oldest window's worth goes in one step once twice the window is kept, so that each
    // call costs constant time on average.
    if (calls_.size() >= 2 * window_) {
        calls_.erase(calls_.begin(), calls_.end() - static_cast<std::ptrdiff_t>(window_));
    }
    calls_.push_back(std::move(call));
}

std::vector<CallRecord> CallLog::callsOf(const std::string& operation) const {
    std::vector<CallRecord> found;
    for (const CallRecord& call : calls_) {
        if (call.operation == operation) found.push_back(call);
    }
    return found;
}

void CallLog::clear() {
    calls_.clear();
    count_ = 0;
}

}  // namespace strata::standin
