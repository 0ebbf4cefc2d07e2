#include "kernel/euler_angles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "kernel/degrees.h"

namespace strata {

namespace {

// The elementary rotations, multiplied on the right of m: each mixes two columns of every row.
void turnAboutX(Matrix4& m, double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    for (auto& row : m.m) {
        const double y = row[1];
        const double z = row[2];
        row[1] = y * c - z * s;
        row[2] = y * s + z * c;
    }
}

void turnAboutY(Matrix4& m, double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    for (auto& row : m.m) {
        const double x = row[0];
        const double z = row[2];
        row[0] = x * c + z * s;
        row[2] = -x * s + z * c;
    }
}

void turnAboutZ(Matrix4& m, double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    for (auto& row : m.m) {
        const double x = row[0];
        const double y = row[1];
        row[0] = x * c - y * s;
        row[1] = x * s + y * c;
    }
}

}  // namespace

Matrix4 matEulerRotation(double ax, double ay, double az, const char* order) {
    if (order == nullptr) order = "xyz";
    Matrix4 m;
    for (auto i = static_cast<long>(std::strlen(order)) - 1; i >= 0; --i) {
        switch (std::tolower(static_cast<unsigned char>(order[i]))) {
            case 'x':
                turnAboutX(m, radiansFromDegrees(ax));
                break;
            case 'y':
                turnAboutY(m, radiansFromDegrees(ay));
                break;
            case 'z':
                turnAboutZ(m, radiansFromDegrees(az));
                break;
            default:
                return m;
        }
    }
    return m;
}

Matrix4 matEulerRotation(const Vector3& angles, const char* order) {
    return matEulerRotation(angles.x, angles.y, angles.z, order);
}

namespace {

using Rows = double[4][4];

// Rounding can push an element of a rotation just past 1; that must not become NaN.
double arcSine(double v) {
    return std::asin(std::clamp(v, -1.0, 1.0));
}

// When the cosine of the arc-sine angle is this small, the other two angles turn about the
// same axis (gimbal lock): one of them is set to 0 and the other takes the whole turn.
bool gimbalLocked(double angle) {
    return std::fabs(std::cos(angle)) < 0.001;
}

// Angles in radians; each inverts matEulerRotation of its order.
Vector3 anglesXyz(const Rows& m) {
    Vector3 a;
    a.y = arcSine(m[2][0]);
    const bool locked = gimbalLocked(a.y);
    a.x = locked ? 0.0 : std::atan2(-m[2][1], m[2][2]);
    a.z = locked ? std::atan2(m[0][1], m[1][1]) : std::atan2(-m[1][0], m[0][0]);
    return a;
}

Vector3 anglesXzy(const Rows& m) {
    Vector3 a;
    a.z = arcSine(-m[1][0]);
    const double s = std::sin(a.z);
    const bool locked = gimbalLocked(a.z);
    a.x = locked ? std::atan2(m[0][2] / s, m[0][1] / s) : std::atan2(m[1][2], m[1][1]);
    a.y = locked ? 0.0 : std::atan2(m[2][0], m[0][0]);
    return a;
}

Vector3 anglesYxz(const Rows& m) {
    Vector3 a;
    a.x = arcSine(-m[2][1]);
    const bool locked = gimbalLocked(a.x);
    a.y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    a.z = locked ? 0.0 : std::atan2(m[0][1], m[1][1]);
    return a;
}

Vector3 anglesZxy(const Rows& m) {
    Vector3 a;
    a.x = arcSine(m[1][2]);
    const bool locked = gimbalLocked(a.x);
    a.y = locked ? std::atan2(m[2][0], m[0][0]) : std::atan2(-m[0][2], m[2][2]);
    a.z = locked ? 0.0 : std::atan2(-m[1][0], m[1][1]);
    return a;
}

Vector3 anglesZyx(const Rows& m) {
    Vector3 a;
    a.y = arcSine(-m[0][2]);
    const double s = std::sin(a.y);
    const bool locked = gimbalLocked(a.y);
    a.x = locked ? std::atan2(m[1][0] / s, m[2][0] / s) : std::atan2(m[1][2], m[2][2]);
    a.z = locked ? 0.0 : std::atan2(m[0][1], m[0][0]);
    return a;
}

struct OrderRule {
    const char* order;
    Vector3 (*angles)(const Rows&);
};

constexpr OrderRule kOrderRules[] = {
    {"xyz", anglesXyz}, {"xzy", anglesXzy}, {"yxz", anglesYxz},
    {"zxy", anglesZxy}, {"zyx", anglesZyx},
};

// Closed-form angles in degrees; nothing for an unsupported order. Only the first three
// letters of the order count, compared case-sensitively.
std::optional<Vector3> closedFormAngles(const Matrix4& m, const char* order) {
    if (order == nullptr) order = "xyz";
    for (const OrderRule& rule : kOrderRules) {
        if (std::strncmp(order, rule.order, 3) != 0) continue;
        const Vector3 radians = rule.angles(m.m);
        return Vector3{degreesFromRadians(radians.x), degreesFromRadians(radians.y),
                       degreesFromRadians(radians.z)};
    }
    return std::nullopt;
}

struct SearchResult {
    Vector3 angles;
    double distance;
};

// The compass search: try each angle one step up and down, take the strictly best trial (the
// first on a tie), halve the step when none improves, stop below the tolerance.
SearchResult compassSearch(const Matrix4& m, Vector3 angles, const char* order, double tolerance) {
    constexpr double kFirstStep = kPi;  // in degrees: the same constant as pi
    constexpr double kSmallestStep = 0.00001;
    constexpr int kMaxIterations = 1000;
    const auto distance = [&](const Vector3& a) {
        return matRotationDistance(m, matEulerRotation(a, order));
    };
    double e0 = distance(angles);
    double step = kFirstStep;
    for (int iteration = 0; step >= kSmallestStep && iteration < kMaxIterations; ++iteration) {
        int best = 0;
        double bestError = e0;
        Vector3 bestAngles = angles;
        for (int trial = 1; trial <= 6; ++trial) {
            Vector3 a = angles;
            a[(trial - 1) / 2] += trial % 2 == 1 ? step : -step;
            const double e = distance(a);
            if (bestError > e) {
                best = trial;
                bestError = e;
                bestAngles = a;
            }
        }
        if (best == 0) step *= 0.5;
        angles = bestAngles;
        e0 = bestError;
        if (e0 < tolerance) break;
    }
    return {angles, e0};
}

// a shifted by the multiple of 360 that brings it nearest to near.
double nearestWinding(double a, double near) {
    return a + 360.0 * std::round((near - a) / 360.0);
}

}  // namespace

Vector3 eulerFromMatrix(const Matrix4& m, const char* order) {
    const std::optional<Vector3> angles = closedFormAngles(m, order);
    if (!angles) {
        throw std::invalid_argument(std::string("eulerFromMatrix: unsupported rotation order \"") +
                                    order + "\" (supported: xyz, xzy, yxz, zxy, zyx)");
    }
    return *angles;
}

void refineEuler(const Matrix4& m, Vector3& angles, const char* order, double tolerance) {
    if (order == nullptr) order = "xyz";
    const Vector3 start = angles;
    SearchResult result = compassSearch(m, start, order, tolerance);
    // At gimbal lock no one-axis move may lower the error although the angles are far off.
    // Searching again from the closed-form angles, wound to lie near the start, escapes that.
    if (result.distance >= tolerance) {
        if (const std::optional<Vector3> exact = closedFormAngles(m, order)) {
            const Vector3 restart{nearestWinding(exact->x, start.x),
                                  nearestWinding(exact->y, start.y),
                                  nearestWinding(exact->z, start.z)};
            const SearchResult second = compassSearch(m, restart, order, tolerance);
            if (second.distance < result.distance) result = second;
        }
    }
    angles = result.angles;
}

}  // namespace strata
