/*
 * Tests the project actions against a scene with one composition of four layers. Layer 2 has no
 * name and uses layer 1 as its parent, two text layers share the name "Twin", and the selection
 * holds layer 2 and a mask. Errors in what an action asks for are thrown as ActionError, and
 * malformed JSON given to an action is thrown as FileError.
 */
#include "app/project_actions.h"

#include <gtest/gtest.h>

#include "standin/host/action_error.h"
#include "standin/scene/scene_reader.h"

namespace strata::app {
namespace {

using standin::Json;

struct ProjectActionsTest : testing::Test {
    standin::Project project = standin::readScene(Json::parse(R"({
      "format": "strata-scene/1", "activeItem": 10,
      "items": [
        { "id": 1, "type": "solid", "name": "Red Solid", "width": 100, "height": 100 },
        { "id": 10, "type": "comp", "name": "Main", "width": 640, "height": 480,
          "selection": [ { "layer": 2 }, { "mask": 2 } ],
          "layers": [
            { "id": 1, "name": "Parent", "kind": "av", "source": 1, "threeD": true },
            { "id": 2, "name": "", "kind": "av", "source": 1, "threeD": true, "parent": 1 },
            { "id": 3, "name": "Twin", "kind": "text" },
            { "id": 4, "name": "Twin", "kind": "text" } ] } ] })"),
                                                  "scene.json");
    // Item 10 is the second entry in items, so the composition is at index 1.
    standin::Item& comp = project.items[1];

    std::vector<AEGP_LayerIDVal> layerIds() const {
        std::vector<AEGP_LayerIDVal> ids;
        for (const standin::Layer& layer : project.items[1].comp->layers)
            ids.push_back(layer.id);
        return ids;
    }
};

TEST_F(ProjectActionsTest, LayersAreFoundByIdOrByTheNameTheUserSees) {
    EXPECT_EQ(findNamedLayer(project, comp, NameOrId{2LL}).id, 2);
    // Layer 2 has no name, so it is matched by its source's name. Layer 1 is named "Parent" and
    // therefore does not match.
    EXPECT_EQ(findNamedLayer(project, comp, NameOrId{"Red Solid"}).id, 2);  // the source's name
    // Two layers share this name, so the lookup is ambiguous and throws.
    EXPECT_THROW(findNamedLayer(project, comp, NameOrId{"Twin"}), standin::ActionError);
    // No layer has id 9.
    EXPECT_THROW(findNamedLayer(project, comp, NameOrId{9LL}), standin::ActionError);
}

TEST_F(ProjectActionsTest, AddedLayersGoToTheirIndexAndKeepIdsUnique) {
    const standin::JsonPlace place{"session.json", "steps[0]"};
    // Index 1 puts the camera first and index 99 appends the light, giving 7, 1, 2, 3, 4, 8, so
    // indexes start at 1 and an index past the end appends.
    addLayer(project, {Json::parse(R"({"id": 7, "kind": "camera"})"), 1}, place);
    addLayer(project, {Json::parse(R"({"id": 8, "kind": "light"})"), 99}, place);
    EXPECT_EQ(layerIds(), (std::vector<AEGP_LayerIDVal>{7, 1, 2, 3, 4, 8}));
    // Id 3 is already taken, so the layer is refused.
    EXPECT_THROW(addLayer(project, {Json::parse(R"({"id": 3, "kind": "text"})"), 1}, place),
                 standin::ActionError);
    // A parent id that names no layer is refused.
    EXPECT_THROW(
        addLayer(project, {Json::parse(R"({"id": 9, "kind": "text", "parent": 5})"), 1}, place),
        standin::ActionError);
    // An unknown layer kind fails as a file error, not an action error.
    EXPECT_THROW(addLayer(project, {Json::parse(R"({"id": 9, "kind": "sound"})"), 1}, place),
                 standin::FileError);
    // None of the refused additions left a layer behind.
    EXPECT_EQ(layerIds().size(), 6U);
}

TEST_F(ProjectActionsTest, DeletingALayerTakesItOutOfTheSelectionButNeverOrphansAChild) {
    // Layer 2 still names "Parent" as its parent, so deleting the parent is refused.
    EXPECT_THROW(deleteLayer(project, NameOrId{"Parent"}), standin::ActionError);
    deleteLayer(project, NameOrId{2LL});
    EXPECT_EQ(layerIds(), (std::vector<AEGP_LayerIDVal>{1, 3, 4}));
    // Both selection entries, the layer and the mask, are gone after deleting layer 2.
    EXPECT_TRUE(comp.comp->selection.empty());
    // With its child gone, the former parent can now be deleted.
    deleteLayer(project, NameOrId{"Parent"});
    EXPECT_EQ(layerIds(), (std::vector<AEGP_LayerIDVal>{3, 4}));
}

TEST_F(ProjectActionsTest, SetStreamTakesTheSceneFileForms) {
    const standin::JsonPlace place{"session.json", "steps[0]"};
    // The keyframes form of the scene file is accepted and stored as two keyframes.
    setStream(project, {NameOrId{1LL}, "position", Json::parse(R"({"keyframes": [
                  {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [10, 0, 0]}]})")},
              place);
    EXPECT_EQ(comp.comp->layers[0].streams[AEGP_LayerStream_POSITION].keyframes.size(), 2U);
    // The name "rotationY" refers to AEGP_LayerStream_ROTATE_Y, and a single number lands in x.
    setStream(project, {NameOrId{1LL}, "rotationY", Json(30)}, place);
    EXPECT_EQ(comp.comp->layers[0].streams[AEGP_LayerStream_ROTATE_Y].value.x, 30.0);
    EXPECT_THROW(setStream(project, {NameOrId{3LL}, "zoom", Json(900)}, place),
                 standin::ActionError);  // a text layer has no zoom
    EXPECT_THROW(setStream(project, {NameOrId{1LL}, "size", Json(1)}, place), standin::ActionError);
    // A single number given for a three-number stream is rejected as malformed input.
    EXPECT_THROW(setStream(project, {NameOrId{1LL}, "scale", Json(100)}, place),
                 standin::FileError);  // scale has three numbers
}

TEST(ProjectActions, NeedAnActiveComposition) {
    // A default project has no active composition, so the action throws.
    standin::Project empty;
    EXPECT_THROW(renameLayer(empty, NameOrId{1LL}, "x"), standin::ActionError);
}

}  // namespace
}  // namespace strata::app
