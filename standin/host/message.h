#pragma once
// A message the host showed the user: an alert a plug-in reported, or a message box.

#include <string>

namespace strata::standin {

struct Message {
    std::string kind;     // "alert" or "messageBox"
    std::string caption;  // message boxes only
    std::string text;
    bool operator==(const Message&) const = default;
};

}  // namespace strata::standin
