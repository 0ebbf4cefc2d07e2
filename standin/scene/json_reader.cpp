#include "standin/scene/json_reader.h"

#include <algorithm>
#include <cmath>

namespace strata::standin {

namespace {

constexpr size_t kShortValue = 40;

std::string shortForm(const Json& value) {
    std::string text = value.dump();
    if (text.size() > kShortValue) text = text.substr(0, kShortValue - 3) + "...";
    return text;
}

std::string listed(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) {
        text += (text.empty() ? "" : ", ") + key;
    }
    return text.empty() ? "none" : text;
}

}  // namespace

JsonPlace JsonPlace::key(const std::string& name) const {
    return {file, path.empty() ? name : path + "." + name};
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
}

const Json* JsonObject::find(const std::string& key) {
    asked_.push_back(key);
    const auto it = value_.find(key);
    return it == value_.end() ? nullptr : &*it;
}

const Json& JsonObject::get(const std::string& key) {
    const Json* value = find(key);
    if (value == nullptr) place_.fail("the key \"" + key + "\"");
    return *value;
}

void JsonObject::finish() const {
    for (const auto& [key, value] : value_.items()) {
        if (std::find(asked_.begin(), asked_.end(), key) == asked_.end()) {
            place_.key(key).fail("no key \"" + key + "\" here (the keys are: " + listed(asked_) +
                                 ")");
        }
    }
}

double readNumber(const Json& value, const JsonPlace& place) {
    if (!value.is_number()) place.fail("a number", value);
    const double number = value.get<double>();
    if (!std::isfinite(number)) place.fail("a finite number", value);
    return number;
}

long long readInteger(const Json& value, const JsonPlace& place, long long min, long long max) {
    const std::string range =
        "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    if (!value.is_number_integer()) place.fail(range, value);
    long long number = 0;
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
    if (!found.is_string() || found.get<std::string>() != format) {
        top.place("format").fail(std::string("\"") + format + "\"", found);
    }
}

}  // namespace strata::standin
