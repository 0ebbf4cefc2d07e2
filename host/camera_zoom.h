#pragma once
// How strongly a camera entry magnifies, in square pixels.

#include <optional>

#include "host/selected_layer.h"
#include "host/suite_handler.h"

namespace strata {

// A camera layer's Zoom at the time, after expressions; for the "Default Camera" entry, the
// composition's width × pixel aspect × 900 / 648. Nothing when the Zoom cannot be read or is
// not a positive finite number: no view size or distance follows from it, so a tool must
// leave its layers as they are.
std::optional<double> cameraZoom(SuiteHandler& suites, const SelectedLayer& camera,
                                 const A_Time& time, double compWidth, double compPixelAspect);

}  // namespace strata
