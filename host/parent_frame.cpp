#include "host/parent_frame.h"

#include <cmath>
#include <limits>

#include "host/layer_placement.h"
#include "kernel/euler_angles.h"
#include "kernel/transform_record.h"

namespace strata {

namespace {

// A linear part closer than this to the identity (per element) only moves.
constexpr double kIdentityTolerance = 1e-12;
// Angles are searched until the rotations are this close (squared distance): about 1e-5
// degrees, where the search's smallest step ends it.
constexpr double kAngleTolerance = 1e-14;

// The linear part with each axis made unit length; an axis of length 0 stays its own unit
// axis. Under uneven scale the axes need not be perpendicular.
Matrix4 unitAxes(const Matrix4& world) {
    Vector3 axes[3];
    for (int i = 0; i < 3; ++i) {
        double length = 0.0;
        axes[i] = vecNormalize(matAxis(world, i), &length);
        if (!(length > 0.0)) {
            axes[i] = vecZero();
            axes[i][i] = 1.0;
        }
    }
    return matFromAxes(vecZero(), axes[0], axes[1], axes[2]);
}

// Within this many degrees of the search's result, the closed-form angles are the same turn
// on the same branch, and exact.
constexpr double kSameBranch = 0.001;

// The search finds the branch nearest the start but stops within about 1e-5 degrees; the
// closed-form angles, wound to the search's turns, replace them when they agree.
Vector3 searchedAngles(const Matrix4& rotation, const Vector3& start) {
    Vector3 angles = start;
    refineEuler(rotation, angles, "xyz", kAngleTolerance);
    Vector3 exact = eulerFromMatrix(rotation, "xyz");
    for (int i = 0; i < 3; ++i) {
        exact[i] += 360.0 * std::round((angles[i] - exact[i]) / 360.0);
        if (!(std::fabs(exact[i] - angles[i]) < kSameBranch)) return angles;
    }
    return exact;
}

Vector3 notFinite() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan};
}

}  // namespace

AEGP_LayerH readLayerParent(SuiteHandler& suites, AEGP_LayerH layer) {
    AEGP_LayerH parent = nullptr;
    if (suites.layer()->AEGP_GetLayerParent(layer, &parent) != A_Err_NONE) return nullptr;
    return parent;
}

std::optional<Matrix4> readLayerToWorld(SuiteHandler& suites, AEGP_LayerH layer,
                                        const A_Time& time) {
    A_Matrix4 world{};
    if (suites.layer()->AEGP_GetLayerToWorldXform(layer, &time, &world) != A_Err_NONE) {
        return std::nullopt;
    }
    return matrixFromHost(world);
}

bool onlyMoves(const Matrix4& world) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const double identity = r == c ? 1.0 : 0.0;
            if (!(std::fabs(world.m[r][c] - identity) <= kIdentityTolerance)) return false;
        }
    }
    return true;
}

void readParentPlacement(SuiteHandler& suites, SelectedLayer& record) {
    record.parent = readLayerParent(suites, record.layer);
    if (record.parent == nullptr || record.kind != LayerKind::Visual) return;
    const A_Time& time = record.time;  // read with the record's placement
    const std::optional<Matrix4> parentWorld = readLayerToWorld(suites, record.parent, time);
    if (!parentWorld || onlyMoves(*parentWorld)) return;
    const std::optional<Matrix4> world = readLayerToWorld(suites, record.layer, time);
    if (!world) return;
    xformSetRotation(record.transform, worldAngles(*world, xformRotation(record.transform)));
}

Vector3 worldAngles(const Matrix4& world, const Vector3& start) {
    return searchedAngles(unitAxes(world), start);
}

ParentFrame parentFrameForWrite(SuiteHandler& suites, AEGP_LayerH parent, const A_Time& time,
                                bool parentChanged) {
    if (parent == nullptr) return {};
    const std::optional<Matrix4> world = readLayerToWorld(suites, parent, time);
    if (!world) return {.readable = false, .world = std::nullopt};
    if (onlyMoves(*world) && !parentChanged) return {};
    return {.readable = true, .world = world};
}

Vector3 positionInParent(const Vector3& worldPoint, const Matrix4& parentWorld) {
    Matrix4 inverse = parentWorld;
    if (matInvertInPlace(inverse) != 0) return notFinite();
    return transformPoint(worldPoint, inverse);
}

Vector3 pointInWorld(const Vector3& localPoint, const Matrix4& parentWorld) {
    return transformPoint(localPoint, parentWorld);
}

Vector3 anglesInParent(const Vector3& worldAngles, const Matrix4& parentWorld,
                       const Vector3& start) {
    Matrix4 inverse = unitAxes(parentWorld);
    if (matInvertInPlace(inverse) != 0) return notFinite();
    return searchedAngles(matMultiply(matEulerRotation(worldAngles, "xyz"), inverse), start);
}

}  // namespace strata
