#include "shell/palette_kit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/plugin_globals.h"
#include "shell_host.h"
#include "standin/shell/dialog_suites.h"
#include "test_plugin.h"

namespace strata::test {
namespace {

using standin::Dialog;
using standin::DialogItem;
using standin::fromRef;
using Names = std::vector<std::string>;

// Name of a notifier that is not a user change, used to show that the sign toggle ignores every
// other notification.
constexpr const char* kOtherNotifier = "ADM Bounds Changed Notifier";

// The style the dialog suite below reports for every dialog.
ADMInt32 reportedStyle = kADMFloatingDialogStyle;

// Replacement Create for the dialog suite that always yields a null dialog, which drives
// createPalette into its kPaletteNoDialog result.
ADMDialogRef createNoDialog(ADMPluginRef, const char*, ADMInt32, ADMInt32, ADMDialogInitProc,
                            ADMUserData, ADMInt32) {
    return nullptr;
}

// Replacement GetStyle that ignores the dialog and reports whatever reportedStyle holds, so one
// test can try several styles in turn.
ADMInt32 getReportedStyle(ADMDialogRef) {
    return reportedStyle;
}

// Builds layers that carry only a name, in the given order; an empty list gives an empty array.
GrowArray<SelectedLayer> layersNamed(const Names& names) {
    GrowArray<SelectedLayer> layers(0, 4);
    for (const std::string& name : names) {
        SelectedLayer layer;
        layer.name = name;
        layers.append(layer);
    }
    return layers;
}

// Reads the names back out of a layer array so the kept array can be compared with a Names list
// after a refresh.
Names namesOf(const GrowArray<SelectedLayer>& layers) {
    Names names;
    for (const SelectedLayer& layer : layers) {
        names.push_back(layer.name);
    }
    return names;
}

class PaletteKitTest : public testing::Test {
  protected:
    // The test plugin is reset both before and after each test, so plugin globals left by one test
    // cannot reach the next.
    PaletteKitTest() {
        resetTestPlugin();
        basicSuite = h.host.basicSuite();
    }
    ~PaletteKitTest() override { resetTestPlugin(); }

    // Runs f(suites) as one host entry.
    template <typename F>
    decltype(auto) inEntry(F&& f) {
        // decltype(auto) passes f's own return type through h.entry, void included, so the same
        // wrapper serves both helpers that return a value and helpers that return nothing.
        return h.entry("palette kit", [&]() -> decltype(auto) {
            SuiteHandler suites(basicSuite);
            return f(suites);
        });
    }

    // Creates a palette under the test plugin's name and expects success; if creation fails, the
    // result stays null because createPalette leaves the output untouched on failure.
    ADMDialogRef newPalette() {
        ADMDialogRef dialog = nullptr;
        EXPECT_EQ(inEntry([&](SuiteHandler& suites) {
                      return createPalette(suites, kTestPluginName, dialog);
                  }),
                  kPaletteCreated);
        return dialog;
    }
    ADMItemRef newItem(ADMDialogRef dialog, ADMInt32 id, const char* type) {
        return inEntry([&](SuiteHandler& suites) {
            // The same bounds are used for every item made here; they follow the left, top, width,
            // height order that the AddItem test shows.
            return addItem(suites, dialog, id, type, boundsOf(5, 5, 60, 20));
        });
    }
    ADMItemRef newPopup(const Names& texts) {
        // Each popup gets a palette of its own, so the cases of one loop never share a dialog.
        ADMItemRef popup = newItem(newPalette(), kItemId, kADMPopupListType);
        inEntry([&](SuiteHandler& suites) { fillPopup(suites, popup, texts); });
        return popup;
    }
    DialogItem& item(ADMItemRef ref) { return h.shell.dialogs().item(fromRef(ref)); }
    Names entryTexts(ADMItemRef popup) {
        Names texts;
        for (const standin::PopupEntry& entry : item(popup).entries) {
            texts.push_back(entry.text);
        }
        return texts;
    }
    // The entry handles act as identity: if a refresh recreated the entries, the handles differ
    // from those taken before.
    std::vector<standin::ObjectHandle> entryHandles(ADMItemRef popup) {
        std::vector<standin::ObjectHandle> handles;
        for (const standin::PopupEntry& entry : item(popup).entries) {
            handles.push_back(entry.handle);
        }
        return handles;
    }
    // The selected entry's index, or nothing.
    std::optional<std::size_t> selectedIndex(ADMItemRef popup) {
        const DialogItem& p = item(popup);
        for (std::size_t i = 0; i < p.entries.size(); ++i) {
            // The first entry whose handle equals activeEntry wins; when no entry matches, for
            // example because nothing was ever selected, the loop ends and nullopt is returned.
            if (p.entries[i].handle == p.activeEntry) return i;
        }
        return std::nullopt;
    }

