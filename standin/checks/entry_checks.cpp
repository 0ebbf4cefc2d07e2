/*
 * Turns what a plug-in still holds when a host entry returns into faults tagged with that entry.
 * It makes one fault per suite acquired more often than released, one for the whole stack of open
 * undo groups, and one per live stream handle or collection.
 */
#include "standin/checks/entry_checks.h"

#include "standin/suites/call_arguments.h"

namespace strata::standin {

namespace {

// A collection is named by its comp alone; a stream handle adds its stream and layer.
std::string handleText(const HandleTarget& target) {
    const std::string comp = "comp " + std::to_string(target.item);
    if (target.kind == HandleKind::collection) return "the selection collection of " + comp;
    return "the stream handle on " + describeStreamNumber(target.stream) + " of " + comp +
           " layer " + std::to_string(target.layer);
}

}  // namespace

std::vector<Fault> faultsAfterEntry(const std::string& entry, const std::vector<HeldSuite>& held,
                                    const UndoHistory& history,
                                    const std::vector<HandleTarget>& liveHandles) {
    std::vector<Fault> faults;
    // There is at most one fault per held suite and per live handle, plus one for the undo groups,
    // so this single reservation always suffices.
    faults.reserve(held.size() + 1 + liveHandles.size());
    for (const HeldSuite& suite : held) {
        faults.push_back({entry, "suite held",
                          "\"" + suite.name + "\" " + std::to_string(suite.version) +
                              " was acquired " + std::to_string(suite.count) +
                              " time(s) more than it was released"});
    }
    if (history.openGroups() > 0) {
        faults.push_back({entry, "undo group open",
                          "the undo group \"" + history.openGroupName() + "\" is still open (" +
                              std::to_string(history.openGroups()) + " level(s))"});
    }
    for (const HandleTarget& target : liveHandles) {
        faults.push_back({entry, "handle held", handleText(target) + " was never disposed"});
    }
    return faults;
}

}  // namespace strata::standin
