/*
 * Checks the conversions between host space and centred space. Host space has its origin at the
 * top-left corner. Centred space has its origin at the middle, y up, z toward the viewer, and x in
 * square pixels. The tests also cover the default camera's zoom and view tangents, and the screen
 * projection through a camera matrix.
 */
#include "kernel/centered_space.h"

#include <gtest/gtest.h>

#include <random>

#include "kernel/euler_angles.h"

namespace strata {
namespace {

void expectNear(const Vector3& actual, const Vector3& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CenteredSpace, HostOriginIsTheTopLeftCorner) {
    const Matrix4 m = toCenteredSpace(matIdentity(), 640, 480, 1.0);
    // An identity host matrix becomes a move by half the size, with y negated: (-640/2, +480/2,
    // 0).
    EXPECT_EQ(matTranslationOf(m), vecSet(-320, 240, 0));
    EXPECT_EQ(centeredPointFromHost({320, 240, 0}, 640, 480, 1.0), vecZero());
    // Host z = 100 becomes centred z = -100 because the z axis is reversed.
    EXPECT_EQ(centeredPointFromHost({0, 0, 100}, 640, 480, 1.0), vecSet(-320, 240, -100));
}

TEST(CenteredSpace, XIsInSquarePixels) {
    // Host x 720 is 360 right of the middle in host pixels, and 360 × 0.9 = 324 square pixels.
    EXPECT_EQ(centeredPointFromHost({720, 0, 0}, 720, 486, 0.9).x, 324.0);
    EXPECT_EQ(hostPointFromCentered({324, 0, 0}, 720, 486, 0.9).x, 720.0);
    // A difference carries no origin: x is divided by the aspect (9 / 0.9 = 10), and y and z only
    // change sign.
    EXPECT_EQ(hostDifferenceFromCentered({9, 2, 3}, 0.9), vecSet(10, -2, -3));
}

// The centred matrix of a layer maps its own coordinates, taken y-up and z-toward-viewer, to
// where the host matrix puts them, seen in centred space.
TEST(CenteredSpace, CenteredMatrixAgreesWithThePointConversion) {
    std::mt19937 random(10);
    std::uniform_real_distribution<double> value(-500.0, 500.0);
    std::uniform_real_distribution<double> angle(-180.0, 180.0);
    for (int i = 0; i < 100; ++i) {
        const Matrix4 host =
            matMultiply(matEulerRotation(angle(random), angle(random), angle(random)),
                        matTranslation(value(random), value(random), value(random)));
        const Matrix4 centered = toCenteredSpace(host, 720, 486, 0.9);
        const Vector3 q{value(random), value(random), value(random)};
        const Vector3 expected = centeredPointFromHost(transformPoint(q, host), 720, 486, 0.9);
        // The layer's own point is given y-up and z-toward-viewer by negating its y and z before
        // the centred matrix applies.
        expectNear(transformPoint({q.x, -q.y, -q.z}, centered), expected, 1e-9);
        expectNear(hostPointFromCentered(expected, 720, 486, 0.9), transformPoint(q, host), 1e-9);
    }
}

TEST(CenteredSpace, DefaultCameraSeesA648WideView) {
    // The zoom scales 900 by the square-pixel width over 648: 640 / 648 × 900 ≈ 888.89, and 720 ×
    // 0.9 = 648 gives exactly 900.
    EXPECT_NEAR(defaultCameraZoom(640, 1.0), 888.888888888889, 1e-9);
    EXPECT_EQ(defaultCameraZoom(720, 0.9), 900.0);
    const double zoom = defaultCameraZoom(640, 1.0);
    // Half the square-pixel width over the zoom: 320 / 888.89 = 0.36. The height gives 240 /
    // 888.89 = 0.27.
    EXPECT_NEAR(viewTanW(640, 1.0, zoom), 0.36, 1e-15);
    EXPECT_NEAR(viewTanH(480, zoom), 0.27, 1e-15);
    for (const double width : {320.0, 640.0, 1920.0}) {
        // At distance 900 the view spans 648 square pixels, whatever the composition width.
        EXPECT_NEAR(2 * 900 * viewTanW(width, 1.0, defaultCameraZoom(width, 1.0)), 648, 1e-9);
    }
}

TEST(CenteredSpace, ProjectionScalesByZoomOverDistance) {
    const double zoom = defaultCameraZoom(640, 1.0);
    const Matrix4 defaultCamera = matTranslation(0, 0, 900);
    // The edge of the 648-wide view at z = 0 shows at the composition's edge.
    const auto edge = projectToScreen({324, -243, 0}, defaultCamera, zoom);
    ASSERT_TRUE(edge.has_value());
    // The point is scaled by zoom over distance: 324 × 888.89 / 900 = 320 and -243 × 888.89 / 900
    // = -240.
    EXPECT_NEAR(edge->x, 320, 1e-9);
    EXPECT_NEAR(edge->y, -240, 1e-9);
    // A point at the camera's own depth, or behind it, has no screen position.
    EXPECT_FALSE(projectToScreen({0, 0, 900}, defaultCamera, zoom).has_value());
    EXPECT_FALSE(projectToScreen({0, 0, 1000}, defaultCamera, zoom).has_value());
}

TEST(CenteredSpace, ProjectionFollowsTheCamerasAxes) {
    // Turned 90 about y, a camera at the origin looks along -x; its own x axis is -z.
    const Matrix4 camera = matEulerRotation(0, 90, 0);
    const auto p = projectToScreen({-100, 10, 5}, camera, 1000);
    ASSERT_TRUE(p.has_value());
    // The point lies 100 along the view. Its camera-x is -5 and its y is 10, each scaled by 1000 /
    // 100: -50 and 100.
    EXPECT_NEAR(p->x, -50, 1e-4);
    EXPECT_NEAR(p->y, 100, 1e-4);
}

}  // namespace
}  // namespace strata
