#pragma once
// What a plug-in must have given back when a host entry returns: every suite it acquired,
// every undo group it opened, every stream handle and collection it was given.

#include <string>
#include <vector>

#include "standin/checks/fault.h"
#include "standin/project/undo_history.h"
#include "standin/suites/handle_table.h"
#include "standin/suites/held_suites.h"

namespace strata::standin {

std::vector<Fault> faultsAfterEntry(const std::string& entry, const std::vector<HeldSuite>& held,
                                    const UndoHistory& history,
                                    const std::vector<HandleTarget>& liveHandles);

}  // namespace strata::standin
