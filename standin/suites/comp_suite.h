#pragma once
// "AEGP Comp Suite" 9: compositions and their selection, served on the current host's project.

#include "platform/aegp_comp_suite.h"

namespace strata::standin {

const AEGP_CompSuite9& compSuite9();

}  // namespace strata::standin
