#pragma once
// The construction kit the three palettes share: a hidden floating palette in the "Korvane"
// group, controls by type name and bounds, popups filled, read and selected by text, popups
// rebuilt from a layer list while keeping the user's choice, and "+/-" sign toggles. Each call
// into the host goes through the entry's suite handler.

#include <string>
#include <vector>

#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "kernel/grow_array.h"
#include "platform/adm_types.h"

namespace strata {

// An item's rectangle in palette coordinates.
struct Bounds {
    ADMInt32 left;
    ADMInt32 top;
    ADMInt32 right;
    ADMInt32 bottom;
};

// Bounds from left, top, width and height, as the palette tables give them.
constexpr Bounds boundsOf(ADMInt32 left, ADMInt32 top, ADMInt32 width, ADMInt32 height) {
    return {left, top, left + width, top + height};
}

// Item identifiers: 0 for ordinary items, 3 for push buttons, 100 + k for sign toggle k.
inline constexpr ADMInt32 kItemId = 0;
inline constexpr ADMInt32 kPushButtonId = 3;
inline constexpr ADMInt32 kSignToggleBaseId = 100;
inline constexpr int kMaxSignToggles = 16;

// Results of createPalette.
inline constexpr int kPaletteCreated = 0;
inline constexpr int kPaletteNoName = 3;
inline constexpr int kPaletteNoDialog = 4;

// Creates the palette hidden, titled with the name and grouped; stores it in dialog on success.
int createPalette(SuiteHandler& suites, const char* name, ADMDialogRef& dialog);
// The palette of a plug-in whose tool adds no controls yet: createPalette with the plug-in's
// name, and its result.
A_Err buildEmptyPalette(SuiteHandler& suites);
// Creates one item with no initialisation procedure, no user data and options 0.
ADMItemRef addItem(SuiteHandler& suites, ADMDialogRef dialog, ADMInt32 itemId, const char* itemType,
                   const Bounds& bounds);
// Inserts one entry per text, in order, at indices 0, 1, ...
void fillPopup(SuiteHandler& suites, ADMItemRef popup, const std::vector<std::string>& texts);
void fillPopup(SuiteHandler& suites, ADMItemRef popup, const GrowArray<SelectedLayer>& entries);
// Selects the first entry with exactly this text; no change when none has it.
void selectPopupText(SuiteHandler& suites, ADMItemRef popup, const std::string& text);
// The selected entry's text (at most 255 characters), empty when it cannot be read.
std::string popupText(SuiteHandler& suites, ADMItemRef popup);
// The idle-time rebuild: when the fresh list's names differ from the kept list's, replace the
// popup's entries and the kept list, and select the remembered text again, or the first entry.
void refreshListPopup(SuiteHandler& suites, ADMItemRef popup, GrowArray<SelectedLayer>& kept,
                      const GrowArray<SelectedLayer>& fresh);
// The same from a fresh list of names alone (as listCompLayerNames gives them); the kept
// entries then hold the names only.
void refreshListPopup(SuiteHandler& suites, ADMItemRef popup, GrowArray<SelectedLayer>& kept,
                      const std::vector<std::string>& fresh);
// Entries holding these names and nothing else: a popup's model built from names.
GrowArray<SelectedLayer> namedEntries(const std::vector<std::string>& names);
// Whether the entries bear exactly these names, in order.
bool haveNames(const GrowArray<SelectedLayer>& entries, const std::vector<std::string>& names);

// Pairs sign toggle k (item identifier 100 + k) with the numeric field it negates.
void pairSignToggle(int k, ADMItemRef field);
// Adds sign toggle k for the field: a "+/-" label with identifier 100 + k, its text, then
// signToggleNotify as its notification procedure, paired with the field.
ADMItemRef addSignToggle(SuiteHandler& suites, ADMDialogRef dialog, int k, const Bounds& bounds,
                         ADMItemRef field);
// The notification procedure of every sign toggle: after the default handling, a user click
// negates the paired field and makes it the active item.
void signToggleNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept;

}  // namespace strata
