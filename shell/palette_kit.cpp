/*
 * Builds and drives the palette controls that the tools share. createPalette makes the floating
 * dialog, titled and kept hidden. The other helpers add items and fill, read and select popups
 * through the item, list and entry suites, and refreshListPopup keeps a popup in step with a
 * changing name list while keeping the user's selection. A sign toggle is a label with ID 100 + k:
 * addSignToggle records its field in a file-level table of 16 slots, and signToggleNotify finds
 * that field again from the toggle's ID. Every function uses the caller's suite handler, except
 * the notification procedure, which makes its own.
 */
#include "shell/palette_kit.h"

#include <array>

#include "shell/entry_firewall.h"
#include "shell/plugin_globals.h"

namespace strata {

namespace {

constexpr ADMInt32 kPaletteStyle = kADMFloatingDialogStyle;
constexpr ADMInt32 kPaletteOptions = 1;
constexpr const char* kPaletteGroup = "Korvane";
// The longest entry text written or read; the 256th byte of the buffer holds the terminator.
constexpr ADMInt32 kTextLimit = 255;
constexpr const char* kSignToggleText = "+/-";

// The fields the sign toggles negate; palette globals like the controls themselves.
std::array<ADMItemRef, kMaxSignToggles> signTogglePartners{};

}  // namespace

int createPalette(SuiteHandler& suites, const char* name, ADMDialogRef& dialog) {
    // When the result is kPaletteNoName or kPaletteNoDialog, dialog is left untouched, so the
    // caller's null reference still marks the palette as unbuilt.
    if (name == nullptr) return kPaletteNoName;
    const ADMDialogSuite8* dialogs = suites.dialog();
    ADMDialogRef created =
        dialogs->Create(nullptr, name, 0, kPaletteStyle, nullptr, nullptr, kPaletteOptions);
    // Tested before anything is done to it: a host that gives no dialog must not be handed
    // its null reference back.
    if (created == nullptr) return kPaletteNoDialog;
    dialogs->Show(created, false);
    dialogs->SetText(created, pluginText(kTextPluginName));
    const ADMInt32 style = dialogs->GetStyle(created);
    // The style is read back from the dialog rather than taken from kPaletteStyle, and only
    // floating or tabbed floating dialogs join the group.
    if (style == kADMFloatingDialogStyle || style == kADMTabbedFloatingDialogStyle) {
        suites.dialogGroup()->SetDialogGroupInfo(created, kPaletteGroup, 0);
    }
    // The palette stays hidden through setup; togglePalette in the host hooks is what shows it.
    dialogs->Show(created, false);
    dialog = created;
    return kPaletteCreated;
}

A_Err buildEmptyPalette(SuiteHandler& suites) {
    // createPalette's 0, 3 or 4 is returned unchanged as the A_Err.
    return createPalette(suites, pluginText(kTextPluginName), paletteDialog);
}

ADMItemRef addItem(SuiteHandler& suites, ADMDialogRef dialog, ADMInt32 itemId, const char* itemType,
                   const Bounds& bounds) {
    // Bounds already holds right and bottom, so it maps field for field onto ADMRect; for example,
    // boundsOf(10, 20, 50, 15) gives the rectangle 10, 20, 60, 35.
    const ADMRect rect{bounds.left, bounds.top, bounds.right, bounds.bottom};
    return suites.admItem()->Create(dialog, itemId, itemType, &rect, nullptr, nullptr, 0);
}

void fillPopup(SuiteHandler& suites, ADMItemRef popup, const std::vector<std::string>& texts) {
    ADMListRef list = suites.admItem()->GetList(popup);
    // Indices start at 0 whatever the list already holds; refreshListPopup removes the old entries
    // before it fills the popup.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Entry texts pass through a 256-byte buffer: longer texts are cut to 255 bytes.
        const std::string text = texts[i].substr(0, kTextLimit);
        ADMEntryRef entry = suites.list()->InsertEntry(list, static_cast<ADMInt32>(i));
        suites.entry()->SetText(entry, text.c_str());
    }
}

// Only each entry's name reaches the popup.
void fillPopup(SuiteHandler& suites, ADMItemRef popup, const GrowArray<SelectedLayer>& entries) {
    std::vector<std::string> names;
    for (const SelectedLayer& entry : entries) {
        names.emplace_back(entry.name);
    }
    fillPopup(suites, popup, names);
}

void selectPopupText(SuiteHandler& suites, ADMItemRef popup, const std::string& text) {
    suites.list()->SelectByText(suites.admItem()->GetList(popup), text.c_str());
}

std::string popupText(SuiteHandler& suites, ADMItemRef popup) {
    ADMEntryRef entry = suites.list()->GetActiveEntry(suites.admItem()->GetList(popup));
    // With no active entry, the empty string is returned, and refreshListPopup then matches no
    // record and selects the first entry.
    if (entry == nullptr) return {};
    char text[kTextLimit + 1] = {};
    suites.entry()->GetText(entry, text, kTextLimit);
    // The buffer is zero-filled and its last byte forced to a terminator, so even a full 255-byte
    // read ends properly.
    text[kTextLimit] = '\0';
    return text;
}

