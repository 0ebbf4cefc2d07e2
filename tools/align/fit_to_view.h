#pragma once
// Fitting a layer, or a block of layers, to a camera's view: by scaling it where it stands, or
// by moving it along the camera's line of sight. Pure geometry on records in centred space.

#include <optional>

#include "host/selected_layer.h"
#include "kernel/matrix4.h"
#include "tools/align/fit_mode.h"
#include "tools/align/fit_result.h"

namespace strata {

// A reference closer than this to the camera is not fitted by scaling.
inline constexpr double kFitCoincidence = 0.0001;

// The angles of a rotation matrix as seen with its y axis reversed: (x, y, -z) for
// matEulerRotation(x, y, z) away from gimbal lock. Callers apply their own signs.
Vector3 mirroredEuler(const Matrix4& rotation);

// The host angles that turn a layer parallel to the camera's image plane.
Vector3 cameraFacingAngles(const SelectedLayer& camera);

// Where the reference's anchor goes so that its centre, with its scale multiplied by factors,
// lies distance straight ahead of the camera (along the camera's -z).
Vector3 placeInView(const SelectedLayer& reference, const Vector3& factors, double distance,
                    const Matrix4& cameraMatrix);

// Scales the layer where it stands so that the reference fills the view as the mode says; the
// reference is the layer itself, or the group reference when throughGroup. Nothing when the
// reference stands at the camera, the layer has no size, or the result is not finite (a zero
// scale or an empty block).
std::optional<FitResult> fitByScaling(const SelectedLayer& camera, const SelectedLayer& reference,
                                      const SelectedLayer& layer, bool throughGroup, FitMode mode,
                                      const FitView& view);

// Moves the layer along the camera's line of sight to the distance at which the reference
// fills the view; in FitToComp the height sets the distance and x is scaled to fill the width.
// Nothing when the reference has no scaled size or the result is not finite.
std::optional<FitResult> fitByTranslating(const SelectedLayer& camera,
                                          const SelectedLayer& reference,
                                          const SelectedLayer& layer, bool throughGroup,
                                          FitMode mode, const FitView& view);

}  // namespace strata
