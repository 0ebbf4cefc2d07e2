/*
 * Implements the dialog-manager suites as C function tables. Each entry runs its work inside
 * guardAdm, which gets the call's operation name and, where the call returns something, the value
 * to hand back when the call is refused. Every function turns its opaque reference into an
 * ObjectHandle with fromRef and looks the object up in the shell's DialogManager or in the
 * popup-list helpers. It then reads or changes a field, while changes bound by a rule (radio
 * groups, one active item or dialog) go through DialogManager. Bad arguments throw BadCall before
 * anything changes, and a dead handle throws StaleReference from the lookup.
 */
#include "standin/shell/dialog_suites.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "standin/shell/popup_list.h"
#include "standin/shell/suite_guard.h"

namespace strata::standin {

namespace {

// Texts the plug-in gives may be null: that is the empty text.
std::string textOf(const char* text) {
    // Building a std::string from a null pointer is undefined, so null is turned into the empty
    // text here rather than passed on.
    return text == nullptr ? std::string() : text;
}

// Copies at most maxLength characters and a terminating zero.
void copyText(const std::string& text, char* buffer, ADMInt32 maxLength) {
    // The buffer must hold maxLength + 1 characters, because the zero is written after the copied
    // text. A negative maxLength is refused before the cast below would turn it into a huge bound.
    if (buffer == nullptr || maxLength < 0) throw BadCall("no buffer to copy the text into");
    // Text longer than maxLength is cut. For "Radius" with maxLength 4, length is 4, "Radi" is
    // copied and buffer[4] gets the zero. For "Ok" with maxLength 4, length is 2.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(maxLength));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// A dead or wrongly kinded reference makes the lookup throw StaleReference, so callers never act
// on a missing item.
DialogItem& itemOf(ShellServices& shell, ADMItemRef item) {
    return shell.dialogs().item(fromRef(item));
}

// Same lookup for dialogs; a stale dialog reference throws before any field is touched.
Dialog& dialogOf(ShellServices& shell, ADMDialogRef dialog) {
    return shell.dialogs().dialog(fromRef(dialog));
}

// ---- "ADM Dialog Suite" 8

ADMDialogRef createDialog(ADMPluginRef, const char* name, ADMInt32 dialogId, ADMInt32 style,
                          ADMDialogInitProc initProc, ADMUserData userData,
                          ADMInt32 options) noexcept {
    // The plug-in reference is not used. On refusal the plug-in gets the null dialog reference.
    return guardAdm("ADM Dialog Suite Create", ADMDialogRef{}, [&](ShellServices& shell) {
        // The dialog is made before initProc runs, so the init procedure can already call the
        // suites with its reference.
        const ObjectHandle dialog =
            shell.dialogs().createDialog(textOf(name), dialogId, style, options, userData);
        // A dialog whose initialisation fails is not made.
        if (initProc != nullptr && initProc(toRef<ADMDialogRef>(dialog)) != kADMNoError) {
            // Removing it keeps the manager from holding a dialog the plug-in was never given a
            // reference to.
            shell.dialogs().removeDialog(dialog);
            return ADMDialogRef{};
        }
        return toRef<ADMDialogRef>(dialog);
    });
}

void showDialog(ADMDialogRef dialog, ADMBoolean show) noexcept {
    // Any non-zero ADMBoolean counts as shown, not only 1.
    guardAdm("ADM Dialog Suite Show",
             [&](ShellServices& shell) { dialogOf(shell, dialog).visible = show != 0; });
}

ADMBoolean isDialogVisible(ADMDialogRef dialog) noexcept {
    // A stale reference reads as not visible, because 0 is the refusal value.
    return guardAdm("ADM Dialog Suite IsVisible", ADMBoolean{0}, [&](ShellServices& shell) {
        return static_cast<ADMBoolean>(dialogOf(shell, dialog).visible);
    });
}

void activateDialog(ADMDialogRef dialog, ADMBoolean activate) noexcept {
    guardAdm("ADM Dialog Suite Activate", [&](ShellServices& shell) {
        // Delegated so that the manager can deactivate every other dialog when this one is
        // activated.
        shell.dialogs().activateDialog(fromRef(dialog), activate != 0);
    });
}

ADMBoolean isDialogActive(ADMDialogRef dialog) noexcept {
    return guardAdm("ADM Dialog Suite IsActive", ADMBoolean{0}, [&](ShellServices& shell) {
        return static_cast<ADMBoolean>(dialogOf(shell, dialog).active);
    });
}

void moveDialog(ADMDialogRef dialog, ADMInt32 x, ADMInt32 y) noexcept {
    // Positions are stored without a range check; negative coordinates are accepted, unlike
    // negative sizes.
    guardAdm("ADM Dialog Suite Move", [&](ShellServices& shell) {
        Dialog& d = dialogOf(shell, dialog);
        d.x = x;
        d.y = y;
    });
}

void sizeDialog(ADMDialogRef dialog, ADMInt32 width, ADMInt32 height) noexcept {
    guardAdm("ADM Dialog Suite Size", [&](ShellServices& shell) {
        // Checked before the lookup, so a bad size on a stale dialog is refused for the size.
        // Either way nothing changes.
        if (width < 0 || height < 0) throw BadCall("a negative width or height");
        Dialog& d = dialogOf(shell, dialog);
        d.width = width;
        d.height = height;
    });
}

void setDialogText(ADMDialogRef dialog, const char* text) noexcept {
    guardAdm("ADM Dialog Suite SetText",
             [&](ShellServices& shell) { dialogOf(shell, dialog).text = textOf(text); });
}

ADMInt32 getDialogStyle(ADMDialogRef dialog) noexcept {
    return guardAdm("ADM Dialog Suite GetStyle", ADMInt32{0},
                    [&](ShellServices& shell) { return dialogOf(shell, dialog).style; });
}

void updateDialog(ADMDialogRef dialog) noexcept {
    // Nothing is drawn; the count only records how many redraws the plug-in asked for.
    guardAdm("ADM Dialog Suite Update",
             [&](ShellServices& shell) { ++dialogOf(shell, dialog).updates; });
}

// ---- "ADM Dialog Group Suite" 3

ADMErr setDialogGroupInfo(ADMDialogRef dialog, const char* groupName,
                          ADMInt32 positionCode) noexcept {
    // Unlike the void calls, a refused call here returns kADMBadParameterError, so the plug-in
    // sees the failure as an error code.
    return guardAdm("ADM Dialog Group Suite SetDialogGroupInfo", ADMErr{kADMBadParameterError},
                    [&](ShellServices& shell) {
                        if (groupName == nullptr) throw BadCall("no group name");
                        Dialog& d = dialogOf(shell, dialog);
                        // The name is copied, so the plug-in may free its string afterwards. The
                        // position code is stored unchecked.
                        d.groupName = groupName;
                        d.groupPosition = positionCode;
                        return ADMErr{kADMNoError};
                    });
}

// ---- "ADM Item Suite" 8

ADMItemRef createItem(ADMDialogRef dialog, ADMInt32 itemId, const char* itemType,
                      const ADMRect* bounds, ADMItemInitProc initProc, ADMUserData userData,
                      ADMInt32 options) noexcept {
    return guardAdm("ADM Item Suite Create", ADMItemRef{}, [&](ShellServices& shell) {
        // Both pointers are checked before anything is created, so a refusal leaves no item
        // behind.
        if (itemType == nullptr || bounds == nullptr) throw BadCall("no item type or bounds");
        // An unknown type name gives an empty optional, which is refused with the name in the
        // message.
        const std::optional<ItemKind> kind = itemKindFromTypeName(itemType);
        if (!kind) throw BadCall("there is no item type '" + std::string(itemType) + "'");
        const ObjectHandle item =
            shell.dialogs().createItem(fromRef(dialog), *kind, itemId, *bounds);
        // userData and options are set before initProc runs, so the init procedure already sees
        // them.
        DialogItem& created = shell.dialogs().item(item);
        created.userData = userData;
        created.options = options;
        // An item whose initialisation fails is not made.
        if (initProc != nullptr && initProc(toRef<ADMItemRef>(item)) != kADMNoError) {
            // As with dialogs, a failed initialisation removes the item and the plug-in gets the
            // null reference.
            shell.dialogs().removeItem(item);
            return ADMItemRef{};
        }
        return toRef<ADMItemRef>(item);
    });
}

void setNotifyProc(ADMItemRef item, ADMItemNotifyProc notifyProc) noexcept {
    guardAdm("ADM Item Suite SetNotifyProc",
             [&](ShellServices& shell) { itemOf(shell, item).notifyProc = notifyProc; });
}

// The user's change was made before the procedure was called; the default handling of the
// stand-in has nothing left to do but check its arguments.
void defaultNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept {
    guardAdm("ADM Item Suite DefaultNotify", [&](ShellServices& shell) {
        // Both results are discarded: the lookups only make a stale item or notifier throw and be
        // recorded.
        itemOf(shell, item);
        shell.dialogs().notifier(fromRef(notifier));
    });
}

ADMInt32 getItemId(ADMItemRef item) noexcept {
    return guardAdm("ADM Item Suite GetID", ADMInt32{0},
                    [&](ShellServices& shell) { return itemOf(shell, item).id; });
}

ADMListRef getList(ADMItemRef item) noexcept {
    return guardAdm("ADM Item Suite GetList", ADMListRef{}, [&](ShellServices& shell) {
        // Only popups get an entry list, so other items hold 0, which is returned as the null list
        // reference rather than as a reference to handle 0.
        const ObjectHandle list = itemOf(shell, item).list;
        return list == 0 ? ADMListRef{} : toRef<ADMListRef>(list);
    });
}

void enableItem(ADMItemRef item, ADMBoolean enable) noexcept {
    guardAdm("ADM Item Suite Enable",
             [&](ShellServices& shell) { itemOf(shell, item).enabled = enable != 0; });
}

ADMBoolean isItemEnabled(ADMItemRef item) noexcept {
    return guardAdm("ADM Item Suite IsEnabled", ADMBoolean{0}, [&](ShellServices& shell) {
        return static_cast<ADMBoolean>(itemOf(shell, item).enabled);
    });
}

void activateItem(ADMItemRef item, ADMBoolean activate) noexcept {
    guardAdm("ADM Item Suite Activate", [&](ShellServices& shell) {
        // Delegated so that activating this item deactivates the other items of its dialog.
        shell.dialogs().activateItem(fromRef(item), activate != 0);
    });
}

ADMBoolean isItemActive(ADMItemRef item) noexcept {
    return guardAdm("ADM Item Suite IsActive", ADMBoolean{0}, [&](ShellServices& shell) {
        return static_cast<ADMBoolean>(itemOf(shell, item).active);
    });
}

void setItemTextCall(ADMItemRef item, const char* text) noexcept {
    guardAdm("ADM Item Suite SetText",
             [&](ShellServices& shell) { setItemText(itemOf(shell, item), textOf(text)); });
}

void getItemText(ADMItemRef item, char* text, ADMInt32 maxLength) noexcept {
    guardAdm("ADM Item Suite GetText",
             [&](ShellServices& shell) { copyText(itemOf(shell, item).text, text, maxLength); });
}

void setPrecision(ADMItemRef item, ADMInt32 places) noexcept {
    guardAdm("ADM Item Suite SetPrecision", [&](ShellServices& shell) {
        // Refused before the lookup; a valid count goes to setItemDecimalPlaces.
        if (places < 0) throw BadCall("a negative number of decimal places");
        setItemDecimalPlaces(itemOf(shell, item), places);
    });
}

void setBooleanValue(ADMItemRef item, ADMBoolean value) noexcept {
    // Delegated so that turning a radio button on turns the others of its group off.
    guardAdm("ADM Item Suite SetBooleanValue",
             [&](ShellServices& shell) { shell.dialogs().setOn(fromRef(item), value != 0); });
}

ADMBoolean getBooleanValue(ADMItemRef item) noexcept {
    return guardAdm("ADM Item Suite GetBooleanValue", ADMBoolean{0}, [&](ShellServices& shell) {
        return static_cast<ADMBoolean>(itemOf(shell, item).on);
    });
}

void setFloatValue(ADMItemRef item, ADMFloat value) noexcept {
    guardAdm("ADM Item Suite SetFloatValue",
             [&](ShellServices& shell) { setItemValue(itemOf(shell, item), value); });
}

ADMFloat getFloatValue(ADMItemRef item) noexcept {
    return guardAdm("ADM Item Suite GetFloatValue", ADMFloat{0},
                    [&](ShellServices& shell) { return itemOf(shell, item).value; });
}

void setSmallIncrement(ADMItemRef item, ADMFloat increment) noexcept {
    // Increments are stored as given, with no check on sign or size.
    guardAdm("ADM Item Suite SetSmallIncrement",
             [&](ShellServices& shell) { itemOf(shell, item).smallIncrement = increment; });
}

void setLargeIncrement(ADMItemRef item, ADMFloat increment) noexcept {
    guardAdm("ADM Item Suite SetLargeIncrement",
             [&](ShellServices& shell) { itemOf(shell, item).largeIncrement = increment; });
}

void setUserData(ADMItemRef item, ADMUserData userData) noexcept {
    guardAdm("ADM Item Suite SetUserData",
             [&](ShellServices& shell) { itemOf(shell, item).userData = userData; });
}

ADMUserData getUserData(ADMItemRef item) noexcept {
    return guardAdm("ADM Item Suite GetUserData", ADMUserData{},
                    [&](ShellServices& shell) { return itemOf(shell, item).userData; });
}

// ---- "ADM List Suite" 3

DialogItem& popupOf(ShellServices& shell, ADMListRef list) {
    // Throws StaleReference when the handle is not the entry list of a live popup.
    return shell.dialogs().popupOfList(fromRef(list));
}

ADMEntryRef insertEntryCall(ADMListRef list, ADMInt32 index) noexcept {
    return guardAdm("ADM List Suite InsertEntry", ADMEntryRef{}, [&](ShellServices& shell) {
        // insertEntry returns 0 for an index outside 0 to the count. With 3 entries, 0 to 3 are
        // accepted and 3 appends; 4 gives 0 and is refused here.
        const ObjectHandle entry = shell.dialogs().insertEntry(fromRef(list), index);
        if (entry == 0) throw BadCall("no index " + std::to_string(index) + " to insert at");
        return toRef<ADMEntryRef>(entry);
    });
}

void removeEntryCall(ADMListRef list, ADMInt32 index) noexcept {
    guardAdm("ADM List Suite RemoveEntry", [&](ShellServices& shell) {
        // removeEntry reports false when the index names no entry, which is turned into a recorded
        // refusal.
        if (!removeEntry(popupOf(shell, list), index)) {
            throw BadCall("no entry " + std::to_string(index) + " to remove");
        }
    });
}

ADMEntryRef indexEntry(ADMListRef list, ADMInt32 index) noexcept {
    return guardAdm("ADM List Suite IndexEntry", ADMEntryRef{}, [&](ShellServices& shell) {
        const DialogItem& popup = popupOf(shell, list);
        // An index out of range gives the null entry reference without a fault, unlike insert and
        // remove. With 3 entries, index 3 is null.
        if (index < 0 || static_cast<std::size_t>(index) >= popup.entries.size()) {
            return ADMEntryRef{};
        }
        return toRef<ADMEntryRef>(popup.entries[static_cast<std::size_t>(index)].handle);
    });
}

ADMInt32 numberOfEntries(ADMListRef list) noexcept {
    return guardAdm("ADM List Suite NumberOfEntries", ADMInt32{0}, [&](ShellServices& shell) {
        return static_cast<ADMInt32>(popupOf(shell, list).entries.size());
    });
}

ADMEntryRef getActiveEntry(ADMListRef list) noexcept {
    return guardAdm("ADM List Suite GetActiveEntry", ADMEntryRef{}, [&](ShellServices& shell) {
        // selectedEntry gives null when no entry is selected, which becomes the null entry
        // reference.
        const PopupEntry* entry = selectedEntry(popupOf(shell, list));
        return entry == nullptr ? ADMEntryRef{} : toRef<ADMEntryRef>(entry->handle);
    });
}

void selectByText(ADMListRef list, const char* text) noexcept {
    guardAdm("ADM List Suite SelectByText", [&](ShellServices& shell) {
        // Null text is refused rather than treated as the empty text, unlike the setters.
        if (text == nullptr) throw BadCall("no text to select");
        selectEntryByText(popupOf(shell, list), text);
    });
}

// ---- "ADM Entry Suite" 5

PopupEntry& entryOf(ShellServices& shell, ADMEntryRef entry) {
    // The popup holding the entry is found first, then entryIndex gives the entry's position in
    // that popup's entries.
    DialogItem& popup = shell.dialogs().popupOfEntry(fromRef(entry));
    return popup.entries[static_cast<std::size_t>(entryIndex(popup, fromRef(entry)))];
}

void setEntryText(ADMEntryRef entry, const char* text) noexcept {
    guardAdm("ADM Entry Suite SetText",
             [&](ShellServices& shell) { entryOf(shell, entry).text = textOf(text); });
}

void getEntryText(ADMEntryRef entry, char* text, ADMInt32 maxLength) noexcept {
    guardAdm("ADM Entry Suite GetText",
             [&](ShellServices& shell) { copyText(entryOf(shell, entry).text, text, maxLength); });
}

void selectEntryCall(ADMEntryRef entry, ADMBoolean select) noexcept {
    guardAdm("ADM Entry Suite Select", [&](ShellServices& shell) {
        // The popup is looked up from the entry, so a stale entry is refused before selectEntry
        // runs.
        selectEntry(shell.dialogs().popupOfEntry(fromRef(entry)), fromRef(entry), select != 0);
    });
}

ADMBoolean isEntrySelected(ADMEntryRef entry) noexcept {
    return guardAdm("ADM Entry Suite IsSelected", ADMBoolean{0}, [&](ShellServices& shell) {
        // An entry counts as selected only when it is the popup's activeEntry; handles are
        // compared directly.
        return static_cast<ADMBoolean>(shell.dialogs().popupOfEntry(fromRef(entry)).activeEntry ==
                                       fromRef(entry));
    });
}

void makeSeparatorCall(ADMEntryRef entry, ADMBoolean separator) noexcept {
    guardAdm("ADM Entry Suite MakeSeparator", [&](ShellServices& shell) {
        makeSeparator(shell.dialogs().popupOfEntry(fromRef(entry)), fromRef(entry), separator != 0);
    });
}

ADMInt32 getEntryIndex(ADMEntryRef entry) noexcept {
    // A refused call returns -1, so a stale entry cannot be mistaken for the first entry at index
    // 0.
    return guardAdm("ADM Entry Suite GetIndex", ADMInt32{-1}, [&](ShellServices& shell) {
        return static_cast<ADMInt32>(
            entryIndex(shell.dialogs().popupOfEntry(fromRef(entry)), fromRef(entry)));
    });
}

// ---- "ADM Notifier Suite" 2

ADMBoolean isNotifierType(ADMNotifierRef notifier, const char* type) noexcept {
    return guardAdm("ADM Notifier Suite IsNotifierType", ADMBoolean{0}, [&](ShellServices& shell) {
        const Notifier& n = shell.dialogs().notifier(fromRef(notifier));
        // A null type answers false rather than being refused. Otherwise the match is exact and
        // case-sensitive.
        return static_cast<ADMBoolean>(type != nullptr && n.type == type);
    });
}

void getNotifierType(ADMNotifierRef notifier, char* type, ADMInt32 maxLength) noexcept {
    guardAdm("ADM Notifier Suite GetNotifierType", [&](ShellServices& shell) {
        copyText(shell.dialogs().notifier(fromRef(notifier)).type, type, maxLength);
    });
}

// The order must follow the suite struct's fields, because aggregate initialisation is positional;
// a swapped pair of same-typed functions would still compile.
constexpr ADMDialogSuite8 kDialogSuite{
    createDialog, showDialog, isDialogVisible, activateDialog, isDialogActive,
    moveDialog,   sizeDialog, setDialogText,   getDialogStyle, updateDialog,
};

constexpr ADMDialogGroupSuite3 kDialogGroupSuite{setDialogGroupInfo};

constexpr ADMItemSuite8 kItemSuite{
    createItem,    setNotifyProc,     defaultNotify,     getItemId,       getList,
    enableItem,    isItemEnabled,     activateItem,      isItemActive,    setItemTextCall,
    getItemText,   setPrecision,      setBooleanValue,   getBooleanValue, setFloatValue,
    getFloatValue, setSmallIncrement, setLargeIncrement, setUserData,     getUserData,
};

constexpr ADMListSuite3 kListSuite{
    insertEntryCall, removeEntryCall, indexEntry, numberOfEntries, getActiveEntry, selectByText,
};

constexpr ADMEntrySuite5 kEntrySuite{
    setEntryText, getEntryText, selectEntryCall, isEntrySelected, makeSeparatorCall, getEntryIndex,
};

constexpr ADMNotifierSuite2 kNotifierSuite{isNotifierType, getNotifierType};

}  // namespace

// The tables are constexpr objects with static storage, so the references stay valid for the
// program's whole run.
const ADMDialogSuite8& dialogSuite8() {
    return kDialogSuite;
}
const ADMDialogGroupSuite3& dialogGroupSuite3() {
    return kDialogGroupSuite;
}
const ADMItemSuite8& admItemSuite8() {
    return kItemSuite;
}
const ADMListSuite3& listSuite3() {
    return kListSuite;
}
const ADMEntrySuite5& entrySuite5() {
    return kEntrySuite;
}
const ADMNotifierSuite2& notifierSuite2() {
    return kNotifierSuite;
}

}  // namespace strata::standin
