#include "shell/field_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

namespace strata {
namespace {

TEST(FieldText, ReadsTheLongestLeadingNumberAsAtofDoes) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"250", 250.0},
        {"-250", -250.0},
        {"  +12.5", 12.5},
        {"\t\n7", 7.0},
        {"12abc", 12.0},
        {"1e3", 1000.0},
        {"1e", 1.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"0x10", 16.0},
        {"0x", 0.0},
        {"-0x1p4", -16.0},
        {"abc", 0.0},
        {"", 0.0},
        {"-", 0.0},
        {"- 5", 0.0},
        {"1,5", 1.0},
        {"1e-400", 0.0},
        // One sign only, before any "0x": a second sign leaves no number.
        {"--5", 0.0},
        {"+-5", 0.0},
        {"-+5", 0.0},
        {"-0x-5", 0.0},
        // In hexadecimal 'e' is a digit and the exponent follows 'p'.
        {"0x1e", 30.0},
        {"0x1ep-2000", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(numberFromFieldText(c.text), c.value) << c.text;
    }
}

TEST(FieldText, OverflowAndSpecialWordsGiveNonFiniteValues) {
    EXPECT_EQ(numberFromFieldText("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(numberFromFieldText("-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(numberFromFieldText("inf"), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(numberFromFieldText("nan")));
}

TEST(FieldText, TooSmallNumbersGiveZeroAndTooLargeOnesInfinityHoweverWritten) {
    const std::string zeros(400, '0');
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(numberFromFieldText("0." + zeros + "1"), 0.0);
    EXPECT_EQ(numberFromFieldText("-0." + zeros + "1"), 0.0);
    EXPECT_EQ(numberFromFieldText("1" + zeros), inf);
    EXPECT_EQ(numberFromFieldText("1" + zeros + "e-1"), inf);
    EXPECT_EQ(numberFromFieldText("0." + zeros + "1e-10"), 0.0);
    EXPECT_EQ(numberFromFieldText("0x1p99999"), inf);
    EXPECT_EQ(numberFromFieldText("0x0.0001p-99999"), 0.0);
}

// Sets a locale with a decimal comma, by its Linux or its Windows name; false when there is none.
bool setDecimalCommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "German_Germany.1252"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) return true;
    }
    return false;
}

TEST(FieldText, IgnoresTheProcessLocale) {
    // Under a locale with a decimal comma, atof would stop at the point; this reader must not.
    if (!setDecimalCommaLocale()) {
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    EXPECT_DOUBLE_EQ(numberFromFieldText("2.5"), 2.5);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace strata
