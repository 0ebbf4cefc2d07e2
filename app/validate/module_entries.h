#pragma once
// A module started on a host, and every entry a user can reach in it: the update-menu hook, the
// idle hook, each of its menu commands, and each control of its palettes (a click on a button,
// check box or radio button, each entry of a popup, a new value in a numeric field).

#include <memory>
#include <string>
#include <vector>

#include "app/validate/host_states.h"
#include "app/validate/validate_check.h"
#include "standin/checks/fault_sweep.h"
#include "standin/host/host.h"

namespace strata::app {

struct ModuleEntry {
    std::string name;  // such as "command Strata Depth" or "Strata Depth item 3 (push button)"
    standin::UserAction action;
};

// A host in the state with the module loaded, its menu commands chosen once (which shows
// its palettes) and one idle call made, as a user first finds it.
std::unique_ptr<standin::Host> startedHost(const ModuleUnderTest& module, const HostState& state);
// A host with the module loaded and nothing else done.
std::unique_ptr<standin::Host> loadedHost(const ModuleUnderTest& module, const HostState& state);

// The entries of the module on the host as it is now.
std::vector<ModuleEntry> moduleEntries(standin::Host& host);

// Runs the entry as one host entry. The problems it caused: a fault the host recorded, an
// exception other than the host refusing a disabled control. Returns "" when there were none.
std::string runModuleEntry(standin::Host& host, const ModuleEntry& entry);

}  // namespace strata::app
