#pragma once
// What a user does to a palette, carried out through the same paths a real dialog uses: the
// item's state changes as the control would change it, then its notification procedure is
// called with a user-changed notifier. Palettes are found by name, items by number (1, 2, ...
// in creation order). Raises ActionError, naming the palette and item, for a palette that
// is not there or hidden, an item that is not there or disabled, an action the item does not
// take, and a popup entry that is not there.

#include <string_view>

#include "standin/shell/shell_services.h"

namespace strata::standin {

// Clicks the item: a check box toggles and a radio button turns on (the others of its group
// off) before the notification; any other item is only notified.
void clickItem(ShellServices& shell, std::string_view palette, int item);

// Types the text into a numeric field: the field becomes the active item and takes the text
// as typed (its value is the number the text begins with), then it is notified.
void typeText(ShellServices& shell, std::string_view palette, int item, std::string_view text);

// Sets a numeric field's value as its arrows or a slider would: the field becomes the active
// item, shows the value (in single precision) with its decimal places, then it is notified.
void setValueOf(ShellServices& shell, std::string_view palette, int item, double value);

// Clicks a check box or radio button when it is not already in the state; one that is stays as
// it is and is not notified. A radio button cannot be clicked off.
void tickItem(ShellServices& shell, std::string_view palette, int item, bool on);

// Selects the first popup entry with exactly the text, then notifies the popup.
void chooseEntry(ShellServices& shell, std::string_view palette, int item, std::string_view entry);

}  // namespace strata::standin
