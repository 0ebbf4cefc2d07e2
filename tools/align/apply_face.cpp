#include "tools/align/apply_face.h"

#include <optional>

#include "host/gather_selected_layers.h"
#include "host/stream_access.h"
#include "host/undo_group.h"
#include "kernel/transform_record.h"
#include "tools/align/face_angles.h"
#include "tools/align/layer_streams.h"
#include "tools/align/rotation_streams.h"

namespace strata {

namespace {

// Where a record's origin stands in centred space: a visual layer's anchor, a camera's eye.
Vector3 placeOf(const SelectedLayer& record) {
    return matTranslationOf(xformMatrix(record.transform));
}

}  // namespace

AlignOutcome faceLayer(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer& layer,
                       const Vector3& targetPosition, bool useRotation) {
    const std::optional<Vector3> angles = faceAngles(placeOf(layer), targetPosition);
    if (!angles) return AlignOutcome::OnTarget;
    LayerStreams streams(suites, pluginId, layer, layer.time);
    if (!readAngles(streams, useRotation)) return AlignOutcome::NotRead;
    showAngles(streams, useRotation, *angles);
    if (!streams.finite()) return AlignOutcome::NoFit;
    return streams.write() ? AlignOutcome::Changed : AlignOutcome::Refused;
}

void applyFace(SuiteHandler& suites, AEGP_PluginID pluginId, bool useRotation,
               const SelectedLayer* target) {
    if (target == nullptr) return;
    GrowArray<SelectedLayer> layers(0, 10);
    gatherSelectedLayers(suites, pluginId, layers, {.only3D = true});
    if (layers.count() < 1) return;
    const Vector3 targetPosition = placeOf(*target);
    Unchanged unchanged;
    {
        const UndoGroup undo(suites, kAlignUndoName);
        if (!undo.opened()) unchanged.noUndoStep = layers.count();
        for (int i = 0; undo.opened() && i < layers.count(); ++i) {
            const SelectedLayer& layer = layers.item(i);
            unchanged.count(faceLayer(suites, pluginId, layer, targetPosition, useRotation));
        }
    }
    reportUnchanged(suites, pluginId, unchanged);
}

}  // namespace strata
