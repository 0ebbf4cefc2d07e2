#pragma once
// Strict reading of the project's JSON files. Every value is read at a place (the file and the
// path inside it, such as items[1].layers[0].parent); every key of an object must be one the
// reader asked for; a wrong type, a missing key or a number that is not finite is an error
// that names the file, the path and what was expected.

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "kernel/vector3.h"

namespace strata::standin {

using Json = nlohmann::ordered_json;

// The text cut to about `length` characters (ending in "..." when cut), control characters
// escaped, for echoing a user's text in a message.
std::string shortText(const std::string& text, size_t length = 40);
// A short form of the value as JSON, written out only as far as it is shown.
std::string shortForm(const Json& value);

// A file the host refuses; the message says which file, where in it and what was expected.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where a value is.
struct JsonPlace {
    std::string file;
    std::string path;  // empty at the top level; keys in it are cut short

    JsonPlace key(const std::string& name) const;
    JsonPlace index(size_t i) const;
    // Throws FileError "file: path: expected ...".
    [[noreturn]] void fail(const std::string& expected) const;
    // The same, adding a short form of the value found.
    [[noreturn]] void fail(const std::string& expected, const Json& found) const;
};

// One JSON object read key by key, in time proportional to its size and the keys asked.
class JsonObject {
  public:
    // Fails unless the value is an object.
    JsonObject(const Json& value, JsonPlace place);

    // The value of an optional key, or null when the key is absent.
    const Json* find(const std::string& key);
    // The value of a required key; fails when it is absent.
    const Json& get(const std::string& key);
    JsonPlace place(const std::string& key) const { return place_.key(key); }
    const JsonPlace& place() const { return place_; }
    // Fails at the first key of the object that was never asked for.
    void finish() const;

  private:
    static constexpr size_t kScanned = 16;  // objects up to this size are searched key by key

    // The key's position among the object's keys, or their count when it has no such key.
    size_t position(const std::string& key);

    const Json& value_;
    JsonPlace place_;
    std::vector<bool> asked_;          // by position: whether the reader asked for the key
    std::vector<std::string> wanted_;  // the keys asked for, in order, for the message
    std::unordered_map<std::string_view, size_t> index_;  // positions, for large objects
};

// Values of one kind. Each fails with what it expected when the value is of another kind.
double readNumber(const Json& value, const JsonPlace& place);  // finite
long long readInteger(const Json& value, const JsonPlace& place, long long min, long long max);
bool readBool(const Json& value, const JsonPlace& place);
std::string readString(const Json& value, const JsonPlace& place);
const Json& readArray(const Json& value, const JsonPlace& place);
Vector3 readVector3(const Json& value, const JsonPlace& place);  // [x, y, z], finite
// Fails unless the object's "format" is exactly the given kind and version.
void readFormat(JsonObject& top, const char* format);

}  // namespace strata::standin
