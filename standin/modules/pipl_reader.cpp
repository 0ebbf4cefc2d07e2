/*
 * Parses a PiPL byte block into a PiplInfo or an error text. readPipl reads a ten-byte header,
 * then walks the declared number of properties through a ByteReader that never reads past the end.
 * Properties whose vendor code is 8BIM go to applyProperty, which fills the kind, name, category,
 * version or entry point. The result is accepted only when the kind is a general plug-in and an
 * entry point is named.
 */
#include "standin/modules/pipl_reader.h"

#include <algorithm>

namespace strata::standin {

namespace {

// Bounds-checked little-endian reader; a read past the end marks the reader as truncated and
// gives zeros, allocating nothing for the bytes that are not there.
class ByteReader {
  public:
    explicit ByteReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    bool truncated() const { return truncated_; }
    // pos_ never passes the size, because a short take moves it exactly to the end, so this
    // subtraction cannot wrap.
    std::size_t remaining() const { return bytes_.size() - pos_; }

    std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(little(2)); }
    // A four-character code, stored with its bytes reversed.
    std::string code() {
        // Stored bytes d, n, i, k read as "kind"; after truncation the code is empty, which
        // matches no vendor or key.
        std::vector<std::uint8_t> raw = take(4);
        return truncated_ ? std::string() : std::string(raw.rbegin(), raw.rend());
    }
    std::vector<std::uint8_t> take(std::size_t n) {
        if (n > remaining()) {
            truncated_ = true;
            pos_ = bytes_.size();
            return {};
        }
        std::vector<std::uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                      bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
        pos_ += n;
        return out;
    }

  private:
    // Assembles the taken bytes lowest first: bytes 0x34 0x12 give 0x1234; after truncation raw is
    // empty and the result is 0.
    std::uint64_t little(int n) {
        std::vector<std::uint8_t> raw = take(static_cast<std::size_t>(n));
        std::uint64_t v = 0;
        for (auto it = raw.rbegin(); it != raw.rend(); ++it)
            v = (v << 8) | *it;
        return v;
    }

    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_ = 0;
    bool truncated_ = false;
};

std::optional<std::string> lengthPrefixedText(const std::vector<std::uint8_t>& data) {
    // The first byte is the text's length: {3,'a','b','c'} gives "abc", {5,'a'} runs past and
    // gives nullopt, and bytes after the text are ignored.
    if (data.empty() || data[0] + 1u > data.size()) return std::nullopt;
    return std::string(data.begin() + 1, data.begin() + 1 + data[0]);
}

// Text up to the first zero byte; data without one gives nullopt, and anything after the zero is
// ignored.
std::optional<std::string> zeroTerminatedText(const std::vector<std::uint8_t>& data) {
    const auto end = std::find(data.begin(), data.end(), 0);
    if (end == data.end()) return std::nullopt;
    return std::string(data.begin(), end);
}

// An entry point is a C function's name.
bool isFunctionName(const std::string& name) {
    constexpr std::size_t kLongest = 255;
    const auto letter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    // An empty name passes here; readPipl then rejects it as naming no entry point.
    return name.size() <= kLongest &&
           std::all_of(name.begin(), name.end(),
                       [&](char c) { return letter(c) || (c >= '0' && c <= '9'); }) &&
           (name.empty() || letter(name[0]));
}

PiplReadResult fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

// Stores one property's data in the info; an error text when the data is malformed.
std::string applyProperty(PiplInfo& info, const std::string& key,
                          const std::vector<std::uint8_t>& data) {
    if (key == "kind") {
        if (data.size() < 4) return "the kind property holds fewer than 4 bytes";
        // The first four bytes in reverse order, as ByteReader::code reads a code; any further
        // bytes are ignored.
        info.kind = std::string(data.rend() - 4, data.rend());
    } else if (key == "name" || key == "catg") {
        auto text = lengthPrefixedText(data);
        if (!text) return "the " + key + " property's text runs past its data";
        (key == "name" ? info.name : info.category) = *text;
    } else if (key == "vers") {
        if (data.size() < 4) return "the vers property holds fewer than 4 bytes";
        // Little-endian from the first four bytes; data[3] is widened before the 24-bit shift so
        // its top bit lands in an unsigned value.
        info.version = static_cast<std::uint32_t>(data[0] | data[1] << 8 | data[2] << 16 |
                                                  static_cast<std::uint32_t>(data[3]) << 24);
    } else if (key == "wx86") {
        auto text = zeroTerminatedText(data);
        if (!text) return "the entry point name has no terminating zero";
        if (!isFunctionName(*text)) return "the entry point name is not a function's name";
        info.entryPoint = *text;
    }
    // Keys not handled above are accepted and ignored, and a repeated key overwrites the earlier
    // value.
    return {};
}

}  // namespace

PiplReadResult readPipl(const std::vector<std::uint8_t>& bytes) {
    ByteReader r(bytes);
    // Header: 2-byte format, 4-byte version, 4-byte count; one truncation check after all three
    // reads covers them.
    const std::uint16_t format = r.u16();
    r.u32();  // property-list version
    const std::uint32_t count = r.u32();
    if (r.truncated()) return fail("the PiPL is shorter than its 10-byte header");
    if (format != 1)
        return fail("the PiPL has resource format " + std::to_string(format) + ", not 1");

    // Each property takes at least its header's bytes, so the loop ends with the bytes however
    // large the count; a length is checked against the bytes left before its data is copied.
    PiplInfo info;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string vendor = r.code();
        const std::string key = r.code();
        r.u32();  // property ID
        const std::uint32_t length = r.u32();
        const std::vector<std::uint8_t> data = r.take(length);
        if (r.truncated()) {
            return fail("the PiPL is truncated in property " + std::to_string(i + 1) + " of " +
                        std::to_string(count));
        }
        // Properties of other vendors are still read in full, so the next property's header lines
        // up, and are then skipped.
        if (vendor != "8BIM") continue;
        std::string error = applyProperty(info, key, data);
        // The first malformed property ends the read; properties after it are not examined.
        if (!error.empty()) return fail(error);
    }
    // Kind is checked only after the loop, so its property may appear anywhere in the list.
    if (info.kind.empty()) return fail("the PiPL has no kind property");
    if (info.kind != kAegpKind) {
        return fail("the PiPL is of kind '" + info.kind + "', not a general plug-in ('" +
                    kAegpKind + "')");
    }
    if (info.entryPoint.empty()) return fail("the PiPL names no entry point");
    return {info, {}};
}

}  // namespace strata::standin