    ShellHost h;
};

TEST_F(PaletteKitTest, CreatePaletteMakesAHiddenGroupedPaletteTitledWithThePluginName) {
    ADMDialogRef dialog = nullptr;
    EXPECT_EQ(inEntry([&](SuiteHandler& suites) {
                  return createPalette(suites, "Another Name", dialog);
              }),
              kPaletteCreated);
    ASSERT_NE(dialog, nullptr);
    // The dialog takes the name argument, while its title text comes from kTestPluginName.
    const Dialog& made = h.shell.dialogs().dialog(fromRef(dialog));
    EXPECT_EQ(made.name, "Another Name");
    EXPECT_EQ(made.text, kTestPluginName);  // the title is always text 1
    EXPECT_EQ(made.dialogId, 0);
    EXPECT_EQ(made.style, 3);
    EXPECT_EQ(made.options, 1);
    EXPECT_EQ(made.userData, nullptr);
    // The palette starts hidden, sits at group position 0 of "Korvane" and has no items.
    EXPECT_FALSE(made.visible);
    EXPECT_EQ(made.groupName, "Korvane");
    EXPECT_EQ(made.groupPosition, 0);
    EXPECT_TRUE(made.items.empty());
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(PaletteKitTest, CreatePaletteWithoutANameOrWithoutADialogMakesNothing) {
    // A non-null pointer that is not a real dialog, so the test can see whether createPalette ever
    // writes to its output reference.
    const auto marker = reinterpret_cast<ADMDialogRef>(&reportedStyle);
    ADMDialogRef dialog = marker;
    EXPECT_EQ(inEntry([&](SuiteHandler& suites) { return createPalette(suites, nullptr, dialog); }),
              kPaletteNoName);
    // With a null name no dialog is made and the output keeps the marker.
    EXPECT_EQ(dialog, marker);
    EXPECT_TRUE(h.shell.dialogs().dialogs().empty());

    // A host that gives no dialog: nothing is done to the null reference.
    ADMDialogSuite8 refusing = standin::dialogSuite8();
    refusing.Create = createNoDialog;
    // Registering the modified suite makes createPalette's Create call return null.
    h.host.suites().add(kADMDialogSuite, kADMDialogSuiteVersion8, &refusing);
    EXPECT_EQ(inEntry([&](SuiteHandler& suites) {
                  return createPalette(suites, kTestPluginName, dialog);
              }),
              kPaletteNoDialog);
    // Even after the host refuses to create a dialog, the output reference still holds the marker.
    EXPECT_EQ(dialog, marker);
    EXPECT_TRUE(h.faults().empty()) << h.faults().front();
}

TEST_F(PaletteKitTest, OnlyFloatingStylesJoinThePaletteGroup) {
    ADMDialogSuite8 styled = standin::dialogSuite8();
    styled.GetStyle = getReportedStyle;
    h.host.suites().add(kADMDialogSuite, kADMDialogSuiteVersion8, &styled);
    // Each pair gives the style GetStyle reports and whether the palette should join "Korvane": 3
    // and 5 are grouped, 4 and 0 are not, and every palette stays hidden.
    const std::pair<ADMInt32, bool> cases[] = {{3, true}, {5, true}, {4, false}, {0, false}};
    for (const auto& [style, grouped] : cases) {
        reportedStyle = style;
        // Each iteration creates one more palette; only the reported style differs between them.
        const Dialog& made = h.shell.dialogs().dialog(fromRef(newPalette()));
        EXPECT_EQ(made.groupName, grouped ? "Korvane" : "") << style;
        EXPECT_FALSE(made.visible) << style;
    }
    // Restores the default so no later test sees a style left over from this loop.
    reportedStyle = kADMFloatingDialogStyle;
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(PaletteKitTest, AddItemCreatesABareItemOfTheTypeAtTheBounds) {
    ADMDialogRef dialog = newPalette();
    ADMItemRef button = inEntry([&](SuiteHandler& suites) {
        return addItem(suites, dialog, kPushButtonId, kADMTextPushButtonType,
                       boundsOf(5, 101, 60, 19));
    });
    // The bounds argument is read as left, top, width and height: 5 + 60 gives right 65 and 101 +
    // 19 gives bottom 120.
    const DialogItem& made = item(button);
    EXPECT_EQ(made.kind, standin::ItemKind::pushButton);
    EXPECT_EQ(made.id, 3);
    EXPECT_EQ(made.bounds.left, 5);
    EXPECT_EQ(made.bounds.top, 101);
    EXPECT_EQ(made.bounds.right, 65);
    EXPECT_EQ(made.bounds.bottom, 120);
    // A bare item has no options, no user data and no notify procedure.
    EXPECT_EQ(made.options, 0);
    EXPECT_EQ(made.userData, nullptr);
    EXPECT_EQ(made.notifyProc, nullptr);
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(PaletteKitTest, PopupsAreFilledInOrderSelectedByExactTextAndRead) {
    // A 300-character text checks that filling cuts each entry to 255 characters.
    const std::string longText(300, 'x');
    ADMItemRef popup = newPopup({"Camera 1", "camera 1", "Camera 1", longText});
    // Duplicates and case variants are all kept, in their given order.
    EXPECT_EQ(entryTexts(popup),
              (Names{"Camera 1", "camera 1", "Camera 1", longText.substr(0, 255)}));
    EXPECT_EQ(inEntry([&](SuiteHandler& suites) { return popupText(suites, popup); }),
              "");  // nothing selected yet

    // Matching is exact and case-sensitive, so "camera 1" selects index 1 and not index 0.
    inEntry([&](SuiteHandler& suites) { selectPopupText(suites, popup, "camera 1"); });
    EXPECT_EQ(selectedIndex(popup), 1U);
    // When the text appears twice, the first entry carrying it is chosen, here index 0 ahead of
    // index 2.
    inEntry([&](SuiteHandler& suites) { selectPopupText(suites, popup, "Camera 1"); });
    EXPECT_EQ(selectedIndex(popup), 0U);  // the first with the text
    inEntry([&](SuiteHandler& suites) { selectPopupText(suites, popup, "Camera"); });
    EXPECT_EQ(selectedIndex(popup), 0U);  // no entry has it: no change
    EXPECT_EQ(inEntry([&](SuiteHandler& suites) { return popupText(suites, popup); }), "Camera 1");

    // An entry whose text is longer than 255 characters reads as its first 255.
    item(popup).entries[2].text = longText;
    inEntry([&](SuiteHandler& suites) { selectPopupText(suites, popup, longText.substr(0, 255)); });
    EXPECT_EQ(selectedIndex(popup), 3U);
    // Once entry 3 also holds all 300 characters, popupText returns only the first 255.
    item(popup).entries[3].text = longText;
    EXPECT_EQ(inEntry([&](SuiteHandler& suites) { return popupText(suites, popup); }),
              longText.substr(0, 255));
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(PaletteKitTest, RefreshListPopupRebuildsOnlyChangedListsAndKeepsTheChoiceByName) {
    // Each case gives the popup contents and kept array before the refresh (kept), an optional
    // selection, the new list (fresh), the expected selection afterwards and whether the entries
    // should be recreated.
    struct Case {
        const char* what;
        Names kept;
        std::optional<std::string> selected;
        Names fresh;
        std::optional<std::size_t> selectedAfter;  // index into fresh
        bool rebuilt;
    };
    // If the lists are identical, nothing is rebuilt and the selection stays. After a rebuild, the
    // first entry with the old selected text is chosen (index 2 of "B, A, A"). Case counts, so
    // "camera" does not match "Camera". If nothing matches, index 0 is chosen, and an empty fresh
    // list leaves no selection.
    const Case cases[] = {
        {"same names, same order",
         {"Default Camera", "Camera 1"},
         "Camera 1",
         {"Default Camera", "Camera 1"},
         1,
         false},
        {"same names, none selected",
         {"Default Camera", "Camera 1"},
         std::nullopt,
         {"Default Camera", "Camera 1"},
         std::nullopt,
         false},
        {"the selected camera renamed",
         {"Default Camera", "Camera 1"},
         "Camera 1",
         {"Default Camera", "Camera One"},
         0,
         true},
        {"the selected text at another index",
         {"Default Camera", "A", "B"},
         "B",
         {"Default Camera", "B"},
         1,
         true},
        {"the same names in another order",
         {"Default Camera", "A", "B"},
         "A",
         {"B", "Default Camera", "A"},
         2,
         true},
        {"a name only differing in case",
         {"Default Camera", "Camera"},
         "Camera",
         {"Default Camera", "camera"},
         0,
         true},
        {"the selected text twice",
         {"Default Camera", "A"},
         "A",
         {"Default Camera", "B", "A", "A"},
         2,
         true},
        {"an empty fresh list", {"Default Camera", "A"}, "A", {}, std::nullopt, true},
        {"an empty kept list", {}, std::nullopt, {"Default Camera", "A"}, 0, true},
    };
    for (const Case& c : cases) {
        ADMItemRef popup = newPopup(c.kept);
        if (c.selected) {
            // Selection goes through the helper, so activeEntry holds a real entry handle before
            // the refresh.
            inEntry([&](SuiteHandler& suites) { selectPopupText(suites, popup, *c.selected); });
        }
        const auto handlesBefore = entryHandles(popup);
        GrowArray<SelectedLayer> kept = layersNamed(c.kept);
        const GrowArray<SelectedLayer> fresh = layersNamed(c.fresh);

        inEntry([&](SuiteHandler& suites) { refreshListPopup(suites, popup, kept, fresh); });

        EXPECT_EQ(entryTexts(popup), c.fresh) << c.what;
        // The refresh also rewrites the caller's kept array to the fresh names.
        EXPECT_EQ(namesOf(kept), c.fresh) << c.what;
        EXPECT_EQ(selectedIndex(popup), c.selectedAfter) << c.what;
        // The entries count as rebuilt exactly when their handles changed.
        EXPECT_EQ(entryHandles(popup) != handlesBefore, c.rebuilt) << c.what;
    }
    EXPECT_TRUE(h.faults().empty()) << h.faults().front();
}

class SignToggleTest : public PaletteKitTest {
  protected:
    // The label and the spin-edit field share kItemId. The toggle is created with index 2 and
    // paired with the field.
    SignToggleTest() {
        dialog = newPalette();
        label = newItem(dialog, kItemId, kADMTextStaticType);
        field = newItem(dialog, kItemId, kADMSpinEditType);
        inEntry([&](SuiteHandler& suites) {
            toggle = addSignToggle(suites, dialog, 2, boundsOf(70, 5, 20, 20), field);
        });
    }

    void setValue(float value) { standin::setItemValue(item(field), value); }
    // Delivers a notification of the given type to the item's notify procedure through the host.
    void notify(ADMItemRef target, const char* type) { h.notify(fromRef(target), type); }

    ADMDialogRef dialog = nullptr;
    ADMItemRef label = nullptr;
    ADMItemRef field = nullptr;
    ADMItemRef toggle = nullptr;
};

TEST_F(SignToggleTest, ASignToggleIsAPlusMinusLabelWithItsIdentifier) {
    const DialogItem& made = item(toggle);
    EXPECT_EQ(made.kind, standin::ItemKind::staticText);
    // A toggle created with index 2 gets identifier 102.
    EXPECT_EQ(made.id, 102);
    EXPECT_EQ(made.text, "+/-");
    EXPECT_EQ(made.notifyProc, &signToggleNotify);
}

TEST_F(SignToggleTest, AUserClickNegatesThePairedFieldAndMakesItActive) {
    setValue(250.0F);
    // The label is made active first, so the test can see the click move activity to the field.
    h.shell.dialogs().activateItem(fromRef(label), true);
    notify(toggle, kADMUserChangedNotifier);
    EXPECT_EQ(item(field).value, -250.0F);
    // The value is negated and the field's text is updated to match.
    EXPECT_EQ(item(field).text, "-250");
    EXPECT_TRUE(item(field).active);
    EXPECT_FALSE(item(label).active);
    // A second click restores the original sign.
    notify(toggle, kADMUserChangedNotifier);
    EXPECT_EQ(item(field).value, 250.0F);

    // Fractional values are negated the same way.
    setValue(0.1F);
    notify(toggle, kADMUserChangedNotifier);
    EXPECT_EQ(item(field).value, -0.1F);
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(SignToggleTest, OtherNotificationsAndUnpairedTogglesChangeNothing) {
    setValue(250.0F);
    notify(toggle, kOtherNotifier);
    EXPECT_EQ(item(field).value, 250.0F);
    // An ignored notification also leaves the field inactive.
    EXPECT_FALSE(item(field).active);

    // Toggles without a paired field, or with an identifier outside the toggles' range.
    for (const ADMInt32 id : {kItemId, kSignToggleBaseId + 1, kSignToggleBaseId - 1,
                              kSignToggleBaseId + kMaxSignToggles}) {
        ADMItemRef stray = newItem(dialog, id, kADMTextStaticType);
        // Attaching signToggleNotify to a plain static item tests identifiers that have no toggle
        // pairing: kSignToggleBaseId + 1 has no paired field, and the other three lie outside the
        // toggles' range.
        h.shell.dialogs().item(fromRef(stray)).notifyProc = signToggleNotify;
        notify(stray, kADMUserChangedNotifier);
        EXPECT_EQ(item(field).value, 250.0F) << id;
        EXPECT_FALSE(item(field).active) << id;
    }
    EXPECT_TRUE(h.faults().empty()) << h.faults().front();
}

TEST_F(SignToggleTest, AToggleWhoseSuitesAreRefusedEndsQuietly) {
    setValue(250.0F);
    // With the notifier suite refused, the toggle leaves the field's value unchanged and the host
    // records no fault.
    h.host.injection().refuseSuite(kADMNotifierSuite);
    notify(toggle, kADMUserChangedNotifier);
    EXPECT_EQ(item(field).value, 250.0F);
    EXPECT_TRUE(h.faults().empty()) << h.faults().front();
}

}  // namespace
}  // namespace strata::test
