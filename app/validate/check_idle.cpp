// Idle calls on a 1000-layer composition, every layer selected and the palettes shown: the host
// calls each idle makes, and the time of each, as the median, the 99th percentile and the
// longest. The call log keeps no calls here (it only counts them), as in a long session.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/validate/checks.h"
#include "app/validate/host_states.h"
#include "app/validate/module_entries.h"

namespace strata::app {

namespace {

constexpr int kFullIdles = 10000;

std::string microseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    return text;
}

}  // namespace

CheckOutcome checkIdle(const ModuleUnderTest& module, const CheckSettings& settings) {
    CheckOutcome outcome;
    const int idles = repeatCount(settings, kFullIdles);
    try {
        const auto host = startedHost(module, hostStates().back());
        host->calls().setWindow(0);
        const std::size_t faultsBefore = host->faults().size();
        const std::size_t callsBefore = host->calls().count();
        std::vector<double> times;
        times.reserve(static_cast<std::size_t>(idles));
        for (int i = 0; i < idles; ++i) {
            const auto start = std::chrono::steady_clock::now();
            host->runEntry("idle hook", [&] { host->shell().idle(); });
            times.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        const double calls =
            static_cast<double>(host->calls().count() - callsBefore) / static_cast<double>(idles);
        std::sort(times.begin(), times.end());
        const auto at = [&](double share) {
            return times[std::min(times.size() - 1,
                                  static_cast<std::size_t>(share * times.size()))];
        };
        char perIdle[32];
        std::snprintf(perIdle, sizeof perIdle, "%.1f", calls);
        outcome.figure = std::to_string(idles) + " idles on 1000 layers: " + perIdle +
                         " host calls per idle, p50 " + microseconds(at(0.5)) + ", p99 " +
                         microseconds(at(0.99)) + ", max " + microseconds(times.back());
        for (std::size_t i = faultsBefore; i < host->faults().size(); ++i) {
            const standin::Fault& fault = host->faults()[i];
            outcome.problems.push_back(fault.entry + ": " + fault.kind + ": " + fault.text);
        }
    } catch (const std::exception& e) {
        outcome.problems.push_back(e.what());
    }
    outcome.passed = outcome.problems.empty();
    return outcome;
}

}  // namespace strata::app
