// The four tools run in the stand-in host; what they did is checked through the stand-in's own
// placement of layers and cameras, not through the tools' formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

#include "align_host.h"
#include "kernel/transform_record.h"
#include "parented_twins.h"
#include "tools/align/apply_camera_fit.h"
#include "tools/align/apply_face.h"
#include "tools/align/apply_fit.h"

namespace strata {
namespace {

// A camera's angles come from an angle search that stops within about 0.01 degrees; at a zoom
// of 1000 that moves a point by a few tenths of a pixel, more the farther it shows from the
// picture's centre.
double tolerance(double expected, double centre) {
    // The allowance is 0.3 pixels at the picture's centre and grows with the distance from it.
    // With centre 320, an expected 320 allows 0.3, while an expected 0 or 640 allows 0.3 × (1 + 1)
    // = 0.6. On y, with centre 240, an expected 480 also allows 0.6.
    return 0.3 * (1.0 + std::fabs(expected - centre) / centre);
}

using Picture = std::vector<standin::PicturePoint>;

// Corners in the order top-left, top-right, bottom-right, bottom-left.
void expectSpans(const Picture& p, double left, double top, double right, double bottom,
                 const std::string& what) {
    // Each edge is checked at both corners that lie on it: the left edge at 0 and 3, the right at
    // 1 and 2, the top at 0 and 1, the bottom at 2 and 3. Together these checks also require the
    // picture to be upright and not sheared.
    EXPECT_NEAR(p[0].x, left, tolerance(left, 320)) << what << " left";
    EXPECT_NEAR(p[3].x, left, tolerance(left, 320)) << what << " left";
    EXPECT_NEAR(p[1].x, right, tolerance(right, 320)) << what << " right";
    EXPECT_NEAR(p[2].x, right, tolerance(right, 320)) << what << " right";
    EXPECT_NEAR(p[0].y, top, tolerance(top, 240)) << what << " top";
    EXPECT_NEAR(p[1].y, top, tolerance(top, 240)) << what << " top";
    EXPECT_NEAR(p[2].y, bottom, tolerance(bottom, 240)) << what << " bottom";
    EXPECT_NEAR(p[3].y, bottom, tolerance(bottom, 240)) << what << " bottom";
}

// Upright, centred on the picture, and as wide, as high, or both as the picture.
void expectFills(const Picture& p, FitMode mode, const std::string& what) {
    // Width is measured along the top edge and height down the left edge. In the single-side modes
    // the free side may have any size, so only its centring is checked. For example, with
    // FitToCompWidth and a measured height of 360, the top is expected at 60 and the bottom at
    // 420.
    const double width = p[1].x - p[0].x;
    const double height = p[3].y - p[0].y;
    // The switch has no default, so every FitMode needs its own case here; kModes lists the three
    // that the fit tests loop over.
    switch (mode) {
        case FitMode::FitToComp:
            expectSpans(p, 0, 0, 640, 480, what);
            break;
        case FitMode::FitToCompWidth:
            expectSpans(p, 0, 240 - height / 2, 640, 240 + height / 2, what);
            break;
        case FitMode::FitToCompHeight:
            expectSpans(p, 320 - width / 2, 0, 320 + width / 2, 480, what);
            break;
    }
}

const FitMode kModes[] = {FitMode::FitToComp, FitMode::FitToCompWidth, FitMode::FitToCompHeight};

// This indexes the names by the enum's integer value, so kFitModeNames must follow FitMode's
// order.
std::string modeName(FitMode mode) {
    return kFitModeNames[static_cast<int>(mode)];
}

// A camera off to the upper left, looking past the picture's centre.
const Viewpoint kOffAxis{{100, 50, -900}, {320, 240, 100}, 1000};

// Cards turned, scaled and held by anchors off their centres (two with depth). Each is turned
// through Rotation or through Orientation, and fitted through the same, since a fit sets one
// and leaves the other.
const std::vector<Card> kAwkwardCards = {
    {.position = {400, 300, 300},
     .rotation = {10, -25, 5},
     .scale = {80, 120, 100},
     .anchor = Vector3{100, 50, 0}},
    {.width = 200,
     .height = 300,
     .position = {150, 100, -200},
     .orientation = {-15, 40, 0},
     .anchor = Vector3{100, 150, 60}},
    {.width = 400, .height = 100, .scale = {150, 150, 150}, .anchor = Vector3{0, 0, -40}},
};

// This adds single-layer selection and world-space readings of a layer's front and anchor to the
// palette fixture.
class AlignToolsTest : public AlignHostTest {
  protected:
    // comp() returns a const reference into host.project().items. Taking its distance from data()
    // gives its index, and that index fetches the same composition again as a mutable reference.
    // The selection is then replaced by the one layer.
    void selectOnly(AEGP_LayerIDVal id) {
        standin::Composition& c =
            *host.project()
                 .items.at(static_cast<std::size_t>(&comp() - host.project().items.data()))
                 .comp;
        c.selection = {{AEGP_CollectionItemType_LAYER, id}};
    }

