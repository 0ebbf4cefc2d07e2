/*
 * Tests reading JSON files and text into Json values. Nesting past kMaxJsonDepth is refused with
 * the index path where the limit was crossed. Objects with tens of thousands of keys keep every
 * key in order and refuse a repeated key. Paths that are not regular files, or are larger than
 * kMaxJsonFileSize, are refused. Parse errors give a line, a column and a clipped description.
 * Each failure is a FileError whose message begins with the path or the name passed for the file.
 */
#include "standin/scene/json_file.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

namespace strata::standin {
namespace {

std::filesystem::path tempPath(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / name;
}

std::filesystem::path writeFile(const std::string& name, const std::string& text) {
    const std::filesystem::path path = tempPath(name);
    // Binary mode writes the text byte for byte, with no newline translation, so largest.json
    // comes out at exactly the size the test needs.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The message of the FileError reading the file throws, or "" when it reads.
std::string refusal(const std::filesystem::path& path) {
    try {
        readJsonFile(path);
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

// An object holding `depth` arrays inside one another, then a second key.
std::string nested(int depth) {
    return "{\"x\":" + std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']') + ",\"y\":0}";
}

// Names the array that is depth levels deep, counting the object as the first level: indexPath(3)
// is x[0][0]. The first array is x itself, so it needs no [0].
std::string indexPath(int depth) {
    std::string path = "x";
    for (int i = 1; i < depth; ++i) {
        path += "[0]";
    }
    return path;
}

TEST(JsonFile, NestingBeyondTheLimitIsRefusedNamingThePath) {
    // The object counts as one level, so x may hold kMaxJsonDepth - 1 arrays.
    const Json deepest = readJsonFile(writeFile("deepest.json", nested(kMaxJsonDepth - 1)));
    EXPECT_EQ(deepest["y"], 0);
    // Depths of 12000 and 2000000 must give the same message as kMaxJsonDepth, naming the place
    // where the limit was first passed.
    for (const int depth : {kMaxJsonDepth, 12000, 2000000}) {
        const std::filesystem::path path = writeFile("deep.json", nested(depth));
        const std::string message = refusal(path);
        const std::string place = path.string() + ": " + indexPath(kMaxJsonDepth) + ": expected ";
        // An rfind from position 0 tests that the message starts with the place; the output is
        // clipped because the message can echo long text.
        EXPECT_EQ(message.rfind(place, 0), 0u) << depth << ": " << message.substr(0, 400);
        EXPECT_NE(message.find("at most 64 arrays and objects inside one another"),
                  std::string::npos)
            << message.substr(0, 400);
    }
}

TEST(JsonFile, ObjectsWithManyKeysAreReadWholeAndInOrder) {
    constexpr int kKeys = 50000;
    std::string text = "{";
    for (int i = 0; i < kKeys; ++i) {
        text += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":[" + std::to_string(i) + "]";
    }
    // Each value is a one-element array holding its key's number, so k49999 holds [49999].
    const Json value = parseJsonText(text + "}", "many.json");
    ASSERT_EQ(value.size(), static_cast<size_t>(kKeys));
    EXPECT_EQ(value.begin().key(), "k0");
    EXPECT_EQ(value["k49999"][0], 49999);
    try {
        // The same 50000 keys with k7 given again at the end: the refusal names only the key,
        // since it sits at the top level.
        parseJsonText(text + ",\"k7\":1}", "many.json");
        ADD_FAILURE() << "a key given twice was read";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "many.json: k7: expected each key once, not twice");
    }
}

TEST(JsonFile, RefusesWhatIsNotARegularFileOfASensibleSize) {
    const std::filesystem::path folder = tempPath("a-folder.json");
    std::filesystem::create_directories(folder);
    const std::filesystem::path huge = tempPath("huge.json");
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, kMaxJsonFileSize + 1);  // sparse: no disk used
    const std::filesystem::path largest = writeFile(
        "largest.json", "[" + std::string(static_cast<size_t>(kMaxJsonFileSize) - 2, ' ') + "]");
    struct Case {
        std::filesystem::path path;
        std::string message;
    };
    std::vector<Case> cases = {
        {folder, folder.string() + ": not a regular file"},
        {huge, huge.string() + ": larger than 32 MB"},
        {largest, ""},
    };
#ifndef _WIN32
    const std::filesystem::path pipe = tempPath("a-pipe.json");
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // reading it would wait for a writer
    cases.push_back({pipe, pipe.string() + ": not a regular file"});
    // An endless character device is refused by its file type, so it is never read.
    cases.push_back({"/dev/zero", "/dev/zero: not a regular file"});
#endif
    for (const Case& c : cases) {
        // An empty expected message means the file was read without a FileError.
        EXPECT_EQ(refusal(c.path), c.message);
    }
#ifndef _WIN32
    std::filesystem::remove(pipe);
#endif
    std::filesystem::remove(huge);
    std::filesystem::remove(largest);
}

TEST(JsonFile, MessagesSayWhereAndWhatWithoutTheParsersOwnText) {
    const std::string longKey(100000, 'k');
    struct Case {
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"{\n  \"a\": [1,\n  2,, 3] }",
         "t.json: not valid JSON at line 3, column 5: syntax error while parsing value - "
         "unexpected ','; expected '[', '{', or a literal"},
        {"",
         "t.json: not valid JSON at line 1, column 1: syntax error while parsing value - "
         "unexpected end of input; expected '[', '{', or a literal"},
        {"{\"a\": {\"b\": [0, 1e999]}}", "t.json: a.b[1]: expected a finite number, found 1e999"},
    };
    for (const Case& c : cases) {
        try {
            parseJsonText(c.text, "t.json");
            ADD_FAILURE() << c.text << " was read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    try {
        parseJsonText("{\"" + longKey + "\": 1, \"" + longKey + "\": 2}", "t.json");
        ADD_FAILURE() << "a long key given twice was read";
    } catch (const FileError& e) {
        // Even with a 100000-character key repeated, the message stays under 120 characters, so
        // echoed keys are cut.
        EXPECT_LT(std::string(e.what()).size(), 120u) << e.what();
    }
}

}  // namespace
}  // namespace strata::standin
