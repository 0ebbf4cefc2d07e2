// The process state a plug-in must leave as it found it around every entry: the floating-point
// control (x87 control word, SSE control bits, rounding mode), the C locale and the C++ global
// locale, and the working directory.
#include <cfenv>
#include <clocale>
#include <exception>
#include <filesystem>
#include <locale>
#include <string>
#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

#include "app/validate/checks.h"
#include "app/validate/host_states.h"
#include "app/validate/module_entries.h"

namespace strata::app {

namespace {

// What is captured around each entry; the defaulted == compares every field, while differences
// names each field that changed.
struct ProcessState {
    unsigned x87Control = 0;
    unsigned sseControl = 0;
    int rounding = 0;
    std::string locale;
    std::string cppLocale;
    std::string directory;
    bool operator==(const ProcessState&) const = default;
};

ProcessState processState() {
    ProcessState state;
#if defined(__x86_64__) || defined(__i386__)
    unsigned short word = 0;
    // fnstcw stores the x87 control word into memory without waiting on pending exceptions.
    __asm__ volatile("fnstcw %0" : "=m"(word));
    state.x87Control = word;
    // The low six bits of MXCSR are the sticky exception flags, which ordinary arithmetic sets
    // without changing any mode; leaving them in would report changes that are not ones.
    state.sseControl = _mm_getcsr() & ~0x3Fu;  // without the sticky exception flags
#endif
    state.rounding = std::fegetround();
    const char* locale = std::setlocale(LC_ALL, nullptr);
    // A null answer to the query becomes an empty string, so two null answers compare equal.
    state.locale = locale == nullptr ? "" : locale;
    state.cppLocale = std::locale().name();
    std::error_code error;
    // The error_code overload does not throw; on failure the path is empty and the directory is
    // recorded as an empty string.
    state.directory = std::filesystem::current_path(error).string();
    return state;
}

std::string differences(const ProcessState& before, const ProcessState& after) {
    std::string changed;
    const auto note = [&](bool differs, const char* what) {
        if (differs) changed += (changed.empty() ? "" : ", ") + std::string(what);
    };
    note(before.x87Control != after.x87Control, "x87 control word");
    note(before.sseControl != after.sseControl, "SSE control bits");
    note(before.rounding != after.rounding, "rounding mode");
    note(before.locale != after.locale, "C locale");
    note(before.cppLocale != after.cppLocale, "C++ locale");
    note(before.directory != after.directory, "working directory");
    return changed;
}

}  // namespace

CheckOutcome checkProcessState(const ModuleUnderTest& module, const CheckSettings&) {
    CheckOutcome outcome;
    int entries = 0;
    int changes = 0;
    // Counts every entry observed and records only those whose state differs from the one taken
    // before it.
    const auto observe = [&](const std::string& where, const ProcessState& before) {
        ++entries;
        const std::string changed = differences(before, processState());
        if (changed.empty()) return;
        ++changes;
        outcome.problems.push_back(where + ": changed the " + changed);
    };
    for (const HostState& state : smallHostStates()) {
        try {
            // Taken before startedHost so that starting the module is itself checked, as the
            // "start" entry.
            ProcessState before = processState();
            const auto host = startedHost(module, state);
            observe(state.name + ": start", before);
            for (const ModuleEntry& entry : moduleEntries(*host)) {
                // Taken again before each entry, so a change is blamed on the entry that made it
                // and not carried over from an earlier one.
                before = processState();
                runModuleEntry(*host, entry);
                observe(state.name + ": " + entry.name, before);
            }
        } catch (const std::exception& e) {
            outcome.problems.push_back(state.name + ": " + e.what());
        }
    }
    outcome.figure = std::to_string(changes) + " changes around " + std::to_string(entries) +
                     " entries (FP control, locale, working directory)";
    // Exceptions from a host state also fail the check, not only changed state.
    outcome.passed = outcome.problems.empty();
    return outcome;
}

}  // namespace strata::app
