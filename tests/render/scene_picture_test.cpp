/*
 * Tests writeScenePicture, which reads a scene file, or a result file that holds a scene, and
 * draws its composition to PNG or SVG. The options are a camera name, a view and an optional time;
 * an empty brace list takes the defaults. The pictures match the composition's size in either
 * view, a result file draws exactly as its scene, and the time picked decides where a keyframed
 * layer is drawn. Each refused case throws a message naming the file and the reason, leaves the
 * earlier picture and the scene unchanged and leaves no file called picture.png.partial.
 */
#include "app/render/scene_picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/render/picture_file.h"
#include "picture_compare.h"
#include "standin/scene/json_reader.h"

namespace strata::app {
namespace {

namespace fs = std::filesystem;

// A 320 x 180 composition with a camera and a card that moves from the centre (time 0) to
// behind the camera (time 2).
const char* const kScene = R"({ "format": "strata-scene/1", "activeItem": 10,
  "items": [
    { "id": 1, "type": "solid", "name": "Card", "width": 100, "height": 50 },
    { "id": 10, "type": "comp", "name": "Main", "width": 320, "height": 180,
      "layers": [
        { "id": 1, "name": "Camera 1", "kind": "camera", "autoOrient": true,
          "anchor": [160, 90, 0], "position": [160, 90, -400], "zoom": 400 },
        { "id": 2, "name": "Card", "kind": "av", "source": 1, "threeD": true,
          "position": { "keyframes": [ { "time": 0, "value": [160, 90, 0] },
                                       { "time": 2, "value": [160, 90, -900] } ] } } ] } ] })";

// The same scene without the card layer, used as the reference for a picture in which the card is
// not seen.
const char* const kWithoutCard = R"({ "format": "strata-scene/1", "activeItem": 10,
  "items": [
    { "id": 1, "type": "solid", "name": "Card", "width": 100, "height": 50 },
    { "id": 10, "type": "comp", "name": "Main", "width": 320, "height": 180,
      "layers": [
        { "id": 1, "name": "Camera 1", "kind": "camera", "autoOrient": true,
          "anchor": [160, 90, 0], "position": [160, 90, -400], "zoom": 400 } ] } ] })";

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void save(const fs::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before any
    // later line reads it.
    std::ofstream(path) << text;
}

struct ScenePictureTest : testing::Test {
    // Members initialise in declaration order, so folder exists before scene is built from it;
    // each test gets its own folder, named after the test.
    fs::path folder = freshFolder("strata-scene-picture");
    fs::path scene = folder / "scene.json";
    ScenePictureTest() { save(scene, kScene); }
};

TEST_F(ScenePictureTest, IsTheCompositionsSizeInEitherViewAndFormat) {
    writeScenePicture(scene, folder / "camera.png", {});
    // The top view must give the composition's size as well, yet different bytes from the camera
    // view.
    writeScenePicture(scene, folder / "top.png", {"", CompositionView::top, std::nullopt});
    EXPECT_EQ(pngSize(folder / "camera.png"), (PictureSize{320, 180}));
    EXPECT_EQ(pngSize(folder / "top.png"), (PictureSize{320, 180}));
    EXPECT_NE(contents(folder / "camera.png"), contents(folder / "top.png"));
    writeScenePicture(scene, folder / "camera.svg", {});
    // In the SVG the width is written with a px unit, as "320px".
    EXPECT_NE(contents(folder / "camera.svg").find("width=\"320px\""), std::string::npos);
}

TEST_F(ScenePictureTest, AResultFileDrawsAsItsScene) {
    const fs::path result = folder / "result.json";
    // The result wraps the unchanged scene text under "scene", beside empty lists for its other
    // keys.
    save(result, std::string(R"({ "format": "strata-result/1", "scene": )") + kScene +
                     R"(, "undo": [], "redo": [], "messages": [], "menu": [], "palettes": [],
                          "faults": [] })");
    writeScenePicture(scene, folder / "scene.png", {});
    writeScenePicture(result, folder / "result.png", {});
    // The two PNGs must be byte for byte equal, not just the same size.
    EXPECT_EQ(contents(folder / "scene.png"), contents(folder / "result.png"));
}

TEST_F(ScenePictureTest, DrawsTheCompositionAtTheTimeAsked) {
    save(folder / "without.json", kWithoutCard);
    writeScenePicture(folder / "without.json", folder / "without.png", {});
    // At time 0 the card sits at the composition's centre, in front of the camera at z -400.
    writeScenePicture(scene, folder / "at0.png", {"", CompositionView::camera, 0.0});
    writeScenePicture(scene, folder / "at2.png", {"", CompositionView::camera, 2.0});
    EXPECT_NE(contents(folder / "at0.png"), contents(folder / "without.png"));
    // At time 2 the card is at z -900, behind the camera, so nothing of it may be drawn and the
    // picture equals the one without it.
    EXPECT_EQ(contents(folder / "at2.png"), contents(folder / "without.png"));
}

