/*
 * Tests the user actions clickItem, typeText, tickItem and chooseEntry. Each one finds a visible
 * palette by name and an item by its number from 1. It changes the control's state first and then
 * calls the item's notify procedure with a user-changed notifier. The fixture builds a "Tools"
 * palette of eight items whose procedure, recordNotification, turns the item's state into a
 * string, so each expectation shows both the call order and the state seen at that moment. Actions
 * a user cannot take throw ActionError with a message naming the palette and the item.
 */
#include "standin/shell/user_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "standin/host/action_error.h"
#include "standin/host/host.h"
#include "standin/shell/popup_list.h"
#include "standin/suites/current_host.h"

namespace strata::standin {
namespace {

// Each notification as the procedure saw it: the item's number, the notifier type, and the
// item's state at that moment.
std::vector<std::string> notifications;

// Runs inside a notification, so currentHost() is bound to the fixture's host.
void recordNotification(ADMItemRef itemRef, ADMNotifierRef notifierRef) {
    ShellServices& shell = currentHost()->shell();
    const DialogItem& item = shell.dialogs().item(fromRef(itemRef));
    std::string seen = std::to_string(item.id) + " " +
                       shell.dialogs().notifier(fromRef(notifierRef)).type.substr(4);
    if (item.kind == ItemKind::checkBox || item.kind == ItemKind::radioButton) {
        seen += item.on ? " on" : " off";
    }
    if (item.kind == ItemKind::spinEdit) seen += " '" + item.text + "'";
    // selectedEntry yields null for an item with no selected entry, so only a popup with a
    // selection adds its text.
    if (const PopupEntry* entry = selectedEntry(item)) seen += " '" + entry->text + "'";
    notifications.push_back(seen);
}

// A visible palette "Tools": items 1 to 8 carry identifiers 1 to 8.
struct UserActionsTest : testing::Test {
    Host host;
    ShellServices& shell = host.shell();
    ObjectHandle palette = shell.dialogs().createDialog("Tools", 0, 3, 1, nullptr);
    // Members are initialised in declaration order, so the palette exists before the first add
    // runs, and the items are numbered 1 to 8 as listed.
    ObjectHandle check = add(ItemKind::checkBox);           // 1
    ObjectHandle rotation = add(ItemKind::radioButton);     // 2
    ObjectHandle orientation = add(ItemKind::radioButton);  // 3
    ObjectHandle field = add(ItemKind::spinEdit);           // 4
    ObjectHandle popup = add(ItemKind::popupList);          // 5
    ObjectHandle apply = add(ItemKind::pushButton);         // 6
    ObjectHandle label = add(ItemKind::staticText);         // 7
    ObjectHandle quiet = add(ItemKind::checkBox, false);    // 8: no procedure

    ObjectHandle add(ItemKind kind, bool withProcedure = true) {
        // The identifier is the current item count plus one, so item n carries identifier n.
        const auto id = static_cast<ADMInt32>(shell.dialogs().dialog(palette).items.size() + 1);
        const ObjectHandle item = shell.dialogs().createItem(palette, kind, id, {});
        if (withProcedure) shell.dialogs().item(item).notifyProc = recordNotification;
        return item;
    }

