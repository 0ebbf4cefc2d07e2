#include "standin/suites/layer_suite.h"

#include <cmath>

#include "standin/project/layer_to_world.h"
#include "standin_fixture.h"

namespace strata::standin {
namespace {

using LayerSuiteTest = StandinTest;

TEST_F(LayerSuiteTest, NamesSourcesKindsAndIds) {
    host.setProject([] {
        Project p = sceneFrom(kTestScene);
        // Layer 4, the text layer at index 3, gets a 300-character name to test how long names are
        // cut.
        findLayer(p, {10, 4})->name = std::string(300, 'n');
        return p;
    }());
    entry([&](SuiteHandler& suites) {
        const AEGP_LayerSuite10* layers = suites.layer();
        char name[AEGP_MAX_LAYER_NAME_SIZE];
        char source[AEGP_MAX_LAYER_NAME_SIZE];
        ASSERT_EQ(layers->AEGP_GetLayerName(layerAt(suites, 1), name, source), A_Err_NONE);
        EXPECT_STREQ(name, "");  // no name of its own: the user sees the source's
        EXPECT_STREQ(source, "Logo.png");
        ASSERT_EQ(layers->AEGP_GetLayerName(layerAt(suites, 3), name, source), A_Err_NONE);
        // The 300-character name is read back cut to 255 characters.
        EXPECT_EQ(std::string(name), std::string(255, 'n'));
        EXPECT_STREQ(source, "");

        AEGP_ItemH item = nullptr;
        EXPECT_EQ(layers->AEGP_GetLayerSourceItem(layerAt(suites, 0), &item), A_Err_NONE);
        EXPECT_EQ(item, nullptr);  // a camera has no source
        EXPECT_EQ(layers->AEGP_GetLayerSourceItem(layerAt(suites, 1), &item), A_Err_NONE);
        A_long width = 0;
        A_long height = 0;
        // Layer 1's source is the footage item, 100 pixels wide.
        suites.item()->AEGP_GetItemDimensions(item, &width, &height);
        EXPECT_EQ(width, 100);

        AEGP_ObjectType kinds[4] = {};
        A_Boolean threeD[4] = {};
        for (A_long i = 0; i < 4; ++i) {
            layers->AEGP_GetLayerObjectType(layerAt(suites, i), &kinds[i]);
            layers->AEGP_IsLayer3D(layerAt(suites, i), &threeD[i]);
            AEGP_LayerIDVal id = 0;
            A_long index = -1;
            layers->AEGP_GetLayerID(layerAt(suites, i), &id);
            layers->AEGP_GetLayerIndex(layerAt(suites, i), &index);
            // In the test scene, each layer's id is its index plus one.
            EXPECT_EQ(id, i + 1);
            EXPECT_EQ(index, i);
        }
        EXPECT_EQ(kinds[0], AEGP_ObjectType_CAMERA);
        EXPECT_EQ(kinds[3], AEGP_ObjectType_TEXT);
        // The camera and the footage layer are 3D; the text layer is 2D.
        EXPECT_TRUE(threeD[0] && threeD[1] && !threeD[3]);
    });
}

TEST_F(LayerSuiteTest, TheActiveLayerIsTheOnlySelectedLayer) {
    auto activeLayerId = [&] {
        AEGP_LayerIDVal id = 0;
        entry([&](SuiteHandler& suites) {
            AEGP_LayerH layer = nullptr;
            ASSERT_EQ(suites.layer()->AEGP_GetActiveLayer(&layer), A_Err_NONE);
            if (layer != nullptr) suites.layer()->AEGP_GetLayerID(layer, &id);
        });
        return id;
    };
    // The test scene selects layers 2 and 3, so there is no single active layer.
    EXPECT_EQ(activeLayerId(), 0);  // two layers selected
    // A mask entry does not count as a layer, so layer 2 is the only selected layer.
    host.select({{AEGP_CollectionItemType_MASK, 3}, {AEGP_CollectionItemType_LAYER, 2}});
    EXPECT_EQ(activeLayerId(), 2);
    // With the footage item active, no composition is active, so there is no active layer.
    host.activate(1);  // footage
    EXPECT_EQ(activeLayerId(), 0);
}

TEST_F(LayerSuiteTest, TimeAndLayerToWorldFollowTheCompositionTime) {
    host.setTime(1.0);
    entry([&](SuiteHandler& suites) {
        AEGP_LayerH layer = layerAt(suites, 2);
        A_Time time{0, 1};
        ASSERT_EQ(suites.layer()->AEGP_GetLayerCurrentTime(layer, AEGP_LTimeMode_CompTime, &time),
                  A_Err_NONE);
        // One second of composition time comes back as 60000 over a scale of 60000.
        EXPECT_EQ(time.value, 60000);
        EXPECT_EQ(time.scale, 60000u);
        A_Matrix4 m{};
        // Passes the time just read back, so the matrix must equal layerToWorld at 1.0 exactly.
        ASSERT_EQ(suites.layer()->AEGP_GetLayerToWorldXform(layer, &time, &m), A_Err_NONE);
        const Item& comp = host.project().items[1];
        const Matrix4 expected = layerToWorld(*comp.comp, comp.comp->layers[2], 1.0);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                EXPECT_EQ(m.mat[r][c], expected.m[r][c]);
            }
        }
        // Position z halfway between the keyframes at 0 and 2 s, plus the anchor turned by Y 35.
        EXPECT_NEAR(m.mat[3][2], 250.0 + 50.0 * std::sin(35.0 * 3.1415927 / 180.0), 1e-9);

        // A time scale of zero is refused, and so is the time mode 7.
        A_Time noScale{1, 0};
        EXPECT_EQ(suites.layer()->AEGP_GetLayerToWorldXform(layer, &noScale, &m), A_Err_PARAMETER);
        EXPECT_EQ(suites.layer()->AEGP_GetLayerCurrentTime(layer, 7, &time), A_Err_PARAMETER);
    });
}