    // Cards are layers 2, 3 and 4, so id − 2 indexes kAwkwardCards; only those ids are valid here.
    // A card with no Orientation is turned and fitted through Rotation. So ids 2 and 4 use
    // Rotation and id 3, with Orientation {-15, 40, 0}, does not.
    static bool useRotation(AEGP_LayerIDVal id) {
        return kAwkwardCards[static_cast<std::size_t>(id - 2)].orientation == Vector3{};
    }

    // The front is the layer's own −Z direction in the world. The code maps the anchor and the
    // anchor plus (0, 0, −1) and takes their difference, so translation cancels and normalising
    // removes scale.
    Vector3 frontOf(AEGP_LayerIDVal id) const {
        const Matrix4 m = world(id);
        const Vector3 anchor = value(id, AEGP_LayerStream_ANCHORPOINT);
        return vecNormalize(
            vecSub(transformPoint(vecAdd(anchor, {0, 0, -1}), m), transformPoint(anchor, m)));
    }
    // This is the world point that Face aims from and that Fit Camera To Layer frames.
    Vector3 anchorInWorld(AEGP_LayerIDVal id) const {
        return transformPoint(value(id, AEGP_LayerStream_ANCHORPOINT), world(id));
    }
};

// The test runs both angle modes against two targets, a card and the camera. After each run, every
// checked card's front must point from its anchor to the target's world point.
TEST_F(AlignToolsTest, FaceTurnsEveryFrontTowardTheTarget) {
    for (const bool useRotation : {true, false}) {
        // The first card is turned through the streams the tool does not write.
        const Vector3 start = {10, 20, 30};
        // Card 5 serves as the card target. All four cards are selected, because alignScene
        // selects every card.
        const std::vector<Card> cards = {
            {.width = 100,
             .height = 100,
             .position = {100, 100, 200},
             .rotation = useRotation ? Vector3{} : start,
             .orientation = useRotation ? start : Vector3{}},
            {.width = 100, .height = 100, .position = {500, 400, -300}},
            {.width = 100, .height = 100, .position = {320, 20, 0}},
            {.width = 50, .height = 50, .position = {600, 100, 500}},
        };
        // Targets are looked up by the names of the palette's face-target entries. The scene is
        // reloaded for every target so that each run starts from the unchanged cards.
        for (const std::string target : {"5. Card 5", "1. Camera 1"}) {
            load(alignScene(cards));
            entry("face", [&] {
                SuiteHandler suites(host.basicSuite());
                const std::optional<SelectedLayer> entry = targetEntry(suites, target);
                ASSERT_TRUE(entry.has_value());
                applyFace(suites, kAlignPluginId, useRotation, &*entry);
            });
            // For the camera, the aim is the world image of its origin. For card 5, the aim is its
            // anchor.
            const Vector3 aim =
                target == "1. Camera 1" ? transformPoint({}, world(kCameraId)) : anchorInWorld(5);
            // With card 5 as the target, only cards 2 to 4 are checked. With the camera, all four
            // are checked.
            for (AEGP_LayerIDVal id = 2; id <= (target == "1. Camera 1" ? 5 : 4); ++id) {
                const std::string what = target + " card " + std::to_string(id) +
                                         (useRotation ? " Rotation" : " Orientation");
                // The streams the tool does not write keep their values, and their turn.
                const AEGP_LayerStream untouched =
                    useRotation ? AEGP_LayerStream_ORIENTATION : AEGP_LayerStream_ROTATE_X;
                EXPECT_EQ(value(id, untouched),
                          id == 2 ? (useRotation ? start : Vector3{start.x, 0, 0}) : Vector3{})
                    << what;
                // Card 2 is checked only for its untouched stream, not for its aim.
                if (id == 2) continue;
                // The wanted front is the unit vector from the card's anchor to the aim, compared
                // component by component within 1e-6.
                const Vector3 wanted = vecNormalize(vecSub(aim, anchorInWorld(id)));
                const Vector3 front = frontOf(id);
                for (int i = 0; i < 3; ++i) {
                    EXPECT_NEAR(front[i], wanted[i], 1e-6) << what << " axis " << i;
                }
            }
            // alerts() reads every message the host has collected, so this requires that no run so
            // far raised one.
            EXPECT_TRUE(alerts().empty());
        }
    }
}

// Each tool on a layer under parents, against the same layer unparented and placed where they
// put it; the angles go to Orientation, where the twin holds its turn. The fitted card is not
// turned in its parent's frame: a selected parent scaled unevenly by a fit would otherwise
// shear it.
TEST_F(AlignToolsTest, EveryToolPlacesAParentedLayerWhereItsUnparentedTwinGoes) {
    // In the Face case, the selected card already carries an Orientation turn. In the fit cases,
    // it is held by an anchor off its centre.
    const std::vector<Card> faced = {
        {.width = 100, .height = 100, .position = {300, 200, 150}, .orientation = {10, 20, 30}},
        {.width = 100, .height = 100, .position = {500, 400, -300}}};
    const std::vector<Card> fitted = {
        {.width = 200, .height = 100, .position = {300, 200, 150}, .anchor = Vector3{50, 20, 0}},
        {.width = 100, .height = 100, .position = {500, 400, -300}}};
    // This wraps a tool that takes suites and a camera entry into a no-argument callable, run as
    // Apply with "1. Camera 1". The tool is captured by value because the callable is stored in a
    // std::function and called later, by expectPlacedLikeTwins.
    const auto withCamera = [&](auto tool) {
        return [this, tool] {
            runWithCamera(kCameraName, [&](SuiteHandler& suites, const SelectedLayer* camera) {
                tool(suites, camera);
            });
        };
    };
    // cards refers to faced or fitted, and both outlive the tools array.
    struct Tool {
        std::string name;
        const std::vector<Card>& cards;
        std::function<void()> run;
    };
    const Tool tools[] = {
        {"Face", faced, withCamera([](SuiteHandler& suites, const SelectedLayer* camera) {
             applyFace(suites, kAlignPluginId, false, camera);
         })},
        {"Fit To View By Scaling", fitted,
         withCamera([](SuiteHandler& suites, const SelectedLayer* camera) {
             applyFitByScaling(suites, kAlignPluginId, false, camera, FitMode::FitToComp);
         })},
        {"Fit To View By Translating", fitted,
         withCamera([](SuiteHandler& suites, const SelectedLayer* camera) {
             applyFitByTranslating(suites, kAlignPluginId, false, camera, FitMode::FitToComp);
         })},
        {"Fit Camera To Layer", fitted,
         withCamera([](SuiteHandler& suites, const SelectedLayer* camera) {
             applyFitCameraToLayer(suites, kAlignPluginId, false, camera, FitMode::FitToComp);
         })},
    };
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.name);
        // alignScene pushes the composition last, so items.back() is the composition.
        standin::Json scene = alignScene(tool.cards, kOffAxis);
        // Only the first card is selected; the second stays where it is.
        scene["items"].back()["selection"] = {{{"layer", 2}}};
        // Besides the layer, the camera and card 3 must also end exactly where they end in the
        // twin scene.
        expectPlacedLikeTwins(host, scene, 2, {kCameraId, 3}, tool.run);
    }
}

