// "Apply" on the Strata Depth palette with each of its host calls failing in turn.

#include <gtest/gtest.h>

#include "depth_host.h"
#include "fault_sweep.h"

namespace strata {
namespace {

constexpr int kApplyItem = 9;

// The plug-in started afresh in a host holding the scene, its palette shown and refreshed.
void startDepth(standin::Host& host, const standin::Json& scene) {
    basicSuite = nullptr;
    pluginId = 0;
    commandId = 0;
    paletteDialog = nullptr;
    standin::setTickCount(kTickCount);
    host.setProject(standin::readScene(scene, "depth.json"));
    host.startPlugin("KeyframerMain", KeyframerMain, kDepthPluginId, "");
    host.runEntry("command", [&] { host.shell().chooseCommand("Strata Depth"); });
    host.runEntry("idle", [&] { host.shell().idle(); });
}

TEST(ApplyFaultSweep, EveryFailingHostCallLeavesTheProjectWholeOrOneUndoStep) {
    struct Case {
        const char* what;
        bool preserve;  // "Preserve Screen Size" ticked: scales are read and written too
    };
    for (const Case c : {Case{"moving only", false}, Case{"preserving screen size", true}}) {
        SCOPED_TRACE(c.what);
        standin::Host host;
        startDepth(host, depthScene({{.keyframedPosition = true},
                                     {.position = {100, 50, 300}, .keyframedScale = true},
                                     {.width = 40, .orientation = {0, 30, 0}}}));
        ASSERT_TRUE(host.faults().empty());
        if (c.preserve) {
            host.runEntry("click", [&] { standin::clickItem(host.shell(), "Strata Depth", 8); });
        }
        const test::FaultSweep sweep =
            test::sweepHostCallFailures(host, test::clickOn("Strata Depth", kApplyItem), {});
        EXPECT_GT(sweep.failedRuns, 30u);
        // Reading fails early on: those runs change nothing.
        EXPECT_LT(sweep.changedRuns, sweep.failedRuns);
    }
}

}  // namespace
}  // namespace strata
