#include "standin/shell/shell_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "standin/shell/popup_list.h"

namespace strata::standin {

namespace {

nlohmann::json entriesJson(const DialogItem& popup) {
    nlohmann::json entries = nlohmann::json::array();
    for (const PopupEntry& entry : popup.entries) {
        entries.push_back(entry.separator ? nlohmann::json(nullptr) : nlohmann::json(entry.text));
    }
    return entries;
}

nlohmann::json itemJson(const DialogItem& item, int number) {
    nlohmann::json json{
        {"number", number},
        {"type", itemTypeName(item.kind)},
        {"id", item.id},
        {"bounds", {item.bounds.left, item.bounds.top, item.bounds.right, item.bounds.bottom}},
        {"text", item.text},
        {"value", singleValueJson(item.value)},
        {"on", item.on},
        {"enabled", item.enabled},
        {"active", item.active},
    };
    if (isNumericField(item)) {
        json["decimalPlaces"] = item.decimalPlaces;
        json["smallIncrement"] = singleValueJson(item.smallIncrement);
        json["largeIncrement"] = singleValueJson(item.largeIncrement);
    }
    if (item.kind == ItemKind::popupList) {
        json["entries"] = entriesJson(item);
        const PopupEntry* selected = selectedEntry(item);
        json["selected"] =
            selected == nullptr ? nlohmann::json(nullptr) : nlohmann::json(selected->text);
    }
    return json;
}

nlohmann::json paletteJson(const Dialog& dialog) {
    nlohmann::json items = nlohmann::json::array();
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
        items.push_back(itemJson(dialog.items[i], static_cast<int>(i) + 1));
    }
    nlohmann::json group = nullptr;
    if (!dialog.groupName.empty()) {
        group = {{"name", dialog.groupName}, {"position", dialog.groupPosition}};
    }
    return {
        {"name", dialog.name},   {"visible", dialog.visible},
        {"x", dialog.x},         {"y", dialog.y},
        {"width", dialog.width}, {"height", dialog.height},
        {"title", dialog.text},  {"active", dialog.active},
        {"style", dialog.style}, {"group", group},
        {"items", items},
    };
}

}  // namespace

nlohmann::json singleValueJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    // Whole numbers are written as such ("value": 250), as a reader of the file expects.
    constexpr float kExactIntegers = 16777216.0F;  // 2^24: every whole float below is exact
    if (std::trunc(value) == value && std::fabs(value) < kExactIntegers) {
        return static_cast<std::int64_t>(value);
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

nlohmann::json menuJson(const MenuCommands& menus) {
    nlohmann::json json = nlohmann::json::array();
    for (const MenuEntry& entry : menus.entries()) {
        const CommandState* state = menus.state(entry.command);
        json.push_back({{"text", entry.text},
                        {"menu", entry.menu},
                        {"enabled", state != nullptr && state->enabled},
                        {"checked", state != nullptr && state->checked}});
    }
    return json;
}

nlohmann::json palettesJson(const DialogManager& dialogs) {
    nlohmann::json json = nlohmann::json::array();
    for (const Dialog& dialog : dialogs.dialogs()) {
        json.push_back(paletteJson(dialog));
    }
    return json;
}

}  // namespace strata::standin
