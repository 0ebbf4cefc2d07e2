#pragma once
// The shell services in the result file's form: the "menu" entries and the "palettes" with
// every item, keys in alphabetical order. Other tools read these keys; add keys freely, rename
// none.

#include "standin/scene/json_reader.h"
#include "standin/shell/dialog_manager.h"
#include "standin/shell/menu_commands.h"

namespace strata::standin {

// [{"text", "menu", "enabled", "checked"}, ...] in menu order.
Json menuJson(const MenuCommands& menus);

// [{"name", "visible", "x", "y", "width", "height", "items": [...]}, ...] in creation order.
// Each item: "number", "type", "id", "bounds" (left, top, right, bottom), "text", "value",
// "on", "enabled", "active"; a numeric field also "decimalPlaces", "smallIncrement" and
// "largeIncrement"; a popup also "entries" (a separator is null) and "selected" (the
// selected entry's text, or null).
Json palettesJson(const DialogManager& dialogs);

// A single-precision value as the shortest decimal that reads back as the same value (83.333336
// rather than 83.33333587646484), a whole number as an integer; null when it is not finite.
Json singleValueJson(float value);

}  // namespace strata::standin
