#pragma once
// The host's menu commands: command values handed out once each, menu entries in numbered
// menus (9 is the keyframe assistant menu), and each command's enabled state and check mark.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/aegp_types.h"

namespace strata::standin {

struct MenuEntry {
    AEGP_Command command = 0;
    std::string text;
    AEGP_MenuID menu = 0;
};

// A command's state is kept whether or not it has a menu entry.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

class MenuCommands {
  public:
    // A command value no one else has. Values count up from 1 unless the next one was set.
    AEGP_Command newCommand();
    // The value the next newCommand hands out (0 lets a test stand for a host that gives none).
    void setNextCommand(AEGP_Command command) { next_ = command; }

    // Adds the command's one menu entry. Position AEGP_MENU_INSERT_SORTED puts it before the
    // first entry whose text sorts after it (case-insensitive), AEGP_MENU_INSERT_AT_BOTTOM at
    // the end, 0 or more after that many entries. A_Err_PARAMETER for a command never handed
    // out, one that has an entry already, an empty text, a menu below 1 or another position.
    A_Err insert(AEGP_Command command, std::string_view text, AEGP_MenuID menu, A_long position);
    // A_Err_PARAMETER when the command has no entry.
    A_Err remove(AEGP_Command command);
    // A_Err_PARAMETER for a command never handed out.
    A_Err setEnabled(AEGP_Command command, bool enabled);
    A_Err setChecked(AEGP_Command command, bool checked);

    // The state of a command handed out, or null.
    const CommandState* state(AEGP_Command command) const;
    // Every entry, menu by menu in menu number order, each menu top to bottom.
    std::vector<MenuEntry> entries() const;
    // The first entry with exactly the text, in the order of entries(), or null.
    const MenuEntry* find(std::string_view text) const;

  private:
    AEGP_Command next_ = 1;
    std::map<AEGP_Command, CommandState> commands_;
    std::map<AEGP_MenuID, std::vector<MenuEntry>> menus_;
};

}  // namespace strata::standin
