#pragma once
// A fault the host saw a plug-in commit: a suite still held or an undo group still open when a
// host entry returned, a handle never disposed, a non-finite value written.

#include <string>

namespace strata::standin {

struct Fault {
    std::string entry;  // the host entry during which it happened
    std::string kind;   // "suite held", "undo group open", "handle held", "non-finite value",
                        // "undo group not open"
    std::string text;   // what exactly
    bool operator==(const Fault&) const = default;
};

}  // namespace strata::standin
