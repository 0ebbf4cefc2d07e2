#pragma once
// A user action the stand-in cannot carry out: a menu command or palette item that is not
// there, a disabled one, a popup entry the popup does not hold. The message names what was
// wrong and where, for the session that asked for the action.

#include <stdexcept>

namespace strata::standin {

class UserActionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace strata::standin
