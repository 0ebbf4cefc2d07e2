/*
 * Tests the dialog, item, list, entry, group and notifier suite tables as a plug-in calls them.
 * Each test checks both what a call returns and what it leaves in the host's shell services. Every
 * table call works on the shell of the host bound by CurrentHostBinding, and fromRef and toRef
 * convert between plug-in refs and the shell's handles. Misuse, such as an unknown item type, an
 * index out of range, a stale ref or a null buffer, changes nothing, returns a null or zero result
 * and records a fault text on the host. With no host bound, calls do nothing.
 */
#include "standin/shell/dialog_suites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fault_texts.h"
#include "standin/host/host.h"
#include "standin/suites/current_host.h"

namespace strata::standin {
namespace {

const ADMDialogSuite8& dialogs = dialogSuite8();
const ADMItemSuite8& items = admItemSuite8();
const ADMListSuite3& lists = listSuite3();
const ADMEntrySuite5& entries = entrySuite5();

// The plug-in's side of every call: the tables act on the current host's shell services.
struct DialogSuitesTest : testing::Test {
    // Member order matters: shell and binding need host, and binding must be in place before
    // palette is created through the table.
    Host host;
    ShellServices& shell = host.shell();
    CurrentHostBinding binding{host};
    // Created with style 3 and options 1, the values that GetStyle and the dialog model read back.
    ADMDialogRef palette = dialogs.Create(nullptr, "Strata Depth", 0, 3, nullptr, nullptr, 1);

