/*
 * Checks the two text conversions of a numeric field. leadingNumber reads the decimal number at
 * the start of a text, and formatFieldValue writes a value with a given count of decimal places.
 */
#include "standin/shell/numeric_field.h"

#include <gtest/gtest.h>

#include <limits>

namespace strata::standin {
namespace {

TEST(NumericField, ValueIsTheNumberTheTextBeginsWith) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    // Leading blanks and a sign are skipped and trailing text is ignored. A dangling exponent such
    // as "2e+" is dropped, and hex, inf and nan read as 0. Too-large magnitudes clamp to the
    // largest float, and underflow gives 0.
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"400", 400.0F},  {"  -12.5 px", -12.5F}, {"+7", 7.0F},
        {".5", 0.5F},     {"5.", 5.0F},           {"1e3x", 1000.0F},
        {"2e", 2.0F},     {"2e+", 2.0F},          {"0.1", 0.1F},
        {"", 0.0F},       {"abc", 0.0F},          {"-", 0.0F},
        {".", 0.0F},      {"0x10", 0.0F},         {"inf", 0.0F},
        {"nan", 0.0F},    {"1e40", kLargest},     {"-1e400", -kLargest},
        {"1e-400", 0.0F}, {"\t3", 3.0F},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumericField, TextShowsTheValueWithItsDecimalPlaces) {
    // Negative places behave like 0. At nine places, 0.1F shows its single-precision error as
    // 0.100000001.
    const struct {
        float value;
        int places;
        const char* text;
    } cases[] = {
        {250.0F, 0, "250"}, {-250.0F, 0, "-250"},     {10000.0F / 120.0F, 2, "83.33"},
        {1.5F, 3, "1.500"}, {0.1F, 9, "0.100000001"},  // the single-precision value shows
        {7.0F, -4, "7"},    {0.0F, 0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatFieldValue(c.value, c.places), c.text) << c.value << " / " << c.places;
    }
}

}  // namespace
}  // namespace strata::standin
