// Load, enter, unload: each cycle opens the module in a new host, calls its entry function and
// closes it with the host. Leaks are measured as the C heap's bytes in use (glibc's mallinfo2:
// in-use chunks plus mapped blocks) after the first cycle and after the last; a system without
// it reports them as not measured.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/validate/checks.h"
#include "app/validate/host_states.h"
#include "app/validate/module_entries.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace strata::app {

namespace {

constexpr int kFullCycles = 100;
// What a cycle may leave in use on average: a module that does nothing leaves some 20 to 30
// bytes a cycle with the host and the system's loader, well below this.
constexpr double kLeakAllowed = 256.0;

long long heapInUse() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

std::string milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ms", seconds * 1000.0);
    return text;
}

}  // namespace

CheckOutcome checkLoadCycles(const ModuleUnderTest& module, const CheckSettings& settings) {
    const int cycles = std::max(2, repeatCount(settings, kFullCycles));
    const HostState empty = {"no project", [](standin::Host&) {}};
    CheckOutcome outcome;
    std::vector<double> times;
    long long afterFirst = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        {
            const auto start = std::chrono::steady_clock::now();
            const auto host = loadedHost(module, empty);
            times.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            const standin::LoadedPlugin& plugin = host->plugins().back();
            if (plugin.entryResult != A_Err_NONE) {
                outcome.problems.push_back("cycle " + std::to_string(cycle + 1) +
                                           ": the entry function returned " +
                                           std::to_string(plugin.entryResult));
            }
            for (const standin::Fault& fault : host->faults()) {
                outcome.problems.push_back("cycle " + std::to_string(cycle + 1) + ": " +
                                           fault.kind + ": " + fault.text);
            }
        }
        if (cycle == 0) afterFirst = heapInUse();
    }
    const long long afterLast = heapInUse();
    std::vector<double> warm(times.begin() + 1, times.end());
    std::sort(warm.begin(), warm.end());
    std::string leak = "leak not measured on this system";
    if (afterFirst >= 0) {
        const double perCycle = static_cast<double>(afterLast - afterFirst) / (cycles - 1);
        char text[96];
        std::snprintf(text, sizeof text, "leaked %.1f B/cycle (heap bytes in use)", perCycle);
        leak = text;
        if (perCycle > kLeakAllowed) {
            outcome.problems.push_back("the heap grew by " + std::to_string(afterLast - afterFirst) +
                                       " bytes over " + std::to_string(cycles - 1) + " cycles");
        }
    }
    outcome.figure = std::to_string(cycles) + " cycles, " + leak + ", entry " +
                     milliseconds(times.front()) + " cold, " +
                     milliseconds(warm[warm.size() / 2]) + " warm (median)";
    outcome.passed = outcome.problems.empty();
    return outcome;
}

}  // namespace strata::app
