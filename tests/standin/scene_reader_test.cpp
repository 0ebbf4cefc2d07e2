/*
 * Tests loading strata-scene/1 files into a Project. loadSceneFile reads a path, while readScene
 * checks an already parsed Json under a file name it is given. Every failure is a FileError whose
 * message starts with the file, the path inside it and "expected". The tests cover the test
 * scene's contents, the defaults for omitted values, a table of scenes with one fault each, values
 * at the ends of their ranges, a 5000-layer parent chain, and files that are missing or not strict
 * JSON.
 */
#include "standin/scene/scene_reader.h"

#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "scene_text.h"

namespace strata::standin {
namespace {

std::filesystem::path writeFile(const std::string& name, const std::string& text) {
    std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
    std::ofstream(path) << text;
    return path;
}

const Layer& layerOf(const Project& project, AEGP_LayerIDVal id) {
    // Layers are looked up in composition 10, the test scene's composition.
    return *findLayer(project, {10, id});
}

Vector3 valueOf(const Layer& layer, AEGP_LayerStream n) {
    return layer.streams.at(n).value;
}

TEST(SceneReader, ReadsItemsLayersStreamsAndSelection) {
    const Project project = sceneFrom(kTestScene);
    ASSERT_EQ(project.items.size(), 2u);
    EXPECT_EQ(project.activeItem, 10);
    const Item& comp = project.items[1];
    EXPECT_EQ(comp.comp->selection,
              (std::vector<SelectionEntry>{{AEGP_CollectionItemType_LAYER, 2},
                                           {AEGP_CollectionItemType_MASK, 2},
                                           {AEGP_CollectionItemType_LAYER, 3}}));
    const Layer& camera = layerOf(project, 1);
    EXPECT_EQ(camera.kind, AEGP_ObjectType_CAMERA);
    EXPECT_TRUE(camera.threeD);
    EXPECT_EQ(camera.flags, AEGP_LayerFlag_AUTO_ORIENT_TO_POI);
    // A camera is read without a Scale stream.
    EXPECT_EQ(camera.streams.count(AEGP_LayerStream_SCALE), 0u);
    const Stream& position = layerOf(project, 3).streams.at(AEGP_LayerStream_POSITION);
    EXPECT_EQ(position.keyframes,
              (std::vector<Keyframe>{{0, {400, 240, 0}}, {2, {400, 240, 500}}}));
    const Stream& rotationY = layerOf(project, 3).streams.at(AEGP_LayerStream_ROTATE_Y);
    // The value of 30 and the expression adding 5 are kept apart; the two are combined only when
    // the stream is evaluated at a time.
    EXPECT_EQ(rotationY, (Stream{{30, 0, 0}, {}, Vector3{5, 0, 0}}));
}

TEST(SceneReader, OmittedValuesTakeTheHostsDefaults) {
    const Project project = sceneFrom(R"({ "format": "strata-scene/1",
      "items": [ { "id": 1, "type": "solid", "name": "Solid", "width": 100, "height": 50,
                   "pixelAspect": 0.9 },
                 { "id": 2, "type": "comp", "name": "C", "width": 720, "height": 486,
                   "pixelAspect": 0.9,
                   "layers": [ { "id": 1, "kind": "av", "source": 1 },
                               { "id": 2, "kind": "camera" },
                               { "id": 3, "kind": "text" } ] } ] })");
    // With no activeItem key, no item is active.
    EXPECT_FALSE(project.activeItem);
    const Item& comp = project.items[1];
    // A pixel aspect of 0.9 is read as the ratio 9/10.
    EXPECT_EQ(comp.pixelAspect, (PixelAspect{9, 10}));
    EXPECT_EQ(comp.comp->frameRate, 25.0);
    EXPECT_EQ(comp.comp->time, 0.0);
    const Layer& solid = *findLayer(project, {2, 1});
    EXPECT_FALSE(solid.threeD);
    EXPECT_EQ(solid.name, "");
    // The solid's anchor defaults to the centre of its 100 x 50 source, and its position to the
    // centre of the 720 x 486 composition.
    EXPECT_EQ(valueOf(solid, AEGP_LayerStream_ANCHORPOINT), (Vector3{50, 25, 0}));
    EXPECT_EQ(valueOf(solid, AEGP_LayerStream_POSITION), (Vector3{360, 243, 0}));
    EXPECT_EQ(valueOf(solid, AEGP_LayerStream_SCALE), (Vector3{100, 100, 100}));
    EXPECT_EQ(valueOf(solid, AEGP_LayerStream_ORIENTATION), (Vector3{0, 0, 0}));
    // A 50 mm camera: zoom = 720 x 0.9 x 25 / 18 = 900, a zoom in front of the centre.
    const Layer& camera = *findLayer(project, {2, 2});
    EXPECT_NEAR(valueOf(camera, AEGP_LayerStream_ZOOM).x, 900.0, 1e-9);
    EXPECT_NEAR(valueOf(camera, AEGP_LayerStream_POSITION).z, -900.0, 1e-9);
    // The camera's point of interest defaults to the composition's centre.
    EXPECT_EQ(valueOf(camera, AEGP_LayerStream_ANCHORPOINT), (Vector3{360, 243, 0}));
    EXPECT_EQ(camera.flags, AEGP_LayerFlag_NONE);
    // A text layer has no source, so its anchor defaults to zero.
    EXPECT_EQ(valueOf(*findLayer(project, {2, 3}), AEGP_LayerStream_ANCHORPOINT), Vector3{});
}

// Each bad scene is the good test scene with one fault.
TEST(SceneReader, RefusesBadScenesWholeNamingFilePathAndExpectation) {
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
        const char* path;
        const char* expected;
    };
    // In the test scene, items[1] is composition 10, and layers[0] to layers[3] are layers 1 to 4
    // (camera, footage, keyframed, text). selection[2] is the entry for layer 3.
    const Case cases[] = {
        {"unknown-key", [](Json& s) { s["items"][1]["layers"][1]["colour"] = "red"; },
         "items[1].layers[1].colour", "no key \"colour\" here"},
        {"wrong-type", [](Json& s) { s["items"][1]["height"] = "480"; }, "items[1].height",
         "a whole number from 1 to 30000, found \"480\""},
        {"missing-field", [](Json& s) { s["items"][1]["layers"][2].erase("kind"); },
         "items[1].layers[2]", "the key \"kind\""},
        {"dangling-source", [](Json& s) { s["items"][1]["layers"][1]["source"] = 99; },
         "items[1].layers[1].source", "the id of a footage, solid or other composition item"},
        {"source-is-own-comp", [](Json& s) { s["items"][1]["layers"][1]["source"] = 10; },
         "items[1].layers[1].source", "the id of a footage, solid or other composition item"},
        {"dangling-parent", [](Json& s) { s["items"][1]["layers"][1]["parent"] = 7; },
         "items[1].layers[1].parent", "the id of another layer of this composition"},
        {"parent-cycle",
         [](Json& s) {
             // Layers 2 and 3 take each other as parent. The error is reported at layers[1], the
             // first layer of the cycle in index order.
             s["items"][1]["layers"][1]["parent"] = 3;
             s["items"][1]["layers"][2]["parent"] = 2;
         },
         "items[1].layers[1].parent", "a parent chain that ends, but layer 2 is its own ancestor"},
        {"own-parent", [](Json& s) { s["items"][1]["layers"][3]["parent"] = 4; },
         "items[1].layers[3].parent", "layer 4 is its own ancestor"},
        {"non-finite", [](Json& s) { s["items"][1]["layers"][1]["scale"] = "HUGE"; },
         "items[1].layers[1].scale[1]", "a finite number"},
        {"zero-size-comp", [](Json& s) { s["items"][1]["width"] = 0; }, "items[1].width",
         "a whole number from 1 to 30000, found 0"},
        {"pixel-aspect-ratio-too-large",
         [](Json& s) {
             // A ratio of 200/1 is above the limit of 100, and it is echoed as the array it was
             // given as.
             s["items"][1]["pixelAspect"] = {200, 1};
         },
         "items[1].pixelAspect", "a pixel aspect ratio from 0.01 to 100, found [200,1]"},
        {"pixel-aspect-number-too-small", [](Json& s) { s["items"][1]["pixelAspect"] = 0.009; },
         "items[1].pixelAspect", "a pixel aspect ratio from 0.01 to 100, found 0.009"},
        {"pixel-aspect-ratio-too-small",
         [](Json& s) {
             s["items"][1]["pixelAspect"] = {1, 101};
         },
         "items[1].pixelAspect", "a pixel aspect ratio from 0.01 to 100, found [1,101]"},
        {"keyframe-before-0",
         [](Json& s) { s["items"][1]["layers"][2]["position"]["keyframes"][0]["time"] = -1; },
         "items[1].layers[2].position.keyframes[0].time", "a time from 0 to 35000 seconds"},
        {"keyframe-beyond-host-time",
         [](Json& s) { s["items"][1]["layers"][2]["position"]["keyframes"][1]["time"] = 1e12; },
         "items[1].layers[2].position.keyframes[1].time", "a time from 0 to 35000 seconds"},
        {"zoom-0", [](Json& s) { s["items"][1]["layers"][0]["zoom"] = 0; },
         "items[1].layers[0].zoom", "a zoom above 0"},
        {"zoom-keyframe-below-0",
         [](Json& s) {
             // The second keyframe's value of -1 is refused even though the first keyframe's 800
             // is fine.
             s["items"][1]["layers"][0]["zoom"] = Json::parse(
                 R"({ "keyframes": [ { "time": 0, "value": 800 }, { "time": 1, "value": -1 } ] })");
         },
         "items[1].layers[0].zoom", "a zoom above 0"},
        {"zoom-0-after-expression",
         [](Json& s) {
             // The value 800 plus the expression's -800 gives a zoom of 0.
             s["items"][1]["layers"][0]["zoom"] =
                 Json::parse(R"({ "value": 800, "expression": { "add": -800 } })");
         },
         "items[1].layers[0].zoom", "a zoom above 0, with its expression added too"},
        {"layer-selected-twice",
         [](Json& s) {
             // Layer 2 is already selected at selection[0].
             s["items"][1]["selection"][2] = {{"layer", 2}};
         },
         "items[1].selection[2].layer", "a layer not selected before"},
        {"2d-camera", [](Json& s) { s["items"][1]["layers"][0]["threeD"] = false; },
         "items[1].layers[0].threeD", "true: cameras and lights are always 3D"},
        {"format", [](Json& s) { s["format"] = "strata-scene/2"; }, "format", "\"strata-scene/1\""},
        {"duplicate-layer-id", [](Json& s) { s["items"][1]["layers"][2]["id"] = 2; },
         "items[1].layers[2].id", "a layer id not used before in this composition"},
        {"dangling-selection",
         [](Json& s) {
             // Layer 8 does not exist in composition 10.
             s["items"][1]["selection"][2] = {{"layer", 8}};
         },
         "items[1].selection[2].layer", "the id of a layer of this composition"},
        {"dangling-active-item", [](Json& s) { s["activeItem"] = 3; }, "activeItem",
         "the id of an item"},
        {"keyframes-out-of-order",
         [](Json& s) { s["items"][1]["layers"][2]["position"]["keyframes"][1]["time"] = 0; },
         "items[1].layers[2].position.keyframes[1].time", "a time later than the keyframe before"},
        {"scale-of-a-camera",
         [](Json& s) {
             // A camera has no scale, so the key is refused as unknown rather than checked as a
             // value.
             s["items"][1]["layers"][0]["scale"] = {1, 1, 1};
         },
         "items[1].layers[0].scale", "no key \"scale\" here"},
    };
    for (const Case& c : cases) {
        Json scene = Json::parse(kTestScene);
        c.spoil(scene);
        std::string text = scene.dump();
        // JSON cannot hold an infinity; a number too large for a double reads as one.
        const auto huge = text.find("\"HUGE\"");
        // "HUGE", with its quotes, is six characters. The array puts the overflowing number at
        // index 1, which is why the expected path ends in scale[1].
        if (huge != std::string::npos) text.replace(huge, 6, "[1, 1e999, 1]");
        const std::filesystem::path path = writeFile(std::string(c.name) + ".json", text);
        try {
            loadSceneFile(path);
            ADD_FAILURE() << c.name << " was loaded";
        } catch (const FileError& e) {
            const std::string message = e.what();
            // An rfind from position 0 tests that the message starts with the file, the path and
            // "expected".
            EXPECT_EQ(message.rfind(path.string() + ": " + c.path + ": expected ", 0), 0u)
                << c.name << ": " << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << c.name << ": " << message;
        }
    }
}

