#pragma once
// The firewall of the stand-in's C function tables. A plug-in calls them through C function
// pointers, so no exception may leave them: the general plug-in interface's functions turn one
// into an error result; the dialog manager's functions mostly return nothing, so they record
// it as a fault of the bound shell services and return a neutral value.

#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/aegp_types.h"
#include "standin/shell/current_shell.h"
#include "standin/shell/shell_services.h"

namespace strata::standin {

// A call the plug-in made with an argument the host cannot act on.
class BadCall : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// Runs body(shell) and returns its result; A_Err_PARAMETER for a bad argument, A_Err_ALLOC
// when memory ran out, A_Err_GENERIC for anything else or when no shell services are bound.
template <typename Body>
A_Err guardAegp(Body&& body) noexcept {
    ShellServices* shell = currentShellServices();
    if (shell == nullptr) return A_Err_GENERIC;
    try {
        return body(*shell);
    } catch (const std::invalid_argument&) {
        return A_Err_PARAMETER;
    } catch (const std::bad_alloc&) {
        return A_Err_ALLOC;
    } catch (...) {
        return A_Err_GENERIC;
    }
}

inline void recordCallFault(ShellServices& shell, const char* operation,
                            const char* what) noexcept {
    try {
        shell.recordFault(std::string(operation) + ": " + what);
    } catch (...) {
        // Out of memory while recording: the fault is lost, the host goes on.
    }
}

// Runs body(shell) and returns its result, or the fallback after recording what went wrong
// (nothing is recorded when no shell services are bound: there is nowhere to record it).
template <typename Result, typename Body>
Result guardAdm(const char* operation, Result fallback, Body&& body) noexcept {
    ShellServices* shell = currentShellServices();
    if (shell == nullptr) return fallback;
    try {
        return body(*shell);
    } catch (const std::exception& e) {
        recordCallFault(*shell, operation, e.what());
    } catch (...) {
        recordCallFault(*shell, operation, "unknown error");
    }
    return fallback;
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