// Here the camera itself is the parented layer, and card 2 is the selected layer it is fitted to.
TEST_F(AlignToolsTest, AParentedCameraIsFittedWhereItsUnparentedTwinGoes) {
    const std::vector<Card> cards = {
        {.width = 200, .height = 100, .position = {300, 200, 150}, .orientation = {10, -20, 5}}};
    standin::Json scene = alignScene(cards, kOffAxis);
    scene["items"].back()["selection"] = {{{"layer", 2}}};
    expectPlacedLikeTwins(host, scene, kCameraId, {2}, [&] {
        runWithCamera(kCameraName, [&](SuiteHandler& suites, const SelectedLayer* camera) {
            applyFitCameraToLayer(suites, kAlignPluginId, false, camera, FitMode::FitToComp);
        });
    });
}

TEST_F(AlignToolsTest, UnderAnUnevenlyScaledParentALayerFacesByTheNearestRotation) {
    // A parent at 200 % x 50 % shears a card turned in its frame: no angles give its axes
    // exactly. The card's anchor lands on its place, its axes near the twin's, and a second
    // run changes nothing.
    const std::vector<Card> cards = {
        {.width = 100, .height = 100, .position = {300, 200, 150}, .orientation = {0, 0, 30}}};
    // One parent is placed at the composition's centre and scaled 200 × 50. parentSelected keeps
    // its default of false, so only the card is selected.
    const ParentCase sheared{"parent at 200 % x 50 %",
                             {{{"position", {320, 240, 0}}, {"scale", {200, 50, 100}}}}};
    const standin::Json scene = withParents(alignScene(cards, kOffAxis), 2, sheared);
    const auto face = [&] {
        runWithCamera(kCameraName, [&](SuiteHandler& suites, const SelectedLayer* camera) {
            applyFace(suites, kAlignPluginId, false, camera);
        });
    };
    // The twin runs first to record the target placement. load replaces the project, and then the
    // parented scene runs.
    load(unparentedTwin(scene, 2));
    face();
    const WorldPlacement twin = worldPlacement(host.project(), 2);
    load(scene);
    face();
    const WorldPlacement placed = worldPlacement(host.project(), 2);
    // The Orientation after the first run must be finite; it also becomes the baseline for the
    // repeat below.
    const Vector3 once = value(2, AEGP_LayerStream_ORIENTATION);
    ASSERT_TRUE(std::isfinite(once.x) && std::isfinite(once.y) && std::isfinite(once.z));
    // The anchor can be reached exactly, so it must land within 1e-9. The axes can only come near
    // the twin's, so up to 25 degrees is allowed.
    EXPECT_LT(vecLength(vecSub(placed.anchor, twin.anchor)), 1e-9);
    const double off = largestAxisAngle(placed, twin);
    EXPECT_LT(off, 25.0);
    // The largest angle goes into the test's recorded properties. The printf also logs the angle
    // of each axis. The dot products are clamped at 1 because rounding can push the dot of two
    // unit vectors just above 1, and acos would then return NaN.
    RecordProperty("degreesFromTarget", std::to_string(off));
    std::printf(
        "sheared child: anchor %.3g pixels from the target; axes x, y, z (front) "
        "%.4f, %.4f, %.4f degrees from the target's\n",
        vecLength(vecSub(placed.anchor, twin.anchor)),
        std::acos(std::min(1.0, vecDot(placed.axes[0], twin.axes[0]))) * 180 / std::numbers::pi,
        std::acos(std::min(1.0, vecDot(placed.axes[1], twin.axes[1]))) * 180 / std::numbers::pi,
        std::acos(std::min(1.0, vecDot(placed.axes[2], twin.axes[2]))) * 180 / std::numbers::pi);
    // A second Face on the already-faced card must leave Orientation within 1e-9 of the first
    // result.
    face();
    const Vector3 twice = value(2, AEGP_LayerStream_ORIENTATION);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(twice[i], once[i], 1e-9) << "axis " << i;
    }
}

