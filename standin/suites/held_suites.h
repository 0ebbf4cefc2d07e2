#pragma once
// How many times each suite was acquired and not yet released.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace strata::standin {

struct HeldSuite {
    std::string name;
    int32_t version = 0;
    int count = 0;  // acquisitions not yet released
};

class HeldSuites {
  public:
    void acquired(const std::string& name, int32_t version);
    // False when the suite is not held under that name and version.
    bool released(const std::string& name, int32_t version);
    std::vector<HeldSuite> held() const;
    void clear() { counts_.clear(); }

  private:
    std::map<std::pair<std::string, int32_t>, int> counts_;
};

}  // namespace strata::standin
