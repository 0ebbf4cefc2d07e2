#pragma once
// The frame of every suite function the stand-in serves: it finds the current host, logs the
// call (operation, result, and the arguments while the log keeps calls), makes an injected failure
// happen instead of the operation, and turns every exception into the host's error result, so that
// none crosses the C boundary.

#include <new>
#include <string>

#include "standin/host/host.h"
#include "standin/suites/current_host.h"

namespace strata::standin {

// The error an operation returns to the plug-in; thrown inside an operation, caught by
// hostCall.
struct Refusal {
    A_Err code;
};

[[noreturn]] inline void refuse(A_Err code) {
    throw Refusal{code};
}

// An output pointer the plug-in must pass; null is refused with A_Err_PARAMETER.
template <typename T>
T& required(T* out) {
    if (out == nullptr) refuse(A_Err_PARAMETER);
    return *out;
}

// describe(Host&) -> std::string gives the arguments for the log; operation(Host&) does the
// work and refuses by throwing Refusal.
template <typename Describe, typename Operation>
A_Err hostCall(const char* name, Describe&& describe, Operation&& operation) noexcept {
    Host* host = currentHost();
    if (host == nullptr) return A_Err_GENERIC;
    A_Err result = A_Err_NONE;
    std::string arguments;
    try {
        if (host->calls().keeping()) arguments = describe(*host);
        if (const auto injected = host->injection().onCall(name)) {
            result = *injected;
        } else {
            operation(*host);
        }
    } catch (const Refusal& refusal) {
        result = refusal.code;
    } catch (const std::bad_alloc&) {
        result = A_Err_ALLOC;
    } catch (...) {
        result = A_Err_GENERIC;
    }
    host->logCall(name, std::move(arguments), result);
    return result;
}

}  // namespace strata::standin