// A pixel aspect and a time read the same whichever form they take, up to the ends of their
// ranges.
TEST(SceneReader, AcceptsValuesAtTheEndsOfEveryRange) {
    struct Case {
        Json pixelAspect;
        PixelAspect read;
    };
    // The limits 1/100 and 100/1 are accepted as a number or as an array. A ratio of two
    // 2147483647s is kept as written, and 0.0100004, just above 0.01, still reads as 1/100.
    const Case cases[] = {
        {0.01, {1, 100}},
        {Json::array({1, 100}), {1, 100}},
        {100, {100, 1}},
        {Json::array({100, 1}), {100, 1}},
        {Json::array({2147483647, 2147483647}), {2147483647, 2147483647}},
        {0.0100004, {1, 100}},
    };
    for (const Case& c : cases) {
        Json scene = Json::parse(kTestScene);
        scene["items"][1]["pixelAspect"] = c.pixelAspect;
        // 35000 seconds, the largest time allowed, is used for both the composition's time and a
        // keyframe.
        scene["items"][1]["time"] = 35000;
        scene["items"][1]["layers"][2]["position"]["keyframes"][1]["time"] = 35000;
        const Project project = readScene(scene, "ends.json");
        EXPECT_EQ(project.items[1].pixelAspect, c.read) << c.pixelAspect;
    }
}

