#pragma once
// `strata-host validate`: runs every registered check up to the level on each module, each in a
// child process of its own (this program again, asked for one check), and prints one line per
// check with its figure. A check that crashes or hangs fails; the others still run.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace strata::app {

struct ValidateArguments {
    std::vector<std::string> modules;  // files or plug-in names; none: the three plug-ins
    std::uint64_t seed = 1;
    int repeat = 0;
    int level = 10;
    std::string jsonPath;  // the report as JSON, when given
    int timeoutSeconds = 1800;
    std::vector<std::string> only;  // the checks to run (default: all up to the level)
    // The child's side: run this one check and write its outcome to the result file.
    std::string check;
    std::string resultPath;
};

// 0 when every check passed, 3 when one failed, 1 when the arguments are refused.
int runValidate(const ValidateArguments& args, const std::filesystem::path& pluginFolder,
                std::ostream& out, std::ostream& err);

}  // namespace strata::app
