/*
 * Tests the result file functions. saveResultFile writes the whole file or nothing and leaves no
 * ".part" file behind. removeResultFile deletes only an earlier result. checkResultPath refuses
 * any path that names an input, even when it is spelled differently.
 */
#include "app/result_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace strata::app {
namespace {

namespace fs = std::filesystem;

fs::path tempPath(const std::string& name) {
    // Files are placed in gtest's temporary folder.
    return fs::path(::testing::TempDir()) / name;
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ResultFile, IsWrittenWholeOrNotAtAll) {
    const fs::path path = tempPath("whole.result.json");
    const standin::Json result = {{"format", kResultFormat}, {"faults", standin::Json::array()}};
    saveResultFile(result, path);
    // The file holds the JSON indented by two spaces, followed by a newline.
    EXPECT_EQ(contents(path), result.dump(2) + "\n");
    // No ".part" file next to the target remains after a successful save.
    EXPECT_FALSE(fs::exists(fs::path(path).concat(".part")));
    // A folder of that name cannot be replaced: the write fails and leaves it as it was.
    const fs::path folder = tempPath("a-folder.result.json");
    fs::create_directories(folder / "inside");
    EXPECT_THROW(saveResultFile(result, folder), standin::FileError);
    // The failed save leaves the folder's contents as they were and leaves no ".part" file.
    EXPECT_TRUE(fs::exists(folder / "inside"));
    EXPECT_FALSE(fs::exists(fs::path(folder).concat(".part")));
    // A target inside a folder that does not exist fails with FileError.
    EXPECT_THROW(saveResultFile(result, tempPath("no-such-folder") / "r.json"), standin::FileError);
}

TEST(ResultFile, OnlyAnEarlierResultIsRemoved) {
    const fs::path result = tempPath("earlier.result.json");
    saveResultFile({{"format", kResultFormat}}, result);
    const fs::path scene = tempPath("not-a.result.json");
    std::ofstream(scene) << R"({ "format": "strata-scene/1", "items": [] })";
    // The call removes the earlier result, leaves the scene file in place, and does not throw for
    // a file that does not exist.
    removeResultFile(result);
    removeResultFile(scene);
    removeResultFile(tempPath("never-written.json"));
    EXPECT_FALSE(fs::exists(result));
    EXPECT_TRUE(fs::exists(scene));
}

TEST(ResultFile, MayNotOverwriteAnInputHoweverItIsNamed) {
    const fs::path folder = tempPath("inputs");
    fs::create_directories(folder / "sub");
    const fs::path session = folder / "session.json";
    std::ofstream(session) << "{}";
    const std::vector<fs::path> inputs{session, folder / "scene.json"};
    EXPECT_THROW(checkResultPath(session, inputs), standin::FileError);
    // The path is refused even though it goes through "sub/..", because it names the same file as
    // the session.
    EXPECT_THROW(checkResultPath(folder / "sub" / ".." / "session.json", inputs),
                 standin::FileError);
    // The scene file does not exist yet, so the match is by path alone.
    EXPECT_THROW(checkResultPath(folder / "sub" / ".." / "scene.json", inputs),
                 standin::FileError);  // not written yet, named the same
    EXPECT_NO_THROW(checkResultPath(folder / "result.json", inputs));
}

}  // namespace
}  // namespace strata::app
