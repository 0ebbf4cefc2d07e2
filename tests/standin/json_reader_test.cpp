/*
 * Tests JsonObject and JsonPlace. JsonObject looks up keys of one Json object, and its finish()
 * refuses the first key that was never asked for. JsonPlace builds FileError messages from a file
 * name and a dotted path. Object sizes of 3, 20 and 5000 check that lookup and the unread-key
 * report behave the same for small and large objects. The failure cases check that echoed keys and
 * values are cut and their control characters escaped.
 */
#include "standin/scene/json_reader.h"

#include <gtest/gtest.h>

namespace strata::standin {
namespace {

// An object of `count` keys "k0", "k1", ... holding their numbers.
Json numberedObject(int count) {
    Json object = Json::object();
    for (int i = 0; i < count; ++i) {
        object["k" + std::to_string(i)] = i;
    }
    return object;
}

// Returns "" when finish() accepts the object.
std::string finishMessage(const JsonObject& o) {
    try {
        o.finish();
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

TEST(JsonObject, FindsKeysAndNamesTheFirstOneNeverAskedForInSmallAndLargeObjects) {
    for (const int count : {3, 20, 5000}) {
        const Json value = numberedObject(count);
        JsonObject o(value, {"f.json", "top"});
        EXPECT_EQ(o.get("k2"), 2) << count;
        // A miss, for the key just past the last, still appears in the listed keys.
        EXPECT_EQ(o.find("k" + std::to_string(count)), nullptr) << count;
        EXPECT_EQ(o.get("k0"), 0) << count;
        // k1 is the first key never asked for. The message lists the keys asked for in the order
        // asked (k2, the miss, k0), misses included.
        EXPECT_EQ(finishMessage(o),
                  "f.json: top.k1: expected no key \"k1\" here (the keys are: "
                  "k2, k" +
                      std::to_string(count) + ", k0)");
        // Once every key has been looked up, finish() has nothing to refuse.
        for (int i = 0; i < count; ++i) {
            o.find("k" + std::to_string(i));
        }
        EXPECT_EQ(finishMessage(o), "") << count;
    }
}

TEST(JsonPlace, EchoedKeysAndValuesAreCutAndTheirControlCharactersEscaped) {
    const JsonPlace place{"f.json", "items[0]"};
    struct Case {
        const char* what;
        std::string key;
        Json found;
        std::string message;
    };
    // Each echo is cut to 37 characters and then "...": 37 k's of the key, or a quote and 36 v's,
    // or an opening bracket and eighteen "7,".
    const Case cases[] = {
        {"long key", std::string(500, 'k'), 1,
         "f.json: items[0]." + std::string(37, 'k') + "...: expected a string, found 1"},
        {"control characters", "a\nb\tc\x01", "x\ny",
         "f.json: items[0].a\\nb\\tc\\x01: expected a string, found \"x\\ny\""},
        {"long string", "s", std::string(100000, 'v'),
         "f.json: items[0].s: expected a string, found \"" + std::string(36, 'v') + "..."},
        {"large array", "a", Json(std::vector<int>(1000000, 7)),
         "f.json: items[0].a: expected a string, found [7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,..."},
    };
    for (const Case& c : cases) {
        try {
            place.key(c.key).fail("a string", c.found);
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
    }
}

}  // namespace
}  // namespace strata::standin