namespace {

// Names are compared in order, so a change in order alone counts as a different list and causes a
// rebuild.
bool sameNames(const GrowArray<SelectedLayer>& a, const GrowArray<SelectedLayer>& b) {
    if (a.count() != b.count()) return false;
    for (int i = 0; i < a.count(); ++i) {
        if (std::string(a.item(i).name) != b.item(i).name) return false;
    }
    return true;
}

}  // namespace

// For example, kept {A, B} and fresh {B, C}: with B selected, the popup becomes B, C and B is
// selected again; with A selected, the first entry B is selected. An empty fresh list empties the
// popup and selects nothing.
void refreshListPopup(SuiteHandler& suites, ADMItemRef popup, GrowArray<SelectedLayer>& kept,
                      const GrowArray<SelectedLayer>& fresh) {
    if (sameNames(kept, fresh)) return;
    // The selection is read before any entry is removed, because afterwards there is none left to
    // read.
    const std::string remembered = popupText(suites, popup);
    ADMListRef list = suites.admItem()->GetList(popup);
    // Entry 0 is removed once per kept record, so the popup must hold exactly the kept entries
    // when this runs.
    for (int i = 0; i < kept.count(); ++i) {
        suites.list()->RemoveEntry(list, 0);
    }
    kept.clear();
    bool found = false;
    for (const SelectedLayer& record : fresh) {
        kept.append(record);
        found = found || remembered == record.name;
    }
    fillPopup(suites, popup, kept);
    if (found) {
        selectPopupText(suites, popup, remembered);
    } else if (kept.count() > 0) {
        selectPopupText(suites, popup, kept.item(0).name);
    }
}

GrowArray<SelectedLayer> namedEntries(const std::vector<std::string>& names) {
    GrowArray<SelectedLayer> entries(0, 10);
    entries.reserve(static_cast<int>(names.size()));
    // Only the name is set before each append; the entry's other fields stay as SelectedLayer's
    // default construction left them.
    SelectedLayer entry;
    for (const std::string& name : names) {
        entry.name = name;
        entries.append(entry);
    }
    return entries;
}

bool haveNames(const GrowArray<SelectedLayer>& entries, const std::vector<std::string>& names) {
    if (static_cast<std::size_t>(entries.count()) != names.size()) return false;
    for (int i = 0; i < entries.count(); ++i) {
        if (entries.item(i).name != names[static_cast<std::size_t>(i)]) return false;
    }
    return true;
}

void refreshListPopup(SuiteHandler& suites, ADMItemRef popup, GrowArray<SelectedLayer>& kept,
                      const std::vector<std::string>& fresh) {
    // Skips building the entries when nothing has changed; otherwise the other overload compares
    // the names again and rebuilds.
    if (haveNames(kept, fresh)) return;
    refreshListPopup(suites, popup, kept, namedEntries(fresh));
}

void pairSignToggle(int k, ADMItemRef field) {
    // A k outside 0 to 15 is ignored, so that toggle has no field and its clicks do nothing.
    if (k >= 0 && k < kMaxSignToggles) signTogglePartners[static_cast<std::size_t>(k)] = field;
}

ADMItemRef addSignToggle(SuiteHandler& suites, ADMDialogRef dialog, int k, const Bounds& bounds,
                         ADMItemRef field) {
    // The ID 100 + k is the only link signToggleNotify has back to slot k.
    ADMItemRef toggle = addItem(suites, dialog, kSignToggleBaseId + k, kADMTextStaticType, bounds);
    suites.admItem()->SetText(toggle, kSignToggleText);
    suites.admItem()->SetNotifyProc(toggle, signToggleNotify);
    pairSignToggle(k, field);
    return toggle;
}

void signToggleNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept {
    // The firewall's result is discarded because a notification procedure returns nothing to the
    // dialog manager.
    firewall([&] {
        SuiteHandler suites(basicSuite);
        const ADMItemSuite8* items = suites.admItem();
        items->DefaultNotify(item, notifier);
        if (!suites.notifier()->IsNotifierType(notifier, kADMUserChangedNotifier)) {
            return A_Err_NONE;
        }
        // The slot is taken from the item's ID; an ID outside 100 to 115 or an unpaired slot
        // leaves the field alone.
        const int k = items->GetID(item) - kSignToggleBaseId;
        if (k < 0 || k >= kMaxSignToggles) return A_Err_NONE;
        ADMItemRef field = signTogglePartners[static_cast<std::size_t>(k)];
        if (field == nullptr) return A_Err_NONE;
        const double value = items->GetFloatValue(field);
        // The field's value is read as a float and written back negated, so 12.5 becomes -12.5,
        // and the field is then made the active item.
        items->SetFloatValue(field, static_cast<ADMFloat>(-value));
        items->Activate(field, true);
        return A_Err_NONE;
    });
}

}  // namespace strata
