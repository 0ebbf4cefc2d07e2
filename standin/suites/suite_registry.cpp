/*
 * Keeps suite tables in a map keyed by name and version. add overwrites an existing entry, find
 * gives null for a pair it does not hold, and served lists the pairs in the map's sorted order.
 */
#include "standin/suites/suite_registry.h"

namespace strata::standin {

void SuiteRegistry::add(const std::string& name, int32_t version, const void* table) {
    tables_[{name, version}] = table;
}

const void* SuiteRegistry::find(const std::string& name, int32_t version) const {
    const auto it = tables_.find({name, version});
    return it == tables_.end() ? nullptr : it->second;
}

std::vector<std::pair<std::string, int32_t>> SuiteRegistry::served() const {
    std::vector<std::pair<std::string, int32_t>> served;
    for (const auto& [key, table] : tables_)
        served.push_back(key);
    return served;
}

}  // namespace strata::standin
