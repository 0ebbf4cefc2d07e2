/*
 * Turns parsed JSON into checked values, or into FileError messages that say where the problem is.
 * A JsonPlace carries the file name and a dotted path; readers extend it with key and index as
 * they descend, and every failure ends in its fail, which throws. A JsonObject wraps one object,
 * marks each key looked up through find or get, and finish throws at the first key never asked
 * for, listing the keys that were asked. The shortening helpers keep echoed user text bounded
 * without splitting a UTF-8 character.
 */
#include "standin/scene/json_reader.h"

#include <algorithm>
#include <cmath>

namespace strata::standin {

namespace {

constexpr size_t kShortValue = 40;

// The length of the text's first `length` bytes, not splitting a UTF-8 sequence.
size_t wholeCharacters(const std::string& text, size_t length) {
    if (length >= text.size()) return text.size();
    // Steps back while the byte at `length` is a UTF-8 continuation byte (10xxxxxx), so the cut
    // lands where a character starts; for "aé" (three bytes) and length 2 the result is 1.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

std::string cut(std::string text, size_t length) {
    if (text.size() <= length) return text;
    // Keeps room for the three dots, so a cut result is at most `length` bytes.
    text.resize(wholeCharacters(text, length - 3));
    return text + "...";
}

// Appends the value as JSON until `out` holds more than `limit` characters.
void appendShortForm(const Json& value, std::string& out, size_t limit) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // Only a head of a long string is dumped, one character past the limit so the final cut
        // still sees that it was longer; the replace handler turns bytes that are not valid UTF-8
        // into replacement characters instead of throwing.
        const std::string head = text.substr(0, wholeCharacters(text, limit + 1));
        out += Json(head).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    if (!value.is_structured()) {
        out += value.dump();
        return;
    }
    out += value.is_array() ? '[' : '{';
    // Stops adding members once `out` passes the limit, so a huge array costs only about `limit`
    // characters; the closing bracket is still added and the caller's cut trims the excess.
    for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
        if (it != value.begin()) out += ',';
        if (value.is_object()) appendShortForm(Json(it.key()), out, limit);
        if (value.is_object()) out += ':';
        appendShortForm(*it, out, limit);
    }
    out += value.is_array() ? ']' : '}';
}

std::string listed(const std::vector<std::string>& keys) {
    constexpr size_t kListed = 400;
    std::string text;
    // Adds names until the text passes 400 characters, then cut trims it to 400 ending in "...";
    // an empty list reads "none".
    for (size_t i = 0; i < keys.size() && text.size() <= kListed; ++i) {
        text += (text.empty() ? "" : ", ") + keys[i];
    }
    return text.empty() ? "none" : cut(std::move(text), kListed);
}

}  // namespace

std::string shortText(const std::string& text, size_t length) {
    std::string escaped;
    // Escapes can make the text longer than the input, so the loop stops on the escaped length; a
    // byte 0x01 becomes \x01, four characters.
    for (size_t i = 0; i < text.size() && escaped.size() <= length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != 0x7F) {
            escaped += static_cast<char>(c);
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\t') {
            escaped += "\\t";
        } else {
            constexpr const char* kHex = "0123456789abcdef";
            escaped += std::string("\\x") + kHex[c >> 4] + kHex[c & 0xF];
        }
    }
    return cut(std::move(escaped), length);
}

std::string shortForm(const Json& value) {
    std::string text;
    appendShortForm(value, text, kShortValue);
    return cut(std::move(text), kShortValue);
}

JsonPlace JsonPlace::key(const std::string& name) const {
    const std::string shown = shortText(name);
    return {file, path.empty() ? shown : path + "." + shown};
}

JsonPlace JsonPlace::index(size_t i) const {
    return {file, path + "[" + std::to_string(i) + "]"};
}

void JsonPlace::fail(const std::string& expected) const {
    throw FileError(file + ": " + (path.empty() ? "top level" : path) + ": expected " + expected);
}

void JsonPlace::fail(const std::string& expected, const Json& found) const {
    fail(expected + ", found " + shortForm(found));
}

