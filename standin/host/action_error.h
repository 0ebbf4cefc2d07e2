#pragma once
// A user action the host cannot do (selecting a layer that is not there, undoing while an
// undo group is open, choosing a menu command or palette item that is not there or disabled,
// a popup entry the popup does not hold, ...); the message says what and where.

#include <stdexcept>

namespace strata::standin {

class ActionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace strata::standin
