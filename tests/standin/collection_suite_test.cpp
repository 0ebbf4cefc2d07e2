/*
 * Tests that a collection made from the composition's selection lists the selected things in
 * selection order. Effects and masks keep their own types, and each entry carries its layer. An
 * index past the end, and any use of the collection after disposal, fail with A_Err_PARAMETER. The
 * host reports no faults afterwards.
 */
#include "standin/suites/collection_suite.h"

#include "standin_fixture.h"

namespace strata::standin {
namespace {

using CollectionSuiteTest = StandinTest;

TEST_F(CollectionSuiteTest, TheSelectionComesInOrderWithMasksAndEffectsAsTheirOwnTypes) {
    // Each selected number n is expected to come back as the layer that layerAt gives for n - 1,
    // as the layers array below spells out: 4, 3, 2, 1 become 3, 2, 1, 0.
    host.select({{AEGP_CollectionItemType_EFFECT, 4},
                 {AEGP_CollectionItemType_LAYER, 3},
                 {AEGP_CollectionItemType_MASK, 2},
                 {AEGP_CollectionItemType_LAYER, 1}});
    entry([&](SuiteHandler& suites) {
        AEGP_ItemH item = nullptr;
        AEGP_CompH comp = nullptr;
        AEGP_Collection2H collection = nullptr;
        suites.item()->AEGP_GetActiveItem(&item);
        suites.comp()->AEGP_GetCompFromItem(item, &comp);
        // The first argument is the plug-in id the collection is made for.
        ASSERT_EQ(suites.comp()->AEGP_GetNewCollectionFromCompSelection(7, comp, &collection),
                  A_Err_NONE);
        const AEGP_CollectionSuite2* collections = suites.collection();
        A_u_long count = 0;
        collections->AEGP_GetCollectionNumItems(collection, &count);
        ASSERT_EQ(count, 4u);
        const AEGP_CollectionItemType types[] = {
            AEGP_CollectionItemType_EFFECT, AEGP_CollectionItemType_LAYER,
            AEGP_CollectionItemType_MASK, AEGP_CollectionItemType_LAYER};
        const A_long layers[] = {3, 2, 1, 0};
        for (A_u_long i = 0; i < count; ++i) {
            AEGP_CollectionItemV2 entry{};
            ASSERT_EQ(collections->AEGP_GetCollectionItemByIndex(collection, i, &entry),
                      A_Err_NONE);
            EXPECT_EQ(entry.type, types[i]) << i;
            EXPECT_EQ(entry.layerH, layerAt(suites, layers[i])) << i;
        }
        AEGP_CollectionItemV2 beyond{};
        // An index equal to the count is one past the last entry.
        EXPECT_EQ(collections->AEGP_GetCollectionItemByIndex(collection, count, &beyond),
                  A_Err_PARAMETER);
        EXPECT_EQ(collections->AEGP_DisposeCollection(collection), A_Err_NONE);
        // After disposal the handle is unknown, so both a read and a second disposal fail.
        EXPECT_EQ(collections->AEGP_GetCollectionNumItems(collection, &count), A_Err_PARAMETER);
        EXPECT_EQ(collections->AEGP_DisposeCollection(collection), A_Err_PARAMETER);
    });
    // The collection was disposed and the handler released its suites, so nothing is left held.
    EXPECT_TRUE(host.faults().empty());
}

}  // namespace
}  // namespace strata::standin