// The test covers every mode and every awkward card. Each card is fitted alone in a freshly loaded
// scene through its own angle stream. The stream of the other kind must keep its value; for
// Orientation cards this is read as Y Rotation's x.
TEST_F(AlignToolsTest, FitByScalingFillsTheViewOfAnOffAxisCamera) {
    for (FitMode mode : kModes) {
        for (AEGP_LayerIDVal id = 2; id <= 4; ++id) {
            load(alignScene(kAwkwardCards, kOffAxis));
            selectOnly(id);
            runWithCamera(kCameraName, [&](SuiteHandler& suites, const SelectedLayer* camera) {
                applyFitByScaling(suites, kAlignPluginId, useRotation(id), camera, mode);
            });
            expectFills(picture(id), mode, modeName(mode) + " card " + std::to_string(id));
            const Card& card = kAwkwardCards[static_cast<std::size_t>(id - 2)];
            if (useRotation(id)) {
                EXPECT_EQ(value(id, AEGP_LayerStream_ORIENTATION), card.orientation);
            } else {
                EXPECT_EQ(value(id, AEGP_LayerStream_ROTATE_Y).x, card.rotation.y);
            }
        }
    }
    EXPECT_TRUE(alerts().empty());
}

// In FitToComp the card may be scaled to fill both sides. In the width-only and height-only modes
// it must fill the view while Scale stays exactly as loaded.
TEST_F(AlignToolsTest, FitByTranslatingFillsTheViewWithoutScalingBeyondFitToComp) {
    for (FitMode mode : kModes) {
        for (AEGP_LayerIDVal id = 2; id <= 4; ++id) {
            load(alignScene(kAwkwardCards, kOffAxis));
            selectOnly(id);
            runWithCamera(kCameraName, [&](SuiteHandler& suites, const SelectedLayer* camera) {
                applyFitByTranslating(suites, kAlignPluginId, useRotation(id), camera, mode);
            });
            const std::string what = modeName(mode) + " card " + std::to_string(id);
            const Picture p = picture(id);
            if (mode == FitMode::FitToComp) {
                expectFills(p, mode, what);
            } else {
                expectFills(p, mode, what);
                EXPECT_EQ(value(id, AEGP_LayerStream_SCALE),
                          kAwkwardCards[static_cast<std::size_t>(id - 2)].scale)
                    << what;
            }
        }
    }
    EXPECT_TRUE(alerts().empty());
}

