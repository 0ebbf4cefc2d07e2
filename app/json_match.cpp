/*
 * Compares an expected JSON value with an actual one and returns the first difference as text,
 * located by a dotted and indexed path. mismatchAt recurses through objects by the expected keys
 * only, through arrays element by element after a size check, and compares numbers within a
 * tolerance. joinPath, differs and shortText build the message.
 */
#include "app/json_match.h"

#include <cmath>
#include <sstream>

namespace strata::app {

namespace {

using standin::Json;

// Enough digits to tell apart the doubles a session compares.
std::string shortText(const Json& value) {
    if (value.is_number_float()) {
        std::ostringstream out;
        // 17 significant digits print any double so that it reads back the same, so two close but
        // unequal values never print alike.
        out.precision(17);
        out << value.get<double>();
        return out.str();
    }
    std::string text = value.dump();
    constexpr size_t kMaxText = 120;
    if (text.size() > kMaxText) text = text.substr(0, kMaxText) + "...";
    return text;
}

std::string joinPath(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

std::string differs(const std::string& path, const Json& expected, const Json& actual,
                    double within) {
    std::string text =
        (path.empty() ? std::string() : path + ": ") + "expected " + shortText(expected);
    // The tolerance is shown only when it could have applied: it is positive and a number was
    // expected.
    if (within > 0.0 && expected.is_number()) text += " (within " + shortText(Json(within)) + ")";
    return text + ", found " + shortText(actual);
}

std::optional<std::string> mismatchAt(const std::string& path, const Json& expected,
                                      const Json& actual, double within) {
    if (expected.is_number() && actual.is_number()) {
        const double a = expected.get<double>();
        const double b = actual.get<double>();
        // a == b catches equal infinities, whose difference is NaN and so fails the <= test. For
        // example, 400 against 400.0005 within 0.001 matches.
        if (std::fabs(a - b) <= within || a == b) return std::nullopt;
        return differs(path, expected, actual, within);
    }
    if (expected.is_object() && actual.is_object()) {
        // Only the expected keys are looked up, so extra keys in the actual object never cause a
        // mismatch; the first difference in the expected key order is the one reported.
        for (const auto& [key, value] : expected.items()) {
            const auto found = actual.find(key);
            if (found == actual.end()) {
                return joinPath(path, key) + ": expected " + shortText(value) + ", found nothing";
            }
            if (auto mismatch = mismatchAt(joinPath(path, key), value, *found, within)) {
                return mismatch;
            }
        }
        return std::nullopt;
    }
    if (expected.is_array() && actual.is_array()) {
        if (expected.size() != actual.size()) {
            return (path.empty() ? std::string() : path + ": ") + "expected " +
                   std::to_string(expected.size()) + " elements, found " +
                   std::to_string(actual.size()) + ": " + shortText(actual);
        }
        for (size_t i = 0; i < expected.size(); ++i) {
            if (auto mismatch = mismatchAt(path + "[" + std::to_string(i) + "]", expected[i],
                                           actual[i], within)) {
                return mismatch;
            }
        }
        return std::nullopt;
    }
    // Values of different kinds, such as a number expected and a string found, reach this line and
    // differ unless they compare equal.
    if (expected == actual) return std::nullopt;
    return differs(path, expected, actual, within);
}

}  // namespace

std::optional<std::string> jsonMismatch(const Json& expected, const Json& actual, double within) {
    return mismatchAt("", expected, actual, within);
}

}  // namespace strata::app
