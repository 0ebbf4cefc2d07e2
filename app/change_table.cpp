/*
 * Builds a plain-text table of every catalogued stream whose value differs between two projects,
 * for layers found in both. changeTable walks the compositions of the later project and matches
 * items and layers by id. addLayerRows compares each layer's streams one by one through the stream
 * catalogue, and streamText renders a value. formatRows then pads the collected rows into aligned
 * columns under a header.
 */
#include "app/change_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "standin/project/stream_catalogue.h"

namespace strata::app {

namespace {

struct Row {
    std::string layer;
    std::string stream;
    std::string before;
    std::string after;
};

// Values below a billion in magnitude get three decimals, with trailing zeros and a bare point
// removed: 12.500 gives "12.5" and 3.000 gives "3". A tiny negative such as -0.0004 becomes
// "-0.000", then "-0", which is mapped to "0".
std::string number(double value) {
    // Three decimals read best; beyond a billion pixels, significant digits say more.
    constexpr double kLarge = 1e9;
    char text[64];
    if (std::fabs(value) >= kLarge) {
        std::snprintf(text, sizeof text, "%.6g", value);
        return text;
    }
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out = text;
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

// A keyframed stream is shown only by its keyframe count, and its static value is ignored. Streams
// of dimension 1 show x alone, and all others show x, y and z.
std::string streamText(const standin::Stream& stream, int dimension) {
    if (!stream.keyframes.empty()) return std::to_string(stream.keyframes.size()) + " keyframes";
    if (dimension == 1) return number(stream.value.x);
    return number(stream.value.x) + ", " + number(stream.value.y) + ", " + number(stream.value.z);
}

void addLayerRows(const standin::Project& project, const standin::Layer& before,
                  const standin::Layer& after, std::vector<Row>& rows) {
    for (const standin::StreamInfo& info : standin::streamCatalogue()) {
        const standin::Stream* a = standin::findStream(before, info.number);
        const standin::Stream* b = standin::findStream(after, info.number);
        // A stream absent from either layer is skipped, as is one whose two versions compare
        // equal, so only real changes become rows.
        if (a == nullptr || b == nullptr || *a == *b) continue;
        rows.push_back({standin::shownLayerName(project, after),
                        standin::streamName(after.kind, info.number),
                        streamText(*a, info.dimension), streamText(*b, info.dimension)});
    }
}

// Column widths start from the header words and grow to the longest cell. Each column gets two
// spaces beyond its width. After is the last column, so it is never padded.
std::string formatRows(const std::vector<Row>& rows) {
    Row widths{"Layer", "Stream", "Before", "After"};
    size_t w[3] = {widths.layer.size(), widths.stream.size(), widths.before.size()};
    for (const Row& row : rows) {
        w[0] = std::max(w[0], row.layer.size());
        w[1] = std::max(w[1], row.stream.size());
        w[2] = std::max(w[2], row.before.size());
    }
    auto line = [&](const Row& row) {
        return row.layer + std::string(w[0] - row.layer.size() + 2, ' ') + row.stream +
               std::string(w[1] - row.stream.size() + 2, ' ') + row.before +
               std::string(w[2] - row.before.size() + 2, ' ') + row.after + "\n";
    };
    std::string out = line(widths);
    for (const Row& row : rows) {
        out += line(row);
    }
    return out;
}

}  // namespace

std::string changeTable(const standin::Project& before, const standin::Project& after) {
    std::vector<Row> rows;
    for (const standin::Item& item : after.items) {
        const standin::Item* old = standin::findItem(before, item.id);
        // Only items that are compositions in both projects are compared. Items new to the later
        // project are ignored.
        if (!item.comp || old == nullptr || !old->comp) continue;
        for (const standin::Layer& layer : item.comp->layers) {
            if (const standin::Layer* was = standin::findLayer(*old->comp, layer.id)) {
                addLayerRows(after, *was, layer, rows);
            }
        }
    }
    // When no row was collected, the header is not printed either.
    if (rows.empty()) return "No layer changed.\n";
    return formatRows(rows);
}

}  // namespace strata::app
