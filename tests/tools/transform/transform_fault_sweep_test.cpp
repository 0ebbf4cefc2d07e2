// The four buttons of the Strata Transform palette with each of their host calls failing in turn.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fault_sweep.h"
#include "shell/plugin_globals.h"
#include "standin/shell/user_actions.h"
#include "transform_host.h"

extern "C" A_Err KeyframerMain(SPBasicSuite* basicSuite, A_long majorVersion, A_long minorVersion,
                               const A_char* fileName, const A_char* resName,
                               AEGP_PluginID pluginId, AEGP_GlobalRefcon* globalRefcon);

namespace strata {
namespace {

constexpr const char* kPalette = "Strata Transform";
constexpr int kTranslateX = 3;
constexpr int kTransformApply = 32;
constexpr int kResetApply = 37;
constexpr int kSaveState = 38;
constexpr int kRestoreState = 39;

// Cards turned by their Rotation or their Orientation, one whose Scale is animated (its writes
// are refused), one with expressions, a camera and a light; all but the light selected.
standin::Json sweptScene() {
    return standin::Json::parse(R"([
      { "id": 2, "name": "Card 2", "kind": "av", "source": 1, "threeD": true,
        "position": [200, 150, 0] },
      { "id": 3, "name": "Card 3", "kind": "av", "source": 1, "threeD": true,
        "position": [450, 300, 200], "rotationY": 25, "rotationZ": 10 },
      { "id": 4, "name": "Card 4", "kind": "av", "source": 1, "threeD": true,
        "position": [300, 400, -150], "orientation": [15, 0, 40],
        "scale": { "keyframes": [ { "time": 0, "value": [100, 100, 100] },
                                  { "time": 2, "value": [50, 50, 100] } ] } },
      { "id": 5, "name": "Card 5", "kind": "av", "source": 1, "threeD": true,
        "position": { "value": [320, 100, 80], "expression": { "add": [0, 0, 50] } },
        "rotationZ": { "value": 5, "expression": { "add": 10 } } },
      { "id": 6, "name": "Camera", "kind": "camera", "autoOrient": true,
        "anchor": [500, 100, 300], "position": [-100, -50, -700] },
      { "id": 7, "name": "Light", "kind": "light", "position": [600, 100, -400] } ])");
}

// The plug-in started afresh in a host holding the scene, its palette shown and refreshed.
void startTransform(standin::Host& host) {
    basicSuite = nullptr;
    pluginId = 0;
    commandId = 0;
    paletteDialog = nullptr;
    host.setProject(standin::readScene(transformScene(sweptScene()), "transform.json"));
    host.selectLayers({2, 3, 4, 5, 6});
    host.startPlugin("KeyframerMain", KeyframerMain, kTransformPluginId, "");
    host.runEntry("command", [&] { host.shell().chooseCommand(kPalette); });
    host.runEntry("idle", [&] { host.shell().idle(); });
}

void tick(standin::Host& host, int item) {
    host.runEntry("tick", [&] { standin::tickItem(host.shell(), kPalette, item, true); });
}

struct Button {
    const char* what;
    std::vector<int> ticked;  // check boxes and radio buttons turned on first
    const char* pivot;        // the pivot popup's entry
    int item;                 // the button swept
};

TEST(TransformFaultSweep, EveryFailingHostCallLeavesTheProjectWholeOrOneUndoStep) {
    const Button buttons[] = {
        {"transform about the common centre by orientation",
         {3, 14, 16, 23},
         "Common Center",
         kTransformApply},
        {"transform about a camera by rotation", {12, 4, 15, 25}, "5. Camera", kTransformApply},
        {"reset all four", {33, 34, 35, 36}, "Common Center", kResetApply},
        {"save state", {}, "Common Center", kSaveState},
        {"restore state", {}, "Common Center", kRestoreState},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.what);
        standin::Host host;
        startTransform(host);
        for (int item : b.ticked) {
            tick(host, item);
        }
        host.runEntry("choose", [&] { standin::chooseEntry(host.shell(), kPalette, 2, b.pivot); });
        if (b.item == kRestoreState) {
            // A saved state, then a transform to restore it over.
            host.runEntry("save", [&] { standin::clickItem(host.shell(), kPalette, kSaveState); });
            tick(host, kTranslateX);
            host.runEntry("apply",
                          [&] { standin::clickItem(host.shell(), kPalette, kTransformApply); });
        }
        ASSERT_TRUE(host.faults().empty());
        const test::FaultSweep sweep =
            test::sweepHostCallFailures(host, test::clickOn(kPalette, b.item), {});
        EXPECT_GT(sweep.failedRuns, 100u);
        // Saving writes nothing, whatever fails; the others still change what they can.
        if (b.item == kSaveState) {
            EXPECT_EQ(sweep.changedRuns, 0u);
        } else {
            EXPECT_GT(sweep.changedRuns, 0u);
        }
    }
}

}  // namespace
}  // namespace strata
