#include "standin/scene/json_file.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace strata::standin {

namespace {

constexpr int kNumberOverflow = 406;  // the parser's error for a number beyond a double

// Builds the value event by event, knowing at each moment the path of the value to come, so
// that a refused number or key can be named by its place.
class ValueBuilder {
  public:
    explicit ValueBuilder(std::string file) : file_(std::move(file)) {}

    // The parser calls these by its own names.
    // NOLINTBEGIN(readability-identifier-naming)

    bool null() { return stored(nullptr); }
    bool boolean(bool value) { return stored(value); }
    bool number_integer(Json::number_integer_t value) { return stored(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return stored(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return stored(value); }
    bool string(Json::string_t& value) { return stored(value); }
    bool binary(Json::binary_t& value) { return stored(Json::binary(value)); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(Json::string_t& name) {
        const Frame& top = open_.back();
        if (top.value->contains(name)) top.place.key(name).fail("each key once, not twice");
        key_ = name;
        return true;
    }

    bool parse_error(std::size_t, const std::string& token, const Json::exception& error) {
        if (error.id == kNumberOverflow) nextPlace().fail("a finite number, found " + token);
        throw FileError(file_ + ": not valid JSON (" + error.what() + ")");
    }

    // NOLINTEND(readability-identifier-naming)

    Json result() { return std::move(root_); }

  private:
    struct Frame {
        Json* value;
        JsonPlace place;
    };

    JsonPlace nextPlace() const {
        if (open_.empty()) return {file_, ""};
        const Frame& top = open_.back();
        return top.value->is_object() ? top.place.key(key_) : top.place.index(top.value->size());
    }

    template <typename Value>
    bool stored(Value&& value) {
        put(Json(std::forward<Value>(value)));
        return true;
    }

    // Stores the value where it belongs and gives its address there.
    Json* put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& top = *open_.back().value;
        if (top.is_object()) return &(top[key_] = std::move(value));
        top.push_back(std::move(value));
        return &top.back();
    }

    bool open(Json container) {
        JsonPlace place = nextPlace();
        open_.push_back({put(std::move(container)), std::move(place)});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::string file_;
    Json root_;
    std::vector<Frame> open_;  // the containers being filled, outermost first
    std::string key_;
};

}  // namespace

Json parseJsonText(const std::string& text, const std::string& fileName) {
    ValueBuilder builder(fileName);
    Json::sax_parse(text, &builder);
    return builder.result();
}

Json readJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path.string() + ": cannot be opened for reading");
    std::ostringstream text;
    text << in.rdbuf();
    return parseJsonText(text.str(), path.string());
}

}  // namespace strata::standin
