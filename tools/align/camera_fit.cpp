/*
 * Computes where a camera goes, and how it turns, to look straight at a reference's centre and
 * fill the view. fitCamera chooses width or height from the mode and the two aspects, and derives
 * the distance from the view's tangents. For a single layer in FitToComp it sets Scale
 * multipliers. It then places the camera along the reference's +z through an unscaled frame.
 */
#include "tools/align/camera_fit.h"

#include "kernel/centered_space.h"
#include "kernel/euler_angles.h"
#include "kernel/transform_record.h"
#include "tools/align/fit_to_view.h"

namespace strata {

namespace {

// The reference's frame turned as it is but not scaled, rotation in centred form.
Matrix4 unscaledFrame(const SelectedLayer& reference, bool grouped) {
    TransformRecord t = xformFromMatrix(xformMatrix(reference.transform), vecZero(), "trs", "xyz");
    // A single layer's rotation is turned into centred form by negating y and z; a group reference
    // already holds centred form.
    if (!grouped) {
        const Vector3 r = xformRotation(t);
        xformSetRotation(t, {r.x, -r.y, -r.z});
    }
    // Scale is reset because q below already carries the scaled offsets; keeping it would scale
    // them twice.
    xformSetScale(t, {1.0, 1.0, 1.0});
    return xformMatrix(t);
}

Vector3 cameraAngles(const SelectedLayer& reference, bool grouped) {
    const Vector3 r = xformRotation(reference.transform);
    const Matrix4 m = grouped ? matEulerRotation(r.x, -r.y, -r.z, "xyz") : matEulerRotation(r);
    const Vector3 d = mirroredEuler(m);
    // z is negated after the mirrored decomposition to give the camera's host Z angle.
    return {d.x, d.y, -d.z};
}

bool isFinite(const CameraFit& f) {
    return strata::isFinite(f.position) && strata::isFinite(f.angles) &&
           std::isfinite(f.distance) && std::isfinite(f.fx) && std::isfinite(f.fy);
}

}  // namespace

std::optional<CameraFit> fitCamera(const SelectedLayer& reference, bool grouped, FitMode mode,
                                   const FitView& view) {
    const Vector3 s = xformScale(reference.transform);
    const double sw = s.x * reference.sourceWidth;
    const double sh = s.y * reference.sourceHeight;
    // Written as !(x > 0) so that NaN sizes are rejected along with zero and negative ones.
    if (!(sw > 0.0) || !(sh > 0.0)) return std::nullopt;

    CameraFit fit;
    fit.angles = cameraAngles(reference, grouped);
    const double tanH = viewTanH(view.compHeight, view.zoom);
    const double tanW = viewTanW(view.compWidth, view.compPixelAspect, view.zoom);
    const double compAspect = view.compPixelAspect * view.compWidth / view.compHeight;
    const double layerAspect = sw / sh;
    // For example, a 1920x1080 composition at pixel aspect 1 has compAspect ≈ 1.78, and a
    // 1000x1000 layer has layerAspect 1. compAspect is not smaller, so the fit goes by height:
    // distance = 500 / tanH, and fx = 1.78 stretches x to fill the width.
    const bool byWidth =
        mode == FitMode::FitToCompWidth || (mode == FitMode::FitToComp && compAspect < layerAspect);
    fit.distance = byWidth ? 0.5 * sw / tanW : 0.5 * sh / tanH;
    if (mode == FitMode::FitToComp && !grouped) {
        if (byWidth) {
            fit.fy = layerAspect / compAspect;
        } else {
            fit.fx = compAspect / layerAspect;
        }
    }
    // In front of the centre along the reference's own +z; the centre lies at (c.x, -c.y, c.z)
    // from the anchor in the layer's frame, scaled as the layer will be.
    const Vector3& c = reference.centerOffset;
    // fx and fy scale the centre offset as the layer's Scale will be scaled; distance pushes along
    // +z.
    const Vector3 q = {fit.fx * s.x * c.x, -fit.fy * s.y * c.y, s.z * c.z + fit.distance};
    fit.position = transformPoint(q, unscaledFrame(reference, grouped));
    // Any non-finite number, such as a zero composition height making compAspect infinite, drops
    // the whole fit.
    if (!isFinite(fit)) return std::nullopt;
    return fit;
}

}  // namespace strata
