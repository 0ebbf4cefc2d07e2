#pragma once
// One tool run is one undo step: the group opened here is closed on every path out of the
// scope, errors included, so the host is never left with an open group.

#include "host/suite_handler.h"

namespace strata {

class UndoGroup {
  public:
    // Opens the group. A group the host refused to open is not closed later: closing it would
    // end a group the plug-in never owned.
    UndoGroup(SuiteHandler& suites, const char* undoName);
    // Closes it when it was opened.
    ~UndoGroup();
    // False when the host refused to open the group: a tool then writes nothing, since its
    // changes would not be one step that one Undo reverses.
    bool opened() const { return opened_; }
    UndoGroup(const UndoGroup&) = delete;
    UndoGroup& operator=(const UndoGroup&) = delete;

  private:
    const AEGP_UtilitySuite7* utility_;
    bool opened_ = false;
};

}  // namespace strata
