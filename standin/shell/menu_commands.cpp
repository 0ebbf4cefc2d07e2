/*
 * Hands out command values, keeps each handed-out command's enabled and checked state in
 * commands_, and places menu entries in per-menu vectors in menus_, keyed by menu number. insert
 * accepts only a command that newCommand handed out, and only once across all menus. entries() and
 * find both walk menus_ in ascending menu number, each menu top to bottom.
 */
#include "standin/shell/menu_commands.h"

#include <algorithm>
#include <cctype>

namespace strata::standin {

namespace {

bool sortsBefore(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Where a new entry goes in its menu, or -1 for a position the host does not know.
long insertionIndex(const std::vector<MenuEntry>& menu, std::string_view text, A_long position) {
    const auto count = static_cast<long>(menu.size());
    if (position == AEGP_MENU_INSERT_SORTED) {
        // Finds the first entry strictly after the text, so a new entry goes after entries that
        // compare equal: in ["Bake", "Crop"], "bake" lands at index 1 and "apply" at 0.
        const auto after = std::find_if(menu.begin(), menu.end(), [text](const MenuEntry& e) {
            return sortsBefore(text, e.text);
        });
        return after - menu.begin();
    }
    if (position == AEGP_MENU_INSERT_AT_BOTTOM) return count;
    // Numeric positions past the end clamp to it: position 5 in a two-entry menu gives 2.
    if (position >= 0) return std::min<long>(position, count);
    return -1;
}

}  // namespace

AEGP_Command MenuCommands::newCommand() {
    // Post-increment: the value returned is the old next_. When next_ was set to 0, 0 comes back
    // with no state, so insert and setEnabled refuse it.
    const AEGP_Command command = next_++;
    if (command != 0) commands_.try_emplace(command);
    return command;
}

A_Err MenuCommands::insert(AEGP_Command command, std::string_view text, AEGP_MenuID menu,
                           A_long position) {
    if (state(command) == nullptr || text.empty() || menu < 1) return A_Err_PARAMETER;
    // One entry per command across all menus, so remove, which stops at the first menu with a
    // match, removes the command's only entry.
    for (const auto& [id, entries] : menus_) {
        for (const MenuEntry& e : entries) {
            if (e.command == command) return A_Err_PARAMETER;
        }
    }
    // operator[] creates the menu's vector on first use; it stays even if the position is then
    // refused, adding nothing to entries().
    std::vector<MenuEntry>& entries = menus_[menu];
    const long index = insertionIndex(entries, text, position);
    if (index < 0) return A_Err_PARAMETER;
    entries.insert(entries.begin() + index, MenuEntry{command, std::string(text), menu});
    return A_Err_NONE;
}

A_Err MenuCommands::remove(AEGP_Command command) {
    for (auto& [id, entries] : menus_) {
        if (std::erase_if(entries,
                          [command](const MenuEntry& e) { return e.command == command; })) {
            return A_Err_NONE;
        }
    }
    return A_Err_PARAMETER;
}

A_Err MenuCommands::setEnabled(AEGP_Command command, bool enabled) {
    const auto it = commands_.find(command);
    if (it == commands_.end()) return A_Err_PARAMETER;
    it->second.enabled = enabled;
    return A_Err_NONE;
}

A_Err MenuCommands::setChecked(AEGP_Command command, bool checked) {
    const auto it = commands_.find(command);
    if (it == commands_.end()) return A_Err_PARAMETER;
    it->second.checked = checked;
    return A_Err_NONE;
}

const CommandState* MenuCommands::state(AEGP_Command command) const {
    const auto it = commands_.find(command);
    return it == commands_.end() ? nullptr : &it->second;
}

std::vector<MenuEntry> MenuCommands::entries() const {
    std::vector<MenuEntry> all;
    for (const auto& [id, entries] : menus_) {
        all.insert(all.end(), entries.begin(), entries.end());
    }
    return all;
}

const MenuEntry* MenuCommands::find(std::string_view text) const {
    for (const auto& [id, entries] : menus_) {
        for (const MenuEntry& e : entries) {
            if (e.text == text) return &e;
        }
    }
    return nullptr;
}

}  // namespace strata::standin
