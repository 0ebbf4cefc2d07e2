/*
 * Reads layer stream values in composition time, either once through the stream suite with a
 * caller's fallback, or through a StreamHandle that holds a stream reference for
 * read-modify-write. StreamHandle keeps the stream suite and plug-in ID from construction. Its two
 * reads share one helper that differs only in the before-expressions flag, and write checks the
 * numbers before handing the record back. shownValue first asks the layer's saved transform, which
 * answers only for the same time, and only then reads through the handle.
 */
#include "host/stream_access.h"

#include <cmath>

namespace strata {

A_Time layerCurrentTime(SuiteHandler& suites, AEGP_LayerH layer) {
    // Starts at 0/1 because the call's error is not checked, so a failed read returns time zero.
    A_Time time{0, 1};
    suites.layer()->AEGP_GetLayerCurrentTime(layer, AEGP_LTimeMode_CompTime, &time);
    return time;
}

namespace {

bool readValue(SuiteHandler& suites, AEGP_LayerH layer, AEGP_LayerStream stream, const A_Time& time,
               AEGP_StreamVal& value) {
    // Cleared first so a refused read leaves no stale data; success is judged by the error code
    // alone.
    value = AEGP_StreamVal{};
    return suites.stream()->AEGP_GetLayerStreamValue(layer, stream, AEGP_LTimeMode_CompTime, &time,
                                                     false, &value, nullptr) == A_Err_NONE;
}

bool isFinite(AEGP_LayerStream stream, const AEGP_StreamVal& v) {
    if (!isVectorStream(stream)) return std::isfinite(v.one_d);
    return std::isfinite(v.three_d.x) && std::isfinite(v.three_d.y) && std::isfinite(v.three_d.z);
}

}  // namespace

bool isVectorStream(AEGP_LayerStream stream) {
    return stream == AEGP_LayerStream_ANCHORPOINT || stream == AEGP_LayerStream_POSITION ||
           stream == AEGP_LayerStream_SCALE || stream == AEGP_LayerStream_ORIENTATION;
}

Vector3 readVectorStream(SuiteHandler& suites, AEGP_LayerH layer, AEGP_LayerStream stream,
                         const A_Time& time, const Vector3& fallback) {
    AEGP_StreamVal v;
    if (!readValue(suites, layer, stream, time, v)) return fallback;
    return {v.three_d.x, v.three_d.y, v.three_d.z};
}

double readNumberStream(SuiteHandler& suites, AEGP_LayerH layer, AEGP_LayerStream stream,
                        const A_Time& time, double fallback) {
    AEGP_StreamVal v;
    if (!readValue(suites, layer, stream, time, v)) return fallback;
    return v.one_d;
}

StreamHandle::StreamHandle(SuiteHandler& suites, AEGP_PluginID pluginId, AEGP_LayerH layer,
                           AEGP_LayerStream stream)
    : suite_(suites.stream()), pluginId_(pluginId), stream_(stream) {
    AEGP_StreamRefH handle = nullptr;
    // On refusal handle_ stays null; both handle reads, write and the destructor check for that
    // before calling the host.
    if (suite_->AEGP_GetNewLayerStream(pluginId, layer, stream, &handle) == A_Err_NONE) {
        handle_ = handle;
    }
}

StreamHandle::~StreamHandle() {
    if (handle_ != nullptr) suite_->AEGP_DisposeStream(handle_);
}

namespace {

bool readRecord(const AEGP_StreamSuite7* suite, AEGP_PluginID pluginId, AEGP_StreamRefH handle,
                const A_Time& time, bool beforeExpressions, AEGP_StreamValue& value) {
    value = AEGP_StreamValue{};
    if (handle == nullptr) return false;
    return suite->AEGP_GetNewStreamValue(pluginId, handle, AEGP_LTimeMode_CompTime, &time,
                                         beforeExpressions, &value) == A_Err_NONE;
}

}  // namespace

bool StreamHandle::read(const A_Time& time, AEGP_StreamValue& value) const {
    return readRecord(suite_, pluginId_, handle_, time, false, value);
}

bool StreamHandle::readBeforeExpressions(const A_Time& time, AEGP_StreamValue& value) const {
    return readRecord(suite_, pluginId_, handle_, time, true, value);
}

A_Err StreamHandle::write(AEGP_StreamValue& value) const {
    if (handle_ == nullptr) return A_Err_PARAMETER;
    // A NaN or infinity in the fields isFinite checks for this stream is refused before the host
    // sees it.
    if (!isFinite(stream_, value.val)) return A_Err_PARAMETER;
    return suite_->AEGP_SetStreamValue(pluginId_, handle_, &value);
}

namespace {

bool sameTime(const A_Time& a, const A_Time& b) {
    // Compares fractions by cross-multiplying in long long, so 1/2 and 15/30 match: 1 × 30 = 15 ×
    // 2.
    return static_cast<long long>(a.value) * b.scale == static_cast<long long>(b.value) * a.scale;
}

std::optional<Vector3> heldValue(const SavedTransform& t, AEGP_LayerStream stream) {
    // Each of the three rotation streams gives one angle of t.rotation in x. Any other stream
    // gives nothing, and shownValue then reads the host.
    switch (stream) {
        case AEGP_LayerStream_ANCHORPOINT:
            return t.anchor;
        case AEGP_LayerStream_POSITION:
            return t.position;
        case AEGP_LayerStream_ROTATE_X:
            return Vector3{t.rotation.x, 0.0, 0.0};
        case AEGP_LayerStream_ROTATE_Y:
            return Vector3{t.rotation.y, 0.0, 0.0};
        case AEGP_LayerStream_ROTATION:
            return Vector3{t.rotation.z, 0.0, 0.0};
        case AEGP_LayerStream_ORIENTATION:
            return t.orientation;
        case AEGP_LayerStream_SCALE:
            return t.scale;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<Vector3> recordedValue(const SelectedLayer& layer, AEGP_LayerStream stream,
                                     const A_Time& time) {
    // Saved values count only when captured at exactly this time; a record from another time is
    // ignored.
    if (!layer.shown || !sameTime(layer.time, time)) return std::nullopt;
    return heldValue(*layer.shown, stream);
}

std::optional<Vector3> shownValue(const StreamHandle& stream, const SelectedLayer& layer,
                                  const A_Time& time) {
    if (std::optional<Vector3> held = recordedValue(layer, stream.stream(), time)) return held;
    AEGP_StreamValue record{};
    if (!stream.read(time, record)) return std::nullopt;
    // A one-number stream comes back in x with y and z zero, the same layout heldValue uses for
    // rotations.
    if (!isVectorStream(stream.stream())) return Vector3{record.val.one_d, 0.0, 0.0};
    const AEGP_ThreeDVal& v = record.val.three_d;
    return Vector3{v.x, v.y, v.z};
}

}  // namespace strata
