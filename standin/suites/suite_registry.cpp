#include "standin/suites/suite_registry.h"

namespace strata::standin {

void SuiteRegistry::add(const std::string& name, int32_t version, const void* table) {
    tables_[{name, version}] = table;
}

const void* SuiteRegistry::find(const std::string& name, int32_t version) const {
    const auto it = tables_.find({name, version});
    return it == tables_.end() ? nullptr : it->second;
}

}  // namespace strata::standin
