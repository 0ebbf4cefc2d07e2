#include "standin/project/camera_view.h"

#include <gtest/gtest.h>

#include "scene_text.h"

namespace strata::standin {
namespace {

// The system's pi leaves rotations a few 1e-8 off; distances of 1000 make that 1e-5.
constexpr double kTolerance = 1e-4;

// A 640 x 480 composition (item 10) with a 100 x 50 footage layer (2) at the centre, and two
// cameras of zoom 1000 standing 1000 pixels before the picture: one looking straight in (1),
// one turned to look along +x (3).
const char* const kScene = R"({
  "format": "strata-scene/1", "activeItem": 10,
  "items": [
    { "id": 1, "type": "footage", "name": "Card", "width": 100, "height": 50 },
    { "id": 10, "type": "comp", "name": "Main", "width": 640, "height": 480,
      "layers": [
        { "id": 1, "name": "Front", "kind": "camera", "autoOrient": true,
          "anchor": [320, 240, 0], "position": [320, 240, -1000], "zoom": 1000 },
        { "id": 2, "name": "Card", "kind": "av", "source": 1, "threeD": true,
          "position": [320, 240, 0] },
        { "id": 3, "name": "Side", "kind": "camera", "autoOrient": true,
          "anchor": [1320, 240, -1000], "position": [320, 240, -1000], "zoom": 1000 }
      ] } ] })";

struct CameraViewTest : testing::Test {
    Project project = sceneFrom(kScene);
    const Item& comp = *findItem(project, 10);
    const Layer& front = *findLayer(project, {10, 1});
    const Layer& side = *findLayer(project, {10, 3});

    void expectSeenAt(const Layer& camera, const Vector3& point, double x, double y) {
        const std::optional<PicturePoint> seen = projectThroughCamera(comp, camera, point);
        ASSERT_TRUE(seen.has_value());
        EXPECT_NEAR(seen->x, x, kTolerance);
        EXPECT_NEAR(seen->y, y, kTolerance);
    }
};

TEST_F(CameraViewTest, OffsetsShrinkWithDistanceByZoomOverDepth) {
    expectSeenAt(front, {320, 240, 0}, 320, 240);
    expectSeenAt(front, {420, 190, 0}, 420, 190);     // at the zoom distance: as laid out
    expectSeenAt(front, {420, 190, 1000}, 370, 215);  // twice as far: half the offset
    expectSeenAt(front, {420, 190, -500}, 520, 140);  // half as far: twice the offset
}

TEST_F(CameraViewTest, ATurnedCameraSeesAlongItsOwnAxis) {
    // Looking along +x, the camera's right is -z of the composition.
    expectSeenAt(side, {1320, 240, -1100}, 420, 240);
    expectSeenAt(side, {2320, 340, -1000}, 320, 290);
}

TEST_F(CameraViewTest, PointsOnOrBehindTheCamerasPlaneAreNotSeen) {
    EXPECT_FALSE(projectThroughCamera(comp, front, {320, 240, -1000}).has_value());
    EXPECT_FALSE(projectThroughCamera(comp, front, {400, 240, -1200}).has_value());
    EXPECT_FALSE(projectThroughCamera(comp, side, {320, 240, 0}).has_value());
}

TEST_F(CameraViewTest, LayerCornersAreTheSourceRectangleInCompositionSpace) {
    const std::array<Vector3, 4> corners =
        layerCorners(project, comp, *findLayer(project, {10, 2}));
    const Vector3 expected[] = {{270, 215, 0}, {370, 215, 0}, {370, 265, 0}, {270, 265, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, kTolerance) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, kTolerance) << i;
        EXPECT_NEAR(corners[i].z, expected[i].z, kTolerance) << i;
    }
}

}  // namespace
}  // namespace strata::standin
