/*
 * Formats call arguments as text for the call log. Numbers go through std::to_chars, which writes
 * the shortest text that reads back to the same double. Handles are turned back into their targets
 * through the HandleTable and named by item, composition, layer and stream.
 */
#include "standin/suites/call_arguments.h"

#include <array>
#include <charconv>

#include "standin/project/stream_catalogue.h"

namespace strata::standin {

std::string describeNumber(double number) {
    std::array<char, 32> text{};
    // to_chars writes no terminating null, so the string is built from the returned end pointer
    // rather than from the whole array.
    const auto end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
    return {text.data(), end};
}

std::string describeValue(const Vector3& value, int dimension) {
    // Dimension 1 shows only x, for example 2.5; any other dimension shows all three components,
    // for example (1, 2, 0).
    if (dimension == 1) return describeNumber(value.x);
    return "(" + describeNumber(value.x) + ", " + describeNumber(value.y) + ", " +
           describeNumber(value.z) + ")";
}

std::string describeTime(const A_Time* time) {
    if (time == nullptr) return "no time";
    return "time " + std::to_string(time->value) + "/" + std::to_string(time->scale);
}

std::string describeText(const char* text) {
    return text == nullptr ? "null" : "\"" + std::string(text) + "\"";
}

std::string describeStreamNumber(AEGP_LayerStream number) {
    const StreamInfo* info = findStreamInfo(number);
    // A stream with no catalogue entry is shown by its number, for example "stream 7".
    return info == nullptr ? "stream " + std::to_string(number) : info->name;
}

std::string describeHandle(const HandleTable& handles, const void* handle, HandleKind kind) {
    const auto target = handles.find(handle, kind);
    if (!target) return "unknown handle";
    // Both prefixes are built for every kind; for example, item 10 with layer 2 gives "comp 10
    // layer 2".
    std::string comp = "comp " + std::to_string(target->item);
    std::string layer = comp + " layer " + std::to_string(target->layer);
    switch (kind) {
        case HandleKind::item:
            return "item " + std::to_string(target->item);
        case HandleKind::comp:
            return comp;
        case HandleKind::layer:
            return layer;
        case HandleKind::stream:
            return describeStreamNumber(target->stream) + " of " + layer;
        case HandleKind::collection:
            return "collection of " + comp;
    }
    // Reached only for a kind value outside the enum's named enumerators, since the switch covers
    // all of them.
    return "unknown handle";
}

}  // namespace strata::standin