    // Items go into palette with default bounds whose right edge is 45, which a later test reads
    // back from the model.
    ADMItemRef add(const char* type, ADMInt32 id = 0, ADMRect bounds = {5, 7, 45, 22}) {
        return items.Create(palette, id, type, &bounds, nullptr, nullptr, 0);
    }
    std::string itemText(ADMItemRef item) {
        // The buffer starts non-empty, so a GetText call that writes nothing shows up as
        // "untouched"; its length is given as 255, one less than the array.
        char text[256] = "untouched";
        items.GetText(item, text, 255);
        return text;
    }
    std::string entryText(ADMEntryRef entry) {
        char text[256] = "untouched";
        entries.GetText(entry, text, 255);
        return text;
    }
};

TEST_F(DialogSuitesTest, FloatingDialogIsCreatedHiddenThenShownMovedSizedAndGrouped) {
    ASSERT_NE(palette, nullptr);
    EXPECT_FALSE(dialogs.IsVisible(palette));
    EXPECT_EQ(dialogs.GetStyle(palette), 3);
    dialogs.SetText(palette, "Strata Depth");
    // Sets the group name and position that the model later reports as groupName and
    // groupPosition.
    EXPECT_EQ(dialogGroupSuite3().SetDialogGroupInfo(palette, "Korvane", 0), kADMNoError);
    dialogs.Move(palette, 600, 200);
    dialogs.Size(palette, 274, 126);
    dialogs.Activate(palette, true);
    dialogs.Show(palette, true);
    // Each Update is counted on the model, so a single call leaves updates at 1.
    dialogs.Update(palette);

    const Dialog& d = shell.dialogs().dialog(fromRef(palette));
    EXPECT_EQ(d.name, "Strata Depth");
    EXPECT_EQ(d.text, "Strata Depth");
    EXPECT_EQ(d.options, 1);
    EXPECT_EQ(d.groupName, "Korvane");
    EXPECT_EQ(d.groupPosition, 0);
    EXPECT_EQ((std::vector<int>{d.x, d.y, d.width, d.height}),
              (std::vector<int>{600, 200, 274, 126}));
    EXPECT_TRUE(dialogs.IsVisible(palette));
    EXPECT_TRUE(dialogs.IsActive(palette));
    EXPECT_EQ(d.updates, 1);

    dialogs.Activate(palette, false);
    dialogs.Show(palette, false);
    EXPECT_FALSE(dialogs.IsVisible(palette));
    EXPECT_FALSE(dialogs.IsActive(palette));
    EXPECT_TRUE(faultTexts(host).empty());
}

TEST_F(DialogSuitesTest, ItemsHoldSinglePrecisionValuesAndShowThemWithTheirDecimalPlaces) {
    const ADMItemRef field = add(kADMSpinEditType);
    const double inverse = 10000.0 / 120.0;
    // 10000 / 120 is stored as a float, and with precision 0 the text shows 83.
    items.SetFloatValue(field, static_cast<ADMFloat>(inverse));
    items.SetPrecision(field, 0);
    items.SetSmallIncrement(field, 10.0F);
    items.SetLargeIncrement(field, 100.0F);
    EXPECT_EQ(items.GetFloatValue(field), static_cast<float>(inverse));
    EXPECT_NE(static_cast<double>(items.GetFloatValue(field)), inverse);  // widened, not exact
    EXPECT_EQ(itemText(field), "83");

    items.SetText(field, "12.75 units");  // the text stays; the value follows its number
    EXPECT_EQ(itemText(field), "12.75 units");
    EXPECT_EQ(items.GetFloatValue(field), 12.75F);

    const DialogItem& model = shell.dialogs().item(fromRef(field));
    EXPECT_EQ(model.smallIncrement, 10.0F);
    EXPECT_EQ(model.largeIncrement, 100.0F);
    EXPECT_EQ(model.bounds.right, 45);
}

TEST_F(DialogSuitesTest, ItemStateThroughTheTable) {
    const ADMItemRef box = add(kADMTextCheckBoxType, 0);
    const ADMItemRef button = add(kADMTextPushButtonType, 3);
    const ADMItemRef rotation = add(kADMTextRadioButtonType);
    const ADMItemRef orientation = add(kADMTextRadioButtonType);
    int data = 0;

    // The two radio buttons were created one after the other, so they form one group and the
    // second SetBooleanValue turns the first off.
    items.SetBooleanValue(box, true);
    items.Enable(button, false);
    items.SetUserData(button, &data);
    items.SetBooleanValue(rotation, true);
    items.SetBooleanValue(orientation, true);
    items.Activate(box, true);

    EXPECT_TRUE(items.GetBooleanValue(box));
    EXPECT_EQ(items.GetID(button), 3);
    EXPECT_FALSE(items.IsEnabled(button));
    EXPECT_TRUE(items.IsEnabled(box));
    EXPECT_EQ(items.GetUserData(button), &data);
    EXPECT_FALSE(items.GetBooleanValue(rotation));  // one group: only the last one is on
    EXPECT_TRUE(items.GetBooleanValue(orientation));
    EXPECT_TRUE(items.IsActive(box));
    EXPECT_EQ(items.GetList(box), nullptr);

    std::string longText(300, 'x');
    items.SetText(box, longText.c_str());
    EXPECT_EQ(itemText(box), std::string(255, 'x'));  // at most 255 characters come back
    char tiny[3] = "ab";
    // Even with length 0, GetText writes a terminating zero at the start of the buffer.
    items.GetText(box, tiny, 0);
    EXPECT_EQ(tiny[0], '\0');
}

TEST_F(DialogSuitesTest, PopupEntriesInsertRemoveAndSelectByText) {
    const ADMItemRef popup = add(kADMPopupListType);
    const ADMListRef list = items.GetList(popup);
    ASSERT_NE(list, nullptr);
    // Five entries: the second is blank and later made a separator, and "1. Camera" appears twice
    // to show which match SelectByText picks.
    const char* texts[] = {"Common Center", "", "1. Camera", "2. Solid", "1. Camera"};
    for (int i = 0; i < 5; ++i) {
        entries.SetText(lists.InsertEntry(list, i), texts[i]);
    }
    entries.MakeSeparator(lists.IndexEntry(list, 1), true);
    EXPECT_EQ(lists.GetActiveEntry(list), nullptr);

    lists.SelectByText(list, "1. Camera");
    const ADMEntryRef active = lists.GetActiveEntry(list);
    EXPECT_EQ(active, lists.IndexEntry(list, 2));  // the first exact match
    EXPECT_TRUE(entries.IsSelected(active));
    // Selecting by a text no entry has leaves the selection as it was.
    lists.SelectByText(list, "3. Light");
    EXPECT_EQ(lists.GetActiveEntry(list), active);

    // Removing entry 0 shifts the rest down one place: the selected entry moves from index 2 to 1,
    // and with four entries left, index 4 is past the end.
    lists.RemoveEntry(list, 0);
    EXPECT_EQ(lists.NumberOfEntries(list), 4);
    EXPECT_EQ(entries.GetIndex(active), 1);
    EXPECT_EQ(entryText(lists.IndexEntry(list, 2)), "2. Solid");
    EXPECT_EQ(lists.IndexEntry(list, 4), nullptr);

    lists.RemoveEntry(list, 1);  // the selected entry goes, and the selection with it
    EXPECT_EQ(lists.GetActiveEntry(list), nullptr);
    // Selecting an entry through the entry suite makes it the list's active entry.
    entries.Select(lists.IndexEntry(list, 1), true);
    EXPECT_EQ(entryText(lists.GetActiveEntry(list)), "2. Solid");
    EXPECT_TRUE(faultTexts(host).empty());
}

// Descriptions recorded by typeTestingNotify; the test that uses them clears them first.
std::vector<std::string> seen;

// Runs the default handling first, then records the notifier's type text and whether it is the
// user-changed type.
void typeTestingNotify(ADMItemRef item, ADMNotifierRef notifier) {
    admItemSuite8().DefaultNotify(item, notifier);
    char type[64];
    // A length of 63 keeps room for the terminating zero in the 64-byte buffer.
    notifierSuite2().GetNotifierType(notifier, type, 63);
    const bool userChanged = notifierSuite2().IsNotifierType(notifier, kADMUserChangedNotifier);
    seen.push_back(std::string(type) + (userChanged ? ": user changed" : ": other"));
}

TEST_F(DialogSuitesTest, NotificationProceduresCanTestTheNotifierType) {
    seen.clear();
    const ADMItemRef toggle = add(kADMTextStaticType, 100);
    items.SetNotifyProc(toggle, typeTestingNotify);
    // Each notify call runs the item's procedure once, in call order, with the given notifier
    // type.
    shell.notify(fromRef(toggle), kADMUserChangedNotifier);
    shell.notify(fromRef(toggle), "ADM Bounds Changed Notifier");
    EXPECT_EQ(seen, (std::vector<std::string>{"ADM User Changed Notifier: user changed",
                                              "ADM Bounds Changed Notifier: other"}));
    EXPECT_TRUE(faultTexts(host).empty());
}

// Init procedures that fail, so that Create returns null.
ADMErr failingItemInit(ADMItemRef) {
    return kADMBadParameterError;
}
ADMErr failingDialogInit(ADMDialogRef) {
    return kADMBadParameterError;
}

TEST_F(DialogSuitesTest, MisuseChangesNothingAndIsRecordedAsAFault) {
    const ADMItemRef label = add(kADMTextStaticType);
    const ADMListRef list = items.GetList(add(kADMPopupListType));
    // Item count after setup; the misuses below must not change it.
    const auto made = shell.dialogs().dialog(fromRef(palette)).items.size();
    const ADMRect bounds{};

    EXPECT_EQ(add("ADM Text Static"), nullptr);
    // When the init procedure fails, Create returns null and leaves no item behind, as the count
    // check below confirms.
    EXPECT_EQ(items.Create(palette, 0, kADMFrameType, &bounds, failingItemInit, nullptr, 0),
              nullptr);
    EXPECT_EQ(dialogs.Create(nullptr, "Failing", 0, 3, failingDialogInit, nullptr, 1), nullptr);
    // The list is still empty, so only index 0 can be inserted at and there is no entry 0 to
    // remove.
    EXPECT_EQ(lists.InsertEntry(list, 1), nullptr);
    lists.RemoveEntry(list, 0);
    // A dialog's handle passed as an item ref is refused as not a live item.
    items.SetText(toRef<ADMItemRef>(fromRef(palette)), "a dialog is no item");
    items.GetText(label, nullptr, 255);
    // 0x1234 names no live object, so the getter returns 0 and the type test returns false.
    EXPECT_EQ(items.GetFloatValue(toRef<ADMItemRef>(0x1234)), 0.0F);
    EXPECT_FALSE(notifierSuite2().IsNotifierType(toRef<ADMNotifierRef>(0x1234), "x"));

    EXPECT_EQ(shell.dialogs().dialog(fromRef(palette)).items.size(), made);
    // The failed dialog creation left palette as the only dialog.
    EXPECT_EQ(shell.dialogs().dialogs().size(), 1U);
    const std::vector<std::string> faults = faultTexts(host);
    // Seven misuses give seven faults. The two creations whose init procedure failed return null
    // but record none, since faults[1] follows the unknown type at once.
    ASSERT_EQ(faults.size(), 7U);
    EXPECT_EQ(faults[0], "ADM Item Suite Create: there is no item type 'ADM Text Static'");
    EXPECT_EQ(faults[1], "ADM List Suite InsertEntry: no index 1 to insert at");
    EXPECT_EQ(faults[2], "ADM List Suite RemoveEntry: no entry 0 to remove");
    EXPECT_NE(faults[3].find("ADM Item Suite SetText: reference 0x"), std::string::npos);
    EXPECT_NE(faults[3].find("is not a live item"), std::string::npos);
    EXPECT_EQ(faults[4], "ADM Item Suite GetText: no buffer to copy the text into");
    EXPECT_NE(faults[6].find("is not a live notifier"), std::string::npos);
}

// This test has no fixture, so no host is bound: Create returns null, IsVisible returns false and
// Show on a null ref returns quietly.
TEST(DialogSuites, WithoutBoundShellServicesCallsDoNothing) {
    ASSERT_EQ(currentHost(), nullptr);
    EXPECT_EQ(dialogs.Create(nullptr, "x", 0, 3, nullptr, nullptr, 1), nullptr);
    EXPECT_FALSE(dialogs.IsVisible(toRef<ADMDialogRef>(0x5ad00000)));
    dialogs.Show(nullptr, true);
}

}  // namespace
}  // namespace strata::standin