    // SetUp runs after the member initialisers, so the popup item already exists here.
    void SetUp() override {
        notifications.clear();
        shell.dialogs().dialog(palette).visible = true;
        DialogItem& list = shell.dialogs().item(popup);
        for (const char* text : {"Fit To Comp", "", "Fit To Comp Width", "Fit To Comp"}) {
            const auto index = static_cast<int>(list.entries.size());
            // Each entry is appended at the current size, with handles from 9000 upwards.
            insertEntry(list, index, 9000 + static_cast<ObjectHandle>(index));
            list.entries.back().text = text;
        }
        // The list reads "Fit To Comp", a separator, "Fit To Comp Width", "Fit To Comp"; the
        // duplicate last entry tests the first-match rule.
        makeSeparator(list, list.entries[1].handle, true);
    }
    DialogItem& item(ObjectHandle handle) { return shell.dialogs().item(handle); }
};

TEST_F(UserActionsTest, ClickChangesTheControlFirstThenNotifies) {
    // The first click turns the box on and the second turns it off; the state changes before the
    // call, so the procedure sees "on" and then "off".
    clickItem(shell, "Tools", 1);
    clickItem(shell, "Tools", 1);
    clickItem(shell, "Tools", 3);
    // Clicking 2 after 3 turns 3 off, as checked below.
    clickItem(shell, "Tools", 2);
    // The push button and the static text notify without a state suffix.
    clickItem(shell, "Tools", 6);
    clickItem(shell, "Tools", 7);
    clickItem(shell, "Tools", 8);  // no procedure: the box toggles all the same
    EXPECT_EQ(notifications,
              (std::vector<std::string>{"1 User Changed Notifier on", "1 User Changed Notifier off",
                                        "3 User Changed Notifier on", "2 User Changed Notifier on",
                                        "6 User Changed Notifier", "7 User Changed Notifier"}));
    EXPECT_TRUE(item(rotation).on);
    EXPECT_FALSE(item(orientation).on);  // radio buttons created together are one group
    EXPECT_TRUE(item(quiet).on);
}

TEST_F(UserActionsTest, TypeSetsTheTextAsTypedActivatesTheFieldThenNotifies) {
    // The field starts at 250, so the value read from the typed text is a change.
    setItemValue(item(field), 250.0F);
    typeText(shell, "Tools", 4, "-400.5 deep");
    // The text is kept exactly as typed, and the value is its leading number, -400.5.
    EXPECT_EQ(notifications, std::vector<std::string>{"4 User Changed Notifier '-400.5 deep'"});
    EXPECT_EQ(item(field).text, "-400.5 deep");
    EXPECT_EQ(item(field).value, -400.5F);
    EXPECT_TRUE(item(field).active);
}

TEST_F(UserActionsTest, TickClicksOnlyWhenTheStateDiffers) {
    // tickItem compares with the current state and clicks only on a difference, so only three
    // notifications come out.
    tickItem(shell, "Tools", 1, false);  // already off: no click
    tickItem(shell, "Tools", 1, true);
    tickItem(shell, "Tools", 1, true);
    tickItem(shell, "Tools", 2, true);
    // Ticking 3 turns 2 off, which leaves rotation off.
    tickItem(shell, "Tools", 3, true);
    EXPECT_EQ(notifications,
              (std::vector<std::string>{"1 User Changed Notifier on", "2 User Changed Notifier on",
                                        "3 User Changed Notifier on"}));
    EXPECT_FALSE(item(rotation).on);
}

TEST_F(UserActionsTest, ChooseSelectsTheFirstEntryWithTheTextThenNotifies) {
    chooseEntry(shell, "Tools", 5, "Fit To Comp Width");
    chooseEntry(shell, "Tools", 5, "Fit To Comp");
    EXPECT_EQ(notifications,
              (std::vector<std::string>{"5 User Changed Notifier 'Fit To Comp Width'",
                                        "5 User Changed Notifier 'Fit To Comp'"}));
    // "Fit To Comp" selects index 0, not the later duplicate.
    EXPECT_EQ(entryIndex(item(popup), item(popup).activeEntry), 0);
}

TEST_F(UserActionsTest, ActionsAUserCannotTakeAreErrorsNamingPaletteAndItem) {
    // The button is disabled and given the text "Apply", so its error message quotes that text.
    item(apply).enabled = false;
    setItemText(item(apply), "Apply");
    // A second palette that is never made visible.
    const ObjectHandle hidden = shell.dialogs().createDialog("Hidden", 0, 3, 1, nullptr);
    shell.dialogs().createItem(hidden, ItemKind::pushButton, 3, {});

    const struct {
        std::function<void()> action;
        const char* message;
    } cases[] = {
        {[&] { clickItem(shell, "Nowhere", 1); }, "there is no palette 'Nowhere'"},
        {[&] { clickItem(shell, "Hidden", 1); }, "the palette 'Hidden' is hidden"},
        {[&] { clickItem(shell, "Tools", 0); },
         "the palette 'Tools' has no item 0 (it has 8 items)"},
        {[&] { clickItem(shell, "Tools", 9); },
         "the palette 'Tools' has no item 9 (it has 8 items)"},
        {[&] { clickItem(shell, "Tools", 6); },
         "item 6 (ADM Text Push Button Type \"Apply\") of palette 'Tools' is disabled"},
        {[&] { typeText(shell, "Tools", 7, "1"); },
         "item 7 (ADM Text Static Type) of palette 'Tools' takes no typing"},
        {[&] { tickItem(shell, "Tools", 4, true); },
         "item 4 (ADM Spin Edit Type) of palette 'Tools' cannot be ticked: it is no check box "
         "or radio button"},
        {[&] {
             // The first tick succeeds and notifies, giving the only notification expected at the
             // end; only the second call throws.
             tickItem(shell, "Tools", 3, true);
             tickItem(shell, "Tools", 3, false);
         },
         "item 3 (ADM Text Radio Button Type) of palette 'Tools' cannot be clicked off: a radio "
         "button goes off when another of its group is ticked"},
        {[&] { chooseEntry(shell, "Tools", 1, "x"); },
         "item 1 (ADM Text Check Box Type) of palette 'Tools' is no popup list"},
        {[&] { chooseEntry(shell, "Tools", 5, "Fit To Layer"); },
         "item 5 (ADM Popup List Type) of palette 'Tools' has no entry 'Fit To Layer'"},
        {[&] { chooseEntry(shell, "Tools", 5, ""); },  // the separator cannot be chosen
         "item 5 (ADM Popup List Type) of palette 'Tools' has no entry ''"},
    };
    // Every case must throw; reaching ADD_FAILURE means the action went through.
    for (const auto& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const ActionError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(notifications, std::vector<std::string>{"3 User Changed Notifier on"});
    // The failed choices left the popup's active entry at 0, as SetUp left it.
    EXPECT_EQ(item(popup).activeEntry, 0U);
}

}  // namespace
}  // namespace strata::standin
