/*
 * Carries out a user's actions on palette items, named by palette and 1-based item number. Each
 * action first resolves the item through reachableItem, which requires a visible palette, a number
 * in range and an enabled item. It then checks the item's kind, changes its state through the
 * dialog manager, and only then sends the user-changed notification, so the item's procedure sees
 * the new state. Anything refused throws ActionError, with the item described by describe.
 */
#include "standin/shell/user_actions.h"

#include <cmath>
#include <string>

#include "standin/host/action_error.h"
#include "standin/scene/json_reader.h"
#include "standin/shell/popup_list.h"

namespace strata::standin {

namespace {

const Dialog& visiblePalette(const ShellServices& shell, std::string_view palette) {
    const Dialog* dialog = shell.dialogs().findDialog(palette);
    if (dialog == nullptr) {
        throw ActionError("there is no palette '" + shortText(std::string(palette)) + "'");
    }
    if (!dialog->visible) {
        throw ActionError("the palette '" + std::string(palette) + "' is hidden");
    }
    return *dialog;
}

std::string describe(const Dialog& dialog, int number, const DialogItem& item) {
    std::string text = "item " + std::to_string(number) + " (" + itemTypeName(item.kind);
    // A label names the item; a field's text is only its current value.
    if (!item.text.empty() && !isNumericField(item)) text += " \"" + item.text + "\"";
    return text + ") of palette '" + dialog.name + "'";
}

// The item a user can reach: on a visible palette, there, and enabled.
ObjectHandle reachableItem(const ShellServices& shell, std::string_view palette, int number) {
    const Dialog& dialog = visiblePalette(shell, palette);
    const auto count = static_cast<int>(dialog.items.size());
    // A palette of 4 items takes 1 to 4; 0 or 5 gives a message with the count.
    if (number < 1 || number > count) {
        throw ActionError("the palette '" + dialog.name + "' has no item " +
                          std::to_string(number) + " (it has " + std::to_string(count) + " items)");
    }
    // The 1-based number becomes an index: 1 is items[0].
    const DialogItem& item = dialog.items[static_cast<std::size_t>(number - 1)];
    if (!item.enabled) throw ActionError(describe(dialog, number, item) + " is disabled");
    return item.handle;
}

// Always throws, naming the item from its handle with the number the caller used.
[[noreturn]] void refuse(ShellServices& shell, ObjectHandle item, int number,
                         const std::string& why) {
    const Dialog& dialog = shell.dialogs().dialogOfItem(item);
    throw ActionError(describe(dialog, number, shell.dialogs().item(item)) + " " + why);
}

}  // namespace

void clickItem(ShellServices& shell, std::string_view palette, int number) {
    const ObjectHandle handle = reachableItem(shell, palette, number);
    const DialogItem& item = shell.dialogs().item(handle);
    // A check box flips and a radio button only turns on; other kinds, such as push buttons,
    // change nothing here and are only notified.
    if (item.kind == ItemKind::checkBox) shell.dialogs().setOn(handle, !item.on);
    if (item.kind == ItemKind::radioButton) shell.dialogs().setOn(handle, true);
    shell.notify(handle, kADMUserChangedNotifier);
}

void typeText(ShellServices& shell, std::string_view palette, int number, std::string_view text) {
    const ObjectHandle handle = reachableItem(shell, palette, number);
    if (!isNumericField(shell.dialogs().item(handle))) {
        refuse(shell, handle, number, "takes no typing");
    }
    // The field is made active before its text or value changes.
    shell.dialogs().activateItem(handle, true);
    setItemText(shell.dialogs().item(handle), text);
    shell.notify(handle, kADMUserChangedNotifier);
}

void setValueOf(ShellServices& shell, std::string_view palette, int number, double value) {
    const ObjectHandle handle = reachableItem(shell, palette, number);
    if (!isNumericField(shell.dialogs().item(handle))) {
        refuse(shell, handle, number, "holds no number");
    }
    // Checked after narrowing: 1e39 is a finite double but becomes infinity as a float, so it is
    // refused.
    if (!std::isfinite(static_cast<float>(value))) {
        refuse(shell, handle, number, "cannot hold the value " + std::to_string(value));
    }
    shell.dialogs().activateItem(handle, true);
    setItemValue(shell.dialogs().item(handle), static_cast<float>(value));
    shell.notify(handle, kADMUserChangedNotifier);
}

void tickItem(ShellServices& shell, std::string_view palette, int number, bool on) {
    const ObjectHandle handle = reachableItem(shell, palette, number);
    const DialogItem& item = shell.dialogs().item(handle);
    if (item.kind != ItemKind::checkBox && item.kind != ItemKind::radioButton) {
        refuse(shell, handle, number, "cannot be ticked: it is no check box or radio button");
    }
    // Ticking an item into the state it already has changes nothing and sends no notification.
    if (item.on == on) return;
    if (item.kind == ItemKind::radioButton && !on) {
        refuse(shell, handle, number,
               "cannot be clicked off: a radio button goes off when another of its group is "
               "ticked");
    }
    // Goes through clickItem, which resolves the item again; with the kind and on checked above,
    // it flips the check box or turns the radio button on.
    clickItem(shell, palette, number);
}

void chooseEntry(ShellServices& shell, std::string_view palette, int number,
                 std::string_view entry) {
    const ObjectHandle handle = reachableItem(shell, palette, number);
    DialogItem& item = shell.dialogs().item(handle);
    if (item.kind != ItemKind::popupList) refuse(shell, handle, number, "is no popup list");
    // Separators are skipped and the text must match exactly; on failure the selection is
    // unchanged.
    if (!selectEntryByText(item, entry)) {
        refuse(shell, handle, number, "has no entry '" + shortText(std::string(entry)) + "'");
    }
    shell.notify(handle, kADMUserChangedNotifier);
}

}  // namespace strata::standin