// Each run must switch off the camera's auto-orientation and put its Point of Interest, which is
// its anchor stream, on the card's Position. The picture must then fill the view in the chosen
// mode.
TEST_F(AlignToolsTest, FitCameraToLayerFramesTheLayerFromItsFront) {
    for (FitMode mode : kModes) {
        for (AEGP_LayerIDVal id = 2; id <= 4; ++id) {
            for (const bool useRotation : {true, false}) {
                load(alignScene(kAwkwardCards, kOffAxis));
                selectOnly(id);
                runWithCamera(kCameraName, [&](SuiteHandler& suites, const SelectedLayer* camera) {
                    applyFitCameraToLayer(suites, kAlignPluginId, useRotation, camera, mode);
                });
                const std::string what = modeName(mode) + " card " + std::to_string(id);
                EXPECT_EQ(layer(kCameraId).flags & AEGP_LayerFlag_AUTO_ORIENT_TO_POI, 0) << what;
                EXPECT_EQ(value(kCameraId, AEGP_LayerStream_ANCHORPOINT),
                          value(id, AEGP_LayerStream_POSITION))
                    << what;
                expectFills(picture(id), mode, what);
            }
        }
    }
    EXPECT_TRUE(alerts().empty());
}

// The positions follow from the layout along the first card's axes, which are turned 20 degrees
// about Y. The x axis becomes (cos 20°, 0, −sin 20°). So 200 + 240 × 0.9397 gives 425.526 and 0 −
// 240 × 0.3420 gives −82.085, while y moves by the layout's +20 to 260.
TEST_F(AlignToolsTest, ABlockKeepsItsLayout) {
    // Three cards in one plane, turned alike: the second 240 to the right of the first and 20
    // lower, the third 100 to the right and 120 higher, along the first card's own axes.
    const Vector3 turn{0, 20, 0};
    const std::vector<Card> cards = {
        {.width = 100, .height = 100, .position = {200, 240, 0}, .rotation = turn},
        {.width = 150,
         .height = 80,
         .position = {425.526228989, 260.000000000, -82.084834398},
         .rotation = turn},
        {.width = 60,
         .height = 60,
         .position = {293.969262079, 120.000000000, -34.202014333},
         .rotation = turn},
    };
    // These are offsets of each card's anchor from the first card's anchor, in layer pixels along
    // that card's x and y axes.
    const standin::PicturePoint layout[] = {{0, 0}, {240, 20}, {100, -120}};
    for (FitMode mode : kModes) {
        for (const bool scaling : {true, false}) {
            load(alignScene(cards));
            // All three cards are selected, so the tools treat them as one block; both runs use
            // Rotation mode.
            runWithCamera(kCameraName, [&](SuiteHandler& suites, const SelectedLayer* camera) {
                if (scaling) applyFitByScaling(suites, kAlignPluginId, true, camera, mode);
                if (!scaling) applyFitByTranslating(suites, kAlignPluginId, true, camera, mode);
            });
            const std::string what = modeName(mode) + (scaling ? " scaling" : " translating");
            // The block faces the camera now: its picture is its layout seen square on, scaled
            // alike across and up ("Fit To Comp" may stretch one way), and it is as wide or as
            // high as the picture, or both.
            const double kx = (picture(2)[1].x - picture(2)[0].x) / 100;
            const double ky = (picture(2)[3].y - picture(2)[0].y) / 100;
            if (mode != FitMode::FitToComp) {
                EXPECT_NEAR(kx, ky, 1e-9) << what;
            }
            std::vector<standin::PicturePoint> anchors;
            // The extremes start far outside the 640 × 480 picture, so that any corner replaces
            // them.
            double left = 1e9;
            double right = -1e9;
            double top = 1e9;
            double bottom = -1e9;
            for (AEGP_LayerIDVal id = 2; id <= 4; ++id) {
                // The default camera looks straight along +Z, so facing it takes each card's Y
                // Rotation from 20 back to 0.
                EXPECT_NEAR(value(id, AEGP_LayerStream_ROTATE_Y).x, 0, 1e-9) << what;
                // The anchors are projected through the camera. Their offsets from the first
                // anchor must equal the layout scaled by kx and ky, which shows the block kept its
                // shape.
                const auto seen =
                    standin::projectThroughCamera(comp(), layer(kCameraId), anchorInWorld(id));
                ASSERT_TRUE(seen.has_value()) << what;
                anchors.push_back(*seen);
                for (const standin::PicturePoint& p : picture(id)) {
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                    top = std::min(top, p.y);
                    bottom = std::max(bottom, p.y);
                }
            }
            for (std::size_t i = 1; i < 3; ++i) {
                EXPECT_NEAR(anchors[i].x - anchors[0].x, kx * layout[i].x, 1e-6) << what << i;
                EXPECT_NEAR(anchors[i].y - anchors[0].y, ky * layout[i].y, 1e-6) << what << i;
            }
            // The block's overall bounds must reach the picture's sides unless the mode fits
            // height only. They must reach the top and bottom unless it fits width only.
            if (mode != FitMode::FitToCompHeight) {
                EXPECT_NEAR(left, 0, 1e-6) << what;
                EXPECT_NEAR(right, 640, 1e-6) << what;
            }
            if (mode != FitMode::FitToCompWidth) {
                EXPECT_NEAR(top, 0, 1e-6) << what;
                EXPECT_NEAR(bottom, 480, 1e-6) << what;
            }
        }
    }
    EXPECT_TRUE(alerts().empty());
}