JsonObject::JsonObject(const Json& value, JsonPlace place)
    : value_(value), place_(std::move(place)) {
    if (!value_.is_object()) place_.fail("an object", value_);
    // One flag per key position. position returns the key count for an absent key, which find
    // compares against asked_.size().
    asked_.assign(value_.size(), false);
}

size_t JsonObject::position(const std::string& key) {
    const Json::object_t& fields = value_.get_ref<const Json::object_t&>();
    // Up to 16 keys are searched in order; a larger object builds a map from key to position on
    // first use. The map's string_view keys point into value_'s strings, so the JSON must outlive
    // this reader.
    if (fields.size() <= kScanned) {
        const auto it = std::find_if(fields.begin(), fields.end(),
                                     [&](const auto& field) { return field.first == key; });
        return static_cast<size_t>(it - fields.begin());
    }
    if (index_.empty()) {
        index_.reserve(fields.size());
        for (size_t i = 0; i < fields.size(); ++i) {
            index_.emplace(fields.begin()[static_cast<std::ptrdiff_t>(i)].first, i);
        }
    }
    const auto it = index_.find(key);
    return it == index_.end() ? fields.size() : it->second;
}

const Json* JsonObject::find(const std::string& key) {
    // Every key asked for is remembered, found or not, so finish can list them.
    wanted_.push_back(key);
    const size_t at = position(key);
    if (at == asked_.size()) return nullptr;
    asked_[at] = true;
    // An ordered_json object is a sequence of pairs, so begin()[at] is the key at that position.
    return &value_.get_ref<const Json::object_t&>().begin()[static_cast<std::ptrdiff_t>(at)].second;
}

const Json& JsonObject::get(const std::string& key) {
    const Json* value = find(key);
    if (value == nullptr) place_.fail("the key \"" + key + "\"");
    return *value;
}

void JsonObject::finish() const {
    // Only the first unasked key in the object's order is reported.
    const auto unasked = std::find(asked_.begin(), asked_.end(), false);
    if (unasked == asked_.end()) return;
    const std::string& key =
        value_.get_ref<const Json::object_t&>().begin()[unasked - asked_.begin()].first;
    place_.key(key).fail("no key \"" + shortText(key) +
                         "\" here (the keys are: " + listed(wanted_) + ")");
}

double readNumber(const Json& value, const JsonPlace& place) {
    if (!value.is_number()) place.fail("a number", value);
    // Integers pass as well, converted to double.
    const double number = value.get<double>();
    if (!std::isfinite(number)) place.fail("a finite number", value);
    return number;
}

long long readInteger(const Json& value, const JsonPlace& place, long long min, long long max) {
    const std::string range =
        "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    if (!value.is_number_integer()) place.fail(range, value);
    long long number = 0;
    // An unsigned value is checked against max before conversion, so one above the largest long
    // long cannot wrap to a negative number.
    if (value.is_number_unsigned()) {
        const auto u = value.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(max)) place.fail(range, value);
        number = static_cast<long long>(u);
    } else {
        number = value.get<long long>();
    }
    if (number < min || number > max) place.fail(range, value);
    return number;
}

bool readBool(const Json& value, const JsonPlace& place) {
    if (!value.is_boolean()) place.fail("true or false", value);
    return value.get<bool>();
}

std::string readString(const Json& value, const JsonPlace& place) {
    if (!value.is_string()) place.fail("a string", value);
    return value.get<std::string>();
}

const Json& readArray(const Json& value, const JsonPlace& place) {
    if (!value.is_array()) place.fail("an array", value);
    return value;
}

Vector3 readVector3(const Json& value, const JsonPlace& place) {
    if (!value.is_array() || value.size() != 3) place.fail("an array of 3 numbers", value);
    Vector3 v;
    for (int i = 0; i < 3; ++i) {
        v[i] = readNumber(value[static_cast<size_t>(i)], place.index(static_cast<size_t>(i)));
    }
    return v;
}

void readFormat(JsonObject& top, const char* format) {
    const Json& found = top.get("format");
    // A missing key already fails in get; a non-string or a different string fails here, echoing
    // what was found.
    if (!found.is_string() || found.get<std::string>() != format) {
        top.place("format").fail(std::string("\"") + format + "\"", found);
    }
}

}  // namespace strata::standin
