/*
 * Checks that an UndoGroup closes the host's undo group whether a tool run returns or throws, and
 * leaves alone a group the host refused to open. The fixture loads the gather scene once. Each run
 * opens the group inside the host entry, reads and writes one layer's rotation, then may throw.
 */
#include "host/undo_group.h"

#include "host/host_errors.h"
#include "host/stream_access.h"
#include "host_fixture.h"
#include "host_scenes.h"

namespace strata {
namespace {

class UndoGroupTest : public HostTest {
  protected:
    UndoGroupTest() { load(kGatherScene); }

    // One tool run: opens the group, turns layer 2, then maybe fails.
    void run(bool fail) {
        entry([&](SuiteHandler& suites) {
            // Constructed first, so it is destroyed last: the rotation handle is released before
            // the group closes, on the throw as on the return.
            const UndoGroup undo(suites, "StrataAlign");
            AEGP_ItemH item = nullptr;
            AEGP_CompH comp = nullptr;
            AEGP_LayerH layer = nullptr;
            suites.item()->AEGP_GetActiveItem(&item);
            suites.comp()->AEGP_GetCompFromItem(item, &comp);
            suites.layer()->AEGP_GetCompLayerByIndex(comp, 1, &layer);
            const StreamHandle rotation(suites, kTestPlugin, layer, AEGP_LayerStream_ROTATION);
            AEGP_StreamValue value{};
            rotation.read({0, 1}, value);
            value.val.one_d = 90;
            rotation.write(value);
            if (fail) throw HostError("AEGP_GetLayerName", 5);
        });
    }
};

TEST_F(UndoGroupTest, TheGroupIsClosedOnEveryPathOut) {
    // The passing run goes first and the calls accumulate, so the close count is 1 after it and 2
    // after the failing run.
    for (bool fail : {false, true}) {
        if (fail) {
            EXPECT_THROW(run(fail), HostError);
        } else {
            run(fail);
        }
        ASSERT_FALSE(host.history().undoSteps().empty());
        EXPECT_EQ(host.history().undoSteps().back().name, "StrataAlign");
        EXPECT_EQ(host.calls().callsOf("AEGP_EndUndoGroup").size(), fail ? 2u : 1u);
    }
    EXPECT_TRUE(host.faults().empty());  // no group left open
}

TEST_F(UndoGroupTest, AGroupTheHostRefusedToOpenIsNotClosed) {
    // With the start refused, the group must not send its matching end, or the host would report a
    // group that is not open.
    host.injection().failCall("AEGP_StartUndoGroup", 1, -1);
    run(false);
    EXPECT_EQ(host.calls().callsOf("AEGP_EndUndoGroup").size(), 0u);
    EXPECT_TRUE(host.faults().empty());  // no "undo group not open"
}

}  // namespace
}  // namespace strata
