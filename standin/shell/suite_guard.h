#pragma once
// The dialog manager's C function tables on the host's one call path (host_call.h): each call
// is logged and can be made to fail like any other host function. They mostly return nothing,
// so a failure is recorded as a fault of the current host and the function returns a neutral
// value; an injected failure does nothing and returns that value.

#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "standin/host/host.h"
#include "standin/suites/host_call.h"

namespace strata::standin {

// A call the plug-in made with an argument the host cannot act on.
class BadCall : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

inline void recordCallFault(Host& host, const char* operation, const char* what) noexcept {
    try {
        host.addShellFault(std::string(operation) + ": " + what);
    } catch (...) {
        // Out of memory while recording: the fault is lost, the host goes on.
    }
}

// Runs body(shell) on the current host's shell services and returns its result, or the
// fallback after recording what went wrong (nothing is recorded outside every host entry:
// there is nowhere to record it).
template <typename Result, typename Body>
Result guardAdm(const char* operation, Result fallback, Body&& body) noexcept {
    Result result = fallback;
    hostCall(
        operation, [](Host&) { return std::string(); },
        [&](Host& host) {
            try {
                result = body(host.shell());
            } catch (const std::exception& e) {
                recordCallFault(host, operation, e.what());
                throw;
            } catch (...) {
                recordCallFault(host, operation, "unknown error");
                throw;
            }
        });
    return result;
}

// The same for a call that returns nothing.
template <typename Body>
void guardAdm(const char* operation, Body&& body) noexcept {
    guardAdm(operation, 0, [&](ShellServices& shell) {
        body(shell);
        return 0;
    });
}

}  // namespace strata::standin
