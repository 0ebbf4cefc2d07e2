#pragma once
// Every function the host calls (the entry function, each hook, each notification procedure)
// runs its body through a firewall: no C++ exception ever crosses a C function pointer.
// Suite and host errors become their codes, an allocation failure the host's memory error,
// anything else a generic error.

#include <new>

#include "host/host_errors.h"
#include "platform/aegp_types.h"

namespace strata {

template <typename Body>
A_Err firewall(Body&& body) noexcept {
    try {
        return body();
    } catch (const SuiteError& e) {
        return e.code();
    } catch (const HostError& e) {
        return e.code();
    } catch (const std::bad_alloc&) {
        return A_Err_ALLOC;
    } catch (...) {
        return A_Err_GENERIC;
    }
}

}  // namespace strata
