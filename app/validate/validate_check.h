#pragma once
// One check `strata-host validate` runs on a module: a name, the level from which it runs, and
// the function that runs it in a child process and gives its figure. Checks are plain records
// in one registry (validate_checks.cpp), so that a new check is one more line.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace strata::app {

// The module a check runs on: its plug-in name (from its PiPL) and its file.
struct ModuleUnderTest {
    std::string name;
    std::filesystem::path path;
};

struct CheckSettings {
    std::uint64_t seed = 1;
    int repeat = 0;  // 0: the check's own count, scaled by the level
    int level = 10;  // 1 (quick) to 10 (everything, full counts)
};

struct CheckOutcome {
    bool passed = true;
    std::string figure;                 // one line: what the check measured
    std::vector<std::string> problems;  // what did not hold (the first few are printed)
};

struct ValidateCheck {
    const char* name;
    int level;  // runs when the level asked for is at least this
    const char* what;
    CheckOutcome (*run)(const ModuleUnderTest& module, const CheckSettings& settings);
};

const std::vector<ValidateCheck>& validateChecks();
const ValidateCheck* findCheck(const std::string& name);

// The check's count: the repeat asked for, or its full count scaled down by the level.
int repeatCount(const CheckSettings& settings, int fullCount);

}  // namespace strata::app
