// strata-host: the command-line stand-in host. It plays sessions of user actions on the real
// plug-in modules and writes what came of them, and shows what a module tells the host.
#include <CLI/CLI.hpp>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/change_table.h"
#include "app/demo/demo_command.h"
#include "app/demo/opened_palette.h"
#include "app/result_file.h"
#include "app/session_file.h"
#include "app/session_player.h"
#include "app/validate/validate_command.h"
#include "standin/host/host.h"
#include "standin/modules/plugin_module.h"
#ifdef STRATA_PICTURES
#include "app/render/palette_picture.h"
#include "app/render/scene_picture.h"
#endif

namespace {

namespace fs = std::filesystem;
using namespace strata::app;

// Exit codes: the session could not be played, or it was played and did not hold.
constexpr int kRefused = 1;
constexpr int kDidNotHold = 3;

// Joins the plug-in names with ", " for the summary line, or gives "no plug-in" when the session
// lists none.
std::string pluginNames(const Session& session) {
    std::string names;
    for (const std::string& name : session.plugins) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names.empty() ? "no plug-in" : names;
}

// A message of kind "alert" prints as an alert; a message of any other kind prints as a message
// box with its caption.
void printMessages(const strata::standin::Host& host) {
    for (const strata::standin::Message& message : host.messages()) {
        std::cout << (message.kind == "alert" ? "Alert: "
                                              : "Message box \"" + message.caption + "\": ")
                  << message.text << "\n";
    }
}

// Each fault goes to stderr as its entry, kind and text. The count returned lets runSession turn
// any fault into kDidNotHold.
int printFaults(const strata::standin::Host& host) {
    const strata::standin::Json faults = faultsJson(host);
    for (const auto& fault : faults) {
        std::cerr << "strata-host: fault during " << fault["entry"].get<std::string>() << ": "
                  << fault["kind"].get<std::string>() << ": " << fault["text"].get<std::string>()
                  << "\n";
    }
    return static_cast<int>(faults.size());
}

// Per entry that made calls into the host: how often it ran, its calls, its time, then its
// calls by function.
void printStats(const strata::standin::Host& host) {
    using strata::standin::CallCounts;
    using strata::standin::EntryCalls;
    std::cout << "\nCalls into the host, per entry:\n";
    for (const EntryCalls& entry : host.callCounts().entries()) {
        // Entries that made no calls into the host are left out.
        if (entry.calls == 0) continue;
        const double ms = std::chrono::duration<double, std::milli>(entry.time).count();
        // runs is floored at 1 so that the per-run averages never divide by zero. For example, an
        // entry with 0 runs and 12 calls shows 12.0 a run.
        const double runs = static_cast<double>(std::max<std::size_t>(entry.runs, 1));
        std::ostringstream line;
        // Calls per run print with one decimal, and times in milliseconds with three.
        line << std::fixed << std::setprecision(1) << "  " << entry.runs << " runs, " << entry.calls
             << " calls (" << static_cast<double>(entry.calls) / runs << " a run), "
             << std::setprecision(3) << ms << " ms (" << ms / runs << " a run)";
        std::cout << entry.entry << ":\n" << line.str() << "\n";
        for (const auto& [function, n] : CallCounts::byFunction(entry)) {
            std::cout << "    " << function << " " << n << "\n";
        }
    }
}

// What went wrong, as a user reads it: an allocation failure names the file being worked on
// and says so, rather than giving its type's name.
std::string describe(const std::exception& e, const std::string& file) {
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
        return (file.empty() ? std::string() : file + ": ") + "not enough memory";
    }
    return e.what();
}

// The files a run reads, which its result must not overwrite.
std::vector<fs::path> inputFiles(const fs::path& sessionPath, const Session& session) {
    std::vector<fs::path> inputs;
    // An empty session path adds nothing, so only real files are guarded.
    if (!sessionPath.empty()) inputs.push_back(sessionPath);
    if (session.sceneFile) inputs.push_back(*session.sceneFile);
    return inputs;
}

