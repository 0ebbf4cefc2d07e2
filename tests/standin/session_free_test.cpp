// A program that uses the stand-in as a plug-in does, with no session: it loads a scene, reads
// the selected layers' layer-to-world matrices through the real suites (acquired from the basic
// suite), writes values inside an undo group, undoes them and saves the scene.

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "host/host_errors.h"
#include "host/stream_access.h"
#include "host/suite_handler.h"
#include "host/undo_group.h"
#include "scene_text.h"
#include "standin/host/host.h"

namespace strata::standin {
namespace {

constexpr AEGP_PluginID kPlugin = 1;

struct SeenLayer {
    AEGP_LayerIDVal id = 0;
    AEGP_LayerH handle = nullptr;
    A_Matrix4 world{};
};

// The selected layers of the active composition, in selection order, as a plug-in gathers them.
std::vector<SeenLayer> selectedLayers(SuiteHandler& suites) {
    AEGP_ItemH item = nullptr;
    AEGP_CompH comp = nullptr;
    AEGP_Collection2H collection = nullptr;
    checkHost(suites.item()->AEGP_GetActiveItem(&item), "active item");
    checkHost(suites.comp()->AEGP_GetCompFromItem(item, &comp), "comp");
    checkHost(suites.comp()->AEGP_GetNewCollectionFromCompSelection(kPlugin, comp, &collection),
              "selection");
    A_u_long count = 0;
    suites.collection()->AEGP_GetCollectionNumItems(collection, &count);
    std::vector<SeenLayer> layers;
    for (A_u_long i = 0; i < count; ++i) {
        AEGP_CollectionItemV2 entry{};
        suites.collection()->AEGP_GetCollectionItemByIndex(collection, i, &entry);
        if (entry.type != AEGP_CollectionItemType_LAYER) continue;
        SeenLayer layer;
        layer.handle = entry.layerH;
        suites.layer()->AEGP_GetLayerID(entry.layerH, &layer.id);
        const A_Time time = layerCurrentTime(suites, entry.layerH);
        checkHost(suites.layer()->AEGP_GetLayerToWorldXform(entry.layerH, &time, &layer.world),
                  "matrix");
        layers.push_back(layer);
    }
    checkHost(suites.collection()->AEGP_DisposeCollection(collection), "dispose");
    return layers;
}

A_Err addToStream(SuiteHandler& suites, AEGP_LayerH layer, AEGP_LayerStream n, double dx) {
    const A_Time time = layerCurrentTime(suites, layer);
    StreamHandle handle(suites, kPlugin, layer, n);
    AEGP_StreamValue value{};
    if (!handle.read(time, value)) return A_Err_GENERIC;
    if (isVectorStream(n)) {
        value.val.three_d.x += dx;
    } else {
        value.val.one_d += dx;
    }
    return handle.write(value);
}

TEST(SessionFree, ReadsWritesUndoesAndSavesThroughTheRealSuites) {
    const std::filesystem::path dir = ::testing::TempDir();
    std::ofstream(dir / "session-free.json") << kTestScene;
    Host host;
    host.loadScene(dir / "session-free.json");
    const Project original = host.project();

    std::vector<SeenLayer> seen;
    host.runEntry("read", [&] {
        SuiteHandler suites(host.basicSuite());
        seen = selectedLayers(suites);
    });
    ASSERT_EQ(seen.size(), 2u);  // the mask in the selection is not a layer
    EXPECT_EQ(seen[0].id, 2);
    EXPECT_EQ(seen[1].id, 3);
    // Layer 2: anchor (50, 25) at the centre of its 100 x 50 source, Position (100, 200, 0).
    EXPECT_EQ(seen[0].world.mat[3][0], 50.0);
    EXPECT_EQ(seen[0].world.mat[3][1], 175.0);
    // Layer 3: Y Rotation 30 plus 5 from its expression, Position (400, 240, 0) at time 0:
    // translation = (400, 240, 0) - (50, 25, 0) . Ry(35).
    const double angle = 35.0 * 3.1415927 / 180.0;
    EXPECT_NEAR(seen[1].world.mat[0][0], std::cos(angle), 1e-12);
    EXPECT_NEAR(seen[1].world.mat[0][2], -std::sin(angle), 1e-12);
    EXPECT_NEAR(seen[1].world.mat[3][0], 400.0 - 50.0 * std::cos(angle), 1e-9);
    EXPECT_NEAR(seen[1].world.mat[3][1], 215.0, 1e-9);
    EXPECT_NEAR(seen[1].world.mat[3][2], 50.0 * std::sin(angle), 1e-9);

    std::vector<A_Err> positionResults;
    host.runEntry("write", [&] {
        SuiteHandler suites(host.basicSuite());
        UndoGroup group(suites, "StrataTransform");
        for (const SeenLayer& layer : selectedLayers(suites)) {
            positionResults.push_back(
                addToStream(suites, layer.handle, AEGP_LayerStream_POSITION, 10.0));
            addToStream(suites, layer.handle, AEGP_LayerStream_ROTATE_X, 15.0);
        }
    });
    // Layer 3's Position has keyframes: the host refused that one write.
    EXPECT_EQ(positionResults, (std::vector<A_Err>{A_Err_NONE, A_Err_GENERIC}));
    const Layer& changed = *findLayer(host.project(), {10, 2});
    EXPECT_EQ(changed.streams.at(AEGP_LayerStream_POSITION).value, (Vector3{110, 200, 0}));
    EXPECT_EQ(changed.streams.at(AEGP_LayerStream_ROTATE_X).value.x, 15.0);
    ASSERT_EQ(host.history().undoSteps().size(), 1u);
    EXPECT_EQ(host.history().undoSteps()[0].name, "StrataTransform");
    EXPECT_EQ(host.history().undoSteps()[0].changes.size(), 3u);

    ASSERT_TRUE(host.undo());
    EXPECT_EQ(host.project(), original);
    host.saveScene(dir / "session-free-saved.json");
    EXPECT_EQ(loadSceneFile(dir / "session-free-saved.json"), original);
    EXPECT_TRUE(host.faults().empty());
}

}  // namespace
}  // namespace strata::standin
