/*
 * Checks Euler rotations. It covers the multiplication order matEulerRotation builds, how it reads
 * an order string, and how eulerFromMatrix recovers angles for its five supported orders,
 * including at gimbal lock and with rounding past ±1. It also checks that refineEuler reaches a
 * target rotation by search without leaving the winding of its start.
 */
#include "kernel/euler_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>

namespace strata {
namespace {

// The orders eulerFromMatrix accepts; "yzx" among others is rejected further down.
const char* const kSupportedOrders[] = {"xyz", "xzy", "yxz", "zxy", "zyx"};

// Index of the angle an order takes from its arc sine: its middle letter.
int middleAxis(const char* order) {
    // For "zxy" this gives 'x' - 'x' = 0, the x angle.
    return order[1] - 'x';
}

void expectNear(const Vector3& actual, const Vector3& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MatEulerRotation, TurnsAboutTheLastLetterFirst) {
    // "xyz" is Rz · Ry · Rx: z 90 takes the x axis to (0, 1, 0), where y 90 leaves it.
    const Vector3 p = transformPoint({1, 0, 0}, matEulerRotation(0, 90, 90, "xyz"));
    expectNear(p, {0, 1, 0}, 1e-7);
    // "zyx" is Rx · Ry · Rz: y 90 takes the x axis to (0, 0, -1), where z 90 leaves it.
    const Vector3 q = transformPoint({1, 0, 0}, matEulerRotation(0, 90, 90, "zyx"));
    expectNear(q, {0, 0, -1}, 1e-7);
}

TEST(MatEulerRotation, OrderIsLowerCasedAndEndsAtTheFirstLetterThatIsNoAxis) {
    EXPECT_EQ(matEulerRotation(10, 20, 30, "XYZ"), matEulerRotation(10, 20, 30, "xyz"));
    // A null order reads as "xyz".
    EXPECT_EQ(matEulerRotation(10, 20, 30, nullptr), matEulerRotation(10, 20, 30, "xyz"));
    EXPECT_EQ(matEulerRotation(10, 20, 30, "x-z"), matEulerRotation(0, 0, 30, "xyz"));
    EXPECT_EQ(matEulerRotation(10, 20, 30, "xy?"), matIdentity());
}

TEST(EulerFromMatrix, IdentityGivesZeroForEveryOrder) {
    for (const char* order : kSupportedOrders) {
        EXPECT_EQ(eulerFromMatrix(matIdentity(), order), vecZero()) << order;
    }
}

TEST(EulerFromMatrix, GimbalLockReportsTheTurnAboutX_AsATurnAboutZ) {
    const Vector3 a = eulerFromMatrix(matEulerRotation(30, 90, 0, "xyz"), "xyz");
    // At y = 90 the x and z turns act about one axis, so the x turn comes back as z 30, and y
    // comes back just short of 90.
    expectNear(a, {0, 89.9999975, 30}, 1e-7);
}

TEST(EulerFromMatrix, RoundTripsRandomAnglesInEveryOrder) {
    std::mt19937 random(2);
    std::uniform_real_distribution<double> outer(-179.0, 179.0);
    std::uniform_real_distribution<double> middle(-85.0, 85.0);
    for (const char* order : kSupportedOrders) {
        for (int i = 0; i < 500; ++i) {
            Vector3 angles{outer(random), outer(random), outer(random)};
            // The middle angle stays within ±85, away from the gimbal lock where different angles
            // give the same rotation and a round trip cannot be exact.
            angles[middleAxis(order)] = middle(random);
            const Vector3 back = eulerFromMatrix(matEulerRotation(angles, order), order);
            expectNear(back, angles, 1e-9);
        }
    }
}

TEST(EulerFromMatrix, GimbalBranchesStillReproduceTheRotation) {
    for (const char* order : kSupportedOrders) {
        for (const double tilt : {90.0, -90.0}) {
            Vector3 angles{25.0, -40.0, 65.0};
            angles[middleAxis(order)] = tilt;
            const Matrix4 m = matEulerRotation(angles, order);
            const Vector3 back = eulerFromMatrix(m, order);
            // At ±90 the angles are not unique, so the rotations are compared rather than the
            // angles.
            EXPECT_LT(matRotationDistance(matEulerRotation(back, order), m), 1e-12)
                << order << " " << tilt;
        }
    }
}

TEST(EulerFromMatrix, ElementJustPastOneIsClampedNotNaN) {
    Matrix4 m = matEulerRotation(0, 90, 0, "xyz");
    // One rounding step past 1: without a clamp the arc sine of this element would be NaN.
    m.m[2][0] = 1.0000000000000002;
    const Vector3 a = eulerFromMatrix(m, "xyz");
    EXPECT_NEAR(a.y, 90.0, 1e-5);
    EXPECT_FALSE(std::isnan(a.x) || std::isnan(a.z));
}

TEST(EulerFromMatrix, UnsupportedOrderIsRejected) {
    for (const char* order : {"yzx", "XYZ", "xy", ""}) {
        EXPECT_THROW(eulerFromMatrix(matIdentity(), order), std::invalid_argument) << order;
    }
    // Only the first three letters count.
    EXPECT_EQ(eulerFromMatrix(matIdentity(), "xyzw"), vecZero());
}

TEST(RefineEuler, StartAlreadyWithinToleranceKeepsItsWinding) {
    Vector3 angles{370, 0, 0};
    // 370 turns the same as 10, so the start already meets the tolerance and the extra turn is
    // kept.
    refineEuler(matEulerRotation(10, 0, 0), angles, "xyz", 1e-6);
    EXPECT_EQ(angles, vecSet(370, 0, 0));
}

TEST(RefineEuler, EscapesTheStallAtGimbalLockKeepingTheWindingOfTheStart) {
    // Y 90 first, then Z 30: from Y 90 no single-axis step lowers the error.
    const Matrix4 m = matMultiply(matEulerRotation(0, 90, 0), matEulerRotation(0, 0, 30));
    for (const Vector3 start : {vecSet(0, 90, 0), vecSet(720, 90, -360)}) {
        Vector3 angles = start;
        refineEuler(m, angles, "xyz", 1e-6);
        EXPECT_LT(matRotationDistance(m, matEulerRotation(angles)), 1e-6);
        for (int i = 0; i < 3; ++i) {
            // Each angle ends within half a turn of its start, so 720 and -360 are not folded back
            // to 0 and 0.
            EXPECT_LE(std::fabs(angles[i] - start[i]), 180.0) << i;
        }
    }
}

TEST(RefineEuler, ConvergesOnEveryTargetOfAFifteenDegreeGrid) {
    int failures = 0;
    // 25 steps per axis from -180 to 180 make 15625 targets, each searched from zero angles.
    for (int i = -12; i <= 12; ++i) {
        for (int j = -12; j <= 12; ++j) {
            for (int k = -12; k <= 12; ++k) {
                const Matrix4 m = matEulerRotation(15.0 * i, 15.0 * j, 15.0 * k);
                Vector3 angles = vecZero();
                refineEuler(m, angles, "xyz", 1e-6);
                const double distance = matRotationDistance(m, matEulerRotation(angles));
                // Only the first five failures are reported, so that a broken search does not
                // flood the output.
                if (distance >= 1e-6 && ++failures <= 5) {
                    ADD_FAILURE() << "target (" << 15 * i << ", " << 15 * j << ", " << 15 * k
                                  << ") ends at distance " << distance;
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace strata
