#include "tools/transform/transform_geometry.h"

#include <cmath>

#include "kernel/euler_angles.h"
#include "kernel/transform_record.h"

namespace strata {

namespace {

// Row 3 read y-down and z-away; the axes stay as they are.
Matrix4 withHostTranslation(Matrix4 m) {
    m.m[3][1] = -m.m[3][1];
    m.m[3][2] = -m.m[3][2];
    return m;
}

// D · A · D on the axes, with D = diag(1, -1, -1): y and z mirrored on both sides.
Matrix4 withAxesMirroredInYAndZ(Matrix4 m) {
    m.m[0][1] = -m.m[0][1];
    m.m[0][2] = -m.m[0][2];
    m.m[1][0] = -m.m[1][0];
    m.m[2][0] = -m.m[2][0];
    return m;
}

// The pivot turned like itself and moved to its place, its scale left out.
Matrix4 withoutScale(const Matrix4& pivot) {
    TransformRecord q = xformFromMatrix(pivot, vecZero(), "trs", "xyz");
    xformSetScale(q, {1.0, 1.0, 1.0});
    return xformMatrix(q);
}

// Turned (about z, then y, then x), scaled, then moved; positive y moves up on screen.
Matrix4 changeMatrix(const TransformAmounts& amounts, const Vector3& factors) {
    const Vector3& t = amounts.translate;
    return matMultiply(matMultiply(matEulerRotation(amounts.rotate, "xyz"), matScaling(factors)),
                       matTranslation(t.x, -t.y, t.z));
}

// The factors that decide the angles: no sign, and no collapse of an axis.
Vector3 turningFactors(const Vector3& factors) {
    Vector3 out;
    for (int i = 0; i < 3; ++i) {
        out[i] = factors[i] == 0.0 ? 1.0 : std::fabs(factors[i]);
    }
    return out;
}

// The change about the pivot and along its axes: Q⁻¹ · C · Q.
Matrix4 aboutPivot(const Matrix4& change, const Matrix4& pivot) {
    return matMultiply(matMultiply(matInverse(pivot), change), pivot);
}

// The angles of turned, the layer's placement changed by the amounts. A change that turns
// nothing and scales every axis alike leaves the layer's own angles, which are known: no search
// (one from them would end where it starts). Otherwise the search starts at the layer's own
// angles, so that they keep their winding.
Vector3 turnedAngles(const SelectedLayer& layer, const Matrix4& turned,
                     const TransformAmounts& amounts) {
    const Vector3 f = turningFactors(amounts.scaleBy);
    if (amounts.rotate == vecZero() && f.x == f.y && f.y == f.z) {
        return xformRotation(layer.transform);
    }
    TransformRecord work = layer.transform;
    xformSetMatrix(work, turned);
    return xformRotation(work);
}

}  // namespace

Matrix4 commonCenterFrame(const GrowArray<SelectedLayer>& layers) {
    if (layers.count() < 1) return matIdentity();
    Vector3 sum = vecZero();
    for (const SelectedLayer& layer : layers) {
        vecAddInPlace(sum, xformTranslation(layer.transform));
    }
    vecDivideInPlace(sum, static_cast<double>(layers.count()));
    return matTranslation(sum);
}

Matrix4 pivotLayerFrame(const SelectedLayer& pivot) {
    const Matrix4 frame = xformMatrix(pivot.transform);
    if (pivot.kind == LayerKind::Camera || pivot.kind == LayerKind::Light) {
        return withAxesMirroredInYAndZ(frame);
    }
    return frame;
}

LayerChange transformPlacement(const SelectedLayer& layer, const Matrix4& pivotFrame,
                               const TransformAmounts& amounts) {
    const Matrix4 placed = withHostTranslation(xformMatrix(layer.transform));
    const Matrix4 pivot = withoutScale(withHostTranslation(pivotFrame));

    const Matrix4 moved =
        matMultiply(placed, aboutPivot(changeMatrix(amounts, amounts.scaleBy), pivot));
    const Matrix4 turned = matMultiply(
        placed, aboutPivot(changeMatrix(amounts, turningFactors(amounts.scaleBy)), pivot));

    return {vecSub(matTranslationOf(moved), matTranslationOf(placed)),
            turnedAngles(layer, turned, amounts)};
}

LayerAngles splitAngles(const Vector3& total, const LayerAngles& shown, bool useRotation) {
    if (useRotation) return {vecSub(total, shown.orientation), shown.orientation};
    return {shown.rotation, vecSub(total, shown.rotation)};
}

}  // namespace strata
