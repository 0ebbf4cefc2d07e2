/*
 * Tests the matrices that place a layer. layerLocalMatrix builds one layer's matrix, and
 * layerToWorld multiplies in the matrices of its parents. Points are row vectors, with the child's
 * matrix on the left in matMultiply and the translation in the last row. The cases cover scaling
 * about the anchor, each rotation's axis and sign in y-down space, the order of rotations, 2D
 * layers, parenting, and camera and light auto-orient toward the anchor point. They also cover
 * streams read at a time through keyframes and an expression.
 */
#include "standin/project/layer_to_world.h"

#include <gtest/gtest.h>

namespace strata::standin {
namespace {

// The system's pi leaves cos(90 degrees) near -2.3e-8, which distances of 100 make 2.3e-6.
constexpr double kTolerance = 1e-5;

void expectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// Every transform stream is zero and Scale is 100%, so the matrix starts as the identity and each
// test sets only what it needs.
Layer avLayer(AEGP_LayerIDVal id, bool threeD = true) {
    Layer layer;
    layer.id = id;
    layer.threeD = threeD;
    for (AEGP_LayerStream n :
         {AEGP_LayerStream_ANCHORPOINT, AEGP_LayerStream_POSITION, AEGP_LayerStream_ORIENTATION,
          AEGP_LayerStream_ROTATE_X, AEGP_LayerStream_ROTATE_Y, AEGP_LayerStream_ROTATION}) {
        layer.streams[n] = Stream{};
    }
    layer.streams[AEGP_LayerStream_SCALE] = Stream{{100, 100, 100}, {}, {}};
    return layer;
}

// A camera has no Scale stream, and its anchor point holds the point of interest that auto-orient
// turns toward.
Layer cameraLayer(const Vector3& position, const Vector3& pointOfInterest, bool autoOrient) {
    Layer layer = avLayer(9);
    layer.kind = AEGP_ObjectType_CAMERA;
    layer.streams.erase(AEGP_LayerStream_SCALE);
    layer.streams[AEGP_LayerStream_POSITION].value = position;
    layer.streams[AEGP_LayerStream_ANCHORPOINT].value = pointOfInterest;
    if (autoOrient) layer.flags = AEGP_LayerFlag_AUTO_ORIENT_TO_POI;
    return layer;
}

void set(Layer& layer, AEGP_LayerStream n, const Vector3& value) {
    layer.streams[n].value = value;
}

TEST(LayerToWorld, AnchorIsScaledBeforeThePositionMovesIt) {
    Layer layer = avLayer(1);
    set(layer, AEGP_LayerStream_ANCHORPOINT, {50, 25, 0});
    set(layer, AEGP_LayerStream_SCALE, {200, 50, 100});
    set(layer, AEGP_LayerStream_POSITION, {320, 240, 10});
    // Translation is position minus the scaled anchor: (320 - 50 x 2, 240 - 25 x 0.5, 10 - 0) =
    // (220, 227.5, 10).
    const Matrix4 m = layerLocalMatrix(layer, 0.0);
    expectNear(matTranslationOf(m), {220, 227.5, 10}, "anchor (50, 25) scaled by (2, 0.5)");
    expectNear(transformPoint({50, 25, 0}, m), {320, 240, 10}, "the anchor lands on position");
    // The offset (1, 1, 1) from the anchor is scaled by (2, 0.5, 1) to (2, 0.5, 1) and added to
    // the position.
    expectNear(transformPoint({51, 26, 1}, m), {322, 240.5, 11}, "one pixel off the anchor");
}

TEST(LayerToWorld, EachRotationTurnsTheAxesItShould) {
    struct Case {
        const char* what;
        AEGP_LayerStream stream;
        Vector3 angles;
        Vector3 point;  // in layer space
        Vector3 expected;
    };
    // Host space has y down: a positive Z Rotation turns x toward +y (clockwise on screen).
    const Case cases[] = {
        {"Z Rotation 90", AEGP_LayerStream_ROTATION, {90, 0, 0}, {1, 0, 0}, {0, 1, 0}},
        {"X Rotation 90", AEGP_LayerStream_ROTATE_X, {90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"Y Rotation 90", AEGP_LayerStream_ROTATE_Y, {90, 0, 0}, {1, 0, 0}, {0, 0, -1}},
        {"Orientation y 90", AEGP_LayerStream_ORIENTATION, {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {"Orientation z 90", AEGP_LayerStream_ORIENTATION, {0, 0, 90}, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        Layer layer = avLayer(1);
        set(layer, c.stream, c.angles);
        expectNear(transformPoint(c.point, layerLocalMatrix(layer, 0.0)), c.expected, c.what);
    }
}

TEST(LayerToWorld, RotationsApplyZThenYThenXThenOrientation) {
    Layer layer = avLayer(1);
    set(layer, AEGP_LayerStream_ROTATE_X, {90, 0, 0});
    set(layer, AEGP_LayerStream_ROTATION, {90, 0, 0});
    // (1, 0, 0) -> Z 90 -> (0, 1, 0) -> X 90 -> (0, 0, 1)
    expectNear(transformPoint({1, 0, 0}, layerLocalMatrix(layer, 0.0)), {0, 0, 1}, "z before x");

    Layer oriented = avLayer(2);
    set(oriented, AEGP_LayerStream_ROTATE_X, {90, 0, 0});
    set(oriented, AEGP_LayerStream_ORIENTATION, {0, 0, 90});
    // (0, 1, 0) -> X 90 -> (0, 0, 1) -> orientation z 90 leaves z alone
    expectNear(transformPoint({0, 1, 0}, layerLocalMatrix(oriented, 0.0)), {0, 0, 1},
               "rotation before orientation");
}

TEST(LayerToWorld, A2DLayerIgnoresZAndAllButTheZRotation) {
    Layer layer = avLayer(1, false);
    set(layer, AEGP_LayerStream_ANCHORPOINT, {50, 25, 7});
    set(layer, AEGP_LayerStream_POSITION, {320, 240, 99});
    set(layer, AEGP_LayerStream_SCALE, {100, 100, 300});
    set(layer, AEGP_LayerStream_ROTATE_X, {45, 0, 0});
    set(layer, AEGP_LayerStream_ORIENTATION, {10, 20, 30});
    set(layer, AEGP_LayerStream_ROTATION, {90, 0, 0});
    const Matrix4 m = layerLocalMatrix(layer, 0.0);
    // The anchor's z of 7 and the position's z of 99 are ignored, and so is the z scale of 300, so
    // z 5 stays 5.
    expectNear(transformPoint({50, 25, 5}, m), {320, 240, 5}, "anchor");
    // Only the Z Rotation of 90 applies: an offset of (10, 0) from the anchor turns to (0, 10).
    expectNear(transformPoint({60, 25, 0}, m), {320, 250, 0}, "x turned to y");
}

TEST(LayerToWorld, ParentsCarryTheirChildren) {
    Composition comp;
    Layer grandparent = avLayer(1);
    set(grandparent, AEGP_LayerStream_POSITION, {0, 0, 200});
    set(grandparent, AEGP_LayerStream_SCALE, {200, 200, 200});
    Layer parent = avLayer(2);
    parent.parent = 1;
    set(parent, AEGP_LayerStream_POSITION, {100, 100, 0});
    set(parent, AEGP_LayerStream_ROTATION, {90, 0, 0});
    Layer child = avLayer(3);
    child.parent = 2;
    set(child, AEGP_LayerStream_POSITION, {50, 0, 0});
    comp.layers = {grandparent, parent, child};

    // The parent turned 90 degrees about z carries the child from its x axis to its y axis.
    const Matrix4 inParent =
        matMultiply(layerLocalMatrix(child, 0.0), layerLocalMatrix(parent, 0.0));
    // The child's (50, 0, 0), turned 90 degrees about z, becomes (0, 50, 0), and the parent's
    // position adds (100, 100, 0).
    expectNear(matTranslationOf(inParent), {100, 150, 0}, "child in the grandparent's space");
    expectNear(matAxis(inParent, 0), {0, 1, 0}, "child's x axis");
    // The grandparent doubles everything and moves it 200 back.
    const Matrix4 world = layerToWorld(comp, comp.layers[2], 0.0);
    // The grandparent's scale of 2 makes (200, 300, 0), and its position adds z 200.
    expectNear(matTranslationOf(world), {200, 300, 200}, "child in the world");
    expectNear(matAxis(world, 0), {0, 2, 0}, "child's x axis in the world");
}

TEST(LayerToWorld, ACameraLookingAtTheCompCentreFromInFrontIsUnrotated) {
    // The camera sits straight in front of its point of interest along z, so auto-orient has
    // nothing to turn.
    const Layer camera = cameraLayer({320, 240, -888.889}, {320, 240, 0}, true);
    const Matrix4 m = layerLocalMatrix(camera, 0.0);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(m.m[r][c], r == c ? 1.0 : 0.0, 1e-12);
        }
    }
    expectNear(matTranslationOf(m), {320, 240, -888.889}, "position");
}

TEST(LayerToWorld, AutoOrientTurnsTheCameraZTowardItsPointOfInterest) {
    struct Case {
        const char* what;
        Vector3 pointOfInterest;
        Vector3 x, y, z;
    };
    // Straight up is -y in y-down space, so the up direction used for the other cases is parallel
    // to the view. When the point of interest equals the position, the axes are left as they are.
    const Case cases[] = {
        {"looking along +x", {100, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
        {"looking straight up (vertical)", {0, -50, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"no direction", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const Matrix4 m = layerLocalMatrix(cameraLayer({0, 0, 0}, c.pointOfInterest, true), 0.0);
        expectNear(matAxis(m, 0), c.x, c.what);
        expectNear(matAxis(m, 1), c.y, c.what);
        expectNear(matAxis(m, 2), c.z, c.what);
    }
    // With auto-orient off, the point of interest does not turn the camera.
    const Matrix4 off = layerLocalMatrix(cameraLayer({0, 0, 0}, {100, 0, 0}, false), 0.0);
    expectNear(matAxis(off, 2), {0, 0, 1}, "auto-orient off");
    // A light is placed as a camera is: its anchor is the point it turns toward, not an anchor.
    Layer light = cameraLayer({10, 20, 30}, {110, 20, 30}, true);
    light.kind = AEGP_ObjectType_LIGHT;
    const Matrix4 lit = layerLocalMatrix(light, 0.0);
    expectNear(matAxis(lit, 2), {1, 0, 0}, "a light looking along +x");
    expectNear(matTranslationOf(lit), {10, 20, 30}, "a light's position");
}

TEST(LayerToWorld, ACameraTurnsByItsRotationsBeforeAutoOrient) {
    Layer camera = cameraLayer({0, 0, 0}, {100, 0, 0}, true);
    set(camera, AEGP_LayerStream_ROTATION, {90, 0, 0});
    // Z 90 takes the camera's y to its -x; auto-orient takes -x to (0, 0, 1).
    expectNear(transformPoint({0, 1, 0}, layerLocalMatrix(camera, 0.0)), {0, 0, 1}, "y");
}

TEST(LayerToWorld, StreamsAreReadAtTheTimeAfterExpressions) {
    Layer layer = avLayer(1);
    layer.streams[AEGP_LayerStream_POSITION] =
        Stream{{}, {{0.0, {0, 0, 0}}, {2.0, {100, 0, 0}}}, Vector3{0, 10, 0}};
    // At t = 1, halfway between the keyframes, Position is (50, 0, 0); the expression then adds
    // (0, 10, 0).
    expectNear(matTranslationOf(layerLocalMatrix(layer, 1.0)), {50, 10, 0}, "t = 1");
}

}  // namespace
}  // namespace strata::standin
