#pragma once
// One control of a dialog as the stand-in's dialog manager holds it, and the rules its state
// follows when the plug-in or the user changes it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adm_types.h"

namespace strata::standin {

// Every dialog-manager object (dialog, item, list, entry, notifier) is known to the plug-in by
// a handle that is never reused, so a stale reference is caught instead of reaching freed
// memory. The plug-in sees the handle as the object's opaque reference.
using ObjectHandle = std::uint64_t;

template <typename Ref>
Ref toRef(ObjectHandle handle) {
    // The handle is only ever compared, never dereferenced.
    return reinterpret_cast<Ref>(  // NOLINT(performance-no-int-to-ptr)
        static_cast<std::uintptr_t>(handle));
}

template <typename Ref>
ObjectHandle fromRef(Ref ref) {
    return static_cast<ObjectHandle>(reinterpret_cast<std::uintptr_t>(ref));
}

// The item types the stand-in can create; any other type name creates nothing.
enum class ItemKind { staticText, popupList, spinEdit, checkBox, radioButton, pushButton, frame };

std::optional<ItemKind> itemKindFromTypeName(std::string_view typeName);
const char* itemTypeName(ItemKind kind);

// One entry of a popup list. A separator has no text of its own and cannot be selected.
struct PopupEntry {
    ObjectHandle handle = 0;
    std::string text;
    bool separator = false;
};

// Increments a numeric field has until the plug-in sets its own.
inline constexpr float kDefaultSmallIncrement = 1.0F;
inline constexpr float kDefaultLargeIncrement = 10.0F;

struct DialogItem {
    ObjectHandle handle = 0;
    ObjectHandle list = 0;  // a popup's entry list; 0 for other items
    ItemKind kind = ItemKind::staticText;
    ADMInt32 id = 0;
    ADMRect bounds{};
    ADMInt32 options = 0;
    std::string text;
    float value = 0.0F;
    int decimalPlaces = 0;
    float smallIncrement = kDefaultSmallIncrement;
    float largeIncrement = kDefaultLargeIncrement;
    bool on = false;
    bool enabled = true;
    bool active = false;
    ADMItemNotifyProc notifyProc = nullptr;
    ADMUserData userData = nullptr;
    int radioGroup = 0;  // radio buttons created one after another share a group; 0: none
    std::vector<PopupEntry> entries;
    ObjectHandle activeEntry = 0;  // 0: no entry is selected
};

// A new item of the kind; a numeric field starts showing its value 0.
DialogItem makeDialogItem(ObjectHandle handle, ItemKind kind);

// Only spin edits hold a number that follows their text.
bool isNumericField(const DialogItem& item);

// Sets the text; a numeric field keeps the text as given and takes the number it begins with.
void setItemText(DialogItem& item, std::string_view text);

// Sets the value in single precision; a numeric field shows it with its decimal places.
void setItemValue(DialogItem& item, float value);

// Sets the decimal places; a numeric field shows its value anew with them.
void setItemDecimalPlaces(DialogItem& item, int places);

}  // namespace strata::standin
