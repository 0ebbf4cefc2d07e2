#pragma once
// The centred space every tool computes in: origin at the composition's centre, x right, y up,
// z toward the viewer, x in square pixels (composition pixels × pixel aspect), y and z in
// composition pixels. Host composition space has its origin at the top-left corner, y down and
// z away from the viewer. Here too are the camera as the tools see it (it looks along its own
// -z with +y up on screen) and the pinhole relation between zoom, distance and screen size.

#include <optional>

#include "kernel/matrix4.h"
#include "kernel/vector3.h"

namespace strata {

// A host layer-to-world matrix as the same placement in centred space:
// D · M · T(-w/2, -h/2, 0) · D · S(a, 1, 1) with D = diag(1, -1, -1, 1). The result maps the
// layer's own coordinates, taken y-up and z-toward-viewer, to centred space.
Matrix4 toCenteredSpace(const Matrix4& hostMatrix, double compWidth, double compHeight,
                        double compPixelAspect);

// (a × (x - w/2), h/2 - y, -z).
Vector3 centeredPointFromHost(const Vector3& hostPoint, double compWidth, double compHeight,
                              double compPixelAspect);
// (x / a + w/2, h/2 - y, -z).
Vector3 hostPointFromCentered(const Vector3& centeredPoint, double compWidth, double compHeight,
                              double compPixelAspect);
// A difference, such as a change of Position: (dx / a, -dy, -dz).
Vector3 hostDifferenceFromCentered(const Vector3& difference, double compPixelAspect);

// The zoom of the synthetic camera that stands 900 in front of the centre when a composition
// has none: width × pixel aspect × 900 / 648, so its view at z = 0 is 648 square pixels wide.
double defaultCameraZoom(double compWidth, double compPixelAspect);

// Half-extents of the view per unit of distance: 0.5 × a × w / zoom across and
// 0.5 × h / zoom up. At distance d the view is 2 × d × tanW wide and 2 × d × tanH high.
double viewTanW(double compWidth, double compPixelAspect, double zoom);
double viewTanH(double compHeight, double zoom);

// Square pixels from the composition centre, x right and y up on screen.
struct ScreenOffset {
    double x = 0.0;
    double y = 0.0;
};

// Where a centred point shows through a camera (its matrix in centred space: rows 0..2 its
// axes, row 3 its position): at offsets (u, v) along the camera's x and y and distance d along
// its -z, the point shows at (u × zoom / d, v × zoom / d). Nothing for a point that is not in
// front of the camera.
std::optional<ScreenOffset> projectToScreen(const Vector3& centeredPoint,
                                            const Matrix4& cameraMatrix, double zoom);

}  // namespace strata
