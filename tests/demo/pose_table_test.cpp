/*
 * Tests poseTable, which compares one composition (id 10) between two projects and keeps only the
 * layers whose shown pose differs. It also tests poseTableText, which renders those rows as
 * aligned columns, or as a single sentence when there are no rows. Each test reads kScene twice,
 * as before and after, and then sets streams only in the after copy.
 */
#include "app/demo/pose_table.h"

#include <gtest/gtest.h>

#include "standin/scene/scene_reader.h"

namespace strata::app {
namespace {

using standin::Project;

// Layer 2 has its Position behind an expression that adds 10 in x; layer 3 stays still.
const char* const kScene = R"({ "format": "strata-scene/1", "activeItem": 10,
  "items": [
    { "id": 1, "type": "solid", "name": "Card", "width": 100, "height": 50 },
    { "id": 10, "type": "comp", "name": "Main", "width": 640, "height": 480,
      "layers": [
        { "id": 1, "name": "Camera 1", "kind": "camera", "position": [320, 240, -800],
          "zoom": 800 },
        { "id": 2, "name": "Moved", "kind": "av", "source": 1, "threeD": true,
          "position": { "value": [100, 200, 0], "expression": { "add": [10, 0, 0] } } },
        { "id": 3, "name": "", "kind": "av", "source": 1, "threeD": true,
          "position": [300, 200, 0] } ] } ] })";

// Parses the scene again on every call, so before and after start out identical.
Project scene() {
    return standin::readScene(standin::Json::parse(kScene), "test.json");
}

// Sets the plain value of a stream in composition 10, leaving any expression on it in place. The
// layer and the stream must exist in the scene.
void setStream(Project& project, AEGP_LayerIDVal layer, AEGP_LayerStream stream,
               const Vector3& value) {
    standin::findStream(*standin::findLayer(project, {10, layer}), stream)->value = value;
}

TEST(PoseTable, ListsTheLayersThatChangedAsTheUserSeesThem) {
    const Project before = scene();
    Project after = before;
    // Layer 2's expression adds 10 in x, so a value of 150.3 is shown as 160.3. Rotate Y is set
    // through the vector's first component but appears in the table's y column as "0, 30, 0".
    setStream(after, 2, AEGP_LayerStream_POSITION, {150.3, 200, 300});
    setStream(after, 2, AEGP_LayerStream_ROTATE_Y, {30, 0, 0});
    setStream(after, 2, AEGP_LayerStream_SCALE, {50, 50, 100});
    const PoseTable table = poseTable(before, after, 10);
    // Only layer 2 changed, so the camera and layer 3 get no rows.
    ASSERT_EQ(table.rows.size(), 1U);
    EXPECT_EQ(table.rows[0].layer, "Moved");
    EXPECT_EQ(table.rows[0].before.position, "110, 200, 0");  // the expression's 10 shows
    EXPECT_EQ(table.rows[0].after.position, "160.3, 200, 300");
    EXPECT_EQ(table.rows[0].after.rotation, "0, 30, 0");
    EXPECT_EQ(table.rows[0].after.scale, "50, 50, 100");
    // Only position, Y rotation and scale changed, so no Orientation column is added.
    EXPECT_FALSE(table.showsOrientation);
    // Each column is as wide as its widest cell plus two spaces. For example, "160.3, 200, 300" is
    // 15 characters, which makes the Position column 17. The layer name appears only on the before
    // line.
    EXPECT_EQ(poseTableText(table),
              "Layer          Position         Rotation x, y, z  Scale\n"
              "Moved  before  110, 200, 0      0, 0, 0           100, 100, 100\n"
              "       after   160.3, 200, 300  0, 30, 0          50, 50, 100\n");
}

TEST(PoseTable, ShowsOrientationOnlyWhenItChangedAndNamesALayerByItsSource) {
    const Project before = scene();
    Project after = before;
    setStream(after, 3, AEGP_LayerStream_ORIENTATION, {0, 90, 0});
    const PoseTable table = poseTable(before, after, 10);
    ASSERT_EQ(table.rows.size(), 1U);
    // Layer 3 has an empty name, so the row uses its source item's name, "Card".
    EXPECT_EQ(table.rows[0].layer, "Card");
    EXPECT_TRUE(table.showsOrientation);
    EXPECT_NE(poseTableText(table).find("Orientation"), std::string::npos);
    // Comparing a project with itself gives no rows and the fixed sentence.
    EXPECT_EQ(poseTableText(poseTable(before, before, 10)),
              "No layer moved, turned or was scaled.\n");
    // Changes too small for the table's one decimal are no change.
    setStream(after, 3, AEGP_LayerStream_ORIENTATION, {0, 0.01, 0});
    EXPECT_TRUE(poseTable(before, after, 10).rows.empty());
}

}  // namespace
}  // namespace strata::app