TEST_F(LayerSuiteTest, OnlyACameraOrLightsAutoOrientFlagCanBeSetAndItIsUndoable) {
    entry([&](SuiteHandler& suites) {
        const AEGP_LayerSuite10* layers = suites.layer();
        AEGP_LayerFlags flags = 0;
        layers->AEGP_GetLayerFlags(layerAt(suites, 0), &flags);
        // The camera starts with auto-orient on, as the test scene sets it.
        EXPECT_EQ(flags, AEGP_LayerFlag_AUTO_ORIENT_TO_POI);
        EXPECT_EQ(
            layers->AEGP_SetLayerFlag(layerAt(suites, 0), AEGP_LayerFlag_AUTO_ORIENT_TO_POI, false),
            A_Err_NONE);
        layers->AEGP_GetLayerFlags(layerAt(suites, 0), &flags);
        EXPECT_EQ(flags, AEGP_LayerFlag_NONE);
        // Layer 2 is neither a camera nor a light, so its auto-orient flag cannot be set.
        EXPECT_EQ(
            layers->AEGP_SetLayerFlag(layerAt(suites, 1), AEGP_LayerFlag_AUTO_ORIENT_TO_POI, true),
            A_Err_PARAMETER);
    });
    // Undo restores the flag that was cleared inside the entry.
    ASSERT_TRUE(host.undo());
    EXPECT_EQ(findLayer(host.project(), {10, 1})->flags, AEGP_LayerFlag_AUTO_ORIENT_TO_POI);
}

TEST_F(LayerSuiteTest, HandlesThatNameNothingAreRefused) {
    AEGP_LayerH kept = nullptr;
    entry([&](SuiteHandler& suites) {
        // This handle is kept past the entry, to be tried after a new project is loaded.
        kept = layerAt(suites, 1);
        const AEGP_LayerSuite10* layers = suites.layer();
        AEGP_LayerIDVal id = 0;
        AEGP_LayerH layer = nullptr;
        AEGP_ItemH item = nullptr;
        suites.item()->AEGP_GetActiveItem(&item);
        EXPECT_EQ(layers->AEGP_GetLayerID(nullptr, &id), A_Err_PARAMETER);
        EXPECT_EQ(layers->AEGP_GetLayerID(kept, nullptr), A_Err_PARAMETER);
        // An item handle is not a layer handle, nor a composition handle.
        EXPECT_EQ(layers->AEGP_GetLayerID(reinterpret_cast<AEGP_LayerH>(item), &id),
                  A_Err_PARAMETER);
        EXPECT_EQ(layers->AEGP_GetCompLayerByIndex(reinterpret_cast<AEGP_CompH>(item), 0, &layer),
                  A_Err_PARAMETER);
        AEGP_CompH comp = nullptr;
        suites.comp()->AEGP_GetCompFromItem(item, &comp);
        // Index 4 is one past the last of the 4 layers.
        EXPECT_EQ(layers->AEGP_GetCompLayerByIndex(comp, 4, &layer), A_Err_PARAMETER);
        EXPECT_EQ(layers->AEGP_GetCompLayerByIndex(comp, -1, &layer), A_Err_PARAMETER);
    });
    // A project loaded since: the old handle names nothing.
    host.setProject(sceneFrom(kTestScene));
    entry([&](SuiteHandler& suites) {
        AEGP_LayerIDVal id = 0;
        EXPECT_EQ(suites.layer()->AEGP_GetLayerID(kept, &id), A_Err_PARAMETER);
    });
}

TEST_F(LayerSuiteTest, ParentsAreReported) {
    host.setProject([] {
        Project p = sceneFrom(kTestScene);
        // Layer 3, at index 2, takes layer 2, at index 1, as its parent.
        findLayer(p, {10, 3})->parent = 2;
        return p;
    }());
    entry([&](SuiteHandler& suites) {
        AEGP_LayerH parent = nullptr;
        EXPECT_EQ(suites.layer()->AEGP_GetLayerParent(layerAt(suites, 2), &parent), A_Err_NONE);
        // The parent handle compares equal to the handle layerAt returns for the same layer.
        EXPECT_EQ(parent, layerAt(suites, 1));
        EXPECT_EQ(suites.layer()->AEGP_GetLayerParent(layerAt(suites, 1), &parent), A_Err_NONE);
        EXPECT_EQ(parent, nullptr);
    });
}

}  // namespace
}  // namespace strata::standin
