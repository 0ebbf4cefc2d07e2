/*
 * Tests UndoHistory directly on a Project read from the test scene, with no host involved. Edits
 * go through setStreamValue and setLayerFlag, which apply each change to the project and record it
 * in the history; undo and redo take the project they act on. The tests cover grouping edits into
 * named steps, nesting groups, steps for ungrouped changes, restoring exact values, and refusing
 * undo while a group is open.
 */
#include "standin/project/undo_history.h"

#include <gtest/gtest.h>

#include "scene_text.h"
#include "standin/project/project_edits.h"

namespace strata::standin {
namespace {

class UndoHistoryTest : public ::testing::Test {
  protected:
    // The stored value, before any expression, of a layer's stream in comp 10.
    Vector3 value(AEGP_LayerIDVal layer, AEGP_LayerStream n) const {
        return findLayer(project, {10, layer})->streams.at(n).value;
    }
    void set(AEGP_LayerIDVal layer, AEGP_LayerStream n, const Vector3& v) {
        // Any edit result other than done fails the test.
        ASSERT_EQ(setStreamValue(project, history, {10, layer}, n, v), EditResult::done);
    }

    Project project = sceneFrom(kTestScene);
    UndoHistory history;
};

TEST_F(UndoHistoryTest, UndoAndRedoOfAGroupOfManyChangesRestoreExactValues) {
    // A full copy, so that undo can be compared against it for exact equality.
    const Project original = project;
    // Values no decimal fraction holds exactly, some streams written twice.
    history.startGroup("StrataDepth");
    set(2, AEGP_LayerStream_POSITION, {0.1 + 0.2, 1.0 / 3.0, -1e-300});
    set(2, AEGP_LayerStream_SCALE, {1.0 / 7.0, 100, 100});
    set(2, AEGP_LayerStream_POSITION, {0.7, 2.0 / 3.0, 123456.789});
    set(4, AEGP_LayerStream_ROTATION, {1.0 / 9.0, 0, 0});
    set(1, AEGP_LayerStream_ORIENTATION, {359.99999999999994, 0, 0});
    // A flag change is recorded in the same group as the stream changes.
    ASSERT_EQ(setLayerFlag(project, history, {10, 1}, AEGP_LayerFlag_AUTO_ORIENT_TO_POI, false),
              EditResult::done);
    history.endGroup();
    const Project changed = project;

    ASSERT_EQ(history.undoSteps().size(), 1u);
    EXPECT_EQ(history.undoSteps()[0].name, "StrataDepth");
    // There are six changes: five stream writes and one flag. The two writes to Position count
    // separately rather than being merged.
    EXPECT_EQ(history.undoSteps()[0].changes.size(), 6u);
    ASSERT_TRUE(history.undo(project));
    // Exact equality shows that undo restores values such as 0.1 + 0.2 bit for bit.
    EXPECT_EQ(project, original);
    ASSERT_TRUE(history.redo(project));
    EXPECT_EQ(project, changed);
    // After redo, the second write to Position is the one that holds.
    EXPECT_EQ(value(2, AEGP_LayerStream_POSITION), (Vector3{0.7, 2.0 / 3.0, 123456.789}));
}

TEST_F(UndoHistoryTest, NestedGroupsMakeOneStepNamedByTheOutermost) {
    history.startGroup("StrataAlign");
    set(2, AEGP_LayerStream_ROTATE_X, {10, 0, 0});
    history.startGroup("Inner");
    set(3, AEGP_LayerStream_ROTATE_X, {20, 0, 0});
    // Ending the inner group succeeds but does not close the step.
    EXPECT_TRUE(history.endGroup());
    set(4, AEGP_LayerStream_ROTATE_X, {30, 0, 0});
    EXPECT_TRUE(history.endGroup());
    // With no group left open, ending one returns false.
    EXPECT_FALSE(history.endGroup());

    ASSERT_EQ(history.undoSteps().size(), 1u);
    EXPECT_EQ(history.undoSteps()[0].name, "StrataAlign");
    EXPECT_EQ(history.undoSteps()[0].changes.size(), 3u);
    history.undo(project);
    for (AEGP_LayerIDVal id : {2, 3, 4}) {
        EXPECT_EQ(value(id, AEGP_LayerStream_ROTATE_X).x, 0.0);
    }
}

// Two steps, 5 and 6, then an undo, a new step 7, and a redo that must fail. Two more undos take
// the value back to 0, and one further undo finds nothing left.
TEST_F(UndoHistoryTest, UngroupedChangesAreStepsOfTheirOwnAndEmptyGroupsNone) {
    set(2, AEGP_LayerStream_ROTATE_Y, {5, 0, 0});
    history.startGroup("Nothing");
    // An empty group adds no step, so only the two writes count.
    history.endGroup();
    set(2, AEGP_LayerStream_ROTATE_Y, {6, 0, 0});
    ASSERT_EQ(history.undoSteps().size(), 2u);
    EXPECT_EQ(history.undoSteps()[0].name, "Change Y Rotation");

    history.undo(project);
    EXPECT_EQ(value(2, AEGP_LayerStream_ROTATE_Y).x, 5.0);
    set(3, AEGP_LayerStream_ROTATE_Y, {7, 0, 0});  // a new step: nothing left to redo
    EXPECT_FALSE(history.redo(project));
    history.undo(project);
    history.undo(project);
    EXPECT_EQ(value(2, AEGP_LayerStream_ROTATE_Y).x, 0.0);
    EXPECT_FALSE(history.undo(project));
}

TEST_F(UndoHistoryTest, UndoIsRefusedWhileAGroupIsOpen) {
    set(2, AEGP_LayerStream_ROTATE_Y, {5, 0, 0});
    history.startGroup("Open");
    // Undo while a group is open throws rather than returning false.
    EXPECT_THROW(history.undo(project), std::logic_error);
}

}  // namespace
}  // namespace strata::standin
