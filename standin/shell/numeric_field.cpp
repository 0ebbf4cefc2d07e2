#include "standin/shell/numeric_field.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace strata::standin {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    return i;
}

// The length of the unsigned decimal number at the start of text; 0 when there is none.
// Only plain decimal forms count: no hexadecimal, no "inf" or "nan".
std::size_t decimalLength(std::string_view text) {
    std::size_t i = skipDigits(text, 0);
    std::size_t digits = i;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = skipDigits(text, i + 1);
        digits += fraction - (i + 1);
        i = fraction;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        const std::size_t end = skipDigits(text, e);
        if (end > e) i = end;  // an exponent without digits is not part of the number
    }
    return i;
}

}  // namespace

float leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::string_view rest = text.substr(i);
    const std::size_t length = decimalLength(rest);
    if (length == 0) return 0.0F;

    double magnitude = 0.0;
    const auto [end, err] = std::from_chars(rest.data(), rest.data() + length, magnitude);
    if (err == std::errc::result_out_of_range) {
        // from_chars leaves the value alone out of range: tell overflow from underflow.
        const bool tiny = rest.substr(0, length).find("e-") != std::string_view::npos ||
                          rest.substr(0, length).find("E-") != std::string_view::npos;
        magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    const double largest = std::numeric_limits<float>::max();
    const float value = static_cast<float>(std::min(magnitude, largest));
    return negative ? -value : value;
}

std::string formatFieldValue(float value, int decimalPlaces) {
    const int places = std::clamp(decimalPlaces, 0, kMaxDecimalPlaces);
    const double widened = value;
    const int length = std::snprintf(nullptr, 0, "%.*f", places, widened);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", places, widened);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace strata::standin