// Loads the session through read, sets up the host and plays the steps in order, then prints the
// change table, messages, optional stats and faults, and saves the result. Returns 0, kRefused or
// kDidNotHold.
int runSession(Session (*read)(const fs::path&), const fs::path& sessionPath,
               const fs::path& pluginFolder, const std::string& outPath, bool stats) {
    // A refused run leaves no result behind that could be taken for its own.
    const auto refuse = [&](const std::string& message) {
        std::cerr << "strata-host: " << message << "\n";
        if (!outPath.empty()) removeResultFile(outPath);
        return kRefused;
    };
    Session session;
    strata::standin::Host host;
    try {
        // The check runs before reading so that a result path equal to the session file is refused
        // at once. It runs again after reading, once the scene file the session names is known.
        if (!outPath.empty()) checkResultPath(outPath, inputFiles(sessionPath, session));
        session = read(sessionPath);
        if (!outPath.empty()) checkResultPath(outPath, inputFiles(sessionPath, session));
        setUpSession(host, session, pluginFolder);
    } catch (const std::exception& e) {
        return refuse(describe(e, sessionPath.string()));
    }
    // The project is taken after set-up, so the change table shows only what the steps did.
    const strata::standin::Project before = host.project();
    int status = 0;
    size_t steps = 0;  // played through
    try {
        for (const Step& step : session.steps) {
            playStep(host, step);
            ++steps;
        }
    } catch (const ExpectationError& e) {
        std::cerr << "strata-host: expectation failed: " << e.what() << "\n";
        status = kDidNotHold;
    } catch (const std::exception& e) {
        return refuse(describe(e, sessionPath.string()));
    }
    try {
        std::cout << "Played " << steps << (steps == 1 ? " step of " : " steps of ") << session.file
                  << " with " << pluginNames(session) << ".\n\n"
                  << changeTable(before, host.project());
        printMessages(host);
        if (stats) printStats(host);
        // Faults count as not holding even when every expectation held.
        if (printFaults(host) > 0) status = kDidNotHold;
        // The result file is written last, so a failure here also removes it through refuse.
        if (!outPath.empty()) saveResultFile(resultJson(host), outPath);
    } catch (const std::exception& e) {
        return refuse(describe(e, sessionPath.string()));
    }
    return status;
}

// A module's version as the host reads it: the major version in the high 16 bits, the minor
// in the low.
std::string versionText(std::uint32_t version) {
    // For example, 0x00020003 reads as "2.3".
    return std::to_string(version >> 16) + "." + std::to_string(version & 0xFFFFu);
}

int inspectModule(const std::string& module, const fs::path& pluginFolder) {
    using strata::standin::shortText;
    constexpr size_t kShown = 300;  // a name holds at most 255 bytes
    fs::path path = module;
    std::error_code error;
    // A name that is no existing file and has no folder part is looked up as a plug-in in the
    // plug-in folder.
    if (!fs::exists(path, error) && path.parent_path().empty()) {
        path = strata::standin::pluginFile(pluginFolder, module);
    }
    try {
        const auto opened = strata::standin::PluginModule::open(path);
        const strata::standin::PiplInfo& pipl = opened->pipl();
        std::cout << "Module:       " << shortText(path.string(), kShown) << "\n"
                  << "Kind:         " << shortText(pipl.kind, kShown) << "\n"
                  << "Name:         " << shortText(pipl.name, kShown) << "\n"
                  << "Category:     " << shortText(pipl.category, kShown) << "\n"
                  << "Version:      " << versionText(pipl.version) << "\n"
                  << "Entry point:  " << pipl.entryPoint << "\n"
                  << "Exports:     ";
        for (const std::string& symbol : opened->exportedSymbols()) {
            std::cout << " " << shortText(symbol, kShown);
        }
        std::cout << "\n";
    } catch (const std::exception& e) {
        std::cerr << "strata-host: " << describe(e, path.string()) << "\n";
        return kRefused;
    }
    return 0;
}

// The command the arguments name (the first that is no option nor an option's value), or "".
std::string commandOf(int argc, char** argv) {
    // --plugins and its value are skipped so that a folder path is never taken for the command.
    // For example, "--plugins /p run x" yields "run".
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--plugins") {
            ++i;
        } else if (arg.empty() || arg[0] != '-') {
            return arg;
        }
    }
    return "";
}

