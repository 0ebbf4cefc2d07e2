/*
 * Checks that scenes survive a save and reload. A project is read from the test scene text and
 * extended with extra items, parents and numbers that are hard to write exactly. It is saved to a
 * temporary file, loaded back and compared, then saved again so the two files can be compared byte
 * for byte. Further tests check that writeScene writes every transform stream of every layer,
 * gives zoom only to the camera and keeps an expression beside its value, and that saving to a
 * folder that does not exist throws FileError.
 */
#include "standin/scene/scene_writer.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "scene_text.h"

namespace strata::standin {
namespace {

// Reads the whole file into one string, so two saved files can be compared byte for byte.
std::string readText(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST(SceneWriter, LoadSaveLoadIsTheIdentity) {
    // Numbers no decimal fraction holds exactly, a ratio pixel aspect, an item of every type,
    // parents, and a light that does not orient itself.
    Json scene = Json::parse(kTestScene);
    // Layer index 2 is the layer with id 3; parenting it to layer 2 puts a parent link into the
    // round trip.
    scene["items"][1]["layers"][2]["parent"] = 2;
    // A light with id 5, parented to the camera, whose autoOrient false must survive the round
    // trip.
    scene["items"][1]["layers"].push_back(
        {{"id", 5}, {"kind", "light"}, {"parent", 1}, {"autoOrient", false}});
    Project project = readScene(scene, "test.json");
    // A folder and a solid, neither holding a composition, so the round trip covers more item
    // types than the scene text has.
    project.items.push_back({20, AEGP_ItemType_FOLDER, "Folder", 0, 0, {}, std::nullopt});
    project.items.push_back({21, AEGP_ItemType_SOLID, "Red", 10, 20, {10, 11}, std::nullopt});
    // Neither 0.1 + 0.2 nor 1/3 has a short exact decimal form, so the reload compares equal only
    // if the writer keeps enough digits.
    findLayer(project, {10, 2})->streams.at(AEGP_LayerStream_POSITION).value = {0.1 + 0.2,
                                                                                1.0 / 3.0, -0.0};
    project.items[1].comp->time = 1.0 / 30.0;

    const std::filesystem::path first = std::filesystem::path(::testing::TempDir()) / "first.json";
    const std::filesystem::path second =
        std::filesystem::path(::testing::TempDir()) / "second.json";
    saveSceneFile(project, first);
    const Project reloaded = loadSceneFile(first);
    EXPECT_EQ(reloaded, project);
    // Saving the reloaded project must give the same bytes as the first save, so the written text
    // depends only on the project's contents.
    saveSceneFile(reloaded, second);
    EXPECT_EQ(readText(first), readText(second));
}

TEST(SceneWriter, WritesEveryStreamOfEveryLayer) {
    const Json scene = writeScene(sceneFrom(kTestScene));
    // Layer index 3 is the text layer with id 4, which the scene text gives no streams, yet the
    // written layer carries all seven transform streams.
    const Json& text = scene["items"][1]["layers"][3];
    for (const char* key :
         {"anchor", "position", "scale", "orientation", "rotationX", "rotationY", "rotationZ"}) {
        EXPECT_TRUE(text.contains(key)) << key;
    }
    EXPECT_FALSE(text.contains("zoom"));
    EXPECT_EQ(scene["items"][1]["layers"][0]["zoom"], 888.889);
    // An expression is written back beside its value, in the same form the scene text used.
    EXPECT_EQ(scene["items"][1]["layers"][2]["rotationY"],
              Json::parse(R"({ "value": 30, "expression": { "add": 5 } })"));
}

TEST(SceneWriter, RefusesAPlaceItCannotWrite) {
    // A path under a root folder that does not exist, so the save cannot open its file.
    const std::filesystem::path nowhere = "/nonexistent-folder/scene.json";
    EXPECT_THROW(saveSceneFile(Project{}, nowhere), FileError);
}

}  // namespace
}  // namespace strata::standin
