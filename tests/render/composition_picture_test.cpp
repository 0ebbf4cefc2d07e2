/*
 * Renders small scenes, read from JSON text, with drawComposition and compares pixels to check
 * projection, depth order, culling behind the camera, the top view and the choice of camera. Most
 * tests draw a scene twice, once as is and once with one layer removed or renumbered. That layer's
 * footprint is read from the pixels that differ, so no reference images are needed. The helpers
 * take Project by value and edit only item 10, the composition every scene puts its layers in.
 */
#include "app/render/composition_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/render/picture_file.h"
#include "picture_compare.h"
#include "standin/scene/scene_reader.h"

namespace strata::app {
namespace {

using standin::Item;
using standin::Layer;
using standin::Project;

// A 640 x 360 composition (item 10) seen by a camera (layer 1) 800 pixels before its centre
// with zoom 800, so that the plane z = 0 shows as laid out; item 1 is a 200 x 100 solid.
std::string sceneWith(const std::string& layers) {
    // Splices the caller's layer list, which may be empty, into the composition's layers array;
    // the two solids are the sources layers name by id 1 and 2.
    return R"({ "format": "strata-scene/1", "activeItem": 10,
      "items": [
        { "id": 1, "type": "solid", "name": "Card", "width": 200, "height": 100 },
        { "id": 2, "type": "solid", "name": "Strip", "width": 200, "height": 2000 },
        { "id": 10, "type": "comp", "name": "Main", "width": 640, "height": 360,
          "layers": [ )" +
           layers + R"( ] } ] })";
}

const std::string kCamera = R"({ "id": 1, "name": "Camera 1", "kind": "camera",
    "autoOrient": true, "anchor": [320, 180, 0], "position": [320, 180, -800], "zoom": 800 })";

Project sceneFrom(const std::string& text) {
    return standin::readScene(standin::Json::parse(text), "test.json");
}

Item& mainComp(Project& project) {
    return *standin::findItem(project, 10);
}

// Works on a copy, so the scene passed in stays usable as the drawn side of a comparison.
Project withoutLayer(Project project, AEGP_LayerIDVal id) {
    std::erase_if(mainComp(project).comp->layers, [id](const Layer& l) { return l.id == id; });
    return project;
}

// The same layer under another id: the same place and name, drawn in another colour.
Project withLayerRenumbered(Project project, AEGP_LayerIDVal id, AEGP_LayerIDVal newId) {
    // Because the colour follows the id, the pixels that change between the two pictures are
    // exactly this layer's own.
    standin::findLayer(project, {10, id})->id = newId;
    return project;
}

// Draws through the camera chosen with an empty name, the composition's first camera or else the
// default one, at the composition's own size.
ImagePicture picture(const Project& project, CompositionView view = CompositionView::camera) {
    const Item& comp = *standin::findItem(project, 10);
    const PictureCamera camera = choosePictureCamera(project, comp, "");
    return ImagePicture(comp.width, comp.height,
                        [&](cairo_t* cr) { drawComposition(cr, project, comp, camera, view); });
}

struct CentreCase {
    const char* what;
    std::string layers;  // layer 9 is the one drawn at the centre
};

class LayerAtTheCentre : public testing::TestWithParam<CentreCase> {};

// The centre must change when layer 9 is drawn and the four corners must not, so the layer is
// neither missing nor blown up to fill the frame.
TEST_P(LayerAtTheCentre, CoversTheCentrePixelAndNotTheCorners) {
    const Project scene = sceneFrom(sceneWith(GetParam().layers));
    const ImagePicture drawn = picture(scene);
    // The reference is the same scene without layer 9, so any difference comes from that layer
    // alone.
    const ImagePicture empty = picture(withoutLayer(scene, 9));
    ASSERT_EQ(drawn.width(), 640);
    ASSERT_EQ(drawn.height(), 360);
    EXPECT_NE(drawn.pixel(320, 180), empty.pixel(320, 180));
    for (const PixelPlace corner : {PixelPlace{0, 0}, {639, 0}, {639, 359}, {0, 359}}) {
        EXPECT_EQ(drawn.pixel(corner.x, corner.y), empty.pixel(corner.x, corner.y))
            << corner.x << ", " << corner.y;
    }
}

// Each case brings layer 9 over the centre by another route; the card at z = 4000 checks that
// perspective shrinks it without moving it off the centre.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerAtTheCentre,
    testing::Values(CentreCase{"a 3D layer through the camera",
                               kCamera + R"(, { "id": 9, "name": "Card", "kind": "av", "source": 1,
                                    "threeD": true, "position": [320, 180, 0] })"},
                    CentreCase{"a 3D layer far off: smaller, still over the centre",
                               kCamera + R"(, { "id": 9, "name": "Card", "kind": "av", "source": 1,
                                    "threeD": true, "position": [320, 180, 4000] })"},
                    CentreCase{"a 2D layer, flat",
                               kCamera + R"(, { "id": 9, "name": "Card", "kind": "av", "source": 1,
                                    "position": [320, 180, 0] })"},
                    CentreCase{"a parented layer, placed by its parent",
                               kCamera + R"(, { "id": 8, "name": "Null", "kind": "av", "source": 1,
                                    "threeD": true, "position": [5000, 180, 0] },
                                  { "id": 9, "name": "Card", "kind": "av", "source": 1,
                                    "threeD": true, "parent": 8,
                                    "position": [-4580, 50, 0] })"},
                    CentreCase{"a text layer: its box is its text's, not the composition's",
                               kCamera + R"(, { "id": 9, "name": "Hello World", "kind": "text",
                                    "threeD": true, "position": [200, 195, 0] })"},
                    CentreCase{
                        "no camera layer: the default camera",
                        R"({ "id": 9, "name": "Card", "kind": "av", "source": 1, "threeD": true,
                        "position": [320, 180, 0] })"}),
    [](const testing::TestParamInfo<CentreCase>& info) {
        // Test names may hold only letters and digits, so "a 2D layer, flat" becomes
        // "a2Dlayerflat".
        std::string name;
        for (const char c : std::string(info.param.what)) {
            if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
        }
        return name;
    });

