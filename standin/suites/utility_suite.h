#pragma once
// "AEGP Utility Suite" 7: alerts and undo groups, served on the current host's project.

#include "platform/aegp_utility_suite.h"

namespace strata::standin {

const AEGP_UtilitySuite7& utilitySuite7();

}  // namespace strata::standin
