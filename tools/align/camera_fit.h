#pragma once
// Fitting a camera to a layer, or to a block of layers: the camera goes straight in front of
// the reference's centre, at the distance from which it fills the view, and takes the
// reference's angles. Pure geometry on records in centred space.

#include <optional>

#include "host/selected_layer.h"
#include "tools/align/fit_mode.h"
#include "tools/align/fit_result.h"

namespace strata {

struct CameraFit {
    Vector3 position;       // the camera's new place, centred space
    Vector3 angles;         // the camera's new X, Y and Z angles, host degrees
    double distance = 0.0;  // from the camera to the reference's centre
    // Multipliers of a single layer's Scale in FitToComp (1 otherwise, and for a block).
    double fx = 1.0;
    double fy = 1.0;
};

// Nothing when the reference has no scaled size or a number is not finite. grouped says the
// reference is a group reference, whose rotation is already held in centred form.
std::optional<CameraFit> fitCamera(const SelectedLayer& reference, bool grouped, FitMode mode,
                                   const FitView& view);

}  // namespace strata
