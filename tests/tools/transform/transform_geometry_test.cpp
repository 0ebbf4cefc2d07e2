#include "tools/transform/transform_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kernel/centered_space.h"
#include "kernel/euler_angles.h"
#include "kernel/transform_record.h"

namespace strata {
namespace {

// The decomposition stops once the rotations are within 1e-6 (squared): a few hundredths of a
// degree at most. The system's pi (3.1415927) leaves turned places a few 1e-8 off per pixel.
constexpr double kAngleTolerance = 0.05;
constexpr double kTolerance = 1e-4;

void expectNear(const Vector3& actual, const Vector3& expected, double tolerance,
                const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A visual layer's record as gathering makes it: its anchor point's place in centred space
// (y up, z toward the viewer), its host angles (Rotation plus Orientation) and its scale.
SelectedLayer visualLayer(const Vector3& anchor, const Vector3& angles = {},
                          const Vector3& scale = {1, 1, 1}) {
    SelectedLayer layer;
    layer.kind = LayerKind::Visual;
    xformSetTranslation(layer.transform, anchor);
    xformSetRotation(layer.transform, angles);
    xformSetScale(layer.transform, scale);
    return layer;
}

// A camera's or light's entry: its host layer-to-world matrix in centred space, nothing else.
SelectedLayer placedByMatrix(LayerKind kind, const Vector3& hostAngles,
                             const Vector3& hostPosition) {
    SelectedLayer entry;
    entry.kind = kind;
    const Matrix4 host = matMultiply(matEulerRotation(hostAngles), matTranslation(hostPosition));
    xformSetMatrix(entry.transform, toCenteredSpace(host, 640, 480, 1.0));
    return entry;
}

GrowArray<SelectedLayer> layersOf(std::initializer_list<SelectedLayer> records) {
    GrowArray<SelectedLayer> layers(0, 10);
    for (const SelectedLayer& r : records) {
        layers.append(r);
    }
    return layers;
}

TransformAmounts translating(const Vector3& t) {
    TransformAmounts a;
    a.translate = t;
    return a;
}
TransformAmounts rotating(const Vector3& r) {
    TransformAmounts a;
    a.rotate = r;
    return a;
}
TransformAmounts scaling(const Vector3& s) {
    TransformAmounts a;
    a.scaleBy = s;
    return a;
}

// Whether two sets of angles turn the same way, whatever their winding.
void expectSameTurn(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(matRotationDistance(matEulerRotation(actual), matEulerRotation(expected)), 1e-5)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(TransformGeometry, TheCommonCentreIsTheMeanOfTheAnchorPointsUnturned) {
    const GrowArray<SelectedLayer> layers =
        layersOf({visualLayer({-100, 20, 0}, {0, 0, 45}), visualLayer({300, 40, -60})});
    EXPECT_EQ(commonCenterFrame(layers), matTranslation(100, 30, -30));
    EXPECT_EQ(commonCenterFrame(GrowArray<SelectedLayer>(0, 10)), matIdentity());
}

TEST(TransformGeometry, TranslationAboutAnUnturnedPivotMovesAlongTheScreensAxes) {
    // Host reading: x right, y down, z away. Positive y moves up, positive z away.
    const struct {
        Vector3 translate;
        Vector3 move;
    } cases[] = {
        {{10, 0, 0}, {10, 0, 0}},
        {{0, 10, 0}, {0, -10, 0}},
        {{0, 0, 10}, {0, 0, 10}},
        {{-3, 4, -5}, {-3, -4, -5}},
    };
    const SelectedLayer layer = visualLayer({50, -20, 10}, {10, 20, 30}, {2, 1, 1});
    const GrowArray<SelectedLayer> layers = layersOf({layer, visualLayer({-80, 0, 0})});
    for (const auto& c : cases) {
        const LayerChange change =
            transformPlacement(layer, commonCenterFrame(layers), translating(c.translate));
        expectNear(change.move, c.move, kTolerance, "move");
        EXPECT_EQ(change.angles, (Vector3{10, 20, 30}));  // the search starts where it ends
    }
}

TEST(TransformGeometry, ALayerPivotLendsItsAxes) {
    // Turned 90 about z, clockwise on screen: its x axis points down, its y axis left, so "up"
    // along it is to the right.
    const SelectedLayer pivot = visualLayer({200, 100, 0}, {0, 0, 90});
    const SelectedLayer layer = visualLayer({-50, 0, 0});
    expectNear(transformPlacement(layer, pivotLayerFrame(pivot), translating({10, 0, 0})).move,
               {0, 10, 0}, kTolerance, "x");
    expectNear(transformPlacement(layer, pivotLayerFrame(pivot), translating({0, 10, 0})).move,
               {10, 0, 0}, kTolerance, "y");
    // The pivot's scale plays no part.
    const SelectedLayer scaled = visualLayer({200, 100, 0}, {0, 0, 90}, {3, 0.5, 2});
    expectNear(transformPlacement(layer, pivotLayerFrame(scaled), translating({10, 0, 0})).move,
               {0, 10, 0}, kTolerance, "scaled pivot");
}

TEST(TransformGeometry, CamerasAndLightsLendTheirAxesAsTheyShowOnScreen) {
    // The same turn as a visual pivot's: a camera or light turned 90 about z moves layers down
    // for x and right for y.
    for (const LayerKind kind : {LayerKind::Camera, LayerKind::Light}) {
        const SelectedLayer pivot = placedByMatrix(kind, {0, 0, 90}, {320, 240, -500});
        const SelectedLayer layer = visualLayer({-50, 0, 0});
        expectNear(transformPlacement(layer, pivotLayerFrame(pivot), translating({10, 0, 0})).move,
                   {0, 10, 0}, kTolerance, "x");
        expectNear(transformPlacement(layer, pivotLayerFrame(pivot), translating({0, 10, 0})).move,
                   {10, 0, 0}, kTolerance, "y");
        // Turning about it: a layer 100 to its right (host x), turned 90 about the pivot's z,
        // which is the host's z, goes 100 below it.
        const SelectedLayer right = visualLayer({100, 0, 500});
        const LayerChange turned =
            transformPlacement(right, pivotLayerFrame(pivot), rotating({0, 0, 90}));
        expectNear(turned.move, {-100, 100, 0}, kTolerance, "turned");
    }
}

TEST(TransformGeometry, TurningAboutTheCommonCentreTurnsPlacesAndAnglesAlike) {
    // Host offsets from the centre (100, 0) and (-100, 0); a quarter turn about z, clockwise
    // on screen, takes (100, 0) to (0, 100).
    const SelectedLayer a = visualLayer({100, 0, 0});
    const SelectedLayer b = visualLayer({-100, 0, 0});
    const Matrix4 centre = commonCenterFrame(layersOf({a, b}));
    const LayerChange ca = transformPlacement(a, centre, rotating({0, 0, 90}));
    const LayerChange cb = transformPlacement(b, centre, rotating({0, 0, 90}));
    expectNear(ca.move, {-100, 100, 0}, kTolerance, "a");
    expectNear(cb.move, {100, -100, 0}, kTolerance, "b");
    expectNear(ca.angles, {0, 0, 90}, kAngleTolerance);
    expectNear(cb.angles, {0, 0, 90}, kAngleTolerance);
}

TEST(TransformGeometry, AHalfTurnSwapsTwoLayersAndSettlesNearMinus180) {
    const SelectedLayer a = visualLayer({-100, 0, 0});
    const SelectedLayer b = visualLayer({100, 0, 0});
    const Matrix4 centre = commonCenterFrame(layersOf({a, b}));
    const LayerChange ca = transformPlacement(a, centre, rotating({0, 0, 180}));
    expectNear(ca.move, {200, 0, 0}, kTolerance);
    EXPECT_NEAR(ca.angles.z, -180, kAngleTolerance);
    expectSameTurn(ca.angles, {0, 0, 180});
}

TEST(TransformGeometry, AnglesComeFromTheSearchAndKeepTheirWinding) {
    // One layer is its own centre: it stays, and the search stops short of 30.
    const SelectedLayer layer = visualLayer({10, 20, 30}, {0, 0, 0});
    const LayerChange change =
        transformPlacement(layer, commonCenterFrame(layersOf({layer})), rotating({0, 0, 30}));
    expectNear(change.move, {0, 0, 0}, 1e-9);
    EXPECT_NEAR(change.angles.z, 29.992, 0.001);
    // A layer wound to 370 stays near it.
    const SelectedLayer wound = visualLayer({0, 0, 0}, {0, 0, 370});
    EXPECT_NEAR(transformPlacement(wound, matIdentity(), rotating({0, 0, 10})).angles.z, 380,
                kAngleTolerance);
}

TEST(TransformGeometry, AChangeThatTurnsNothingKeepsTheLayersOwnAnglesExactly) {
    // Moving, or scaling every axis alike (in size, whatever the signs), about any pivot.
    const SelectedLayer layers[] = {
        visualLayer({10, 20, 30}, {10, 370, -20}, {2, 1, 0.5}), visualLayer({-50, 0, 5}),
        placedByMatrix(LayerKind::Camera, {20, -30, 5}, {100, 50, -400})};
    const TransformAmounts changes[] = {translating({5, -3, 8}), scaling({2, 2, 2}),
                                        scaling({-1.5, 1.5, 1.5})};
    const Matrix4 pivots[] = {matIdentity(), pivotLayerFrame(visualLayer({40, 0, 0}, {0, 30, 0})),
                              commonCenterFrame(layersOf({layers[0], layers[1]}))};
    for (const SelectedLayer& layer : layers) {
        for (const TransformAmounts& change : changes) {
            for (const Matrix4& pivot : pivots) {
                EXPECT_EQ(transformPlacement(layer, pivot, change).angles,
                          xformRotation(layer.transform));
            }
        }
    }
}

TEST(TransformGeometry, TurningAboutXAddsToTheLayersOwnXAngle) {
    const SelectedLayer layer = visualLayer({0, 0, 0}, {30, 0, 0});
    const LayerChange change = transformPlacement(layer, matIdentity(), rotating({15, 0, 0}));
    expectNear(change.angles, {45, 0, 0}, kAngleTolerance);
}

TEST(TransformGeometry, ScalingAboutTheCommonCentreScalesDistances) {
    const SelectedLayer a = visualLayer({-100, 50, 20});
    const SelectedLayer b = visualLayer({100, -30, -40});
    const Matrix4 centre = commonCenterFrame(layersOf({a, b}));  // centred (0, 10, -10)
    // Host offsets from the centre: a (-100, -40, -30), b (100, 40, 30).
    expectNear(transformPlacement(a, centre, scaling({2, 2, 2})).move, {-100, -40, -30}, 1e-9);
    expectNear(transformPlacement(b, centre, scaling({2, 3, 0.5})).move, {100, 80, -15}, 1e-9);
    expectNear(transformPlacement(a, centre, scaling({2, 2, 2})).angles, {0, 0, 0}, 1e-9);
}

TEST(TransformGeometry, ANegativeFactorMirrorsPlacesButDoesNotTurnTheLayer) {
    // Scale Y -100 on an unturned layer flips it upside down: Scale takes the sign, the angles
    // stay. Turned, the mirror would show as a half turn about z.
    const SelectedLayer layer = visualLayer({0, 0, 0}, {0, 0, 0});
    const LayerChange flipped = transformPlacement(layer, matIdentity(), scaling({1, -1, 1}));
    expectNear(flipped.angles, {0, 0, 0}, 1e-9);
    // Two layers mirrored left to right about their centre change places.
    const SelectedLayer a = visualLayer({-100, 0, 0}, {0, 0, 20});
    const SelectedLayer b = visualLayer({100, 0, 0});
    const Matrix4 centre = commonCenterFrame(layersOf({a, b}));
    const LayerChange ca = transformPlacement(a, centre, scaling({-1, 1, 1}));
    expectNear(ca.move, {200, 0, 0}, 1e-9);
    expectNear(ca.angles, {0, 0, 20}, 1e-9);
    // With a turn as well, the turn alone shows in the angles.
    const LayerChange both = transformPlacement(layer, matIdentity(), [] {
        TransformAmounts t;
        t.rotate = {0, 0, 40};
        t.scaleBy = {-1, -1, 1};
        return t;
    }());
    expectSameTurn(both.angles, {0, 0, 40});
}

TEST(TransformGeometry, AZeroFactorCollapsesPlacesAndKeepsTheAngles) {
    const SelectedLayer a = visualLayer({-100, 40, 0}, {10, 20, 30});
    const SelectedLayer b = visualLayer({100, -40, 0});
    const Matrix4 centre = commonCenterFrame(layersOf({a, b}));
    const LayerChange change = transformPlacement(a, centre, scaling({0, 0, 0}));
    expectNear(change.move, {100, 40, 0}, 1e-9);
    EXPECT_EQ(change.angles, (Vector3{10, 20, 30}));
}

TEST(TransformGeometry, TheTotalIsSplitBetweenRotationAndOrientation) {
    const LayerAngles shown{{30, 5, -10}, {1, 2, 3}};
    const Vector3 total{45, 10, 0};
    const LayerAngles byRotation = splitAngles(total, shown, true);
    EXPECT_EQ(byRotation.rotation, (Vector3{44, 8, -3}));
    EXPECT_EQ(byRotation.orientation, shown.orientation);
    const LayerAngles byOrientation = splitAngles(total, shown, false);
    EXPECT_EQ(byOrientation.rotation, shown.rotation);
    EXPECT_EQ(byOrientation.orientation, (Vector3{15, 5, 10}));
}

}  // namespace
}  // namespace strata
