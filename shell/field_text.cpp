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
// to zero), as atof has it. The exponent follows 'p' in a hexadecimal number, where 'e' is a
// digit, and 'e' in a decimal one.
bool overflows(std::string_view number, bool hex) {
    const std::size_t e = number.find_first_of(hex ? "pP" : "eE");
    return e == std::string_view::npos || e + 1 >= number.size() || number[e + 1] != '-';
}

// The number at the start of text, which holds no sign of its own.
double unsignedNumber(std::string_view text) {
    const bool hex = startsHex(text);
    const std::string_view digits = hex ? text.substr(2) : text;
    // from_chars would read a minus sign here; atof reads one sign only, before any "0x".
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) return 0.0;
    double value = 0.0;
    const auto format = hex ? std::chars_format::hex : std::chars_format::general;
    const auto [end, err] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, format);
    if (err == std::errc::result_out_of_range) {
        return overflows(std::string_view(digits.data(), end - digits.data()), hex)
                   ? std::numeric_limits<double>::infinity()
                   : 0.0;
    }
    return err == std::errc{} ? value : 0.0;  // no number at all ("0x" alone reads as its 0)
}

}  // namespace

double numberFromFieldText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const double value = unsignedNumber(text.substr(i));
    return negative ? -value : value;
}

}  // namespace strata
