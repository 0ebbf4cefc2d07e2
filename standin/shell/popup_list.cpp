/*
 * Edits a popup item's entries vector and its activeEntry handle, where 0 means nothing is
 * selected. Entries are added and removed by index and otherwise found by handle. Removing an
 * entry, deselecting it or turning it into a separator each clears activeEntry when it named that
 * entry, and selection skips separators.
 */
#include "standin/shell/popup_list.h"

#include <algorithm>

namespace strata::standin {

namespace {

PopupEntry* findEntry(DialogItem& popup, ObjectHandle entry) {
    const auto it = std::find_if(popup.entries.begin(), popup.entries.end(),
                                 [entry](const PopupEntry& e) { return e.handle == entry; });
    return it == popup.entries.end() ? nullptr : &*it;
}

// Insertion may also use the end: with 3 entries, insertion takes 0 to 3 and removal 0 to 2.
bool validIndex(const DialogItem& popup, int index, bool endAllowed) {
    const auto count = static_cast<int>(popup.entries.size());
    return index >= 0 && (index < count || (endAllowed && index == count));
}

}  // namespace

bool insertEntry(DialogItem& popup, int index, ObjectHandle handle) {
    if (!validIndex(popup, index, true)) return false;
    popup.entries.insert(popup.entries.begin() + index, PopupEntry{handle, {}, false});
    return true;
}

bool removeEntry(DialogItem& popup, int index) {
    if (!validIndex(popup, index, false)) return false;
    const auto at = popup.entries.begin() + index;
    // Cleared before erase, while the iterator still points at the entry.
    if (at->handle == popup.activeEntry) popup.activeEntry = 0;
    popup.entries.erase(at);
    return true;
}

bool selectEntryByText(DialogItem& popup, std::string_view text) {
    for (const PopupEntry& entry : popup.entries) {
        if (!entry.separator && entry.text == text) {
            popup.activeEntry = entry.handle;
            return true;
        }
    }
    return false;
}

void selectEntry(DialogItem& popup, ObjectHandle entry, bool select) {
    const PopupEntry* found = findEntry(popup, entry);
    if (found == nullptr) return;
    // Selecting a separator is ignored without any result.
    if (select && !found->separator) {
        popup.activeEntry = entry;
    } else if (!select && popup.activeEntry == entry) {
        popup.activeEntry = 0;
    }
}

void makeSeparator(DialogItem& popup, ObjectHandle entry, bool separator) {
    PopupEntry* found = findEntry(popup, entry);
    if (found == nullptr) return;
    found->separator = separator;
    if (separator && popup.activeEntry == entry) popup.activeEntry = 0;
}

const PopupEntry* selectedEntry(const DialogItem& popup) {
    for (const PopupEntry& entry : popup.entries) {
        // An activeEntry of 0 never matches, even if an entry has handle 0.
        if (entry.handle == popup.activeEntry && popup.activeEntry != 0) return &entry;
    }
    return nullptr;
}

int entryIndex(const DialogItem& popup, ObjectHandle entry) {
    for (std::size_t i = 0; i < popup.entries.size(); ++i) {
        // Returns the first entry with the handle when handles repeat.
        if (popup.entries[i].handle == entry) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace strata::standin
