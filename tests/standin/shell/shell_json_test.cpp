/*
 * Tests the JSON snapshots that the shell writes. menuJson lists menu entries in menu order with
 * their enabled and checked flags. palettesJson writes each dialog with its placement, group and
 * every item. singleValueJson writes a single float. Items share common fields; popup lists add
 * their entries and selection, and spin edits add decimal places and increments. The expected
 * documents are parsed, so key order plays no part in the comparison.
 */
#include "standin/shell/shell_json.h"

#include <gtest/gtest.h>

#include <limits>

#include "standin/shell/popup_list.h"

namespace strata::standin {
namespace {

TEST(ShellJson, MenuEntriesInResultForm) {
    MenuCommands menus;
    const AEGP_Command depth = menus.newCommand();
    const AEGP_Command align = menus.newCommand();
    // Depth is inserted first but is listed after Align, because its position keeps the menu
    // sorted by name.
    menus.insert(depth, "Strata Depth", 9, -2);
    menus.insert(align, "Strata Align", 9, -2);
    menus.setChecked(depth, true);
    menus.setEnabled(align, false);
    EXPECT_EQ(menuJson(menus), nlohmann::json::parse(R"([
        {"text": "Strata Align", "menu": 9, "enabled": false, "checked": false},
        {"text": "Strata Depth", "menu": 9, "enabled": true, "checked": true}])"));
}

TEST(ShellJson, PalettesWithEveryItemInResultForm) {
    DialogManager dialogs;
    // The third argument shows up as "style" in the output.
    const ObjectHandle palette = dialogs.createDialog("Strata Depth", 0, 3, 1, nullptr);
    Dialog& d = dialogs.dialog(palette);
    d.visible = true;
    d.x = 600;
    d.y = 200;
    d.width = 274;
    d.height = 126;
    d.text = "Strata Depth";
    d.groupName = "Korvane";
    setItemText(dialogs.item(dialogs.createItem(palette, ItemKind::staticText, 0, {5, 7, 45, 22})),
                "Camera:");
    const ObjectHandle popup =
        dialogs.createItem(palette, ItemKind::popupList, 0, {46, 5, 146, 25});
    const ObjectHandle list = dialogs.item(popup).list;
    // Entries are created through the popup's list handle but edited through the popup item
    // itself.
    const ObjectHandle camera = dialogs.insertEntry(list, 0);
    const ObjectHandle separator = dialogs.insertEntry(list, 1);
    // Only the first entry gets a text; the second becomes a separator and is written as null in
    // "entries".
    dialogs.item(popup).entries[0].text = "Default Camera";
    makeSeparator(dialogs.item(popup), separator, true);
    selectEntry(dialogs.item(popup), camera, true);
    const ObjectHandle field = dialogs.createItem(palette, ItemKind::spinEdit, 100, {1, 2, 3, 4});
    // 10000/120 is 83.333336 as a float. With the default 0 decimal places the text reads "83",
    // while "value" keeps the full float.
    setItemValue(dialogs.item(field), 10000.0F / 120.0F);
    dialogs.activateItem(field, true);
    const ObjectHandle empty = dialogs.createItem(palette, ItemKind::popupList, 0, {0, 0, 0, 0});
    // A disabled, empty popup writes an empty "entries" and a null "selected".
    dialogs.item(empty).enabled = false;

    // Items are numbered from 1 in creation order, and "type" gives the item's ADM type name.
    EXPECT_EQ(palettesJson(dialogs), nlohmann::json::parse(R"([{
        "name": "Strata Depth", "visible": true, "x": 600, "y": 200, "width": 274, "height": 126,
        "title": "Strata Depth", "active": false, "style": 3,
        "group": {"name": "Korvane", "position": 0},
        "items": [
          {"number": 1, "type": "ADM Text Static Type", "id": 0, "bounds": [5, 7, 45, 22],
           "text": "Camera:", "value": 0, "on": false, "enabled": true, "active": false},
          {"number": 2, "type": "ADM Popup List Type", "id": 0, "bounds": [46, 5, 146, 25],
           "text": "", "value": 0, "on": false, "enabled": true, "active": false,
           "entries": ["Default Camera", null], "selected": "Default Camera"},
          {"number": 3, "type": "ADM Spin Edit Type", "id": 100, "bounds": [1, 2, 3, 4],
           "text": "83", "value": 83.333336, "on": false, "enabled": true, "active": true,
           "decimalPlaces": 0, "smallIncrement": 1, "largeIncrement": 10},
          {"number": 4, "type": "ADM Popup List Type", "id": 0, "bounds": [0, 0, 0, 0],
           "text": "", "value": 0, "on": false, "enabled": false, "active": false,
           "entries": [], "selected": null}]}])"));
}

TEST(ShellJson, SingleValuesAreWrittenShortestAndNeverNonFinite) {
    // Writes the shortest decimal that reads back as the same float, so 0.1F appears as 0.1 and
    // not as its widened double digits.
    EXPECT_EQ(singleValueJson(0.1F).dump(), "0.1");
    EXPECT_EQ(singleValueJson(-250.0F).dump(), "-250");
    EXPECT_EQ(singleValueJson(1e20F).dump(), "1e+20");
    EXPECT_EQ(singleValueJson(10000.0F / 120.0F).dump(), "83.333336");
    // Reading the JSON number back and narrowing it to float must give the original value exactly.
    EXPECT_EQ(static_cast<float>(singleValueJson(10000.0F / 120.0F).get<double>()),
              10000.0F / 120.0F);
    // JSON has no NaN or infinity, so non-finite values become null.
    EXPECT_TRUE(singleValueJson(std::numeric_limits<float>::quiet_NaN()).is_null());
    EXPECT_TRUE(singleValueJson(-std::numeric_limits<float>::infinity()).is_null());
}

}  // namespace
}  // namespace strata::standin
