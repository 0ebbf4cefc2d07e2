#include "standin/suites/suite_text.h"

#include <algorithm>
#include <cstring>

namespace strata::standin {

void copyName(const std::string& name, A_char* out) {
    // At most AEGP_MAX_LAYER_NAME_SIZE - 1 bytes are copied, leaving room for the terminating
    // zero.
    const size_t length = std::min(name.size(), static_cast<size_t>(AEGP_MAX_LAYER_NAME_SIZE - 1));
    std::memcpy(out, name.data(), length);
    out[length] = '\0';
}

}  // namespace strata::standin
