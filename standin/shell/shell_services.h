#pragma once
// The host's shell services as the stand-in models them: menu commands, the plug-ins' hooks,
// the dialog manager, and the calls the host makes into plug-ins (hooks and notification
// procedures). Every such call runs with these services bound as the current ones
// (current_shell.h), so that the C function tables the plug-in calls back reach them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/aegp_register_suite.h"
#include "standin/shell/dialog_manager.h"
#include "standin/shell/hook_registry.h"
#include "standin/shell/menu_commands.h"

namespace strata::standin {

// One call the host made into a plug-in, as it returned.
struct HostEntry {
    enum class Kind { commandHook, updateMenuHook, idleHook, notification };
    Kind kind = Kind::commandHook;
    AEGP_PluginID plugin = 0;   // 0 for a notification: procedures carry no plug-in
    A_Err result = A_Err_NONE;  // a non-zero hook result is that entry's result
    A_long maxSleep = 0;        // what an idle hook left as its maximum sleep
};

struct CommandRun {
    std::vector<HostEntry> calls;
    bool handled = false;
};

// The maximum sleep each idle hook finds before it sets its own (milliseconds).
inline constexpr A_long kHostMaxSleepMs = 2000;

class ShellServices {
  public:
    // Called after every call into a plug-in, so that the host can check what it left behind.
    using EntryObserver = std::function<void(const HostEntry&)>;

    MenuCommands& menus() { return menus_; }
    const MenuCommands& menus() const { return menus_; }
    HookRegistry& hooks() { return hooks_; }
    const HookRegistry& hooks() const { return hooks_; }
    DialogManager& dialogs() { return dialogs_; }
    const DialogManager& dialogs() const { return dialogs_; }

    // Misuse of the dialog manager that its C functions cannot report (they return nothing),
    // and exceptions that escaped a plug-in's procedure.
    const std::vector<std::string>& faults() const { return faults_; }
    void recordFault(std::string fault) { faults_.push_back(std::move(fault)); }

    void setEntryObserver(EntryObserver observer) { observer_ = std::move(observer); }

    // Calls the command hooks registered for the command (or for all commands): first those
    // that run before the host, then those after it, each group in registration order. Each
    // is told whether an earlier one handled the command and may set the handled flag.
    CommandRun runCommand(AEGP_Command command);
    // The user chooses the menu entry with exactly this text. Raises UserActionError when no
    // entry has the text or its command is disabled.
    CommandRun chooseCommand(std::string_view text);
    // The host is about to show its menus: every update-menu hook, in registration order.
    std::vector<HostEntry> showMenus(AEGP_WindowType activeWindow = 0);
    // One idle period: every idle hook, in registration order.
    std::vector<HostEntry> idle();
    // Calls the item's notification procedure with a notifier of the type; nothing happens when
    // the item has none (the dialog manager's default handling changes nothing further).
    void notify(ObjectHandle item, std::string_view notifierType);

  private:
    template <typename Call>
    HostEntry callPlugin(HostEntry::Kind kind, AEGP_PluginID plugin, Call&& call);
    AEGP_GlobalRefcon globalRefcon(AEGP_PluginID plugin) const;

    MenuCommands menus_;
    HookRegistry hooks_;
    DialogManager dialogs_;
    std::vector<std::string> faults_;
    EntryObserver observer_;
};

}  // namespace strata::standin
