// The host calls of the Strata Align palette's idle refresh and of its four Apply buttons,
// counted in a composition of 1000 selected cards and a camera, against the fewest calls that
// answer their questions (the floor).

#include <gtest/gtest.h>

#include "call_floor_host.h"

namespace strata::test {
namespace {

constexpr AEGP_PluginID kPluginId = 9;
constexpr int kRotationItem = 1;

TEST(AlignCallFloor, IdleRefreshListsNamesAndStopsAtTheFirstSelected3DLayer) {
    CallFloorHost h("Strata Align", kPluginId);
    const std::size_t floor = kFindComp
                              // The camera popup: the layer count; each layer by index and its 3D
                              // switch; each 3D layer's kind; each camera's name.
                              + 1 + 2 * kLayers + kLayers +
                              kCameras
                              // The face target popup (every 3D layer): the layer count; each layer
                              // by index, its 3D switch, its kind and its name.
                              + 1 +
                              4 * kLayers
                              // Whether a 3D layer is selected: the selection, its first item, that
                              // layer's 3D switch and kind.
                              + kSelection + 3;
    expectWithin(h.idle(), floor, 1.2, "Strata Align idle");
}

TEST(AlignCallFloor, EachApplyReadsEachLayerOnceAndWritesEachChangedStreamOnce) {
    // The streams an Apply changes in Orientation mode (Rotation mode: X, Y and Z Rotation for
    // Orientation, two more).
    struct Case {
        const char* what;
        int item;
        std::size_t perCard;  // streams written on each card
        std::size_t once;     // streams written once for the whole selection
    };
    const Case cases[] = {
        {"Face", 5, 1, 0},                         // Orientation
        {"Fit To View By Scaling", 10, 3, 0},      // Position, Orientation, Scale
        {"Fit To View By Translating", 11, 3, 0},  // the same
        // The cards as one block: the camera's Position, Point of Interest and Orientation.
        {"Fit Camera To Layer", 12, 0, 3},
    };
    for (const bool rotation : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (rotation ? ", Rotation" : ", Orientation"));
            CallFloorHost h("Strata Align", kPluginId);
            if (rotation) h.tick(kRotationItem, true);
            const std::size_t angles = rotation ? 2 : 0;  // three streams for one
            const std::size_t perCard = c.perCard == 0 ? 0 : c.perCard + angles;
            const std::size_t once = c.once == 0 ? 0 : c.once + angles;
            const std::size_t floor = kFindComp + kCompSize + kSelection + kUndoGroup +
                                      kCards * (kLayerRecord + perCard * kStreamWrite) +
                                      once * kStreamWrite;
            expectWithin(h.click(c.item), floor, 1.2, c.what);
        }
    }
}

}  // namespace
}  // namespace strata::test
