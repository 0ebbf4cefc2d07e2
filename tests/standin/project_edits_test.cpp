/*
 * Tests the edits that change a Project and record steps in an UndoHistory. Each refused edit in
 * the table returns its own EditResult and leaves both the project and the history as they were.
 * An accepted edit to a one-number stream keeps only the first number of the value given.
 */
#include "standin/project/project_edits.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "scene_text.h"

namespace strata::standin {
namespace {

class ProjectEditsTest : public ::testing::Test {
  protected:
    // Each test gets a fresh copy of the test scene and an empty history.
    Project project = sceneFrom(kTestScene);
    UndoHistory history;
};

TEST_F(ProjectEditsTest, RefusedEditsChangeNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        LayerRef layer;
        AEGP_LayerStream stream;
        Vector3 value;
        EditResult expected;
    };
    const Case cases[] = {
        {"keyframed Position",
         {10, 3},
         AEGP_LayerStream_POSITION,
         {1, 2, 3},
         EditResult::keyframed},
        {"NaN", {10, 2}, AEGP_LayerStream_POSITION, {1, nan, 3}, EditResult::notFinite},
        {"infinity in one number",
         {10, 2},
         AEGP_LayerStream_ROTATION,
         {-inf, 0, 0},
         EditResult::notFinite},
        {"Scale of a camera", {10, 1}, AEGP_LayerStream_SCALE, {1, 1, 1}, EditResult::noSuchStream},
        {"a layer not there",
         {10, 99},
         AEGP_LayerStream_POSITION,
         {1, 1, 1},
         EditResult::noSuchLayer},
    };
    // A copy kept so the whole project can be compared after all the refusals.
    const Project original = project;
    for (const Case& c : cases) {
        EXPECT_EQ(setStreamValue(project, history, c.layer, c.stream, c.value), c.expected)
            << c.what;
    }
    EXPECT_EQ(setLayerFlag(project, history, {10, 2}, AEGP_LayerFlag_AUTO_ORIENT_TO_POI, true),
              EditResult::notAllowed);
    // The camera may change its auto-orient flag, but the flag 0x4 is still refused on it.
    EXPECT_EQ(setLayerFlag(project, history, {10, 1}, 0x4, true), EditResult::notAllowed);
    EXPECT_EQ(project, original);
    // A refused edit records no undo step.
    EXPECT_TRUE(history.undoSteps().empty());
}

TEST_F(ProjectEditsTest, OneNumberStreamsKeepOnlyTheirNumber) {
    const double inf = std::numeric_limits<double>::infinity();
    // What lies beyond a one-number value is not the stream's and is not looked at.
    ASSERT_EQ(setStreamValue(project, history, {10, 2}, AEGP_LayerStream_ROTATE_X, {12, inf, 7}),
              EditResult::done);
    // The second and third numbers are stored as 0, so the infinity given there is never checked.
    EXPECT_EQ(findLayer(project, {10, 2})->streams.at(AEGP_LayerStream_ROTATE_X).value,
              (Vector3{12, 0, 0}));
}

}  // namespace
}  // namespace strata::standin
