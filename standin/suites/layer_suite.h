#pragma once
// "AEGP Layer Suite" 10: layers, their names, kinds, times, matrices and flags, served on the
// current host's project.

#include "platform/aegp_layer_suite.h"

namespace strata::standin {

const AEGP_LayerSuite10& layerSuite10();

}  // namespace strata::standin
