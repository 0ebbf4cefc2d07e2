#pragma once
// A host holding the test scene, and the plug-in's way into it: an entry in which suites are
// acquired through the basic suite, as a plug-in acquires them.

#include <gtest/gtest.h>

#include "host/host_errors.h"
#include "host/suite_handler.h"
#include "scene_text.h"
#include "standin/host/host.h"

namespace strata::standin {

class StandinTest : public ::testing::Test {
  protected:
    StandinTest() { host.setProject(sceneFrom(kTestScene)); }

    // Runs f(SuiteHandler&) as one host entry.
    template <typename F>
    void entry(F&& f) {
        host.runEntry("test entry", [&] {
            SuiteHandler suites(host.basicSuite());
            f(suites);
        });
    }

    // The layer at a 0-based index of the active composition, found as a plug-in finds it.
    static AEGP_LayerH layerAt(SuiteHandler& suites, A_long index) {
        AEGP_ItemH item = nullptr;
        AEGP_CompH comp = nullptr;
        AEGP_LayerH layer = nullptr;
        EXPECT_EQ(suites.item()->AEGP_GetActiveItem(&item), A_Err_NONE);
        EXPECT_EQ(suites.comp()->AEGP_GetCompFromItem(item, &comp), A_Err_NONE);
        EXPECT_EQ(suites.layer()->AEGP_GetCompLayerByIndex(comp, index, &layer), A_Err_NONE);
        return layer;
    }

    const Stream& stream(AEGP_LayerIDVal layer, AEGP_LayerStream n) const {
        return findLayer(host.project(), {10, layer})->streams.at(n);
    }

    Host host;
};

}  // namespace strata::standin