// A build without cairo (the Windows one) draws no pictures.
[[maybe_unused]] int noPictures() {
    std::cerr << "strata-host: this build draws no pictures (it was built without cairo)\n";
    return kRefused;
}

// The render command's options as CLI11 fills them; time stays empty unless --time is given.
struct RenderArguments {
    std::string scene;
    std::string out;
    std::string camera;
    std::string view = "camera";
    std::optional<double> time;
};

// Any view other than "top" draws through the camera; the option check lets only "camera" and
// "top" through.
int renderScene([[maybe_unused]] const RenderArguments& args) {
#ifdef STRATA_PICTURES
    try {
        writeScenePicture(
            args.scene, args.out,
            {args.camera, args.view == "top" ? CompositionView::top : CompositionView::camera,
             args.time});
    } catch (const std::exception& e) {
        std::cerr << "strata-host: " << e.what() << "\n";
        return kRefused;
    }
    std::cout << "Wrote " << args.out << "\n";
    return 0;
#else
    return noPictures();
#endif
}

struct PaletteArguments {
    std::string plugin;
    std::string out;
    std::optional<std::string> scene;
};

// Opens the plug-in's palette on the scene, or on an empty project when none is given, writes it
// as a picture and reports its size.
int drawPalette([[maybe_unused]] const PaletteArguments& args,
                [[maybe_unused]] const fs::path& pluginFolder) {
#ifdef STRATA_PICTURES
    try {
        const strata::standin::Dialog palette =
            openedPalette(args.plugin, pluginFolder, args.scene);
        writePalettePicture(args.out, palette);
        std::cout << "Wrote " << args.out << " (" << palette.width << " x " << palette.height
                  << ")\n";
    } catch (const std::exception& e) {
        std::cerr << "strata-host: " << e.what() << "\n";
        return kRefused;
    }
    return 0;
#else
    return noPictures();
#endif
}

