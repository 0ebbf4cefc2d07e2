/*
 * Turns the menu commands and dialogs into Json for the result file. menuJson pairs each menu
 * entry with its command's state. palettesJson turns each dialog into an object whose items carry
 * a 1-based number in the dialog's item order, the same numbering user actions use to address
 * items. Every float goes through singleValueJson.
 */
#include "standin/shell/shell_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "standin/shell/popup_list.h"

namespace strata::standin {

namespace {

Json entriesJson(const DialogItem& popup) {
    Json entries = Json::array();
    for (const PopupEntry& entry : popup.entries) {
        // A separator writes null, so each entry keeps its list position.
        entries.push_back(entry.separator ? Json(nullptr) : Json(entry.text));
    }
    return entries;
}

// Keys in alphabetical order: the order result files have always had.
Json itemJson(const DialogItem& item, int number) {
    // Numeric-field keys and popup keys are added only for those kinds.
    const bool numeric = isNumericField(item);
    const bool popup = item.kind == ItemKind::popupList;
    Json json = Json::object();
    json["active"] = item.active;
    json["bounds"] = {item.bounds.left, item.bounds.top, item.bounds.right, item.bounds.bottom};
    if (numeric) json["decimalPlaces"] = item.decimalPlaces;
    json["enabled"] = item.enabled;
    if (popup) json["entries"] = entriesJson(item);
    json["id"] = item.id;
    if (numeric) json["largeIncrement"] = singleValueJson(item.largeIncrement);
    json["number"] = number;
    json["on"] = item.on;
    if (popup) {
        const PopupEntry* selected = selectedEntry(item);
        json["selected"] = selected == nullptr ? Json(nullptr) : Json(selected->text);
    }
    if (numeric) json["smallIncrement"] = singleValueJson(item.smallIncrement);
    json["text"] = item.text;
    json["type"] = itemTypeName(item.kind);
    json["value"] = singleValueJson(item.value);
    return json;
}

Json paletteJson(const Dialog& dialog) {
    Json items = Json::array();
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
        items.push_back(itemJson(dialog.items[i], static_cast<int>(i) + 1));
    }
    // A dialog with an empty group name writes "group": null.
    Json group = nullptr;
    if (!dialog.groupName.empty()) {
        group = {{"name", dialog.groupName}, {"position", dialog.groupPosition}};
    }
    return {
        {"active", dialog.active}, {"group", group},
        {"height", dialog.height}, {"items", items},
        {"name", dialog.name},     {"style", dialog.style},
        {"title", dialog.text},    {"visible", dialog.visible},
        {"width", dialog.width},   {"x", dialog.x},
        {"y", dialog.y},
    };
}

}  // namespace

Json singleValueJson(float value) {
    // NaN and infinities become null.
    if (!std::isfinite(value)) return nullptr;
    // Whole numbers are written as such ("value": 250), as a reader of the file expects.
    constexpr float kExactIntegers = 16777216.0F;  // 2^24: every whole float below is exact
    // 250.0F is written as the integer 250; 3e7F is whole but beyond 2^24, so it goes the decimal
    // route below.
    if (std::trunc(value) == value && std::fabs(value) < kExactIntegers) {
        return static_cast<std::int64_t>(value);
    }
    char text[32];
    // to_chars with no format writes the shortest text that reads back as the same float, as in
    // "83.333336".
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    // Reading it back as a double keeps that short decimal; widening the float itself would give
    // 83.33333587646484.
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

Json menuJson(const MenuCommands& menus) {
    Json json = Json::array();
    for (const MenuEntry& entry : menus.entries()) {
        // A missing state writes false for both flags.
        const CommandState* state = menus.state(entry.command);
        json.push_back({{"checked", state != nullptr && state->checked},
                        {"enabled", state != nullptr && state->enabled},
                        {"menu", entry.menu},
                        {"text", entry.text}});
    }
    return json;
}

Json palettesJson(const DialogManager& dialogs) {
    Json json = Json::array();
    for (const Dialog& dialog : dialogs.dialogs()) {
        json.push_back(paletteJson(dialog));
    }
    return json;
}

}  // namespace strata::standin
