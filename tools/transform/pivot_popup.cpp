/*
 * Fills the pivot popup's list from a list of layers, skipping the rebuild when the names and the
 * entry count already match, and maps a chosen entry's text back to an index in the kept list. The
 * kept list and the popup stay in step: popup entry i + 2 shows kept item i, after the fixed entry
 * and the separator.
 */
#include "tools/transform/pivot_popup.h"

#include "shell/palette_kit.h"

namespace strata {

namespace {

// Order counts: the same names in another order differ.
bool sameNames(const GrowArray<SelectedLayer>& a, const GrowArray<SelectedLayer>& b) {
    if (a.count() != b.count()) return false;
    for (int i = 0; i < a.count(); ++i) {
        if (a.item(i).name != b.item(i).name) return false;
    }
    return true;
}

void insertEntry(SuiteHandler& suites, ADMListRef list, ADMInt32 index, const std::string& text) {
    suites.entry()->SetText(suites.list()->InsertEntry(list, index), text.c_str());
}

}  // namespace

void refreshPivotPopup(SuiteHandler& suites, ADMItemRef popup, GrowArray<SelectedLayer>& kept,
                       const GrowArray<SelectedLayer>& fresh) {
    const ADMListSuite3* lists = suites.list();
    ADMListRef list = suites.admItem()->GetList(popup);
    const ADMInt32 entries = lists->NumberOfEntries(list);
    // With 3 kept layers an intact popup holds 5 entries; any other count, as in a popup never
    // filled, forces the rebuild.
    if (sameNames(kept, fresh) && entries == kept.count() + 2) return;

    // Taken before the entries are removed, so that the same name can be selected again
    // afterwards.
    const std::string remembered = popupText(suites, popup);
    for (ADMInt32 i = 0; i < entries; ++i) {
        // Removing index 0 once per entry empties the list.
        lists->RemoveEntry(list, 0);
    }
    kept.clear();
    bool found = false;
    for (const SelectedLayer& record : fresh) {
        kept.append(record);
        found = found || record.name == remembered;
    }
    insertEntry(suites, list, 0, kCommonCenterName);
    suites.entry()->MakeSeparator(lists->InsertEntry(list, 1), true);
    for (int i = 0; i < kept.count(); ++i) {
        insertEntry(suites, list, i + 2, kept.item(i).name);
    }
    selectPopupText(suites, popup, found ? remembered : std::string(kCommonCenterName));
}

void refreshPivotPopup(SuiteHandler& suites, ADMItemRef popup, GrowArray<SelectedLayer>& kept,
                       const std::vector<std::string>& fresh) {
    const ADMInt32 entries = suites.list()->NumberOfEntries(suites.admItem()->GetList(popup));
    if (haveNames(kept, fresh) && entries == kept.count() + 2) return;
    refreshPivotPopup(suites, popup, kept, namedEntries(fresh));
}

// A linear search by exact name, so with duplicate names the earliest entry is the one answered.
int pivotIndexOf(const GrowArray<SelectedLayer>& pivots, const std::string& text) {
    for (int i = 0; i < pivots.count(); ++i) {
        if (pivots.item(i).name == text) return i;
    }
    return -1;
}

}  // namespace strata