TEST(CameraView, LeavesOutALayerBehindTheCamera) {
    // The first card is at z = -1000, 200 behind the camera at -800. The second's parent at -1500
    // carries it behind as well. Neither may change a pixel.
    for (const std::string& layers :
         {kCamera + R"(, { "id": 9, "name": "Card", "kind": "av", "source": 1, "threeD": true,
                           "position": [320, 180, -1000] })",
          // Behind by its parent's place, though its own Position is in front.
          kCamera + R"(, { "id": 8, "name": "Null", "kind": "av", "source": 1, "threeD": true,
                           "position": [320, 180, -1500] },
                         { "id": 9, "name": "Card", "kind": "av", "source": 1, "threeD": true,
                           "parent": 8, "position": [100, 50, 200] })"}) {
        const Project scene = sceneFrom(sceneWith(layers));
        EXPECT_TRUE(differingPixels(picture(scene), picture(withoutLayer(scene, 9))).empty())
            << layers;
    }
}

TEST(CameraView, DrawsTheFrontPartOfALayerReachingBehindTheCamera) {
    // A floor strip below the view axis from z = -1000 to 1000, through the camera's plane:
    // what is in front shows below the horizon, nothing above it.
    const Project scene = sceneFrom(sceneWith(kCamera + R"(, { "id": 9, "name": "Floor",
        "kind": "av", "source": 2, "threeD": true, "position": [320, 260, 0],
        "rotationX": 90 })"));
    const ImagePicture drawn = picture(scene);
    const ImagePicture empty = picture(withoutLayer(scene, 9));
    // Rows 330 and 150 lie 150 below and 30 above the horizon row 180, one on each side of it.
    EXPECT_NE(drawn.pixel(320, 330), empty.pixel(320, 330));
    EXPECT_EQ(drawn.pixel(320, 150), empty.pixel(320, 150));
}

// Near (2) stands 600 pixels from the camera, Far (3) 1100, both over the centre.
const std::string kNear =
    R"({ "id": 2, "name": "Near", "kind": "av", "source": 1, "threeD": true,
         "position": [320, 180, -200] })";
const std::string kFar = R"({ "id": 3, "name": "Far", "kind": "av", "source": 1,
    "threeD": true, "position": [320, 180, 300] })";

TEST(CameraView, DrawsANearerLayerOverAFartherOneInEitherStackOrder) {
    // Far is the same card farther off: smaller on screen, wholly behind Near.
    const ImagePicture nearAlone = picture(sceneFrom(sceneWith(kCamera + ", " + kNear)));
    const ImagePicture farAlone = picture(sceneFrom(sceneWith(kCamera + ", " + kFar)));
    // The two must differ alone, or the stacked pictures below could match nearAlone without
    // showing anything about order.
    ASSERT_FALSE(differingPixels(nearAlone, farAlone).empty());
    // Both stacking orders must give exactly Near's picture, so depth and not stack order decides
    // what covers what.
    for (const std::string& layers :
         {kCamera + ", " + kNear + ", " + kFar, kCamera + ", " + kFar + ", " + kNear}) {
        EXPECT_TRUE(differingPixels(picture(sceneFrom(sceneWith(layers))), nearAlone).empty())
            << layers;
    }
}

TEST(TopView, PutsTheNearerLayerBelowTheFartherOne) {
    const Project scene = sceneFrom(sceneWith(kCamera + ", " + kNear + ", " + kFar));
    const ImagePicture top = picture(scene, CompositionView::top);
    ASSERT_EQ(top.width(), 640);
    ASSERT_EQ(top.height(), 360);
    // Each layer's own pixels: those that change when it alone is drawn in another colour.
    const auto nearPixels =
        differingPixels(top, picture(withLayerRenumbered(scene, 2, 5), CompositionView::top));
    const auto farPixels =
        differingPixels(top, picture(withLayerRenumbered(scene, 3, 6), CompositionView::top));
    ASSERT_FALSE(nearPixels.empty());
    ASSERT_FALSE(farPixels.empty());
    // Near must lie more than 20 rows lower on average than Far: the nearer layer is drawn lower.
    EXPECT_GT(meanRow(nearPixels), meanRow(farPixels) + 20.0);
}