struct RefusedCase {
    const char* what;
    // Each case receives the case's folder, the saved scene and the picture path, and uses what it
    // needs.
    std::function<void(const fs::path& folder, const fs::path& scene, const fs::path& picture)>
        render;
    const char* message;  // what the message holds after the file's name
};

class RefusedPicture : public testing::TestWithParam<RefusedCase> {};

// Each refusal names the file and what was wrong, and leaves the picture there was as it was.
TEST_P(RefusedPicture, NamesTheFileAndLeavesNoPicture) {
    // A folder of its own, separate from the fixture's, since this suite does not derive from
    // ScenePictureTest.
    const fs::path folder = freshFolder("strata-scene-picture-refused");
    save(folder / "scene.json", kScene);
    const fs::path picture = folder / "picture.png";
    // Plain text, not a PNG: any write, whole or partial, would change these bytes.
    save(picture, "the picture of before");
    try {
        GetParam().render(folder, folder / "scene.json", picture);
        FAIL() << "drawn";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        // Every message must hold the folder's path, so the file it names is given by its full
        // path.
        EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(contents(picture), "the picture of before");
    EXPECT_EQ(contents(folder / "scene.json"), kScene);
    // Besides the picture being unchanged, no file named picture.png.partial may be left beside
    // it.
    EXPECT_FALSE(fs::exists(folder / "picture.png.partial"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPicture,
    testing::Values(
        RefusedCase{"missingScene",
                    [](const fs::path& folder, const fs::path&, const fs::path& picture) {
                        // none.json was never saved, so the file does not exist.
                        writeScenePicture(folder / "none.json", picture, {});
                    },
                    "none.json: there is no such file"},
        RefusedCase{"notJson",
                    [](const fs::path& folder, const fs::path&, const fs::path& picture) {
                        // The JSON stops after a key, so it fails to parse before any scene is
                        // read.
                        save(folder / "bad.json", "{ \"format\": ");
                        writeScenePicture(folder / "bad.json", picture, {});
                    },
                    "bad.json: not valid JSON"},
        RefusedCase{"badScene",
                    [](const fs::path& folder, const fs::path&, const fs::path& picture) {
                        // Valid JSON but an invalid scene: the message points at the item by its
                        // place, items[0], and names the missing key.
                        save(folder / "bad.json",
                             R"({ "format": "strata-scene/1", "items": [ { "id": 1 } ] })");
                        writeScenePicture(folder / "bad.json", picture, {});
                    },
                    "bad.json: items[0]: expected the key \"type\""},
        RefusedCase{"resultWithoutScene",
                    [](const fs::path& folder, const fs::path&, const fs::path& picture) {
                        // A result file must carry its scene; this one has only its format.
                        save(folder / "result.json", R"({ "format": "strata-result/1" })");
                        writeScenePicture(folder / "result.json", picture, {});
                    },
                    "result.json: scene: expected the scene of the result"},
        RefusedCase{"noComposition",
                    [](const fs::path& folder, const fs::path&, const fs::path& picture) {
                        // A scene with no items at all has no composition to draw, so it is
                        // refused rather than drawn as an empty picture.
                        save(folder / "empty.json", R"({ "format": "strata-scene/1",
                                                         "items": [] })");
                        writeScenePicture(folder / "empty.json", picture, {});
                    },
                    "empty.json: there is no composition to draw"},
        RefusedCase{"unknownCamera",
                    [](const fs::path&, const fs::path& scene, const fs::path& picture) {
                        // The camera is looked up by name within the composition, and the message
                        // names both the composition and the missing camera.
                        writeScenePicture(scene, picture,
                                          {"Camera 9", CompositionView::camera, std::nullopt});
                    },
                    "scene.json: the composition \"Main\" has no camera named \"Camera 9\""},
        RefusedCase{"pictureOverScene",
                    [](const fs::path& folder, const fs::path& scene, const fs::path&) {
                        // The same file by another name; it must stay the scene it is.
                        writeScenePicture(scene, folder / "." / "scene.json", {});
                    },
                    "the picture would overwrite"},
        RefusedCase{"unwritableFolder",
                    [](const fs::path& folder, const fs::path& scene, const fs::path&) {
                        // The folder "none" does not exist, so writing the picture fails after the
                        // scene has been read.
                        writeScenePicture(scene, folder / "none" / "picture.png", {});
                    },
                    "picture.png: the picture cannot be written (there is no folder"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace strata::app
