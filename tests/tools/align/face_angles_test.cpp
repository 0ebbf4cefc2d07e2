#include "tools/align/face_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "standin/project/layer.h"
#include "standin/project/layer_to_world.h"

namespace strata {
namespace {

// The system's pi and the tool's degrees per radian leave angles a few 1e-6 off.
constexpr double kTolerance = 1e-5;

// Where a 3D layer with these X/Y/Z Rotation angles shows its front, in host space, as the
// stand-in places layers: the front looks toward the viewer, along the layer's own -z.
Vector3 hostFront(const Vector3& angles) {
    standin::Layer layer;
    layer.threeD = true;
    // Anchor and Position are left empty and Scale at 100%, so only the three rotation streams
    // shape the matrix; Orientation is left empty as well.
    layer.streams[AEGP_LayerStream_ANCHORPOINT] = {};
    layer.streams[AEGP_LayerStream_POSITION] = {};
    layer.streams[AEGP_LayerStream_SCALE].value = {100.0, 100.0, 100.0};
    layer.streams[AEGP_LayerStream_ROTATE_X].value = {angles.x, 0.0, 0.0};
    layer.streams[AEGP_LayerStream_ROTATE_Y].value = {angles.y, 0.0, 0.0};
    layer.streams[AEGP_LayerStream_ROTATION].value = {angles.z, 0.0, 0.0};
    layer.streams[AEGP_LayerStream_ORIENTATION] = {};
    const Matrix4 m = standin::layerLocalMatrix(layer, 0.0);
    // Subtracting the transformed origin cancels any translation in the matrix, leaving only the
    // direction the front is turned to.
    return vecNormalize(vecSub(transformPoint({0.0, 0.0, -1.0}, m), transformPoint({}, m)));
}

// A centred-space direction (y up, z toward the viewer) as a host one (y down, z away).
Vector3 hostDirection(const Vector3& centred) {
    // Flipping y and z converts between the two axis conventions; normalising lets the cases give
    // unnormalised directions such as (-2, 3, -1).
    return vecNormalize({centred.x, -centred.y, -centred.z});
}

TEST(FaceAnglesTest, TheLayersFrontPointsAtTheTarget) {
    const Vector3 layer{30.0, -20.0, 100.0};
    const struct {
        const char* what;
        Vector3 direction;
    } cases[] = {
        {"in front", {0, 0, 1}},       {"behind", {0, 0, -1}},
        {"right", {1, 0, 0}},          {"left", {-1, 0, 0}},
        {"above", {0, 1, 0}},          {"below", {0, -1, 0}},
        {"(1, 1, 1)", {1, 1, 1}},      {"up left behind", {-2, 3, -1}},
        {"down right", {4, -1, 2}},    {"nearly above", {0.002, 1, 0}},
        {"a pure tilt up", {0, 1, 1}}, {"a pure turn", {-1, 0, -1}},
    };
    for (const auto& c : cases) {
        // Each target sits 250 from the layer along the case's direction, and the layer is off the
        // origin, so the angles are tested against the offset between the two points.
        const Vector3 target = vecAdd(layer, vecScale(250.0, c.direction));
        const std::optional<Vector3> angles = faceAngles(layer, target);
        ASSERT_TRUE(angles.has_value()) << c.what;
        const Vector3 front = hostFront(*angles);
        const Vector3 wanted = hostDirection(c.direction);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(front[i], wanted[i], 2e-4) << c.what << " axis " << i;
        }
    }
}

TEST(FaceAnglesTest, WorkedAngles) {
    const struct {
        const char* what;
        Vector3 target;
        Vector3 angles;
    } cases[] = {
        {"straight above", {0, 5, 0}, {-90, 0, 0}},
        {"straight below", {0, -5, 0}, {90, 0, 0}},
        {"straight in front", {0, 0, 5}, {0, 0, 0}},
        {"level to the right", {5, 0, 0}, {0, -89.99999867, 0}},
        {"level to the left", {-5, 0, 0}, {0, 89.99999867, 0}},
    };
    // Each target lies 5 along one axis from a layer at the origin; up and down need only X
    // Rotation, and left and right only Y Rotation.
    for (const auto& c : cases) {
        const std::optional<Vector3> angles = faceAngles({0, 0, 0}, c.target);
        ASSERT_TRUE(angles.has_value()) << c.what;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR((*angles)[i], c.angles[i], kTolerance) << c.what << " axis " << i;
        }
    }
}

// For a target off every axis, each of the three angles must be more than a degree in size, so a
// result that leaves Z Rotation at zero fails.
TEST(FaceAnglesTest, TheDiagonalTurnsAboutAllThreeAxes) {
    const std::optional<Vector3> angles = faceAngles({0, 0, 0}, {1, 1, 1});
    ASSERT_TRUE(angles.has_value());
    EXPECT_GT(std::fabs(angles->x), 1.0);
    EXPECT_GT(std::fabs(angles->y), 1.0);
    EXPECT_GT(std::fabs(angles->z), 1.0);
}

TEST(FaceAnglesTest, ALayerOnItsTargetIsNotTurned) {
    EXPECT_FALSE(faceAngles({10, 20, 30}, {10, 20, 30}).has_value());
    // The cut-off for a layer standing on its target lies between these two offsets: 0.00005 gives
    // no angles, and 0.0002 gives angles.
    EXPECT_FALSE(faceAngles({10, 20, 30}, {10.00005, 20, 30}).has_value());
    EXPECT_TRUE(faceAngles({10, 20, 30}, {10.0002, 20, 30}).has_value());
}

}  // namespace
}  // namespace strata
