/*
 * Plays every scripted demo run in memory, then writes the results into one folder. runDemo plays
 * all runs through playDemoRun before creating the folder. writeRun and writeStage then print each
 * stage's pose table to out and write its pictures, palette picture and result file. The StagePage
 * and RunPage records they return hold file names relative to the folder. Those records feed
 * demoPageHtml for index.html, which is written last.
 */
#include "app/demo/demo_command.h"

#include <exception>
#include <string>
#include <system_error>
#include <vector>

#include "app/demo/demo_files.h"
#include "app/demo/demo_page.h"
#include "app/demo/demo_pictures.h"
#include "app/demo/demo_player.h"
#include "app/demo/whole_file.h"
#include "app/result_file.h"

namespace strata::app {

namespace fs = std::filesystem;

namespace {

struct PlayedRun {
    DemoRun run;
    RunOutcome outcome;
};

// Stage indices are zero-based but file names count from one: run "depth", stage 0, "before" gives
// "depth-1-before.png".
std::string stageFile(const DemoRun& run, size_t stage, const std::string& what) {
    return run.id + "-" + std::to_string(stage + 1) + "-" + what + ".png";
}

// Returns the shown name of the first camera layer in the active composition. The fallback wording
// covers both a missing active composition and a composition without a camera.
std::string cameraNameOf(const standin::Project& project) {
    const standin::Item* comp = standin::activeComp(project);
    if (comp != nullptr) {
        for (const standin::Layer& layer : comp->comp->layers) {
            if (layer.kind == AEGP_ObjectType_CAMERA)
                return standin::shownLayerName(project, layer);
        }
    }
    return "the default camera";
}

// The palette of the run's tool among those shown, or null.
const standin::Dialog* toolPalette(const StageOutcome& stage, const std::string& tool) {
    // The first shown dialog whose name equals the tool's name wins.
    for (const standin::Dialog& dialog : stage.palettes) {
        if (dialog.name == tool) return &dialog;
    }
    return nullptr;
}

// The page's picture names stay empty unless this build draws pictures, and demoPageHtml then
// leaves their figures out.
StagePage writeStage(const fs::path& folder, const DemoRun& run, size_t index,
                     const StageOutcome& stage, std::ostream& out) {
    const DemoStage& script = run.stages[index];
    StagePage page{script.title, {}, "", "", "", run.tool};
    const standin::Item* comp = standin::activeComp(stage.after);
    page.table = poseTable(stage.before, stage.after, comp == nullptr ? 0 : comp->id);
    out << "  " << script.title << ":\n";
    // Splits the table text at each newline and indents every line by four spaces. Text "a\nb\n"
    // prints "a", then "b", and the empty rest ends the loop. A last line without a newline is
    // printed whole.
    for (std::string line, text = poseTableText(page.table); !text.empty();) {
        const size_t end = text.find('\n');
        line = text.substr(0, end);
        text.erase(0, end == std::string::npos ? text.size() : end + 1);
        out << "    " << line << "\n";
    }
    // Returning here keeps the page's picture fields empty, so the page links to no file that was
    // not written.
    if (!demoDrawsPictures()) return page;
    page.before = stageFile(run, index, "before");
    page.after = stageFile(run, index, "after");
    writeStagePictures(folder / page.before, folder / page.after, stage.before, stage.after);
    // A palette picture is written only when the tool's palette was visible at the stage's end.
    if (const standin::Dialog* palette = toolPalette(stage, run.tool)) {
        page.palette = stageFile(run, index, "palette");
        writePalettePictureFile(folder / page.palette, *palette);
    }
    return page;
}

// number counts from one, so the first run's heading reads "1. Strata Depth". The result file is
// saved after all of the run's stages.
RunPage writeRun(const fs::path& folder, size_t number, const PlayedRun& played,
                 std::ostream& out) {
    const DemoRun& run = played.run;
    RunPage page{
        std::to_string(number) + ". " + run.tool, run.summary, {}, run.id + ".result.json"};
    out << page.heading << " (" << demoFilePath(run.session) << ")\n";
    for (size_t i = 0; i < played.outcome.stages.size(); ++i) {
        page.stages.push_back(writeStage(folder, run, i, played.outcome.stages[i], out));
    }
    saveResultFile(played.outcome.result, folder / page.resultFile);
    out << "\n";
    return page;
}

}  // namespace

int runDemo(const fs::path& folder, const fs::path& pluginFolder, std::ostream& out,
            std::ostream& err) {
    // Everything is played before anything is written: a run that fails leaves no files.
    std::vector<PlayedRun> played;
    // The first run that throws ends the demo with 1 before the folder is created.
    for (const DemoRun& run : demoScript()) {
        try {
            played.push_back({run, playDemoRun(run, pluginFolder)});
        } catch (const std::exception& e) {
            err << "strata-host: the demo's run of " << run.tool << " failed: " << e.what() << "\n";
            return 1;
        }
    }
    std::error_code error;
    // The error_code overload reports failure instead of throwing. is_directory also catches an
    // existing file of that name, which create_directories would leave in place.
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder)) {
        err << "strata-host: " << folder.string() << ": the demo's folder cannot be made ("
            << (error ? error.message() : "a file of that name is there") << ")\n";
        return 1;
    }
    // The camera name comes from the first stage's starting project of the first run. It stays
    // empty when the script has no runs.
    DemoPage page{demoSceneSummary(),
                  played.empty() ? "" : cameraNameOf(played.front().outcome.stages.front().before),
                  {},
                  demoDrawsPictures() ? "" : "This build of strata-host draws no pictures."};
    out << "Strata demo. " << page.sceneSummary << "\n\n";
    // Any write that throws ends the demo with 1. Files written before the throw stay in the
    // folder.
    try {
        for (size_t i = 0; i < played.size(); ++i) {
            page.runs.push_back(writeRun(folder, i + 1, played[i], out));
        }
        writeWholeFile(folder / "index.html", demoPageHtml(page));
    } catch (const std::exception& e) {
        err << "strata-host: " << e.what() << "\n";
        return 1;
    }
    out << "Pictures, palettes and result files are in " << folder.string() << "; open "
        << (folder / "index.html").string() << " to see what each tool did.\n";
    return 0;
}

}  // namespace strata::app
