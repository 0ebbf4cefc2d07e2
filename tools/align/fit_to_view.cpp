/*
 * Pure geometry for fitting a layer or block to a camera's view. fitByScaling keeps the distance
 * and computes Scale factors. fitByTranslating keeps Scale, except x in FitToComp, and computes a
 * distance instead. Both hand their factors and distance to finish. finish places the anchor ahead
 * of the camera with placeInView, takes cameraFacingAngles, and re-expresses the result through
 * the group for a block member.
 */
#include "tools/align/fit_to_view.h"

#include "kernel/centered_space.h"
#include "kernel/euler_angles.h"
#include "kernel/transform_record.h"
#include "tools/align/group_reference.h"

namespace strata {

namespace {

Vector3 translationOf(const SelectedLayer& record) {
    return xformTranslation(record.transform);
}

Vector3 scaleOf(const SelectedLayer& record) {
    return xformScale(record.transform);
}

Matrix4 matrixOf(const SelectedLayer& record) {
    return xformMatrix(record.transform);
}

// Placed, turned to face the camera, re-expressed for a member of a block, and kept only when
// every number is finite.
std::optional<FitResult> finish(const SelectedLayer& camera, const SelectedLayer& reference,
                                const SelectedLayer& layer, bool throughGroup,
                                const Vector3& factors, double distance) {
    // The angles come from the camera alone, so every fitted layer turns parallel to the image
    // plane.
    FitResult result{placeInView(reference, factors, distance, matrixOf(camera)),
                     cameraFacingAngles(camera), factors};
    // A block member gets the group's result re-expressed for its own place within the block.
    if (throughGroup) result = expressThroughGroup(layer, reference, result);
    if (!isFinite(result)) return std::nullopt;
    return result;
}

}  // namespace

// Three axes are rotated, with y reversed, built into a matrix and decomposed again in "xyz"
// order.
Vector3 mirroredEuler(const Matrix4& rotation) {
    const Vector3 a = transformPoint({1.0, 0.0, 0.0}, rotation);
    const Vector3 b = transformPoint({0.0, -1.0, 0.0}, rotation);
    const Vector3 c = transformPoint({0.0, 0.0, 1.0}, rotation);
    TransformRecord mirrored =
        xformFromMatrix(matFromAxes(vecZero(), a, b, c), vecZero(), "trs", "xyz");
    return xformRotation(mirrored);
}

Vector3 cameraFacingAngles(const SelectedLayer& camera) {
    const Vector3 d = mirroredEuler(matEulerRotation(xformRotation(camera.transform), "xyz"));
    // y is negated here; the caller's sign convention is fixed at this line.
    return {d.x, -d.y, d.z};
}

Vector3 placeInView(const SelectedLayer& reference, const Vector3& factors, double distance,
                    const Matrix4& cameraMatrix) {
    const Vector3& c = reference.centerOffset;
    const Vector3 s = scaleOf(reference);
    // The centre lies at (c.x, -c.y, c.z) from the anchor in the layer's frame (centred space
    // reverses the host's y and z), so the anchor goes the opposite way from the view axis.
    const Vector3 q = {-factors.x * s.x * c.x, factors.y * s.y * c.y,
                       -factors.z * s.z * c.z - distance};
    return transformPoint(q, cameraMatrix);
}

std::optional<FitResult> fitByScaling(const SelectedLayer& camera, const SelectedLayer& reference,
                                      const SelectedLayer& layer, bool throughGroup, FitMode mode,
                                      const FitView& view) {
    // d runs from the reference's centre, meaning its translation plus centerOffset, to the
    // camera; its length is the distance kept fixed.
    const Vector3 d =
        vecSub(vecSub(translationOf(camera), translationOf(reference)), reference.centerOffset);
    const double distance = vecLength(d);
    if (distance < kFitCoincidence) return std::nullopt;
    // Only the layer's own source size is checked here; the reference's sizes enter angW and angH.
    if (layer.sourceWidth <= 0.0 || layer.sourceHeight <= 0.0) return std::nullopt;

    const double tanH = viewTanH(view.compHeight, view.zoom);
    const double tanW = viewTanW(view.compWidth, view.compPixelAspect, view.zoom);
    const double angH = 0.5 * reference.sourceHeight / distance;
    const double angW = 0.5 * reference.sourceWidth / distance;
    const Vector3 s = scaleOf(reference);
    // angW is the half-width tangent at unit scale. For example, tanW 0.5, a source width of 1000
    // and a distance of 2000 give angW 0.25, so at s.x 1 the factor is fx 2.
    double fx = tanW / angW / s.x;
    double fy = tanH / angH / s.y;
    // The width and height modes copy one factor to the other, keeping the layer's proportions.
    if (mode == FitMode::FitToCompWidth) fy = fx;
    if (mode == FitMode::FitToCompHeight) fx = fy;
    return finish(camera, reference, layer, throughGroup, {fx, fy, 1.0}, distance);
}

std::optional<FitResult> fitByTranslating(const SelectedLayer& camera,
                                          const SelectedLayer& reference,
                                          const SelectedLayer& layer, bool throughGroup,
                                          FitMode mode, const FitView& view) {
    const Vector3 s = scaleOf(reference);
    const double sw = s.x * reference.sourceWidth;
    const double sh = s.y * reference.sourceHeight;
    if (!(sw > 0.0) || !(sh > 0.0)) return std::nullopt;

    const double tanH = viewTanH(view.compHeight, view.zoom);
    const double tanW = viewTanW(view.compWidth, view.compPixelAspect, view.zoom);
    // The height sets the distance for FitToComp and FitToCompHeight. For example, sh 1000 with
    // tanH 0.5 gives a distance of 1000.
    double distance = 0.5 * sh / tanH;
    double fx = 1.0;
    if (mode == FitMode::FitToCompWidth) {
        distance = 0.5 * sw / tanW;
    } else if (mode == FitMode::FitToComp) {
        // At that distance the width subtends 0.5 * sw / distance. With sw 1000 and tanW 0.889,
        // that is 0.5, so fx ≈ 1.78 stretches x to the width.
        fx = tanW / (0.5 * sw / distance);
    }
    return finish(camera, reference, layer, throughGroup, {fx, 1.0, 1.0}, distance);
}

}  // namespace strata
