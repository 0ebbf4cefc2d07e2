#pragma once
// The host's shell services as the stand-in models them: menu commands, the plug-ins' hooks,
// the dialog manager, and the calls the host makes into plug-ins (hooks and notification
// procedures). They belong to one host: every such call runs with that host as the current one
// (current_host.h), so that the C function tables the plug-in calls back reach them, and what
// goes wrong is recorded among that host's faults.

#include <string>
#include <string_view>
#include <vector>

#include "platform/aegp_register_suite.h"
#include "standin/shell/dialog_manager.h"
#include "standin/shell/hook_registry.h"
#include "standin/shell/menu_commands.h"

namespace strata::standin {

class Host;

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
    explicit ShellServices(Host& host) : host_(host) {}
    ShellServices(const ShellServices&) = delete;
    ShellServices& operator=(const ShellServices&) = delete;

    MenuCommands& menus() { return menus_; }
    const MenuCommands& menus() const { return menus_; }
    HookRegistry& hooks() { return hooks_; }
    const HookRegistry& hooks() const { return hooks_; }
    DialogManager& dialogs() { return dialogs_; }
    const DialogManager& dialogs() const { return dialogs_; }

    // Calls the command hooks registered for the command (or for all commands): first those
    // that run before the host, then those after it, each group in registration order. Each
    // is told whether an earlier one handled the command and may set the handled flag.
    CommandRun runCommand(AEGP_Command command);
    // The user chooses the menu entry with exactly this text. Raises ActionError when no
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
    HostEntry callPlugin(HostEntry::Kind kind, AEGP_PluginID plugin, const std::string& name,
                         Call&& call);
    // How the call counts name a hook: "idle hook of Strata Depth".
    std::string hookEntryName(HostEntry::Kind kind, AEGP_PluginID plugin) const;
    AEGP_GlobalRefcon globalRefcon(AEGP_PluginID plugin) const;

    Host& host_;
    MenuCommands menus_;
    HookRegistry hooks_;
    DialogManager dialogs_;
};

}  // namespace strata::standin
