/*
 * Runs the validate command as one program in two roles. As parent, runValidate resolves each
 * module, runs each chosen check in a child process of this same executable, prints a line per
 * outcome and may write a JSON report. As child, when --check is given, runOneCheck runs one check
 * on one module and writes its outcome to a result file. The two sides meet only through the
 * arguments built in runInChild and that file, whose passed, figure and problems keys must match
 * on both sides.
 */
#include "app/validate/validate_command.h"

#include <exception>
#include <fstream>
#include <functional>
#include <iomanip>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include "app/validate/child_process.h"
#include "app/validate/validate_check.h"
#include "standin/host/loaded_plugin.h"
#include "standin/modules/plugin_module.h"
#include "standin/scene/json_reader.h"

namespace strata::app {

namespace {

namespace fs = std::filesystem;
using standin::Json;

// Exit statuses of runValidate: kRefused for bad arguments or a module that cannot be resolved,
// kFailed when a check failed, 0 when all passed.
constexpr int kRefused = 1;
constexpr int kFailed = 3;
constexpr std::size_t kProblemsShown = 3;

const std::vector<std::string> kDefaultModules = {"Strata Transform", "Strata Align",
                                                  "Strata Depth"};

// The module's file (a path, or a plug-in name in the folder) and its plug-in name.
ModuleUnderTest findModule(const std::string& module, const fs::path& pluginFolder) {
    fs::path path = module;
    std::error_code error;
    // A name that is not an existing file and has no directory part is taken as a plug-in name in
    // the folder; a path that has a directory part is kept as given even if it does not exist.
    if (!fs::exists(path, error) && path.parent_path().empty()) {
        path = standin::pluginFile(pluginFolder, module);
    }
    const auto opened = standin::PluginModule::open(path);
    // The plug-in name comes from the opened module's PiPL; an exception thrown while opening
    // reaches the caller, where runValidate reports it and refuses the run.
    return {opened->pipl().name, path};
}

Json outcomeJson(const CheckOutcome& outcome) {
    return {{"passed", outcome.passed}, {"figure", outcome.figure}, {"problems", outcome.problems}};
}

// The child's side: one check on one module, its outcome written to the result file.
int runOneCheck(const ValidateArguments& args, const fs::path& pluginFolder, std::ostream& err) {
    const ValidateCheck* check = findCheck(args.check);
    if (check == nullptr || args.modules.size() != 1 || args.resultPath.empty()) {
        err << "strata-host: validate --check needs a known check, one module and --result\n";
        return kRefused;
    }
    prepareChild();
    CheckOutcome outcome;
    try {
        const ModuleUnderTest module = findModule(args.modules.front(), pluginFolder);
        // The braces fill CheckSettings in field order: seed, repeat, level.
        outcome = check->run(module, {args.seed, args.repeat, args.level});
    } catch (const std::exception& e) {
        // A check that throws still gives a failed outcome with the message as its one problem,
        // and the child returns 0, so the parent reads this outcome instead of reporting a bad
        // exit.
        outcome = {false, "the check could not run", {e.what()}};
    }
    std::ofstream(args.resultPath) << outcomeJson(outcome).dump() << "\n";
    return 0;
}

// Runs the check on the module in a child process.
CheckOutcome runInChild(const ValidateArguments& args, const fs::path& pluginFolder,
                        const ValidateCheck& check, const ModuleUnderTest& module) {
    // The name combines a hash of the module path and check name with the parent's process id, to
    // keep results of different checks and of parallel runs apart.
    const fs::path result =
        fs::temp_directory_path() /
        ("strata-validate-" +
         std::to_string(std::hash<std::string>()(module.path.string() + check.name)) + "-" +
         std::to_string(currentProcessId()) + ".json");
    std::error_code error;
    // Any old file is removed first so a stale result is not read; the error_code overload keeps a
    // missing file from throwing.
    fs::remove(result, error);
    const ChildEnd end = runChild(
        currentProgram(),
        {"--plugins", pluginFolder.string(), "validate", "--check", check.name, "--result",
         result.string(), "--seed", std::to_string(args.seed), "--repeat",
         std::to_string(args.repeat), "--level", std::to_string(args.level), module.path.string()},
        args.timeoutSeconds);
    CheckOutcome outcome;
    try {
        // A crash, a hang or a nonzero exit becomes a failed outcome holding the child's end text;
        // a missing or malformed result file fails the same way through the parse.
        if (end.how != ChildEnd::How::exited || end.code != 0) throw std::runtime_error(end.text);
        const Json read = Json::parse(std::ifstream(result));
        outcome = {read.at("passed").get<bool>(), read.at("figure").get<std::string>(),
                   read.at("problems").get<std::vector<std::string>>()};
    } catch (const std::exception& e) {
        // The message is prefixed with "the check ", as in "the check hung: killed after 30 s".
        outcome = {false, std::string("the check ") + e.what(), {}};
    }
    fs::remove(result, error);
    return outcome;
}

void printLine(std::ostream& out, const ModuleUnderTest& module, const ValidateCheck& check,
               const CheckOutcome& outcome) {
    // Module and check names are padded to 18 and 19 characters so the columns line up; longer
    // names push the rest right.
    out << std::left << std::setw(18) << module.name << " " << std::setw(19) << check.name << " "
        << (outcome.passed ? "pass" : "FAIL") << "  " << outcome.figure << "\n";
    for (std::size_t i = 0; i < outcome.problems.size() && i < kProblemsShown; ++i) {
        out << "    " << standin::shortText(outcome.problems[i], 300) << "\n";
    }
    // Only the first kProblemsShown problems are printed, each cut to 300 characters, then a count
    // of the rest.
    if (outcome.problems.size() > kProblemsShown) {
        out << "    ... and " << outcome.problems.size() - kProblemsShown << " more\n";
    }
}

bool chosen(const ValidateArguments& args, const ValidateCheck& check) {
    // Without --only the level chooses the checks; a named list ignores levels, so a named check
    // runs even above the level asked for.
    if (args.only.empty()) return check.level <= args.level;
    for (const std::string& name : args.only) {
        if (name == check.name) return true;
    }
    return false;
}

}  // namespace

int runValidate(const ValidateArguments& args, const fs::path& pluginFolder, std::ostream& out,
                std::ostream& err) {
    // A --check argument means this process is a child.
    if (!args.check.empty()) return runOneCheck(args, pluginFolder, err);
    // Every name is checked before any check runs, so one unknown name refuses the whole run.
    for (const std::string& name : args.only) {
        if (findCheck(name) == nullptr) {
            err << "strata-host: validate: no check named '" << standin::shortText(name) << "'\n";
            return kRefused;
        }
    }
    std::vector<ModuleUnderTest> modules;
    // Without modules the three default plug-ins are validated; the first one that cannot be
    // resolved stops the run.
    for (const std::string& module : args.modules.empty() ? kDefaultModules : args.modules) {
        try {
            modules.push_back(findModule(module, pluginFolder));
        } catch (const std::exception& e) {
            err << "strata-host: " << e.what() << "\n";
            return kRefused;
        }
    }
    Json report = {{"format", "strata-validate/1"},
                   {"seed", args.seed},
                   {"level", args.level},
                   {"repeat", args.repeat},
                   {"checks", Json::array()}};
    int failed = 0;
    int run = 0;
    // Modules are the outer loop and checks the inner one, in registry order; each child runs
    // alone, and its line is flushed before the next one starts, so progress shows during a slow
    // check.
    for (const ModuleUnderTest& module : modules) {
        for (const ValidateCheck& check : validateChecks()) {
            if (!chosen(args, check)) continue;
            const CheckOutcome outcome = runInChild(args, pluginFolder, check, module);
            ++run;
            if (!outcome.passed) ++failed;
            printLine(out, module, check, outcome);
            out.flush();
            Json line = outcomeJson(outcome);
            line["module"] = module.name;
            line["file"] = module.path.string();
            line["check"] = check.name;
            line["level"] = check.level;
            report["checks"].push_back(std::move(line));
        }
    }
    out << (failed == 0 ? "All " + std::to_string(run) + " checks passed."
                        : std::to_string(failed) + " of " + std::to_string(run) + " checks failed.")
        << "\n";
    // The report is written only after all checks, each entry tagged with its module, file, check
    // and level.
    if (!args.jsonPath.empty()) std::ofstream(args.jsonPath) << report.dump(2) << "\n";
    return failed == 0 ? 0 : kFailed;
}

}  // namespace strata::app
