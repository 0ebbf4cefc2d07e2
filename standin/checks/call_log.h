#pragma once
// Every call a plug-in makes into the host, in order: the operation, the arguments that matter
// and the result, for tests and result files to read.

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
    void record(CallRecord call);
    const std::vector<CallRecord>& calls() const { return calls_; }
    // The calls of one operation, in order.
    std::vector<CallRecord> callsOf(const std::string& operation) const;
    void clear() { calls_.clear(); }

  private:
    std::vector<CallRecord> calls_;
};

}  // namespace strata::standin
