// The host calls of the Strata Transform palette's idle refresh and of its buttons, counted in a
// composition of 1000 selected cards and a camera, against the fewest calls that answer their
// questions (the floor).

#include <gtest/gtest.h>

#include "call_floor_host.h"

namespace strata::test {
namespace {

constexpr AEGP_PluginID kPluginId = 9;
// Check boxes of Translate X, Rotate Z and Scale X; the Rotation radio button.
constexpr int kTranslateX = 3;
constexpr int kRotateZ = 16;
constexpr int kScaleX = 23;
constexpr int kRotationItem = 12;
constexpr int kTransformApply = 32;
constexpr int kResetBoxes[] = {33, 34, 35, 36};  // Position, Scale, Rotation, Anchor
constexpr int kResetApply = 37;
constexpr int kSaveState = 38;
constexpr int kRestoreState = 39;

// What Reset reads of a selected layer, setting values outright: its selection item, 3D switch
// and kind, source and the source's pixel aspect and dimensions (the anchor's reset value), and
// its current time.
constexpr std::size_t kResetRead = 1 + 2 + 3 + 1;
// What Restore State reads of one: its selection item, 3D switch and kind, ID (its saved state)
// and current time.
constexpr std::size_t kRestoreRead = 1 + 2 + 1 + 1;
// What Save State reads of one: the same, the seven transform streams as shown, and each
// stream's own value (opened, read before expressions, disposed).
constexpr std::size_t kSaveRead = 1 + 2 + 1 + 1 + 7 + 7 * 3;

TEST(TransformCallFloor, IdleRefreshListsNamesAndStopsAtTheFirstSelected3DLayer) {
    CallFloorHost h("Strata Transform", kPluginId);
    const std::size_t floor = kFindComp
                              // The pivot popup (every 3D layer): the layer count; each layer by
                              // index, its 3D switch, its kind and its name.
                              + 1 +
                              4 * kLayers
                              // Whether a 3D layer is selected: the selection, its first item, that
                              // layer's 3D switch and kind.
                              + kSelection + 3;
    expectWithin(h.idle(), floor, 1.2, "Strata Transform idle");
}

TEST(TransformCallFloor, ApplyReadsEachLayerOnceAndWritesEachChangedStreamOnce) {
    CallFloorHost h("Strata Transform", kPluginId);
    for (const int box : {kTranslateX, kRotateZ, kScaleX}) {
        h.tick(box, true);
    }
    h.tick(kRotationItem, true);
    // Position, X, Y and Z Rotation and Scale written on every card.
    const std::size_t floor = kFindComp + kCompSize + kSelection + kUndoGroup +
                              kCards * (kLayerRecord + 5 * kStreamWrite);
    expectWithin(h.click(kTransformApply), floor, 1.2, "Strata Transform Apply, Rotation");
}

TEST(TransformCallFloor, InOrientationModeApplyOpensNoRotationItLeaves) {
    CallFloorHost h("Strata Transform", kPluginId);
    for (const int box : {kTranslateX, kRotateZ, kScaleX}) {
        h.tick(box, true);
    }
    // Position, Orientation and Scale written on every card; the rotations it leaves are known
    // from the record.
    const std::size_t floor = kFindComp + kCompSize + kSelection + kUndoGroup +
                              kCards * (kLayerRecord + 3 * kStreamWrite);
    expectWithin(h.click(kTransformApply), floor, 1.2, "Strata Transform Apply, Orientation");
}

TEST(TransformCallFloor, ResetSaveAndRestoreReadEachLayerOnceAndWriteEachStreamOnce) {
    CallFloorHost h("Strata Transform", kPluginId);
    for (const int box : kResetBoxes) {
        h.tick(box, true);
    }
    // Every one of the seven transform streams set outright on every card.
    expectWithin(
        h.click(kResetApply),
        kFindComp + kCompSize + kSelection + kUndoGroup + kCards * (kResetRead + 7 * kStreamWrite),
        1.2, "Strata Transform Reset");
    expectWithin(h.click(kSaveState), kFindComp + kSelection + kCards * kSaveRead, 1.2,
                 "Strata Transform Save State");
    h.idle();  // Restore State is enabled once a state is saved
    expectWithin(h.click(kRestoreState),
                 kFindComp + kSelection + kUndoGroup + kCards * (kRestoreRead + 7 * kStreamWrite),
                 1.2, "Strata Transform Restore State");
}

}  // namespace
}  // namespace strata::test
