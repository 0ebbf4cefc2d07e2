#pragma once
// Every C function table of the shell services, by the name and version a plug-in asks the
// basic suite for, so that the host's suite registry can serve them.

#include <cstdint>
#include <span>

namespace strata::standin {

struct ShellSuiteTable {
    const char* name;
    std::int32_t version;
    const void* functions;
};

std::span<const ShellSuiteTable> shellSuiteTables();

}  // namespace strata::standin
