/*
 * Maps item kinds to and from the dialog-manager type names, and keeps a spin edit's text and
 * number in step. Setting a spin edit's text parses the number the text begins with. Setting its
 * value or its decimal places formats the text anew. Other kinds only store what they are given.
 */
#include "standin/shell/dialog_item.h"

#include <algorithm>
#include <array>
#include <utility>

#include "standin/shell/numeric_field.h"

namespace strata::standin {

namespace {

// One table serves both lookups. Each of the seven kinds appears once, so both searches stop at
// their entry.
constexpr std::array<std::pair<ItemKind, const char*>, 7> kTypeNames{{
    {ItemKind::staticText, kADMTextStaticType},
    {ItemKind::popupList, kADMPopupListType},
    {ItemKind::spinEdit, kADMSpinEditType},
    {ItemKind::checkBox, kADMTextCheckBoxType},
    {ItemKind::radioButton, kADMTextRadioButtonType},
    {ItemKind::pushButton, kADMTextPushButtonType},
    {ItemKind::frame, kADMFrameType},
}};

void showValue(DialogItem& item) {
    item.text = formatFieldValue(item.value, item.decimalPlaces);
}

}  // namespace

std::optional<ItemKind> itemKindFromTypeName(std::string_view typeName) {
    for (const auto& [kind, name] : kTypeNames) {
        // Matching is exact, so a type name that differs in any character gives nullopt.
        if (typeName == name) return kind;
    }
    return std::nullopt;
}

const char* itemTypeName(ItemKind kind) {
    for (const auto& [k, name] : kTypeNames) {
        if (k == kind) return name;
    }
    return "";
}

DialogItem makeDialogItem(ObjectHandle handle, ItemKind kind) {
    DialogItem item;
    item.handle = handle;
    item.kind = kind;
    if (isNumericField(item)) showValue(item);
    return item;
}

bool isNumericField(const DialogItem& item) {
    return item.kind == ItemKind::spinEdit;
}

void setItemText(DialogItem& item, std::string_view text) {
    item.text = text;
    // The text stays exactly as given; only the number is taken from it, and the text is not
    // reformatted.
    if (isNumericField(item)) item.value = leadingNumber(text);
}

void setItemValue(DialogItem& item, float value) {
    item.value = value;
    if (isNumericField(item)) showValue(item);
}

void setItemDecimalPlaces(DialogItem& item, int places) {
    // Places are clamped to [0, kMaxDecimalPlaces], so -3 becomes 0.
    item.decimalPlaces = std::clamp(places, 0, kMaxDecimalPlaces);
    if (isNumericField(item)) showValue(item);
}

}  // namespace strata::standin
