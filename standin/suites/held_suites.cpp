/*
 * Counts acquisitions per name and version in an ordered map and drops a key when its count
 * reaches zero. As a result, held() lists only suites still held, sorted by name and then version.
 */
#include "standin/suites/held_suites.h"

namespace strata::standin {

void HeldSuites::acquired(const std::string& name, int32_t version) {
    ++counts_[{name, version}];
}

bool HeldSuites::released(const std::string& name, int32_t version) {
    const auto it = counts_.find({name, version});
    if (it == counts_.end()) return false;
    // After two acquisitions, the first release leaves 1 and the second erases the key, so a third
    // release returns false.
    if (--it->second == 0) counts_.erase(it);
    return true;
}

std::vector<HeldSuite> HeldSuites::held() const {
    std::vector<HeldSuite> held;
    for (const auto& [key, count] : counts_) {
        held.push_back({key.first, key.second, count});
    }
    return held;
}

}  // namespace strata::standin
