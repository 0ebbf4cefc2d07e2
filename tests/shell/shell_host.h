#pragma once
// The stand-in host as a plug-in's shell code meets it, with the few things these tests do to
// it by name. Every call into a plug-in runs as one host entry, so a suite left held becomes a
// fault.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/aegp_register_suite.h"
#include "standin/host/host.h"
#include "standin/shell/shell_services.h"

namespace strata::test {

class ShellHost {
  public:
    // Runs f() as one host entry.
    template <typename F>
    decltype(auto) entry(const std::string& name, F&& f) {
        return host.runEntry(name, std::forward<F>(f));
    }

    // The host starts a plug-in: its entry function with the host's arguments, in order.
    A_Err start(AEGP_PluginInitFuncPrototype entryFunction, AEGP_PluginID pluginId);
    // The user chooses the menu entry with the text; ActionError when it is not there or
    // disabled.
    standin::CommandRun choose(std::string_view text);
    // The host dispatches a command value, as for a command of its own.
    standin::CommandRun runCommand(AEGP_Command command);
    std::vector<standin::HostEntry> showMenus();
    std::vector<standin::HostEntry> idle();
    // The user clicks item number n (from 1) of the named palette.
    void click(std::string_view palette, int item);
    // The dialog manager tells the item something with a notifier of the type.
    void notify(standin::ObjectHandle item, std::string_view notifierType);

    // The palette with the name, or null.
    const standin::Dialog* palette(std::string_view name) const;
    // The state of the command whose menu entry has the text, or null.
    const standin::CommandState* menuState(std::string_view text) const;
    // The texts of the alerts shown, in order.
    std::vector<std::string> alerts() const;
    // What the host found wrong: suites left held, dialog-manager misuse, escaped exceptions.
    std::vector<std::string> faults() const;

    standin::Host host;
    standin::ShellServices& shell = host.shell();
};

}  // namespace strata::test
