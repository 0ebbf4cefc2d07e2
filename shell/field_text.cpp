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

bool isDigitOf(char c, bool hex) {
    const bool decimal = c >= '0' && c <= '9';
    return decimal || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

// The exponent after 'e' or 'p', held within a bound far beyond any double's range.
long exponentOf(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value < 100000) value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// Whether a number out of range is too large rather than too small. atof gives infinity for
// the one and 0 for the other; which it is follows from where the first non-zero digit stands
// and from the exponent (digits count 4 binary places in a hexadecimal number).
bool overflows(std::string_view number, bool hex) {
    long wholeDigits = 0;   // significant digits before the point
    long leadingZeros = 0;  // zeros after the point before the first non-zero digit
    bool point = false;
    bool significant = false;
    std::size_t i = 0;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c == '.' && !point) {
            point = true;
        } else if (!isDigitOf(c, hex)) {
            break;
        } else if (c != '0' || significant) {
            significant = true;
            if (!point) ++wholeDigits;
        } else if (point) {
            ++leadingZeros;
        }
    }
    const long magnitude = wholeDigits > 0 ? wholeDigits : -leadingZeros;
    const long exponent = i + 1 < number.size() ? exponentOf(number.substr(i + 1)) : 0;
    return (hex ? magnitude * 4 : magnitude) + exponent > 0;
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
    while (i < text.size() && isCSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const double value = unsignedNumber(text.substr(i));
    return negative ? -value : value;
}

}  // namespace strata