// Card 2's Scale is keyframed, so the host refuses a single value. Card 2 must keep every field,
// with no partial Position or Rotation write. Card 3 is still fitted, and a single alert names the
// one refused layer.
TEST_F(AlignToolsTest, ALayerWhoseScaleIsRefusedKeepsItsPlaceAndTurn) {
    const std::vector<Card> cards = {
        {.position = {200, 240, 100}, .rotation = {0, 10, 0}, .keyframedScale = true},
        {.position = {500, 240, 100}, .rotation = {0, 10, 0}},
    };
    load(alignScene(cards));
    const standin::Layer before = layer(2);
    runWithCamera(kCameraName, [&](SuiteHandler& suites, const SelectedLayer* camera) {
        applyFitByScaling(suites, kAlignPluginId, true, camera, FitMode::FitToComp);
    });
    EXPECT_EQ(layer(2), before);
    EXPECT_NE(value(3, AEGP_LayerStream_POSITION), cards[1].position);
    EXPECT_EQ(alerts(),
              std::vector<std::string>{
                  "Strata Align: 1 layer was not changed. 1 layer: the host refused a new "
                  "value (a property animated with keyframes cannot be set to one value)."});
    // One undo must reverse card 3's fit, returning it to its loaded Position and Y Rotation of
    // 10.
    host.undo();
    EXPECT_EQ(value(3, AEGP_LayerStream_POSITION), cards[1].position);
    EXPECT_EQ(value(3, AEGP_LayerStream_ROTATE_Y).x, 10);
}

