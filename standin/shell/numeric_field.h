#pragma once
// The text rules of a numeric field (a spin edit): the text stays as typed and the value is the
// number the text begins with; setting the value rewrites the text with the field's decimal
// places. Values are single precision, as the dialog manager holds them.

#include <string>
#include <string_view>

namespace strata::standin {

// Decimal places a field shows are kept within this range.
inline constexpr int kMaxDecimalPlaces = 20;

// The decimal number the text begins with (after leading white space: a sign, digits, a point,
// digits, an exponent), 0 when it begins with none. Beyond the single-precision range the
// value is the largest finite one of that sign: a field never holds a non-finite number.
float leadingNumber(std::string_view text);

// The text a field shows for the value with the given decimal places (clamped to 0 to
// kMaxDecimalPlaces), in the classic "%.*f" form.
std::string formatFieldValue(float value, int decimalPlaces);

}  // namespace strata::standin
