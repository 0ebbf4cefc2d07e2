/*
 * Exercises DialogManager directly, with no suite tables between. Dialogs, items, lists, entries
 * and notifiers are created and addressed through ObjectHandle values. Radio buttons created in an
 * unbroken run form one group in which turning one on turns the others off. Each dialog has at
 * most one active item, and only one dialog is active at a time. A handle that was removed or
 * closed, or that names the wrong kind of object, throws StaleReference.
 */
#include "standin/shell/dialog_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace strata::standin {
namespace {

// Each test starts with one dialog, palette, and adds items to it at the same bounds; states reads
// each item's on flag in the order given.
struct DialogManagerTest : testing::Test {
    DialogManager dialogs;
    // Created with style 3 and options 1, which the first test reads back.
    ObjectHandle palette = dialogs.createDialog("Palette", 0, 3, 1, nullptr);

    ObjectHandle add(ItemKind kind) { return dialogs.createItem(palette, kind, 0, {0, 0, 10, 10}); }
    std::vector<bool> states(const std::vector<ObjectHandle>& items) {
        std::vector<bool> on;
        for (const ObjectHandle item : items) {
            on.push_back(dialogs.item(item).on);
        }
        return on;
    }
};

TEST_F(DialogManagerTest, NewDialogStartsHiddenWithWhatItWasCreatedWith) {
    const Dialog& d = dialogs.dialog(palette);
    EXPECT_EQ(d.name, "Palette");
    EXPECT_EQ(d.style, 3);
    EXPECT_EQ(d.options, 1);
    EXPECT_FALSE(d.visible);
    EXPECT_FALSE(d.active);
    EXPECT_TRUE(d.groupName.empty());
    // findDialog matches the name exactly, letter case included.
    EXPECT_EQ(dialogs.findDialog("Palette"), &d);
    EXPECT_EQ(dialogs.findDialog("palette"), nullptr);
}

TEST_F(DialogManagerTest, RadioButtonsCreatedOneAfterAnotherFormAGroup) {
    const ObjectHandle a = add(ItemKind::radioButton);
    const ObjectHandle b = add(ItemKind::radioButton);
    const ObjectHandle c = add(ItemKind::radioButton);
    add(ItemKind::checkBox);  // breaks the run: the next radio buttons are a group of their own
    const ObjectHandle d = add(ItemKind::radioButton);
    const ObjectHandle e = add(ItemKind::radioButton);
    const std::vector<ObjectHandle> all{a, b, c, d, e};

    // Turning on a and d leaves both on, because they sit in different groups.
    dialogs.setOn(a, true);
    dialogs.setOn(d, true);
    EXPECT_EQ(states(all), (std::vector<bool>{true, false, false, true, false}));
    // Turning on c turns a off within their group but leaves d's group untouched.
    dialogs.setOn(c, true);
    EXPECT_EQ(states(all), (std::vector<bool>{false, false, true, true, false}));
    dialogs.setOn(e, true);
    EXPECT_EQ(states(all), (std::vector<bool>{false, false, true, false, true}));
    dialogs.setOn(e, false);  // turning one off touches no other
    EXPECT_EQ(states(all), (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(DialogManagerTest, CheckBoxesAreNoGroup) {
    const ObjectHandle a = add(ItemKind::checkBox);
    const ObjectHandle b = add(ItemKind::checkBox);
    dialogs.setOn(a, true);
    dialogs.setOn(b, true);
    EXPECT_EQ(states({a, b}), (std::vector<bool>{true, true}));
}

TEST_F(DialogManagerTest, OneActiveItemPerDialogAndOneActiveDialog) {
    const ObjectHandle other = dialogs.createDialog("Other", 0, 3, 1, nullptr);
    const ObjectHandle x = add(ItemKind::spinEdit);
    const ObjectHandle y = add(ItemKind::spinEdit);
    // The item z belongs to the other dialog, so its active state is kept apart from x and y.
    const ObjectHandle z = dialogs.createItem(other, ItemKind::spinEdit, 0, {});
    dialogs.activateItem(x, true);
    dialogs.activateItem(z, true);
    dialogs.activateItem(y, true);
    // Activating y deactivated x in the same dialog, while z in the other dialog stayed active.
    EXPECT_FALSE(dialogs.item(x).active);
    EXPECT_TRUE(dialogs.item(y).active);
    EXPECT_TRUE(dialogs.item(z).active);

    // Active dialogs are exclusive across the whole manager: activating other deactivates palette.
    dialogs.activateDialog(palette, true);
    dialogs.activateDialog(other, true);
    EXPECT_FALSE(dialogs.dialog(palette).active);
    EXPECT_TRUE(dialogs.dialog(other).active);
}

TEST_F(DialogManagerTest, StaleAndMismatchedReferencesAreRefused) {
    const ObjectHandle popup = add(ItemKind::popupList);
    const ObjectHandle list = dialogs.item(popup).list;
    // An empty list accepts only index 0; once it has one entry the valid indices are 0 and 1, so
    // index 2 is refused with handle 0.
    const ObjectHandle entry = dialogs.insertEntry(list, 0);
    ASSERT_NE(entry, 0U);
    EXPECT_EQ(dialogs.insertEntry(list, 2), 0U);
    // An entry leads back to the popup item that owns its list.
    EXPECT_EQ(&dialogs.popupOfEntry(entry), &dialogs.item(popup));

    EXPECT_THROW(dialogs.item(palette), StaleReference);  // a dialog is no item
    // popupOfList wants a list's handle; the popup's own handle, or handle 0, is refused.
    EXPECT_THROW(dialogs.popupOfList(popup), StaleReference);
    EXPECT_THROW(dialogs.popupOfList(0), StaleReference);  // a label's "list"
    const ObjectHandle notifier = dialogs.openNotifier(popup, "ADM User Changed Notifier");
    EXPECT_EQ(dialogs.notifier(notifier).type, "ADM User Changed Notifier");
    // Once closed, the notifier's handle is stale.
    dialogs.closeNotifier(notifier);
    EXPECT_THROW(dialogs.notifier(notifier), StaleReference);

    // Removing the popup also makes its entries stale.
    dialogs.removeItem(popup);
    EXPECT_THROW(dialogs.item(popup), StaleReference);
    EXPECT_THROW(dialogs.popupOfEntry(entry), StaleReference);
    dialogs.removeDialog(palette);
    EXPECT_THROW(dialogs.dialog(palette), StaleReference);
    // A removed dialog can take no new items.
    EXPECT_THROW(dialogs.createItem(palette, ItemKind::frame, 0, {}), StaleReference);
}

}  // namespace
}  // namespace strata::standin