// The tool index picks the tool: 0 is scaling, 1 translating and 2 Fit Camera To Layer. The last
// case places the card at the default Viewpoint's position, (320, 240, −1000), where the camera
// stands.
TEST_F(AlignToolsTest, ALayerWithNoFiniteFitIsLeftAsItIsAndNamed) {
    // A zero Scale has no size to fit, for any of the three fits; a layer at the camera has no
    // distance to keep when it is scaled.
    const struct {
        Card card;
        int tool;
    } cases[] = {
        {{.scale = {0, 100, 100}}, 0},
        {{.scale = {0, 100, 100}}, 1},
        {{.scale = {100, 0, 100}}, 2},
        {{.position = {320, 240, -1000}}, 0},
    };
    const std::string why =
        "there was no finite fit (no width, height or scale, at the camera, or no camera zoom).";
    for (const auto& c : cases) {
        load(alignScene({c.card}));
        const standin::Layer before = layer(2);
        const standin::Layer camera = layer(kCameraId);
        const std::size_t alertsBefore = alerts().size();
        runWithCamera(kCameraName, [&](SuiteHandler& suites, const SelectedLayer* entry) {
            const FitMode mode = FitMode::FitToComp;
            if (c.tool == 0) applyFitByScaling(suites, kAlignPluginId, true, entry, mode);
            if (c.tool == 1) applyFitByTranslating(suites, kAlignPluginId, true, entry, mode);
            if (c.tool == 2) applyFitCameraToLayer(suites, kAlignPluginId, true, entry, mode);
        });
        EXPECT_EQ(layer(2), before) << c.tool;
        EXPECT_EQ(layer(kCameraId), camera) << c.tool;
        ASSERT_EQ(alerts().size(), alertsBefore + 1) << c.tool;
        // The camera fit's message starts the reason as a sentence. substr(1) drops the leading
        // "t" of "there", which is replaced by "T".
        EXPECT_EQ(alerts().back(),
                  c.tool == 2 ? "Strata Align: the camera was not changed. T" + why.substr(1)
                              : "Strata Align: 1 layer was not changed. 1 layer: " + why)
            << c.tool;
    }
}

