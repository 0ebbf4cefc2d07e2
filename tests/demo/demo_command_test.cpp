/*
 * Tests the demo command end to end. Each test runs runDemo into a folder that does not exist yet.
 * The first test checks the output three ways: the files left there against the set that
 * demoScript implies, the files index.html references, and the contents and picture sizes of what
 * was written. The failure tests check that runDemo returns 1, that the reason goes to err, and
 * that nothing is left on disk. The helpers read a whole file, list a folder's names, and collect
 * the values of a page's src and href attributes.
 */
#include "app/demo/demo_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/demo/demo_script.h"
#include "standin/scene/json_file.h"
#include "tests/render/picture_compare.h"

namespace strata::app {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as written, so the page is searched as the command produced
// it.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects bare file names, not paths, and does not descend into subfolders. The equality checks
// can then compare against plain names such as "index.html", and any extra entry shows up as a
// difference.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Every file the page names in src="..." or href="...".
std::set<std::string> filesNamedBy(const std::string& html) {
    std::set<std::string> names;
    // Group 1 is the attribute name and group 2 the quoted value without its quotes. For example,
    // <img src="d-1-before.png"> yields "d-1-before.png". A value cannot contain a double quote.
    const std::regex reference(R"((src|href)="([^"]+)\")");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), reference);
         it != std::sregex_iterator(); ++it) {
        names.insert((*it)[2].str());
    }
    return names;
}

// Each test gets its own empty streams for runDemo's normal and error output.
struct DemoCommandTest : testing::Test {
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(DemoCommandTest, WritesEveryFileItPromisesAndSaysWhere) {
    // The demo folder is a child of the fresh folder, so runDemo must create it itself.
    const fs::path folder = freshFolder("strata-demo-command") / "demo";
    // ASSERT ends the test on failure, and the error text is printed with it.
    ASSERT_EQ(runDemo(folder, STRATA_PLUGIN_DIR, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");

    // For each stage of each run: before, after and palette pictures; a result for each run.
    std::set<std::string> promised{"index.html"};
    // For a run with id "depth" and two stages, this adds depth-1-before.png through
    // depth-2-palette.png (six pictures) plus depth.result.json.
    for (const DemoRun& run : demoScript()) {
        for (size_t stage = 1; stage <= run.stages.size(); ++stage) {
            for (const char* what : {"before", "after", "palette"}) {
                promised.insert(run.id + "-" + std::to_string(stage) + "-" + what + ".png");
            }
        }
        promised.insert(run.id + ".result.json");
        // The output must name each run's tool together with the session file it ran.
        EXPECT_NE(out.str().find(run.tool + " (examples/demo/" + run.session + ")"),
                  std::string::npos);
    }
    EXPECT_EQ(filesIn(folder), promised);  // and nothing half-written beside them
    const std::string html = contents(folder / "index.html");
    std::set<std::string> named = filesNamedBy(html);
    // The page does not reference itself, so its own name is added. After that, every other
    // promised file must be linked from the page, and the page must link nothing else.
    named.insert("index.html");
    EXPECT_EQ(named, promised);

    for (const DemoRun& run : demoScript()) {
        const standin::Json result = standin::readJsonFile(folder / (run.id + ".result.json"));
        EXPECT_EQ(result["format"], "strata-result/1");
        EXPECT_EQ(result["faults"], standin::Json::array());
        // The first palette recorded in the result gives the expected palette picture size, which
        // is twice its width and twice its height.
        const standin::Json& palette = result["palettes"].at(0);
        for (size_t stage = 1; stage <= run.stages.size(); ++stage) {
            const std::string prefix =
                folder.string() + "/" + run.id + "-" + std::to_string(stage) + "-";
            // Through the camera and from above, each half the 1920 x 1080 composition.
            EXPECT_EQ(pngSize(prefix + "before.png"), (PictureSize{1920, 540}));
            // The before and after pictures have the same size at every stage.
            EXPECT_EQ(pngSize(prefix + "after.png"), (PictureSize{1920, 540}));
            EXPECT_EQ(
                pngSize(prefix + "palette.png"),
                (PictureSize{2 * palette["width"].get<int>(), 2 * palette["height"].get<int>()}));
        }
    }
    // The output must tell the user which page to open, by its full path.
    EXPECT_NE(out.str().find("open " + (folder / "index.html").string()), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("after"), std::string::npos);
}

// The path runs through a regular file, so the demo folder cannot be created. The test expects
// exit code 1, a message naming the folder, and base still holding only its one file.
TEST_F(DemoCommandTest, RefusesAFolderItCannotMake) {
    const fs::path base = freshFolder("strata-demo-not-a-folder");
    std::ofstream(base / "file") << "a file, not a folder";
    const fs::path folder = base / "file" / "demo";
    EXPECT_EQ(runDemo(folder, STRATA_PLUGIN_DIR, out, err), 1);
    EXPECT_NE(err.str().find(folder.string() + ": the demo's folder cannot be made"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(filesIn(base), std::set<std::string>{"file"});
}

// An empty folder stands in for the plug-in folder, so the first run's plug-in cannot be loaded.
// The error must name the run, its session file and the plug-in. The demo folder must not exist
// afterwards, which shows the failure happens before anything is written.
TEST_F(DemoCommandTest, APlugInThatCannotBeLoadedStopsTheDemoBeforeAnyFile) {
    const fs::path folder = freshFolder("strata-demo-no-plugins") / "demo";
    const fs::path noModules = freshFolder("strata-demo-no-modules");
    EXPECT_EQ(runDemo(folder, noModules, out, err), 1);
    EXPECT_NE(err.str().find("the demo's run of Strata Depth failed: examples/demo/depth.json: "
                             "plug-in \"Strata Depth\""),
              std::string::npos)
        << err.str();
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
}  // namespace strata::app
