/*
 * Applies the two edits a plug-in may make. Every refusal is checked before the layer is touched,
 * so a refused edit changes neither the project nor the history. A completed edit records the old
 * and new values under an undo name.
 */
#include "standin/project/project_edits.h"

#include <cmath>
#include <string>

#include "standin/project/stream_catalogue.h"

namespace strata::standin {

namespace {

bool isFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

EditResult setStreamValue(Project& project, UndoHistory& history, const LayerRef& ref,
                          AEGP_LayerStream number, const Vector3& value) {
    Layer* layer = findLayer(project, ref);
    if (layer == nullptr) return EditResult::noSuchLayer;
    Stream* stream = findStream(*layer, number);
    if (stream == nullptr) return EditResult::noSuchStream;
    // One-number streams drop y and z before the finiteness check, so a NaN there does not refuse
    // the edit: for such a stream, (30, NaN, 0) stores (30, 0, 0).
    const Vector3 kept =
        findStreamInfo(number)->dimension == 1 ? Vector3{value.x, 0.0, 0.0} : value;
    if (!isFinite(kept)) return EditResult::notFinite;
    if (hasKeyframes(*stream)) return EditResult::keyframed;
    const Vector3 before = stream->value;
    stream->value = kept;
    history.record(StreamChange{ref, number, before, kept},
                   std::string("Change ") + streamName(layer->kind, number));
    return EditResult::done;
}

EditResult setLayerFlag(Project& project, UndoHistory& history, const LayerRef& ref,
                        AEGP_LayerFlags flag, bool on) {
    Layer* layer = findLayer(project, ref);
    if (layer == nullptr) return EditResult::noSuchLayer;
    if (flag != AEGP_LayerFlag_AUTO_ORIENT_TO_POI || !isCameraOrLight(layer->kind)) {
        return EditResult::notAllowed;
    }
    const AEGP_LayerFlags before = layer->flags;
    // Only the given flag's bit changes; the other flags stay as they were.
    layer->flags = on ? (before | flag) : (before & ~flag);
    history.record(FlagChange{ref, before, layer->flags}, "Change Layer Switch");
    return EditResult::done;
}

}  // namespace strata::standin
