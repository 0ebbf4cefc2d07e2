#include "tools/depth/apply_depth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "depth_host.h"
#include "parented_twins.h"
#include "standin/project/camera_view.h"
#include "standin/project/host_time.h"
#include "standin/suites/call_arguments.h"

namespace strata {
namespace {

// The system's pi leaves rotations a few 1e-8 off; over distances of 1000 that is 1e-4.
constexpr double kTolerance = 1e-4;

void expectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

class ApplyDepthTest : public DepthHostTest {
  protected:
    // Where the card's corners appear through the camera.
    std::vector<standin::PicturePoint> picture(AEGP_LayerIDVal id) const {
        const standin::Item& comp = *standin::findItem(host.project(), kCompId);
        std::vector<standin::PicturePoint> points;
        for (const Vector3& corner : standin::layerCorners(host.project(), comp, layer(id))) {
            const auto seen = standin::projectThroughCamera(comp, layer(kCameraId), corner);
            EXPECT_TRUE(seen.has_value());
            points.push_back(seen.value_or(standin::PicturePoint{}));
        }
        return points;
    }
};

TEST_F(ApplyDepthTest, PreserveScreenSizeKeepsEveryLayerWhereItIsInThePicture) {
    // Cards of different sizes, places, depths, scales and turns, seen by a camera on the
    // picture's axis and by one off to the upper left.
    const std::vector<Card> cards = {
        {100, 100, {320, 240, 0}},
        {200, 80, {80, 400, 300}, {150, 50, 100}},
        {60, 300, {600, 30, -400}, {100, 100, 100}, {20, -35, 10}},
        {150, 150, {200, 100, 1500}, {70, 70, 70}, {0, 60, 0}},
    };
    const Viewpoint viewpoints[] = {{}, {{-200, -300, -900}, {320, 240, 200}, 850}};
    for (const Viewpoint& camera : viewpoints) {
        load(depthScene(cards, camera));
        std::vector<std::vector<standin::PicturePoint>> before;
        for (AEGP_LayerIDVal id = 2; id <= 5; ++id) {
            before.push_back(picture(id));
        }
        distribute(kCameraName, 700, "No Distribution", true);
        for (AEGP_LayerIDVal id = 2; id <= 5; ++id) {
            ASSERT_NE(position(id), cards[static_cast<std::size_t>(id - 2)].position)
                << "card " << id << " did not move";
            const std::vector<standin::PicturePoint> after = picture(id);
            for (std::size_t k = 0; k < after.size(); ++k) {
                const standin::PicturePoint& b = before[static_cast<std::size_t>(id - 2)][k];
                EXPECT_NEAR(after[k].x, b.x, kTolerance) << "card " << id << " corner " << k;
                EXPECT_NEAR(after[k].y, b.y, kTolerance) << "card " << id << " corner " << k;
            }
        }
    }
}

TEST_F(ApplyDepthTest, WithoutPreserveScreenSizeTheLayerShrinksInThePicture) {
    load(depthScene(std::vector<Card>(1)));
    const double before = picture(2)[1].x - picture(2)[0].x;
    distribute(kCameraName, 1000, "No Distribution", false);
    EXPECT_NEAR(picture(2)[1].x - picture(2)[0].x, before / 2, kTolerance);
    EXPECT_EQ(scale(2), (Vector3{100, 100, 100}));
}

TEST_F(ApplyDepthTest, ALayerOffTheAxisRecedesAlongTheLineFromTheCamera) {
    const Viewpoint camera{{100, 50, -800}, {320, 240, 0}, 1000};
    load(depthScene({{100, 100, {500, 380, 100}}}, camera));
    const Vector3 from = vecSub(position(2), camera.position);
    distribute(kCameraName, 250, "No Distribution");
    const Vector3 to = vecSub(position(2), camera.position);
    const double distance = vecLength(from);
    expectNear(to, vecScale((distance + 250) / distance, from), "new place");
}

TEST_F(ApplyDepthTest, OnANonSquarePixelCompositionXMovesInCompositionPixels) {
    // The same layout twice: square pixels 640 wide, and pixels twice as wide 320 wide.
    const Vector3 squareMove = [&] {
        load(depthScene({{100, 100, {420, 300, 0}}}));
        distribute(kCameraName, 500, "No Distribution");
        return vecSub(position(2), {420, 300, 0});
    }();
    load(depthScene({{100, 100, {210, 300, 0}}}, Viewpoint{{160, 240, -1000}, {160, 240, 0}, 1000},
                    2.0, 320));
    distribute(kCameraName, 500, "No Distribution");
    const Vector3 wideMove = vecSub(position(2), {210, 300, 0});
    ASSERT_GT(std::fabs(squareMove.x), 1.0);
    expectNear(wideMove, {squareMove.x / 2, squareMove.y, squareMove.z}, "move");
}

TEST_F(ApplyDepthTest, WithoutACameraLayersRecedeStraightBackAndKeepTheirScale) {
    load(depthScene({{100, 100, {40, 420, 100}, {50, 60, 70}}}));
    distribute(std::nullopt, 300, "No Distribution", true);
    EXPECT_EQ(position(2), (Vector3{40, 420, 400}));
    EXPECT_EQ(scale(2), (Vector3{50, 60, 70}));
}

TEST_F(ApplyDepthTest, TheDefaultCameraStandsBeforeThePictureAt900) {
    load(depthScene(std::vector<Card>(1), std::nullopt));
    distribute("Default Camera", 100, "No Distribution", true);
    expectNear(position(2), {320, 240, 100}, "position");
    expectNear(scale(2), {100 * 1000.0 / 900.0, 100 * 1000.0 / 900.0, 100}, "scale");
}

TEST_F(ApplyDepthTest, ALayerAtTheCameraKeepsItsScale) {
    // Exactly at the camera there is no line of sight: no move. Within a thousandth of a pixel
    // the layer moves but its scale stays.
    load(depthScene({{100, 100, {320, 240, -1000}}, {100, 100, {320, 240, -999.9995}}}));
    distribute(kCameraName, 100, "No Distribution", true);
    EXPECT_EQ(position(2), (Vector3{320, 240, -1000}));
    EXPECT_EQ(scale(2), (Vector3{100, 100, 100}));
    expectNear(position(3), {320, 240, -899.9995}, "near position");
    EXPECT_EQ(scale(3), (Vector3{100, 100, 100}));
}

TEST_F(ApplyDepthTest, PulledToTheCameraAndBeyondTheScaleGoesToZeroAndTurnsOver) {
    const std::pair<double, double> cases[] = {{-1000, 0}, {-1500, -50}, {-500, 50}};
    for (const auto& [offset, expected] : cases) {
        load(depthScene(std::vector<Card>(1)));
        distribute(kCameraName, offset, "No Distribution", true);
        expectNear(position(2), {320, 240, offset}, "position");
        expectNear(scale(2), {expected, expected, 100}, "scale");
    }
}

TEST_F(ApplyDepthTest, AParentedLayerRecedesWhereItsUnparentedTwinDoes) {
    // Scale stays out: a selected parent's Scale change reaches its children as well.
    const std::vector<Card> cards = {{100, 100, {300, 220, 100}, {100, 100, 100}, {10, 20, 0}},
                                     {80, 60, {420, 300, -50}}};
    expectPlacedLikeTwins(host, depthScene(cards), 2, {3},
                          [&] { distribute(kCameraName, 300, "No Distribution", false); });
}

TEST_F(ApplyDepthTest, UnderAHalfScaledParentTheLayerStillRecedesTheFullDistance) {
    const std::vector<Card> cards = {{100, 100, {320, 240, 0}}};
    load(withParents(depthScene(cards, std::nullopt), 2, parentCases()[1]));
    const WorldPlacement before = worldPlacement(host.project(), 2);
    distribute(std::nullopt, 300, "No Distribution", true);
    expectNear(worldPlacement(host.project(), 2).anchor, vecAdd(before.anchor, {0, 0, 300}),
               "anchor");
    // The parent is asked of the host, which logs the question.
    EXPECT_EQ(host.calls().callsOf("AEGP_GetLayerParent").size(), 1U);
}

TEST_F(ApplyDepthTest, UnderAParentScaledToNothingTheLayerIsLeftAsItIsAndNamed) {
    // No Position puts the anchor anywhere but the parent's origin: the layer stays.
    const ParentCase flat{"parent scaled to 0",
                          {{{"position", {320, 240, 0}}, {"scale", {0, 0, 0}}}}};
    load(withParents(depthScene({{}}), 2, flat));
    const standin::Project before = host.project();
    distribute(kCameraName, 300, "No Distribution", true);
    EXPECT_TRUE(host.project() == before);
    ASSERT_EQ(alerts().size(), 1U);
    EXPECT_NE(alerts()[0].find("not finite"), std::string::npos) << alerts()[0];
}

TEST_F(ApplyDepthTest, AParentWhoseMatrixCannotBeReadLeavesItsChildAsItIsAndNamed) {
    // Written as if it had no parent, the child of a turned parent would land elsewhere. The
    // parent's matrix is read last, just before the child is written.
    const standin::Json scene = withParents(depthScene({{}}), 2, parentCases()[0]);
    load(scene);
    host.calls().clear();
    distribute(kCameraName, 300, "No Distribution", true);
    const auto reads = static_cast<int>(host.calls().callsOf("AEGP_GetLayerToWorldXform").size());

    load(scene);
    const standin::Project before = host.project();
    host.injection().failCall("AEGP_GetLayerToWorldXform", reads, A_Err_GENERIC);
    distribute(kCameraName, 300, "No Distribution", true);
    EXPECT_TRUE(host.project() == before);
    ASSERT_EQ(alerts().size(), 1U);
    EXPECT_NE(alerts()[0].find("could not be read"), std::string::npos) << alerts()[0];
}

TEST_F(ApplyDepthTest, ALayerWithoutParentsCostsOneQuestionMoreAndNoMatrix) {
    load(depthScene({{}, {}}));
    distribute(kCameraName, 100, "No Distribution", true);
    EXPECT_EQ(host.calls().callsOf("AEGP_GetLayerParent").size(), 2U);
    // One layer-to-world matrix per layer (gathering), one for the camera list's camera.
    EXPECT_EQ(host.calls().callsOf("AEGP_GetLayerToWorldXform").size(), 3U);
}

TEST_F(ApplyDepthTest, PositionAndScaleAreReadAtTheLayersCurrentTimeAndWrittenBack) {
    load(depthScene({{}, {}}));
    host.setTime(1.5);
    distribute(kCameraName, 100, "No Distribution", true);
    const A_Time now = standin::hostTime(1.5);
    const std::string when = ", time mode 1, " + standin::describeTime(&now) + ", ";
    const std::vector<standin::CallRecord> reads = host.calls().callsOf("AEGP_GetNewStreamValue");
    // Each of the two layers: Position and Scale, as shown and as the value a write replaces.
    ASSERT_EQ(reads.size(), 8U);
    int shown = 0;
    for (const standin::CallRecord& read : reads) {
        const std::string& a = read.arguments;
        EXPECT_NE(a.find(when), std::string::npos) << a;
        if (a.ends_with("after expressions")) ++shown;
    }
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(host.calls().callsOf("AEGP_SetStreamValue").size(), 4U);
    EXPECT_EQ(host.calls().callsOf("AEGP_DisposeStream").size(),
              host.calls().callsOf("AEGP_GetNewLayerStream").size());
}

}  // namespace
}  // namespace strata
