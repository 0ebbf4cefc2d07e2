#pragma once
// What a fit gives one layer, before it is written: in centred space and host degrees.

#include <cmath>

#include "kernel/vector3.h"

namespace strata {

struct FitResult {
    Vector3 position;                // the anchor's new place, centred space (W)
    Vector3 angles;                  // new X, Y and Z angles, host degrees (A)
    Vector3 factors{1.0, 1.0, 1.0};  // multipliers of the host Scale (F)
};

// The composition the fit fills and the camera's zoom at the layer's time.
struct FitView {
    double compWidth = 0.0;
    double compHeight = 0.0;
    double compPixelAspect = 1.0;
    double zoom = 0.0;
};

inline bool isFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline bool isFinite(const FitResult& r) {
    return isFinite(r.position) && isFinite(r.angles) && isFinite(r.factors);
}

}  // namespace strata
