#pragma once
// Names handed to plug-ins: copied with a terminating zero into the plug-in's buffer of
// AEGP_MAX_LAYER_NAME_SIZE bytes, cut when longer.

#include <string>

#include "platform/aegp_types.h"

namespace strata::standin {

void copyName(const std::string& name, A_char* out);

}  // namespace strata::standin
