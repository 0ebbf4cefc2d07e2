/*
 * Checks the arithmetic behind fitting layers and cameras to the view: reading fit mode names,
 * recovering angles from a matrix, scaling or moving a layer to fill the default camera's view,
 * merging several layers into one group reference, and placing a camera to frame a layer. The card
 * helper builds layers the way gathering leaves them. Every expected number follows from kView:
 * with zoom 888.888..., half the picture's width spans 0.36 of the distance and half its height
 * spans 0.27.
 */
#include "tools/align/fit_to_view.h"

#include <gtest/gtest.h>

#include <string>

#include "host/comp_lists.h"
#include "kernel/centered_space.h"
#include "kernel/euler_angles.h"
#include "kernel/transform_record.h"
#include "tools/align/camera_fit.h"
#include "tools/align/group_reference.h"

namespace strata {
namespace {

constexpr double kTolerance = 1e-6;

void expectNear(const Vector3& actual, const Vector3& expected, const std::string& what,
                double tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// 640 x 480, square pixels, seen by the "Default Camera" (zoom 888.888...).
const FitView kView{640, 480, 1.0, defaultCameraZoom(640, 1.0)};

// A gathered layer as gathering leaves it: anchor at centred position, scaled, turned by the
// host angles given; centreOffset from the anchor to the source's centre.
SelectedLayer card(double width, double height, const Vector3& position,
                   const Vector3& hostAngles = {}, const Vector3& scale = {1, 1, 1},
                   const Vector3& centerOffset = {}) {
    SelectedLayer layer;
    layer.kind = LayerKind::Visual;
    layer.sourceWidth = width;
    layer.sourceHeight = height;
    layer.centerOffset = centerOffset;
    // The matrix is scale, then turn, then move; the Y and Z host angles enter it negated, while
    // the host angles themselves are stored unchanged beside it.
    const Matrix4 m =
        matMultiply(matMultiply(matScaling(scale),
                                matEulerRotation(hostAngles.x, -hostAngles.y, -hostAngles.z)),
                    matTranslation(position));
    xformSetMatrixAndRotation(layer.transform, m, hostAngles);
    return layer;
}

// Only exact names map to their modes; different case, a trailing space or an empty string all
// fall back to FitToComp.
TEST(FitModeTest, NamesAreComparedExactly) {
    const struct {
        const char* text;
        FitMode mode;
    } cases[] = {{"Fit To Comp", FitMode::FitToComp},
                 {"Fit To Comp Width", FitMode::FitToCompWidth},
                 {"Fit To Comp Height", FitMode::FitToCompHeight},
                 {"fit to comp width", FitMode::FitToComp},
                 {"Fit To Comp Height ", FitMode::FitToComp},
                 {"", FitMode::FitToComp}};
    for (const auto& c : cases) {
        EXPECT_EQ(fitModeFromName(c.text), c.mode) << '"' << c.text << '"';
    }
}

TEST(MirroredEulerTest, ReversesZAwayFromGimbalLock) {
    // None of these angles has Y near ±90, where Euler angles stop being unique; the recovered
    // angles must match with Z reversed.
    for (const Vector3& r : {Vector3{10, 20, 30}, Vector3{-40, 15, 100}, Vector3{0, -60, -5}}) {
        expectNear(mirroredEuler(matEulerRotation(r)), {r.x, r.y, -r.z}, "angles", 1e-4);
    }
}

// The 320 x 240 card is 900 from the camera. Its half-width gives 0.36 / (160 / 900) = 2.025, and
// its half-height gives 0.27 / (120 / 900) = 2.025 too, because the card has the picture's shape,
// so every mode agrees; Z Scale stays 1.
TEST(FitByScalingTest, TheDefaultCameraGivesTheWorkedFactorInEveryMode) {
    const SelectedLayer camera = defaultCameraEntry();
    const SelectedLayer layer = card(320, 240, {0, 0, 0});
    for (FitMode mode : {FitMode::FitToComp, FitMode::FitToCompWidth, FitMode::FitToCompHeight}) {
        const std::optional<FitResult> fit = fitByScaling(camera, layer, layer, false, mode, kView);
        ASSERT_TRUE(fit.has_value());
        expectNear(fit->factors, {2.025, 2.025, 1.0}, "factors");
        expectNear(fit->position, {0, 0, 0}, "position");
        expectNear(fit->angles, {0, 0, 0}, "angles");
    }
}

// At the camera the distance is zero, a card with no width spans nothing, and a zero X scale
// leaves nothing to scale up; each case must yield no fit.
TEST(FitByScalingTest, NoFiniteFitLeavesNothingToWrite) {
    const SelectedLayer camera = defaultCameraEntry();
    const struct {
        const char* what;
        SelectedLayer layer;
    } cases[] = {
        {"at the camera", card(320, 240, {0, 0, 900})},
        {"no width", card(0, 240, {0, 0, 0})},
        {"zero scale", card(320, 240, {0, 0, 0}, {}, {0, 1, 1})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(fitByScaling(camera, c.layer, c.layer, false, FitMode::FitToComp, kView))
            << c.what;
    }
}

TEST(FitByTranslatingTest, WorkedDistances) {
    const SelectedLayer camera = defaultCameraEntry();
    // dist is where the 320-wide card fills the picture, 160 / 0.36 = 444.44 in front of the
    // camera at z 900. For 320 x 160 under Fit To Comp, the height sets the distance instead, 80 /
    // 0.27 = 296.296, and X Scale becomes 2/3, so the width's 106.67 / 296.296 also reaches 0.36.
    const double dist = 444.444444444;
    const struct {
        const char* what;
        SelectedLayer layer;
        FitMode mode;
        Vector3 position;
        Vector3 factors;
    } cases[] = {
        {"320 x 240", card(320, 240, {0, 0, 0}), FitMode::FitToComp, {0, 0, 900 - dist}, {1, 1, 1}},
        {"320 x 240 by width",
         card(320, 240, {0, 0, 0}),
         FitMode::FitToCompWidth,
         {0, 0, 900 - dist},
         {1, 1, 1}},
        {"320 x 160",
         card(320, 160, {0, 0, 0}),
         FitMode::FitToComp,
         {0, 0, 900 - 296.296296296},
         {2.0 / 3.0, 1, 1}},
        // The centre lies 50 nearer the viewer than the anchor: the centre, not the anchor,
        // ends dist before the camera.
        {"anchor z 50",
         card(320, 240, {0, 0, 0}, {}, {1, 1, 1}, {0, 0, 50}),
         FitMode::FitToCompHeight,
         {0, 0, 900 - dist - 50},
         {1, 1, 1}},
    };
    for (const auto& c : cases) {
        const std::optional<FitResult> fit =
            fitByTranslating(camera, c.layer, c.layer, false, c.mode, kView);
        ASSERT_TRUE(fit.has_value()) << c.what;
        expectNear(fit->position, c.position, c.what, 1e-6);
        expectNear(fit->factors, c.factors, c.what);
    }
}

TEST(GroupReferenceTest, TwoCardsSideBySideScaleAsOneBlock) {
    GrowArray<SelectedLayer> layers(0, 10);
    layers.append(card(100, 100, {-100, 0, 0}));
    layers.append(card(100, 100, {100, 0, 0}));
    SelectedLayer group;
    // The reference spans both cards, from -150 to 150 across and 100 high.
    ASSERT_TRUE(buildGroupReference(layers, group));
    EXPECT_DOUBLE_EQ(group.sourceWidth, 300);
    EXPECT_DOUBLE_EQ(group.sourceHeight, 100);
    const SelectedLayer camera = defaultCameraEntry();
    // The block is 300 wide at distance 900: 0.36 / (150 / 900) = 2.16.
    const double f = 2.16;
    // Each card is fitted as a group member (true), so its position scales about the block's
    // centre by the block's factor: x = -100 becomes -216.
    for (int i = 0; i < 2; ++i) {
        const std::optional<FitResult> fit =
            fitByScaling(camera, group, layers.item(i), true, FitMode::FitToCompWidth, kView);
        ASSERT_TRUE(fit.has_value());
        expectNear(fit->position, {(i == 0 ? -100 : 100) * f, 0, 0}, "position");
        expectNear(fit->factors, {f, f, 1}, "factors");
        expectNear(fit->angles, {0, 0, 0}, "angles");
    }
    SelectedLayer untouched;
    GrowArray<SelectedLayer> one(0, 10);
    one.append(layers.item(0));
    // A single layer gives no group reference.
    EXPECT_FALSE(buildGroupReference(one, untouched));
}

TEST(FitCameraTest, WorkedPlacesAndAngles) {
    // The camera stands dist from the card's centre along the card's front and takes the card's
    // angles; for Y Rotation 30 its place is dist times (-sin 30, 0, cos 30).
    const double dist = 444.444444444;
    const struct {
        const char* what;
        SelectedLayer layer;
        FitMode mode;
        Vector3 position;
        Vector3 angles;
        double fy;
    } cases[] = {
        {"320 x 240", card(320, 240, {0, 0, 0}), FitMode::FitToComp, {0, 0, dist}, {0, 0, 0}, 1},
        {"320 x 160", card(320, 160, {0, 0, 0}), FitMode::FitToComp, {0, 0, dist}, {0, 0, 0}, 1.5},
        {"Y Rotation 30",
         card(320, 240, {0, 0, 0}, {0, 30, 0}),
         FitMode::FitToCompWidth,
         vecScale(dist, {-0.5, 0, 0.8660254}),
         {0, 30, 0},
         1},
        {"anchor z 50",
         card(320, 240, {0, 0, 0}, {}, {1, 1, 1}, {0, 0, 50}),
         FitMode::FitToCompHeight,
         {0, 0, dist + 50},
         {0, 0, 0},
         1},
    };
    for (const auto& c : cases) {
        const std::optional<CameraFit> fit = fitCamera(c.layer, false, c.mode, kView);
        ASSERT_TRUE(fit.has_value()) << c.what;
        expectNear(fit->position, c.position, c.what, 1e-4);
        expectNear(fit->angles, c.angles, c.what, 1e-4);
        // fy stretches the layer's height: 320 x 160 needs 1.5, turning its 80 half-height into
        // 120, which fills 0.27 at dist as the width fills 0.36; fx stays 1 in every case here.
        EXPECT_NEAR(fit->fy, c.fy, kTolerance) << c.what;
        EXPECT_NEAR(fit->fx, 1.0, kTolerance) << c.what;
    }
    // A zero Y scale leaves no camera fit.
    EXPECT_FALSE(
        fitCamera(card(320, 240, {0, 0, 0}, {}, {1, 0, 1}), false, FitMode::FitToComp, kView));
}

}  // namespace
}  // namespace strata
