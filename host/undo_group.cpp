#include "host/undo_group.h"

namespace strata {

// The suite is acquired before the group opens, so closing it cannot fail to find the suite.
UndoGroup::UndoGroup(SuiteHandler& suites, const char* undoName) : utility_(suites.utility()) {
    opened_ = utility_->AEGP_StartUndoGroup(undoName) == A_Err_NONE;
}

UndoGroup::~UndoGroup() {
    if (opened_) utility_->AEGP_EndUndoGroup();
}

}  // namespace strata
