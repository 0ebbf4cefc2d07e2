#include "tools/transform/transform_layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "host/host_errors.h"
#include "parented_twins.h"
#include "transform_host.h"

namespace strata {
namespace {

// Angles come from a search that stops a few hundredths of a degree short: over a card's
// half-diagonal of 112 pixels that is at most about 0.06 pixels.
constexpr double kCornerTolerance = 0.1;
// Places moved or turned about a point: the system's pi leaves them a few 1e-6 off.
constexpr double kPlaceTolerance = 1e-4;

void expectNear(const Vector3& actual, const Vector3& expected, double tolerance,
                const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// p turned by the angle (degrees, right-handed) about the axis through the centre (Rodrigues).
Vector3 turnedAbout(const Vector3& p, const Vector3& centre, const Vector3& axis, double degrees) {
    const Vector3 k = vecNormalize(axis);
    const Vector3 v = vecSub(p, centre);
    const double a = degrees * std::acos(-1.0) / 180.0;
    const Vector3 turned =
        vecAdd(vecAdd(vecScale(std::cos(a), v), vecScale(std::sin(a), vecCross(k, v))),
               vecScale(vecDot(k, v) * (1 - std::cos(a)), k));
    return vecAdd(centre, turned);
}

Vector3 mean(const std::vector<Vector3>& points) {
    Vector3 sum;
    for (const Vector3& p : points) {
        vecAddInPlace(sum, p);
    }
    return vecDivide(sum, static_cast<double>(points.size()));
}

TransformAmounts turning(const Vector3& angles, bool useRotation) {
    TransformAmounts a;
    a.rotate = angles;
    a.useRotation = useRotation;
    return a;
}

// Cards turned by their Rotation or by their Orientation (never both, whose sum the tool
// takes as the layer's turn), of different sizes and depths.
standin::Json threeCards() {
    return standin::Json::array(
        {card(2, {200, 150, 0}), card(3, {450, 300, 200}, {{"rotationY", 25}, {"rotationZ", 10}}),
         card(4, {300, 400, -150}, {{"orientation", {15, 0, 40}}, {"scale", {150, 60, 100}}}),
         card(5, {320, 100, 80}, {{"rotationX", 20}, {"rotationY", -30}, {"rotationZ", 45}})});
}

// The card whose own turn is in the streams a run writes: card 3 is turned by its Rotation,
// card 4 by its Orientation. Card 2 is not turned.
struct Written {
    bool useRotation;
    AEGP_LayerIDVal card;
};
constexpr Written kWritten[] = {{true, 3}, {false, 4}};

TEST_F(TransformHostTest, TurningAboutTheCommonCentreTurnsEveryCornerAboutIt) {
    // Each axis alone, both ways of writing the angles; the host's z points away from the
    // viewer and y down, so a turn about z is clockwise on screen.
    const struct {
        Vector3 rotate;
        Vector3 axis;
        double degrees;
    } cases[] = {{{0, 0, 30}, {0, 0, 1}, 30},
                 {{0, 0, -120}, {0, 0, 1}, -120},
                 {{40, 0, 0}, {1, 0, 0}, 40},
                 {{0, 55, 0}, {0, 1, 0}, 55}};
    for (const auto& c : cases) {
        for (const Written& w : kWritten) {
            load(transformScene(threeCards()));
            host.selectLayers({2, w.card});
            const Vector3 centre = mean({anchorPlace(2), anchorPlace(w.card)});
            const std::array<Vector3, 4> before[] = {corners(2), corners(w.card)};
            transform(turning(c.rotate, w.useRotation));
            for (int n = 0; n < 2; ++n) {
                const AEGP_LayerIDVal id = n == 0 ? 2 : w.card;
                for (int k = 0; k < 4; ++k) {
                    expectNear(corners(id)[k], turnedAbout(before[n][k], centre, c.axis, c.degrees),
                               kCornerTolerance,
                               "card " + std::to_string(id) + " corner " + std::to_string(k));
                }
            }
        }
    }
}

TEST_F(TransformHostTest, AParentedLayerGoesWhereItsUnparentedTwinGoes) {
    // The scale is even: a selected parent scaled unevenly would shear its child.
    TransformAmounts amounts;
    amounts.translate = {30, -20, 40};
    amounts.rotate = {10, 25, -35};
    amounts.scaleBy = {1.25, 1.25, 1.25};
    standin::Json scene = transformScene(standin::Json::array(
        {card(2, {300, 200, 100}, {{"orientation", {15, -20, 30}}}), card(3, {450, 300, -80})}));
    scene["items"][1]["selection"] = {{{"layer", 2}}, {{"layer", 3}}};
    for (const std::string pivot : {kCommonCenterName, "2. Card 3"}) {
        SCOPED_TRACE(pivot);
        expectPlacedLikeTwins(host, scene, 2, {3}, [&] { transform(amounts, pivot); });
    }
    // A parented pivot lends the axes it shows, not its own angles.
    expectPlacedLikeTwins(host, scene, 3, {2}, [&] { transform(amounts, "2. Card 3"); });
}

TEST_F(TransformHostTest, APivotLayerLendsItsPlaceAndItsAxes) {
    // Card 5 is the pivot, turned on all three axes and not selected: every corner of the
    // selected cards turns about its anchor point and along its axes.
    for (int axis = 0; axis < 3; ++axis) {
        for (const Written& w : kWritten) {
            load(transformScene(threeCards()));
            host.selectLayers({2, w.card});
            const Vector3 pivot = anchorPlace(5);
            const Vector3 pivotAxis = matAxis(world(5), axis);
            const std::array<Vector3, 4> before[] = {corners(2), corners(w.card)};
            Vector3 rotate;
            rotate[axis] = 35;
            transform(turning(rotate, w.useRotation), "4. Card 5");
            for (int n = 0; n < 2; ++n) {
                const AEGP_LayerIDVal id = n == 0 ? 2 : w.card;
                for (int k = 0; k < 4; ++k) {
                    expectNear(corners(id)[k], turnedAbout(before[n][k], pivot, pivotAxis, 35),
                               kCornerTolerance,
                               "axis " + std::to_string(axis) + " card " + std::to_string(id));
                }
            }
            EXPECT_EQ(anchorPlace(5), pivot);
        }
    }
}

TEST_F(TransformHostTest, EveryKindOfPivotMovesLayersAlongItsAxesAsTheyShowOnScreen) {
    // A camera and a light looking at a point off to one side, and a turned card: x along the
    // pivot's x axis, y up (against its y axis), z along its z axis.
    const standin::Json pivots = standin::Json::array(
        {{{"id", 6},
          {"name", "Camera"},
          {"kind", "camera"},
          {"autoOrient", true},
          {"anchor", {500, 100, 300}},
          {"position", {-100, -50, -700}},
          {"zoom", 900}},
         {{"id", 7},
          {"name", "Light"},
          {"kind", "light"},
          {"autoOrient", true},
          {"anchor", {0, 480, 0}},
          {"position", {600, 100, -400}},
          {"rotationZ", 20}},
         card(8, {100, 100, 100}, {{"orientation", {10, 20, 30}}, {"rotationZ", 0}})});
    const std::pair<const char*, AEGP_LayerIDVal> entries[] = {
        {"5. Camera", 6}, {"6. Light", 7}, {"7. Card 8", 8}};
    for (const auto& [pivotName, pivotId] : entries) {
        for (int axis = 0; axis < 3; ++axis) {
            standin::Json layers = threeCards();
            for (const standin::Json& p : pivots) {
                layers.push_back(p);
            }
            load(transformScene(layers));
            host.selectLayers({2, 3});
            const Vector3 along = vecNormalize(matAxis(world(pivotId), axis));
            const Vector3 start2 = anchorPlace(2);
            const Vector3 start3 = anchorPlace(3);
            TransformAmounts amounts;
            amounts.translate[axis] = 10;
            transform(amounts, pivotName);
            const Vector3 expected = vecScale(axis == 1 ? -10.0 : 10.0, along);
            const std::string what = std::string(pivotName) + " axis " + std::to_string(axis);
            expectNear(vecSub(anchorPlace(2), start2), expected, kPlaceTolerance, what);
            expectNear(vecSub(anchorPlace(3), start3), expected, kPlaceTolerance, what);
        }
    }
}

TEST_F(TransformHostTest, ScalingAboutTheCommonCentreScalesEveryCornerFromIt) {
    load(transformScene(threeCards()));
    host.selectLayers({2, 3, 4});
    const Vector3 centre = mean({anchorPlace(2), anchorPlace(3), anchorPlace(4)});
    std::vector<std::array<Vector3, 4>> before = {corners(2), corners(3), corners(4)};
    TransformAmounts amounts;
    amounts.scaleBy = {2, 2, 2};
    transform(amounts);
    for (int n = 0; n < 3; ++n) {
        for (int k = 0; k < 4; ++k) {
            const Vector3 expected = vecAdd(centre, vecScale(2, vecSub(before[n][k], centre)));
            expectNear(corners(n + 2)[k], expected, kPlaceTolerance, "card " + std::to_string(n));
        }
    }
}

TEST_F(TransformHostTest, ANegativeFactorMirrorsEveryCornerAcrossTheCentre) {
    // Unturned cards: scaled by -1 along y they are mirrored across the horizontal line through
    // their centre, along x across the vertical one.
    for (int axis = 0; axis < 2; ++axis) {
        load(transformScene(standin::Json::array(
            {card(2, {200, 150, 0}), card(3, {450, 300, 0}, {{"scale", {50, 80, 100}}})})));
        host.selectLayers({2, 3});
        const Vector3 centre = mean({anchorPlace(2), anchorPlace(3)});
        std::vector<std::array<Vector3, 4>> before = {corners(2), corners(3)};
        TransformAmounts amounts;
        amounts.scaleBy[axis] = -1;
        transform(amounts);
        for (int n = 0; n < 2; ++n) {
            for (int k = 0; k < 4; ++k) {
                Vector3 expected = before[n][k];
                expected[axis] = 2 * centre[axis] - expected[axis];
                expectNear(corners(n + 2)[k], expected, kPlaceTolerance,
                           "axis " + std::to_string(axis) + " card " + std::to_string(n + 2));
            }
        }
        EXPECT_EQ(value(2, AEGP_LayerStream_ROTATION).x, 0.0);
        EXPECT_EQ(value(2, AEGP_LayerStream_ORIENTATION), vecZero());
    }
}

TEST_F(TransformHostTest, OnNonSquarePixelsTheTurnIsInSquarePixels) {
    // Pixels 0.9 wide: two cards 100 composition pixels either side of their centre are 90
    // square pixels away; a quarter turn puts them 90 above and below it.
    load(transformScene(standin::Json::array({card(2, {220, 240, 0}), card(3, {420, 240, 0})}),
                        0.9));
    host.selectLayers({2, 3});
    transform(turning({0, 0, 90}, true));
    expectNear(value(2, AEGP_LayerStream_POSITION), {320, 150, 0}, kPlaceTolerance, "left");
    expectNear(value(3, AEGP_LayerStream_POSITION), {320, 330, 0}, kPlaceTolerance, "right");
}

TEST_F(TransformHostTest, ARefusedWriteLeavesThatLayerWholeAndTheRunGoesOn) {
    // Card 2 writes Position, Orientation and Scale; its Scale (the third write) is refused,
    // so its Position and Orientation go back. Card 3 changes.
    load(transformScene(threeCards()));
    host.selectLayers({2, 3});
    const standin::Layer before2 = layer(2);
    host.injection().failCall("AEGP_SetStreamValue", 3, A_Err_GENERIC);
    TransformAmounts amounts;
    amounts.translate = {10, 0, 0};
    amounts.rotate = {0, 0, 20};
    amounts.scaleBy = {2, 1, 1};
    transform(amounts);
    EXPECT_EQ(layer(2), before2);
    EXPECT_EQ(value(3, AEGP_LayerStream_SCALE), (Vector3{200, 100, 100}));
    EXPECT_EQ(alerts(), std::vector<std::string>{
                            "Strata Transform: 1 layer was not changed. 1 layer: the host refused "
                            "a new value (a property animated with keyframes cannot be set to "
                            "one value)."});
    ASSERT_EQ(host.history().undoSteps().size(), 1U);
    host.undo();
    EXPECT_EQ(layer(2), before2);
    EXPECT_EQ(value(3, AEGP_LayerStream_SCALE), (Vector3{100, 100, 100}));
}

TEST_F(TransformHostTest, AValueThatCannotBeReadLeavesTheLayerUntouched) {
    load(transformScene(threeCards()));
    host.selectLayers({2, 3});
    // The first card's second read (its Orientation, before expressions) is refused.
    host.injection().failCall("AEGP_GetNewStreamValue", 2, A_Err_GENERIC);
    TransformAmounts amounts;
    amounts.translate = {10, 0, 0};
    transform(amounts);
    EXPECT_EQ(value(2, AEGP_LayerStream_POSITION), (Vector3{200, 150, 0}));
    expectNear(value(3, AEGP_LayerStream_POSITION), {460, 300, 200}, kPlaceTolerance, "moved");
    EXPECT_EQ(alerts(), std::vector<std::string>{"Strata Transform: 1 layer was not changed. 1 "
                                                 "layer: a value could not be read."});
}

TEST_F(TransformHostTest, WithoutItsUndoGroupARunWritesNothing) {
    // One Undo must reverse a run: when the host will not open the group, nothing is written.
    load(transformScene(threeCards()));
    host.selectLayers({2, 3});
    const standin::Project before = host.project();
    const std::function<void()> runs[] = {
        [&] {
            transform(TransformAmounts{.translate = {10, 0, 0}});
        },
        [&] { reset({.position = true}); },
        [&] {
            save();
            restore();
        },
    };
    for (const auto& run : runs) {
        host.injection().failCall("AEGP_StartUndoGroup", 1, A_Err_GENERIC);
        run();
        EXPECT_TRUE(host.project() == before);
    }
    EXPECT_TRUE(host.history().undoSteps().empty());
    const std::string alert =
        "Strata Transform: 2 layers were not changed. The host could not open the undo step, so "
        "nothing was written.";
    EXPECT_EQ(alerts(), (std::vector<std::string>{alert, alert, alert}));
}

TEST_F(TransformHostTest, ResetWithNothingChosenMakesAnEmptyGroupAndNothingSelectedNone) {
    load(transformScene(threeCards()));
    host.selectLayers({2, 3});
    reset({});
    EXPECT_EQ(host.calls().callsOf("AEGP_StartUndoGroup").size(), 1U);
    EXPECT_EQ(host.calls().callsOf("AEGP_EndUndoGroup").size(), 1U);
    EXPECT_TRUE(host.calls().callsOf("AEGP_SetStreamValue").empty());
    EXPECT_TRUE(host.history().undoSteps().empty());

    host.select({});
    reset({true, true, true, true});
    EXPECT_EQ(host.calls().callsOf("AEGP_StartUndoGroup").size(), 1U);
}

TEST_F(TransformHostTest, ASaveThatAHostErrorStopsKeepsTheLastSavedState) {
    load(transformScene(threeCards()));
    host.selectLayers({2});
    save();
    TransformAmounts amounts;
    amounts.translate = {10, 20, 30};
    transform(amounts);
    host.injection().failCall("AEGP_GetLayerToWorldXform", 1, A_Err_GENERIC);
    EXPECT_THROW(save(), HostError);
    restore();
    EXPECT_EQ(value(2, AEGP_LayerStream_POSITION), (Vector3{200, 150, 0}));
}

TEST_F(TransformHostTest, CamerasAndLightsAreSavedAndRestoredWithoutAScale) {
    standin::Json layers = threeCards();
    layers.push_back({{"id", 6},
                      {"name", "Camera"},
                      {"kind", "camera"},
                      {"autoOrient", true},
                      {"anchor", {500, 100, 300}},
                      {"position", {-100, -50, -700}}});
    load(transformScene(layers));
    host.selectLayers({2, 6});
    save();
    ASSERT_EQ(saved.count(), 2);
    const standin::Layer camera = layer(6);
    // The user moves and turns the camera.
    standin::Layer& moved = *standin::findLayer(host.project(), {kCompId, 6});
    moved.streams.at(AEGP_LayerStream_POSITION).value = {0, 0, -100};
    moved.streams.at(AEGP_LayerStream_ROTATE_Y).value = {30, 0, 0};
    restore();
    EXPECT_EQ(layer(6), camera);
    // Seven streams of the card, six of the camera.
    EXPECT_EQ(host.calls().callsOf("AEGP_SetStreamValue").size(), 13U);
}

}  // namespace
}  // namespace strata
