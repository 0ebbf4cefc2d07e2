/*
 * Holds one layer's streams so that they can be read, changed and written as a set. read opens a
 * stream and keeps both the value it shows and its value before expressions. show turns a wanted
 * shown value into a new value before expressions. finite checks the new values, and write sends
 * them in reading order, putting back the ones already written if the host refuses one. shown and
 * show only find streams that were read earlier.
 */
#include "tools/align/layer_streams.h"

#include <cmath>
#include <optional>

namespace strata {

struct LayerStreams::Entry {
    Entry(SuiteHandler& suites, AEGP_PluginID pluginId, AEGP_LayerH layer, AEGP_LayerStream stream)
        : handle(suites, pluginId, layer, stream) {}
    StreamHandle handle;
    Vector3 shown;
    AEGP_StreamValue before{};
    AEGP_StreamValue next{};
    // Set by show; only changed entries are checked and written.
    bool changed = false;
    // Set after the host accepts a write, so putBack restores only those entries.
    bool written = false;
};

namespace {

Vector3 valueOf(AEGP_LayerStream stream, const AEGP_StreamValue& record) {
    if (!isVectorStream(stream)) return {record.val.one_d, 0.0, 0.0};
    const AEGP_ThreeDVal& v = record.val.three_d;
    return {v.x, v.y, v.z};
}

// The record with the value put in its place; every other field as it was read.
AEGP_StreamValue withValue(AEGP_LayerStream stream, AEGP_StreamValue record, const Vector3& v) {
    if (isVectorStream(stream)) {
        record.val.three_d = {v.x, v.y, v.z};
    } else {
        record.val.one_d = v.x;
    }
    return record;
}

}  // namespace

LayerStreams::LayerStreams(SuiteHandler& suites, AEGP_PluginID pluginId,
                           const SelectedLayer& record, const A_Time& time)
    : suites_(suites), pluginId_(pluginId), record_(record), time_(time) {}

LayerStreams::~LayerStreams() = default;

bool LayerStreams::read(AEGP_LayerStream stream) {
    // Entries are held through unique_ptr, so a pointer returned by find stays valid when the
    // vector grows.
    auto entry = std::make_unique<Entry>(suites_, pluginId_, record_.layer, stream);
    const std::optional<Vector3> shown = shownValue(entry->handle, record_, time_);
    if (shown) entry->shown = *shown;
    const bool read =
        shown.has_value() && entry->handle.readBeforeExpressions(time_, entry->before);
    // The entry is kept even when a read fails, so later calls to shown and show still find it.
    entries_.push_back(std::move(entry));
    return read;
}

LayerStreams::Entry* LayerStreams::find(AEGP_LayerStream stream) const {
    for (const auto& entry : entries_) {
        // If a stream was read twice, its first entry is the one used.
        if (entry->handle.stream() == stream) return entry.get();
    }
    return nullptr;
}

Vector3 LayerStreams::shown(AEGP_LayerStream stream) const {
    const Entry* entry = find(stream);
    // A stream that was never read gives a value-initialised Vector3.
    return entry == nullptr ? Vector3{} : entry->shown;
}

void LayerStreams::show(AEGP_LayerStream stream, const Vector3& value) {
    Entry* entry = find(stream);
    if (entry == nullptr) return;
    // Example: a stream shows 100 because an expression adds 20 to a value of 80. Asking it to
    // show 150 gives a change of 50, so the new value is 130.
    const Vector3 change = vecSub(value, entry->shown);
    entry->next = withValue(stream, entry->before, vecAdd(valueOf(stream, entry->before), change));
    entry->changed = true;
}

bool LayerStreams::finite() const {
    for (const auto& entry : entries_) {
        if (!entry->changed) continue;
        const Vector3 v = valueOf(entry->handle.stream(), entry->next);
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    }
    return true;
}

bool LayerStreams::write() {
    for (const auto& entry : entries_) {
        if (!entry->changed) continue;
        if (entry->handle.write(entry->next) != A_Err_NONE) {
            // A failed write undoes the earlier writes at once; the entry that failed is never
            // marked as written.
            putBack();
            return false;
        }
        entry->written = true;
    }
    return true;
}

void LayerStreams::putBack() {
    for (const auto& entry : entries_) {
        if (!entry->written) continue;
        entry->handle.write(entry->before);
        // Each restored entry is unmarked, so a second putBack writes nothing.
        entry->written = false;
    }
}

}  // namespace strata
