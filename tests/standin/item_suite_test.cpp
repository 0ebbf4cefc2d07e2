#include "standin/suites/item_suite.h"

#include "standin_fixture.h"

namespace strata::standin {
namespace {

using ItemSuiteTest = StandinTest;

TEST_F(ItemSuiteTest, TheActiveItemAndWhatItIs) {
    host.setProject([] {
        Project p = sceneFrom(kTestScene);
        // Item 1 is the composition that the first entry expects as active, with id 10 and name
        // Main.
        p.items[1].pixelAspect = {9, 10};
        // A folder with id 30, activated below to try calls that need dimensions or a composition.
        p.items.push_back({30, AEGP_ItemType_FOLDER, "Folder", 0, 0, {}, std::nullopt});
        return p;
    }());
    entry([&](SuiteHandler& suites) {
        const AEGP_ItemSuite7* items = suites.item();
        AEGP_ItemH item = nullptr;
        ASSERT_EQ(items->AEGP_GetActiveItem(&item), A_Err_NONE);
        AEGP_ItemType type = AEGP_ItemType_NONE;
        A_long width = 0;
        A_long height = 0;
        A_Ratio aspect{0, 0};
        char name[AEGP_MAX_LAYER_NAME_SIZE];
        A_long id = 0;
        items->AEGP_GetItemType(item, &type);
        items->AEGP_GetItemDimensions(item, &width, &height);
        items->AEGP_GetItemPixelAspectRatio(item, &aspect);
        items->AEGP_GetItemName(item, name);
        items->AEGP_GetItemID(item, &id);
        EXPECT_EQ(type, AEGP_ItemType_COMP);
        EXPECT_EQ(width, 640);
        EXPECT_EQ(height, 480);
        EXPECT_EQ(aspect.num, 9);
        EXPECT_EQ(aspect.den, 10u);
        EXPECT_STREQ(name, "Main");
        EXPECT_EQ(id, 10);
    });
    host.activate(30);
    entry([&](SuiteHandler& suites) {
        AEGP_ItemH item = nullptr;
        suites.item()->AEGP_GetActiveItem(&item);
        AEGP_CompH comp = nullptr;
        A_long width = 0;
        A_long height = 0;
        EXPECT_EQ(suites.item()->AEGP_GetItemDimensions(item, &width, &height), A_Err_PARAMETER);
        EXPECT_EQ(suites.comp()->AEGP_GetCompFromItem(item, &comp), A_Err_PARAMETER);
    });
    host.activate(std::nullopt);
    entry([&](SuiteHandler& suites) {
        // Starts non-null, so the check shows that GetActiveItem writes null rather than leaving
        // the handle as it was.
        AEGP_ItemH item = reinterpret_cast<AEGP_ItemH>(&host);
        EXPECT_EQ(suites.item()->AEGP_GetActiveItem(&item), A_Err_NONE);
        EXPECT_EQ(item, nullptr);
    });
}

}  // namespace
}  // namespace strata::standin
