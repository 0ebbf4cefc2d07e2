#include "standin/scene/json_file.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

namespace strata::standin {

namespace {

constexpr int kNumberOverflow = 406;  // the parser's error for a number beyond a double
constexpr std::size_t kReasonLength = 120;
constexpr std::size_t kChunk = 1 << 16;
constexpr std::size_t kSearched = 16;  // objects up to this size are searched key by key

// "line L, column C" of the character the parser read last, both counted from 1; the parser
// counts the characters it read.
std::string lineAndColumn(const std::string& text, std::size_t charactersRead) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < charactersRead && i < text.size(); ++i) {
        column = text[i] == '\n' ? 1 : column + 1;
        line += text[i] == '\n' ? 1 : 0;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// What the parser found wrong, without its error code and place, cut to a readable length.
std::string parseReason(const std::string& what) {
    const std::size_t place = what.find("parse error");
    const std::size_t colon = what.find(": ", place == std::string::npos ? 0 : place);
    const std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    return shortText(reason, kReasonLength);
}

// Builds the value event by event. Each open container is kept in its frame and moved into
// its parent when it closes, so no value is copied however the containers grow. A frame knows
// which key or index comes next, so the path of a refused value is written out only when it is
// refused.
class ValueBuilder {
  public:
    ValueBuilder(const std::string& text, std::string file) : text_(text), file_(std::move(file)) {}

    // The parser calls these by its own names.
    // NOLINTBEGIN(readability-identifier-naming)

    bool null() { return stored(Json(nullptr)); }
    bool boolean(bool value) { return stored(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return stored(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return stored(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return stored(Json(value));
    }
    bool string(Json::string_t& value) { return stored(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return stored(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(Json::string_t& name) {
        Frame& top = open_.back();
        if (seenBefore(top, name))
            place(open_.size() - 1).key(name).fail("each key once, not twice");
        top.key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t byte, const std::string& token, const Json::exception& error) {
        if (error.id == kNumberOverflow) {
            place(open_.size()).fail("a finite number, found " + shortText(token));
        }
        throw FileError(file_ + ": not valid JSON at " + lineAndColumn(text_, byte) + ": " +
                        parseReason(error.what()));
    }

    // NOLINTEND(readability-identifier-naming)

    Json result() { return std::move(root_); }

  private:
    struct Frame {
        bool object = false;
        Json::array_t items;                               // an array's values
        std::vector<std::pair<std::string, Json>> fields;  // an object's, in order
        std::unordered_set<std::string> keys;              // a large object's keys so far
        std::string key;                                   // the key of the value to come
    };

    // Whether the object has the key already: small objects are searched, large ones keep
    // their keys in a set.
    static bool seenBefore(Frame& object, const std::string& name) {
        if (object.fields.size() < kSearched) {
            return std::any_of(object.fields.begin(), object.fields.end(),
                               [&](const auto& field) { return field.first == name; });
        }
        if (object.keys.empty()) {
            for (const auto& field : object.fields) {
                object.keys.insert(field.first);
            }
        }
        return !object.keys.insert(name).second;
    }

    // The place of the value to come in the first `depth` open containers.
    JsonPlace place(std::size_t depth) const {
        JsonPlace at{file_, ""};
        for (std::size_t i = 0; i < depth; ++i) {
            const Frame& frame = open_[i];
            at = frame.object ? at.key(frame.key) : at.index(frame.items.size());
        }
        return at;
    }

    bool stored(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return true;
        }
        Frame& top = open_.back();
        if (top.object) {
            top.fields.emplace_back(std::move(top.key), std::move(value));
        } else {
            top.items.push_back(std::move(value));
        }
        return true;
    }

    bool open(bool object) {
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            place(open_.size())
                .fail("at most " + std::to_string(kMaxJsonDepth) +
                      " arrays and objects inside one another");
        }
        open_.emplace_back();
        open_.back().object = object;
        return true;
    }

    bool close() {
        Frame frame = std::move(open_.back());
        open_.pop_back();
        if (!frame.object) return stored(Json(std::move(frame.items)));
        Json object = Json::object();
        auto& fields = object.get_ref<Json::object_t&>();
        fields.reserve(frame.fields.size());
        for (auto& [name, value] : frame.fields) {
            fields.emplace_back(std::move(name), std::move(value));
        }
        return stored(std::move(object));
    }

    const std::string& text_;
    std::string file_;
    Json root_;
    std::vector<Frame> open_;  // the containers being filled, outermost first
};

// The file's text; refuses what is not a regular file or is larger than the limit, reading
// no more than the limit even when the file grows meanwhile.
std::string readText(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        throw FileError(name + ": there is no such file");
    }
    const bool known = status.type() != std::filesystem::file_type::none;
    if (known && !std::filesystem::is_regular_file(status)) {
        throw FileError(name + ": not a regular file");
    }
    const std::string tooLarge =
        name + ": larger than " + std::to_string(kMaxJsonFileSize >> 20) + " MB";
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxJsonFileSize) throw FileError(tooLarge);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(name + ": cannot be opened for reading");
    std::string text;
    text.reserve(error ? 0 : static_cast<std::size_t>(size));
    std::vector<char> chunk(kChunk);
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
        if (text.size() + static_cast<std::size_t>(in.gcount()) > kMaxJsonFileSize) {
            throw FileError(tooLarge);
        }
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) throw FileError(name + ": cannot be read");
    return text;
}

}  // namespace

Json parseJsonText(const std::string& text, const std::string& fileName) {
    ValueBuilder builder(text, fileName);
    Json::sax_parse(text, &builder);
    return builder.result();
}

Json readJsonFile(const std::filesystem::path& path) {
    const std::string text = readText(path);
    return parseJsonText(text, path.string());
}

}  // namespace strata::standin
