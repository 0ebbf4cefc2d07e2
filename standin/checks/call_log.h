#pragma once
// The calls a plug-in makes into the host, in order: the operation, the arguments that matter
// and the result, for tests to read. Every call is counted; the latest ones are kept, in a
// window that bounds what a long session costs (tests that read more widen it, a host that
// reads none closes it and then spends nothing on describing calls).

#include <cstddef>
#include <string>
#include <vector>

#include "platform/aegp_types.h"

namespace strata::standin {

struct CallRecord {
    std::string operation;  // as the host names it, e.g. "AEGP_SetStreamValue"
    std::string arguments;  // e.g. "comp 10 layer 2, Position, (1, 2, 3)"
    A_Err result = A_Err_NONE;
};

class CallLog {
  public:
    static constexpr std::size_t kDefaultWindow = 10000;

    // Counts the call, and keeps it while the window is open.
    void record(CallRecord call);
    // The calls kept, oldest first: every call since the last clear, or when there were more
    // than the window holds, at least the latest window() of them.
    const std::vector<CallRecord>& calls() const { return calls_; }
    // The kept calls of one operation, in order.
    std::vector<CallRecord> callsOf(const std::string& operation) const;
    // Every call recorded since the last clear, kept or not.
    std::size_t count() const { return count_; }

    std::size_t window() const { return window_; }
    // 0 keeps no call; the calls already kept stay until the window next overflows.
    void setWindow(std::size_t calls) { window_ = calls; }
    bool keeping() const { return window_ > 0; }
    void clear();

  private:
    std::vector<CallRecord> calls_;
    std::size_t count_ = 0;
    std::size_t window_ = kDefaultWindow;
};

}  // namespace strata::standin
