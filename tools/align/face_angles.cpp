#include "tools/align/face_angles.h"

#include <cmath>

#include "kernel/euler_angles.h"
#include "kernel/transform_record.h"

namespace strata {

namespace {

// Below this horizontal length the target counts as straight above or below.
constexpr double kVerticalThreshold = 0.001;
// Dot products above this count as exactly aligned.
constexpr double kAligned = 0.9999;
// Degrees per radian as the tool has always converted its arc cosines.
constexpr double kDegreesPerRadian = 57.2957786667;

double arcDegrees(double cosine) {
    return std::acos(cosine) * kDegreesPerRadian;
}

// Tilt about x: 0 for a level target, negative for a target above.
double tilt(const Vector3& v, const Vector3& horizontal) {
    const double c = vecDot(v, horizontal);
    const double ax = std::fabs(c) > kAligned ? 0.0 : arcDegrees(c);
    return v.y >= 0.0 ? -ax : ax;
}

// Turn about y: 0 straight ahead, 180 straight behind, negative for a target to the right.
double turn(const Vector3& v, const Vector3& horizontal) {
    double ay = 0.0;
    if (vecDot({0.0, 0.0, 1.0}, horizontal) > kAligned) {
        ay = 0.0;
    } else if (vecDot({0.0, 0.0, -1.0}, horizontal) > kAligned) {
        ay = 180.0;
    } else {
        ay = arcDegrees(vecDot({0.0, 0.0, 1.0}, horizontal));
    }
    return v.x > 0.0 ? -ay : ay;
}

}  // namespace

std::optional<Vector3> faceAngles(const Vector3& position, const Vector3& target) {
    if (vecLength(vecSub(position, target)) < kFaceCoincidence) return std::nullopt;
    const Vector3 v = vecNormalize(vecSub(target, position));
    double h = 0.0;
    const Vector3 horizontal = vecNormalize({v.x, 0.0, v.z}, &h);
    if (h < kVerticalThreshold) return Vector3{v.y > 0.0 ? -90.0 : 90.0, 0.0, 0.0};
    // The tilt applies first, then the turn; the product is decomposed into three angles.
    const Matrix4 m = matMultiply(matEulerRotation(tilt(v, horizontal), 0.0, 0.0, "xyz"),
                                  matEulerRotation(0.0, turn(v, horizontal), 0.0, "xyz"));
    TransformRecord record = xformFromMatrix(m, vecZero(), "trs", "xyz");
    return xformRotation(record);
}

}  // namespace strata