// The camera's Position gets keyframes at times 0 and 5, so a single value is refused. The camera
// is reached through items.back(), the composition, as a mutable reference.
TEST_F(AlignToolsTest, ACameraWhosePositionIsRefusedKeepsEverything) {
    load(alignScene({{.width = 320, .height = 160}}));
    standin::Layer& camera = *standin::findLayer(*host.project().items.back().comp, kCameraId);
    camera.streams.at(AEGP_LayerStream_POSITION).keyframes = {{0, {320, 240, -1000}},
                                                              {5, {320, 240, -500}}};
    const standin::Layer cameraBefore = layer(kCameraId);
    const standin::Layer cardBefore = layer(2);
    runWithCamera(kCameraName, [&](SuiteHandler& suites, const SelectedLayer* entry) {
        applyFitCameraToLayer(suites, kAlignPluginId, false, entry, FitMode::FitToComp);
    });
    // The refusal must leave both the camera and the card exactly as they were, and it must raise
    // one alert.
    EXPECT_EQ(layer(kCameraId), cameraBefore);
    EXPECT_EQ(layer(2), cardBefore);
    EXPECT_EQ(alerts(),
              std::vector<std::string>{
                  "Strata Align: the camera was not changed. The host refused a new "
                  "value (a property animated with keyframes cannot be set to one value)."});
}

// Each of the four tools runs with its first AEGP_StartUndoGroup made to fail.
TEST_F(AlignToolsTest, WithoutAnUndoStepNothingIsWritten) {
    // Writes outside a group would each be an undo step of their own, and one Undo would no
    // longer reverse the run.
    for (int tool = 0; tool < 4; ++tool) {
        load(alignScene({{.position = {200, 240, 0}}, {.position = {420, 240, 100}}}));
        const standin::Project before = host.project();
        const std::size_t alertsBefore = alerts().size();
        host.injection().failCall("AEGP_StartUndoGroup", 1, A_Err_GENERIC);
        runWithCamera(kCameraName, [&](SuiteHandler& suites, const SelectedLayer* camera) {
            const FitMode mode = FitMode::FitToComp;
            if (tool == 0) applyFace(suites, kAlignPluginId, true, camera);
            if (tool == 1) applyFitByScaling(suites, kAlignPluginId, true, camera, mode);
            if (tool == 2) applyFitByTranslating(suites, kAlignPluginId, true, camera, mode);
            if (tool == 3) applyFitCameraToLayer(suites, kAlignPluginId, true, camera, mode);
        });
        // The whole project must compare equal to the copy taken before the run, and no undo step
        // may be recorded.
        EXPECT_EQ(host.project(), before) << tool;
        EXPECT_TRUE(host.history().undoSteps().empty()) << tool;
        ASSERT_EQ(alerts().size(), alertsBefore + 1) << tool;
        // The three layer tools count the two selected cards, while the camera fit speaks of the
        // camera.
        EXPECT_EQ(alerts().back(),
                  std::string("Strata Align: ") +
                      (tool == 3 ? "the camera was not changed." : "2 layers were not changed.") +
                      " The host could not open the undo step, so nothing was written.")
            << tool;
    }
}

}  // namespace
}  // namespace strata
