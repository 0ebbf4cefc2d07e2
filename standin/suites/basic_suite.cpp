/*
 * Serves the basic suite's three functions. Acquire and release go through hostCall, so each call
 * is logged and can be failed by injection, while isEqual compares names with no host at all.
 * Acquire looks up the exact name and version in the host's suite registry and counts the hold in
 * heldSuites. Release succeeds only against such a count.
 */
#include "standin/suites/basic_suite.h"

#include <cstring>
#include <string>

#include "standin/suites/call_arguments.h"
#include "standin/suites/host_call.h"

namespace strata::standin {

namespace {

std::string describeSuite(const char* name, int32_t version) {
    return describeText(name) + " " + std::to_string(version);
}

SPErr acquireSuite(const char* name, int32_t version, const void** suite) {
    // Cleared before hostCall runs, so every refusal leaves the plug-in a null table, including
    // one that is injected or made when there is no host.
    if (suite != nullptr) *suite = nullptr;
    return hostCall(
        "AcquireSuite", [&](Host&) { return describeSuite(name, version); },
        [&](Host& host) {
            if (name == nullptr || suite == nullptr) refuse(kSPSuiteNotFoundError);
            if (host.injection().refusesSuite(name, version)) refuse(kSPSuiteNotFoundError);
            const void* table = host.suites().find(name, version);
            if (table == nullptr) refuse(kSPSuiteNotFoundError);
            // Counted only after the table is found, so a refused acquisition never needs a
            // release.
            host.heldSuites().acquired(name, version);
            *suite = table;
        });
}

SPErr releaseSuite(const char* name, int32_t version) {
    return hostCall(
        "ReleaseSuite", [&](Host&) { return describeSuite(name, version); },
        [&](Host& host) {
            // Refused as not found when nothing is held under that name and version, for example
            // on a second release after a single acquisition.
            if (name == nullptr || !host.heldSuites().released(name, version)) {
                refuse(kSPSuiteNotFoundError);
            }
        });
}

// A null on either side gives false, even when both are null.
SPBoolean isEqual(const char* a, const char* b) {
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

}  // namespace

SPBasicSuite basicSuiteTable() {
    return {acquireSuite, releaseSuite, isEqual};
}

}  // namespace strata::standin
