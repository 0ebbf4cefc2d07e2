#include "shell/field_text.h"

#include <charconv>
#include <limits>

namespace strata {

namespace {

bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool startsHex(std::string_view s) {
    return s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
}

// A number out of range overflows to infinity unless its exponent is negative (an underflow
// to zero), as atof has it.
bool overflows(std::string_view number) {
    const std::size_t e = number.find_first_of("eEpP");
    return e == std::string_view::npos || e + 1 >= number.size() || number[e + 1] != '-';
}

}  // namespace

double numberFromFieldText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isCSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string_view rest = text.substr(i);

    double value = 0.0;
    const bool hex = startsHex(rest);
    const std::string_view digits = hex ? rest.substr(2) : rest;
    const auto format = hex ? std::chars_format::hex : std::chars_format::general;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), value, format);
    if (err == std::errc::result_out_of_range) {
        value = overflows(std::string_view(digits.data(), end - digits.data()))
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    } else if (err != std::errc{}) {
        value = 0.0;  // no number at all ("0x" alone reads as its leading 0)
    }
    return negative ? -value : value;
}

}  // namespace strata
