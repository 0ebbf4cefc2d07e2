#pragma once
// The texts of the faults a host recorded, oldest first.

#include <string>
#include <vector>

#include "standin/host/host.h"

namespace strata::standin {

inline std::vector<std::string> faultTexts(const Host& host) {
    std::vector<std::string> texts;
    for (const Fault& fault : host.faults()) {
        texts.push_back(fault.text);
    }
    return texts;
}

}  // namespace strata::standin
