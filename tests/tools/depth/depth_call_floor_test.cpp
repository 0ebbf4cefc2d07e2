// The host calls of the Strata Depth palette's idle refresh and of its Apply, counted in a
// composition of 1000 selected cards and a camera, against the fewest calls that answer their
// questions (the floor).

#include <gtest/gtest.h>

#include "call_floor_host.h"

namespace strata::test {
namespace {

constexpr AEGP_PluginID kPluginId = 7;
constexpr int kApplyItem = 9;
constexpr int kPreserveItem = 8;

TEST(DepthCallFloor, IdleRefreshListsNamesAndStopsAtTheFirstSelected3DLayer) {
    CallFloorHost h("Strata Depth", kPluginId);
    const std::size_t floor = kFindComp
                              // The camera popup: the layer count; each layer by index and its 3D
                              // switch; each 3D layer's kind; each camera's name.
                              + 1 + 2 * kLayers + kLayers +
                              kCameras
                              // Whether a 3D layer is selected: the selection, its first item, that
                              // layer's 3D switch and kind.
                              + kSelection + 3;
    expectWithin(h.idle(), floor, 1.2, "Strata Depth idle");
}

TEST(DepthCallFloor, ApplyReadsEachLayerOnceAndWritesEachChangedStreamOnce) {
    for (const bool preserve : {true, false}) {
        SCOPED_TRACE(preserve ? "Preserve Screen Size" : "moving only");
        CallFloorHost h("Strata Depth", kPluginId);
        if (!preserve) h.tick(kPreserveItem, false);
        // Every card moves (Position) and, preserving its screen size, is rescaled (Scale).
        const std::size_t written = preserve ? 2 : 1;
        const std::size_t floor = kFindComp + kCompSize + kSelection + kUndoGroup +
                                  kCards * (kLayerRecord + written * kStreamWrite);
        expectWithin(h.click(kApplyItem), floor, 1.2, "Strata Depth Apply");
    }
}

}  // namespace
}  // namespace strata::test