// The pixels of layer `id` in the top view: those that change when it alone is drawn in another
// colour.
std::vector<PixelPlace> topViewPixelsOf(const Project& scene, AEGP_LayerIDVal id,
                                        const TopViewArea* area) {
    // Renders as picture() does, but passes the given area to the top view; null lets each picture
    // fit its own layers.
    const auto draw = [&](const Project& project) {
        const Item& comp = *standin::findItem(project, 10);
        const PictureCamera camera = choosePictureCamera(project, comp, "");
        return ImagePicture(comp.width, comp.height, [&](cairo_t* cr) {
            drawComposition(cr, project, comp, camera, CompositionView::top, area);
        });
    };
    // Id 7 is free in these scenes, so it gives the layer another colour.
    return differingPixels(draw(scene), draw(withLayerRenumbered(scene, id, 7)));
}

bool samePlaces(const std::vector<PixelPlace>& a, const std::vector<PixelPlace>& b) {
    // Compares in order and by count, so both lists must hold the same places in the same
    // sequence.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const PixelPlace& p, const PixelPlace& q) { return p.x == q.x && p.y == q.y; });
}

TEST(TopView, OneAreaForTwoStatesKeepsALayerThatStayedInPlace) {
    const Project before = sceneFrom(sceneWith(kCamera + ", " + kNear + ", " + kFar));
    Project after = before;
    // Only Far moves, from z = 300 to 3000, so Near's place can change only through the area the
    // page is fitted to.
    standin::findStream(*standin::findLayer(after, {10, 3}), AEGP_LayerStream_POSITION)->value = {
        320, 180, 3000};
    const auto cameraOf = [](const Project& p) {
        return choosePictureCamera(p, *standin::findItem(p, 10), "");
    };
    // The united area covers both states, so both pictures share one scale and Near's pixels stay
    // put.
    const TopViewArea area =
        unite(topViewArea(before, *standin::findItem(before, 10), cameraOf(before)),
              topViewArea(after, *standin::findItem(after, 10), cameraOf(after)));
    const auto nearBefore = topViewPixelsOf(before, 2, &area);
    ASSERT_FALSE(nearBefore.empty());
    EXPECT_TRUE(samePlaces(nearBefore, topViewPixelsOf(after, 2, &area)));
    // Each on its own area, the page is scaled to what each holds.
    EXPECT_FALSE(
        samePlaces(topViewPixelsOf(before, 2, nullptr), topViewPixelsOf(after, 2, nullptr)));
}

TEST(TopView, LeavesOutTheLayersOfNoDepth) {
    // A 2D layer and the camera are not lines at a depth.
    const Project scene =
        sceneFrom(sceneWith(kCamera + R"(, { "id": 9, "name": "Flat", "kind": "av",
                                             "source": 1, "position": [320, 180, 0] })"));
    // A 2D layer at the centre must change nothing in the top view.
    EXPECT_TRUE(differingPixels(picture(scene, CompositionView::top),
                                picture(withoutLayer(scene, 9), CompositionView::top))
                    .empty());
}

TEST(PictureCamera, NamedCameraFirstCameraOrTheDefaultOne) {
    const std::string second = R"(, { "id": 7, "name": "Camera 2", "kind": "camera",
        "position": [0, 0, -500], "zoom": 500 })";
    Project scene = sceneFrom(sceneWith(kCamera + second));
    const Item& comp = mainComp(scene);
    // With no name, the first camera layer, id 1, is chosen even though Camera 2 exists.
    EXPECT_EQ(choosePictureCamera(scene, comp, "").layer.id, 1);
    EXPECT_EQ(choosePictureCamera(scene, comp, "Camera 2").layer.id, 7);
    try {
        choosePictureCamera(scene, comp, "Camera 3");
        FAIL() << "an unknown camera was taken";
    } catch (const std::invalid_argument& e) {
        // The message names the composition and lists its cameras in layer order, each quoted.
        EXPECT_STREQ(e.what(),
                     "the composition \"Main\" has no camera named \"Camera 3\" (its cameras: "
                     "\"Camera 1\", \"Camera 2\")");
    }
    // With cameras of its own the composition is never seen through the default one.
    EXPECT_THROW(choosePictureCamera(scene, comp, kDefaultCameraName), std::invalid_argument);

    Project bare = sceneFrom(sceneWith(""));
    // Without camera layers the default camera serves for an empty name and for its own name; any
    // other name is refused.
    EXPECT_EQ(choosePictureCamera(bare, mainComp(bare), "").name, kDefaultCameraName);
    EXPECT_EQ(choosePictureCamera(bare, mainComp(bare), kDefaultCameraName).name,
              kDefaultCameraName);
    EXPECT_THROW(choosePictureCamera(bare, mainComp(bare), "Camera 1"), std::invalid_argument);
}

}  // namespace
}  // namespace strata::app
