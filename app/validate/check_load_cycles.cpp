// Load, enter, unload: each cycle opens the module, calls its entry function in a new host and
// closes both. Leaks are measured as the C heap's bytes in use (glibc's mallinfo2:
// in-use chunks plus mapped blocks) after the first half of the cycles and after the last; a system
// without it reports them as not measured.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/validate/checks.h"
#include "standin/host/host.h"
#include "standin/modules/plugin_module.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace strata::app {

namespace {

constexpr int kFullCycles = 100;
// What a cycle may leave in use on average: a module that does nothing leaves some 20 to 30
// bytes a cycle with the host and the system's loader, well below this.
constexpr double kLeakAllowed = 256.0;

// Under AddressSanitizer the heap is the sanitizer's: its leak check at the process's end
// (LeakSanitizer) reports what a cycle left instead.
long long heapInUse() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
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

// The median of the times after the first.
double warmMedian(std::vector<double> times) {
    times.erase(times.begin());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

CheckOutcome checkLoadCycles(const ModuleUnderTest& module, const CheckSettings& settings) {
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    const int cycles = std::max(4, repeatCount(settings, kFullCycles));
    CheckOutcome outcome;
    std::vector<double> opens;
    std::vector<double> entries;
    long long afterFirst = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        {
            // The module outlives the host that calls it; closing it unloads the library.
            auto start = Clock::now();
            const auto opened = standin::PluginModule::open(module.path);
            opens.push_back(since(start));
            standin::Host host;
            start = Clock::now();
            const A_Err result = host.startPlugin("KeyframerMain of " + module.name,
                                                  opened->entry(), 1, module.path.string());
            entries.push_back(since(start));
            const std::string where = "cycle " + std::to_string(cycle + 1) + ": ";
            if (result != A_Err_NONE) {
                outcome.problems.push_back(where + "the entry function returned " +
                                           std::to_string(result));
            }
            for (const standin::Fault& fault : host.faults()) {
                outcome.problems.push_back(where + fault.kind + ": " + fault.text);
            }
        }
        // The first half warms up what the host and the system's loader keep between cycles.
        if (cycle == cycles / 2 - 1) afterFirst = heapInUse();
    }
    const long long afterLast = heapInUse();
    std::string leak = "leak not measured here";
    if (afterFirst >= 0) {
        const int measured = cycles - cycles / 2;
        const double perCycle = static_cast<double>(afterLast - afterFirst) / measured;
        char text[96];
        std::snprintf(text, sizeof text, "leaked %.1f B/cycle (heap bytes in use)", perCycle);
        leak = text;
        if (perCycle > kLeakAllowed) {
            outcome.problems.push_back(
                "the heap grew by " + std::to_string(afterLast - afterFirst) +
                " bytes over the last " + std::to_string(measured) + " cycles");
        }
    }
    outcome.figure = std::to_string(cycles) + " cycles, " + leak + "; entry " +
                     milliseconds(entries.front()) + " cold, " + milliseconds(warmMedian(entries)) +
                     " warm; opening the file " + milliseconds(warmMedian(opens)) + " (median)";
    outcome.passed = outcome.problems.empty();
    return outcome;
}

}  // namespace strata::app
