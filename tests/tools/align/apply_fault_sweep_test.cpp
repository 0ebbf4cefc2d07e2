// The four "Apply" buttons of the Strata Align palette with each of their host calls failing
// in turn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "align_host.h"
#include "fault_sweep.h"
#include "standin/shell/user_actions.h"

namespace strata {
namespace {

constexpr int kFaceApply = 5;
constexpr int kScalingApply = 10;
constexpr int kTranslatingApply = 11;
constexpr int kCameraApply = 12;

// The plug-in started afresh in a host holding the scene, its palette shown and refreshed,
// facing the camera and fitting with it, through Rotation or Orientation.
void startAlign(standin::Host& host, const standin::Json& scene, bool useRotation) {
    basicSuite = nullptr;
    pluginId = 0;
    commandId = 0;
    paletteDialog = nullptr;
    host.setProject(standin::readScene(scene, "align.json"));
    host.startPlugin("KeyframerMain", KeyframerMain, kAlignPluginId, "");
    host.runEntry("command", [&] { host.shell().chooseCommand("Strata Align"); });
    host.runEntry("idle", [&] { host.shell().idle(); });
    host.runEntry("choose",
                  [&] { standin::chooseEntry(host.shell(), "Strata Align", 4, kCameraName); });
    host.runEntry("tick", [&] {
        standin::tickItem(host.shell(), "Strata Align", useRotation ? 1 : 2, true);
    });
}

TEST(ApplyFaultSweep, EveryFailingHostCallLeavesTheProjectWholeOrOneUndoStep) {
    // One card alone (the camera fit also stretches it), and a block of three: one whose Scale
    // is animated, one turned and one held off its centre.
    const std::vector<Card> alone = {{.width = 320, .height = 160, .rotation = {0, 20, 0}}};
    const std::vector<Card> block = {
        {.position = {200, 240, 100}, .keyframedScale = true},
        {.position = {420, 300, 0}, .rotation = {10, 20, 0}},
        {.width = 100, .position = {300, 120, 50}, .anchor = Vector3{0, 0, 30}},
    };
    struct Case {
        const char* what;
        int apply;
        const std::vector<Card>* cards;
        bool useRotation;
    };
    const Case cases[] = {
        {"Face", kFaceApply, &block, true},
        {"Fit To View By Scaling", kScalingApply, &block, false},
        {"Fit To View By Translating", kTranslatingApply, &block, true},
        {"Fit Camera To Layer", kCameraApply, &block, true},
        {"Fit To View By Scaling, one layer", kScalingApply, &alone, true},
        {"Fit Camera To Layer, one layer", kCameraApply, &alone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standin::Host host;
        startAlign(host, alignScene(*c.cards), c.useRotation);
        ASSERT_TRUE(host.faults().empty());
        const test::FaultSweep sweep =
            test::sweepHostCallFailures(host, test::clickOn("Strata Align", c.apply), {});
        EXPECT_GT(sweep.failedRuns, 20u);
        // Reading fails early on: those runs change nothing.
        EXPECT_LT(sweep.changedRuns, sweep.failedRuns);
    }
}

}  // namespace
}  // namespace strata
