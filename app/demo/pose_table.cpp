/*
 * Compares the poses of one composition's layers between two projects. poseOf reads Position,
 * Orientation, the three rotations and Scale at the composition's time, formatted to one decimal.
 * poseTable keeps the layers whose formatted pose differs. poseTableText lays the rows out in
 * aligned columns. The comparison is made on the formatted text, so a change that does not alter
 * the one-decimal text is not listed.
 */
#include "app/demo/pose_table.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace strata::app {

namespace {

using standin::Layer;

// One decimal, with ".0" dropped: 12.0 gives "12" and 12.34 gives "12.3". -0.04 rounds to "-0.0",
// becomes "-0", and is mapped to "0".
std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string out = text;
    if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
    return out == "-0" ? "0" : out;
}

// A layer without the stream reads as a zero vector.
Vector3 valueOf(const Layer& layer, AEGP_LayerStream number, double time) {
    const standin::Stream* stream = standin::findStream(layer, number);
    return stream == nullptr ? Vector3{} : standin::streamValueAt(*stream, time, false);
}

std::string triple(const Vector3& v) {
    return number(v.x) + ", " + number(v.y) + ", " + number(v.z);
}

// The rotation triple takes x from the three one-dimensional streams X Rotation, Y Rotation and
// Rotation. Scale stays empty when the layer has no Scale stream.
Pose poseOf(const Layer& layer, double time) {
    const Vector3 rotation{valueOf(layer, AEGP_LayerStream_ROTATE_X, time).x,
                           valueOf(layer, AEGP_LayerStream_ROTATE_Y, time).x,
                           valueOf(layer, AEGP_LayerStream_ROTATION, time).x};
    const bool scaled = standin::findStream(layer, AEGP_LayerStream_SCALE) != nullptr;
    return {triple(valueOf(layer, AEGP_LayerStream_POSITION, time)),
            triple(valueOf(layer, AEGP_LayerStream_ORIENTATION, time)), triple(rotation),
            scaled ? triple(valueOf(layer, AEGP_LayerStream_SCALE, time)) : ""};
}

bool samePose(const Pose& a, const Pose& b) {
    return a.position == b.position && a.orientation == b.orientation && a.rotation == b.rotation &&
           a.scale == b.scale;
}

}  // namespace

// Layers are matched by id, and only layers present in both compositions are compared. Each side
// is read at its own composition's time.
PoseTable poseTable(const standin::Project& before, const standin::Project& after, A_long comp) {
    PoseTable table;
    const standin::Item* was = standin::findItem(before, comp);
    const standin::Item* now = standin::findItem(after, comp);
    if (was == nullptr || now == nullptr || !was->comp || !now->comp) return table;
    for (const Layer& layer : now->comp->layers) {
        const Layer* old = standin::findLayer(*was->comp, layer.id);
        if (old == nullptr) continue;
        PoseChange change{standin::shownLayerName(after, layer), poseOf(*old, was->comp->time),
                          poseOf(layer, now->comp->time)};
        if (samePose(change.before, change.after)) continue;
        // The flag only ever turns on, so a single changed Orientation adds that column for every
        // row.
        table.showsOrientation =
            table.showsOrientation || change.before.orientation != change.after.orientation;
        table.rows.push_back(std::move(change));
    }
    return table;
}

std::string poseTableText(const PoseTable& table) {
    if (table.rows.empty()) return "No layer moved, turned or was scaled.\n";
    using Line = std::array<std::string, 6>;
    // The header lists Orientation, and widths are measured for all six columns even when that
    // column is hidden.
    std::vector<Line> lines{{"Layer", "", "Position", "Orientation", "Rotation x, y, z", "Scale"}};
    for (const PoseChange& row : table.rows) {
        for (const bool after : {false, true}) {
            const Pose& pose = after ? row.after : row.before;
            lines.push_back({after ? "" : row.layer, after ? "after" : "before", pose.position,
                             pose.orientation, pose.rotation, pose.scale});
        }
    }
    std::array<size_t, 6> widths{};
    for (const Line& line : lines) {
        for (size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], line[i].size());
    }
    std::string text;
    for (const Line& line : lines) {
        std::string out;
        for (size_t i = 0; i < line.size(); ++i) {
            // Skipping column 3 hides Orientation on every line, header included.
            if (i == 3 && !table.showsOrientation) continue;
            out += line[i] + std::string(widths[i] - line[i].size() + 2, ' ');
        }
        // Trimming the trailing padding leaves no spaces after the last column or after an empty
        // Scale, as on a camera's rows.
        out.erase(out.find_last_not_of(' ') + 1);
        text += out + "\n";
    }
    return text;
}

}  // namespace strata::app
