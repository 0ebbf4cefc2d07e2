#pragma once
// The suites the basic suite serves, each under an exact name and version. Any other name or
// version is not served.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace strata::standin {

class SuiteRegistry {
  public:
    // Serves the table under the name and version; a second table replaces the first.
    void add(const std::string& name, int32_t version, const void* table);
    // The table, or null.
    const void* find(const std::string& name, int32_t version) const;
    // Every name and version served, in order.
    std::vector<std::pair<std::string, int32_t>> served() const;

  private:
    std::map<std::pair<std::string, int32_t>, const void*> tables_;
};

}  // namespace strata::standin