int commandLine(int argc, char** argv) {
    CLI::App app{
        "strata-host: plays sessions of user actions on the Strata plug-ins in a stand-in "
        "host"};
    // Exactly one command must be given.
    app.require_subcommand(1);
    // Paths such as /work/x.json are paths on every system, never options.
    app.allow_windows_style_options(false);
    // --plugins may stand before or after the command; the commands inherit this.
    app.fallthrough();
    // The default folder comes from the STRATA_PLUGIN_DIR macro; --plugins overrides it and must
    // name an existing folder.
    std::string pluginFolder = STRATA_PLUGIN_DIR;
    app.add_option("--plugins", pluginFolder, "Folder of the plug-in modules")
        ->check(CLI::ExistingDirectory);

    std::string sessionPath;
    std::string outPath;
    CLI::App* run = app.add_subcommand("run", "Play a session file and show what changed");
    run->add_option("session", sessionPath, "Session file (strata-session/1)")->required();
    run->add_option("--out", outPath, "Write the result (strata-result/1) to this file");
    bool stats = false;
    run->add_flag("--stats", stats, "Show each entry's calls into the host and its time");

    std::string module;
    CLI::App* inspect =
        app.add_subcommand("inspect", "Show a module's plug-in properties and exported symbols");
    inspect->add_option("module", module, "Module file, or a plug-in name")->required();

    // The demo writes into kDemoFolder unless --out names another folder.
    std::string demoFolder = kDemoFolder;
    CLI::App* demo = app.add_subcommand(
        "demo",
        "Play the built-in demo on the real plug-ins and write its pictures and index.html");
    demo->add_option("--out", demoFolder,
                     std::string("The folder the demo writes into (default: ") + kDemoFolder + ")");

    RenderArguments render;
    CLI::App* renderCommand = app.add_subcommand(
        "render", "Draw a scene's composition through a camera or from above, as PNG or SVG");
    renderCommand->add_option("scene", render.scene, "Scene (strata-scene/1) or result file")
        ->required();
    renderCommand->add_option("--out", render.out, "The picture: SVG when it ends in .svg")
        ->required();
    renderCommand->add_option("--camera", render.camera,
                              "The camera layer to look through (default: the first)");
    renderCommand->add_option("--view", render.view, "camera (the default) or top")
        ->check(CLI::IsMember({"camera", "top"}));
    renderCommand->add_option("--time", render.time,
                              "Composition time in seconds (default: its current time)");

    PaletteArguments palette;
    CLI::App* paletteCommand =
        app.add_subcommand("palette", "Draw a plug-in's palette as a user first sees it");
    paletteCommand->add_option("plugin", palette.plugin, "The plug-in, such as \"Strata Depth\"")
        ->required();
    paletteCommand->add_option("--out", palette.out, "The picture: SVG when it ends in .svg")
        ->required();
    paletteCommand->add_option("--scene", palette.scene,
                               "A scene to open it on (default: an empty project)");

    ValidateArguments validate;
    CLI::App* validateCommand = app.add_subcommand(
        "validate", "Run every check on plug-in modules, each in a process of its own");
    validateCommand->add_option("module", validate.modules,
                                "Module files or plug-in names (default: the three plug-ins)");
    validateCommand->add_option("--seed", validate.seed, "Seed of the checks that draw values");
    validateCommand->add_option("--repeat", validate.repeat,
                                "Cycles, idles and scenes of each check (default: by level)");
    validateCommand->add_option("--level", validate.level, "1 (quick) to 10 (all, the default)")
        ->check(CLI::Range(1, 10));
    validateCommand->add_option("--json", validate.jsonPath, "Write the report to this file");
    // --only takes a single comma-separated value and does not swallow the words after it, so a
    // following module name stays a positional argument.
    validateCommand->add_option("--only", validate.only, "Run only these checks (comma-separated)")
        ->delimiter(',')
        ->allow_extra_args(false);
    validateCommand->add_option("--timeout", validate.timeoutSeconds,
                                "Seconds a check may take before it counts as hung (1800)");
    // The child's side of a check: hidden from the help.
    validateCommand->add_option("--check", validate.check)->group("");
    validateCommand->add_option("--result", validate.resultPath)->group("");

    // The command is checked before CLI11 parses, so a missing or unknown command gets a message
    // that lists the commands rather than a parser error. A --help anywhere skips this check.
    const std::string command = commandOf(argc, argv);
    const bool help = std::any_of(argv + 1, argv + argc, [](const char* arg) {
        return std::string(arg) == "--help" || std::string(arg) == "-h";
    });
    if (!help && command != "run" && command != "inspect" && command != "demo" &&
        command != "render" && command != "palette" && command != "validate") {
        std::cerr << "strata-host: "
                  << (command.empty()
                          ? std::string("no command given")
                          : "unknown command '" + strata::standin::shortText(command) + "'")
                  << "; the commands are run, inspect, demo, render, palette and validate "
                     "(strata-host --help)\n";
        return kRefused;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help as a ParseError with exit code 0, and app.exit prints the help.
        if (e.get_exit_code() == 0) return app.exit(e);  // --help
        std::cerr << "strata-host: " << strata::standin::shortText(e.what(), 200)
                  << " (strata-host --help)\n";
        return kRefused;
    }
    // Only one of these can have parsed, because exactly one command is required.
    if (paletteCommand->parsed()) return drawPalette(palette, pluginFolder);
    if (renderCommand->parsed()) return renderScene(render);
    if (run->parsed())
        return runSession(loadSessionFile, sessionPath, pluginFolder, outPath, stats);
    if (demo->parsed()) return runDemo(demoFolder, pluginFolder, std::cout, std::cerr);
    if (inspect->parsed()) return inspectModule(module, pluginFolder);
    if (validateCommand->parsed()) {
        return runValidate(validate, pluginFolder, std::cout, std::cerr);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same output on every system: lines end in \n alone.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    try {
        // An exception that escapes a command is reported without a file name, and anything that
        // is not a std::exception gets a generic line. Both end in kRefused.
        return commandLine(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "strata-host: " << describe(e, "") << "\n";
    } catch (...) {
        std::cerr << "strata-host: an unknown error\n";
    }
    return kRefused;
}