// A composition of `count` layers, each the child of the one before it.
Json chainScene(int count) {
    Json scene = Json::parse(R"({ "format": "strata-scene/1", "items": [
        { "id": 1, "type": "solid", "name": "S", "width": 10, "height": 10 },
        { "id": 2, "type": "comp", "name": "C", "width": 640, "height": 480,
          "layers": [], "selection": [] } ] })");
    Json& layers = scene["items"][1]["layers"];
    Json& selection = scene["items"][1]["selection"];
    for (int id = 1; id <= count; ++id) {
        layers.push_back({{"id", id}, {"kind", "av"}, {"source", 1}});
        // Every layer after the first takes the one before it as parent, and every layer is
        // selected.
        if (id > 1) layers.back()["parent"] = id - 1;
        selection.push_back({{"layer", id}});
    }
    return scene;
}

std::string readingError(const Json& scene) {
    try {
        readScene(scene, "chain.json");
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

TEST(SceneReader, LongParentChainsAndManyLayersAreReadAndChecked) {
    constexpr int kLayers = 5000;
    Json scene = chainScene(kLayers);
    const Project project = readScene(scene, "chain.json");
    ASSERT_EQ(project.items[1].comp->layers.size(), static_cast<size_t>(kLayers));
    EXPECT_EQ(project.items[1].comp->layers.back().parent, kLayers - 1);
    EXPECT_EQ(project.items[1].comp->selection.size(), static_cast<size_t>(kLayers));

    Json& layers = scene["items"][1]["layers"];
    layers[0]["parent"] = kLayers;  // the chain closes: every layer is its own ancestor
    EXPECT_EQ(readingError(scene),
              "chain.json: items[1].layers[0].parent: expected a parent "
              "chain that ends, but layer 1 is its own ancestor, found " +
                  std::to_string(kLayers));
    // Two cycles beyond a chain: the layer reported is the first in index order in either.
    layers[0]["parent"] = nullptr;
    // Layer 2501 now takes layer 5000 as parent, closing a loop through layers 5000 down to 2502.
    // The error names layers[2500], which is layer 2501, the lowest index in the loop.
    layers[kLayers / 2]["parent"] = kLayers;
    layers[kLayers - 2]["parent"] = kLayers - 2;
    EXPECT_NE(readingError(scene).find("items[1].layers[" + std::to_string(kLayers / 2) +
                                       "].parent: expected a parent chain that ends, but layer " +
                                       std::to_string(kLayers / 2 + 1) + " is its own ancestor"),
              std::string::npos)
        << readingError(scene);
    // Layer 2501's parent goes back to 2500, so the chain ends again and the duplicate id below
    // can be reported.
    layers[kLayers / 2]["parent"] = kLayers / 2;
    layers[kLayers - 2]["parent"] = kLayers - 2;
    layers[kLayers - 1]["id"] = 1;
    EXPECT_NE(readingError(scene).find("layers[" + std::to_string(kLayers - 1) +
                                       "].id: expected a layer id not used before"),
              std::string::npos)
        << readingError(scene);
}

TEST(SceneReader, RefusesFilesThatAreMissingOrNotStrictJson) {
    const std::filesystem::path missing = std::filesystem::path(::testing::TempDir()) / "none.json";
    struct Case {
        std::filesystem::path path;
        std::string message;  // how the message starts
    };
    // "{ \"format\": " is 12 characters, so the unexpected end of input is at column 13.
    // twice.json gives the items key twice.
    const Case cases[] = {
        {missing, missing.string() + ": there is no such file"},
        {writeFile("broken.json", "{ \"format\": "),
         "broken.json: not valid JSON at line 1, column 13: syntax error"},
        {writeFile("twice.json", R"({ "format": "strata-scene/1", "items": [], "items": [] })"),
         "twice.json: items: expected each key once"},
    };
    for (const Case& c : cases) {
        try {
            loadSceneFile(c.path);
            ADD_FAILURE() << c.path << " was loaded";
        } catch (const FileError& e) {
            // Searches for the message within the text, since the temp directory's path comes
            // before the file names.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace strata::standin
