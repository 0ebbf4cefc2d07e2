/*
 * Tests jsonMismatch, which checks an actual JSON value against an expected one. Only the expected
 * keys are checked, and numbers may differ by the given tolerance. It gives nothing on a match,
 * and otherwise a message naming the path of the first difference.
 */
#include "app/json_match.h"

#include <gtest/gtest.h>

namespace strata::app {
namespace {

using standin::Json;

TEST(JsonMatch, ObjectsMatchOnTheExpectedKeysAndNumbersWithinTheTolerance) {
    const Json actual = Json::parse(
        R"({"name": "Sky", "position": [320.0, 186.5, 299.7], "scale": [100, 100, 100]})");
    EXPECT_FALSE(jsonMismatch(Json::parse(R"({"name": "Sky"})"), actual, 0.0));
    // The tolerance is set just above 0.1 so that differences of one tenth still pass after binary
    // rounding of the decimals.
    EXPECT_FALSE(jsonMismatch(Json::parse(R"({"position": [320, 186.4, 299.8]})"), actual, 0.1001));
    EXPECT_FALSE(jsonMismatch(Json::parse(R"({"scale": [100, 100, 100]})"), actual, 0.0));
}

TEST(JsonMatch, TheFirstDifferenceIsNamedByItsPath) {
    const Json actual = Json::parse(
        R"({"position": [320.0, 186.5, 299.7], "items": [{"on": true, "entries": ["a", null]}]})");
    struct Case {
        const char* expected;
        double within;
        const char* message;
    };
    const Case cases[] = {
        {R"({"position": [320, 186.5, 300]})", 0.25,
         "position[2]: expected 300 (within 0.25), found 299.69999999999999"},
        {R"({"position": [320, 186.5]})", 0.0,
         "position: expected 2 elements, found 3: [320.0,186.5,299.7]"},
        {R"({"items": [{"on": false}]})", 0.0, "items[0].on: expected false, found true"},
        {R"({"items": [{"entries": ["a", "b"]}]})", 0.0,
         "items[0].entries[1]: expected \"b\", found null"},
        {R"({"scale": 100})", 0.0, "scale: expected 100, found nothing"},
        {R"({"position": "near"})", 0.0, "position: expected \"near\", found [320.0,186.5,299.7]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(jsonMismatch(Json::parse(c.expected), actual, c.within), c.message);
    }
}

}  // namespace
}  // namespace strata::app
