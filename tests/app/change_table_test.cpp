/*
 * Tests changeTable, which compares the layer streams of two projects and prints the changes as a
 * column-aligned table, or a single line when nothing changed.
 */
#include "app/change_table.h"

#include <gtest/gtest.h>

#include "standin/scene/scene_reader.h"

namespace strata::app {
namespace {

standin::Project twoLayers() {
    return standin::readScene(standin::Json::parse(R"({
      "format": "strata-scene/1", "activeItem": 10,
      "items": [
        { "id": 1, "type": "solid", "name": "Red Solid", "width": 100, "height": 100 },
        { "id": 10, "type": "comp", "name": "Main", "width": 640, "height": 480,
          "layers": [
            { "id": 1, "name": "", "kind": "av", "source": 1, "threeD": true },
            { "id": 2, "name": "Camera", "kind": "camera", "position": [320, 240, -900] } ] } ] })"),
                              "two-layers.json");
}

TEST(ChangeTable, ListsEachChangedStreamByTheNamesTheUserSees) {
    const standin::Project before = twoLayers();
    standin::Project after = before;
    standin::Composition& comp = *after.items[1].comp;
    // Only z changes here, from 0 to 250.5.
    comp.layers[0].streams[AEGP_LayerStream_POSITION].value = {320, 240, 250.5};
    // The camera's anchor point is listed as "Point of Interest". The expected row shows 1e308
    // printed as 1e+308 and -0.0001 printed as 0.
    comp.layers[1].streams[AEGP_LayerStream_ANCHORPOINT].value = {0, 1e308, -0.0001};
    EXPECT_EQ(changeTable(before, after),
              "Layer      Stream             Before       After\n"
              "Red Solid  Position           320, 240, 0  320, 240, 250.5\n"
              "Camera     Point of Interest  320, 240, 0  0, 1e+308, 0\n");
}

TEST(ChangeTable, SaysSoWhenNothingChanged) {
    // Two separately read copies of the same scene count as unchanged.
    EXPECT_EQ(changeTable(twoLayers(), twoLayers()), "No layer changed.\n");
}

}  // namespace
}  // namespace strata::app
