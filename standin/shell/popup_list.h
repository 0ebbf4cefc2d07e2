#pragma once
// A popup's entry list: entries keep the order of their insertion indices, one entry or none is
// selected, and selecting by text picks the first entry with exactly that text. A separator is
// never selected.

#include <string_view>

#include "standin/shell/dialog_item.h"

namespace strata::standin {

// Inserts an empty entry at the index (0 to the entry count); false when the index is outside.
bool insertEntry(DialogItem& popup, int index, ObjectHandle handle);

// Removes the entry at the index; removing the selected entry leaves none selected. False when
// the index is outside.
bool removeEntry(DialogItem& popup, int index);

// Selects the first entry, not a separator, whose text equals the text exactly; false, and no
// change, when there is none.
bool selectEntryByText(DialogItem& popup, std::string_view text);

// Selects the entry (true), or clears the selection when it is the selected one (false).
void selectEntry(DialogItem& popup, ObjectHandle entry, bool select);

// Makes the entry a separator (clearing the selection when it was selected) or an ordinary one.
void makeSeparator(DialogItem& popup, ObjectHandle entry, bool separator);

// The selected entry, or null.
const PopupEntry* selectedEntry(const DialogItem& popup);

// The entry's index in the list, or -1 when the list does not hold it.
int entryIndex(const DialogItem& popup, ObjectHandle entry);

}  // namespace strata::standin
