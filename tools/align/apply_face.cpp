/*
 * Turns each gathered 3D layer toward a target point. applyFace gathers the layers and the
 * composition size, orders them parents first, and calls faceLayer for each inside one undo group,
 * tallying every outcome for a single report. faceLayer works out the facing angles in centred
 * space and reads the current angles, plus Position after a changed parent. When the layer has a
 * parent, it re-expresses those values through the parent's world frame. It writes only when every
 * shown value is finite.
 */
#include "tools/align/apply_face.h"

#include <optional>

#include "host/gather_selected_layers.h"
#include "host/parent_frame.h"
#include "host/parents_first.h"
#include "host/stream_access.h"
#include "host/undo_group.h"
#include "kernel/centered_space.h"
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
                       const Vector3& targetPosition, bool useRotation, const ItemSize& comp,
                       bool parentChanged) {
    // No angles means the layer stands within kFaceCoincidence of the target, so the layer is
    // reported OnTarget with nothing read or written.
    const std::optional<Vector3> angles = faceAngles(placeOf(layer), targetPosition);
    if (!angles) return AlignOutcome::OnTarget;
    const A_Time& time = layer.time;
    LayerStreams streams(suites, pluginId, layer, time);
    if (!readAngles(streams, useRotation)) return AlignOutcome::NotRead;
    // Position is read only after a changed parent, because only that case shows a new Position
    // below.
    if (parentChanged && !streams.read(AEGP_LayerStream_POSITION)) return AlignOutcome::NotRead;
    const ParentFrame frame = parentFrameForWrite(suites, layer.parent, time, parentChanged);
    if (!frame.readable) return AlignOutcome::NotRead;
    const std::optional<Matrix4>& parent = frame.world;
    // anglesInParent is given the angles just read so that the parent's turn can be taken out
    // relative to how the layer stands now.
    showAngles(
        streams, useRotation,
        parent ? anglesInParent(*angles, *parent, shownAngles(streams, useRotation)) : *angles);
    // The anchor's current centred place is converted to a host point and then into the parent's
    // frame, so the anchor keeps its world place after the parent moved.
    if (parent && parentChanged) {
        const Vector3 anchor =
            hostPointFromCentered(placeOf(layer), comp.width, comp.height, comp.pixelAspect);
        streams.show(AEGP_LayerStream_POSITION, positionInParent(anchor, *parent));
    }
    // A non-finite value stops the layer with NoFit before any write.
    if (!streams.finite()) return AlignOutcome::NoFit;
    return streams.write() ? AlignOutcome::Changed : AlignOutcome::Refused;
}

void applyFace(SuiteHandler& suites, AEGP_PluginID pluginId, bool useRotation,
               const SelectedLayer* target) {
    if (target == nullptr) return;
    GrowArray<SelectedLayer> layers(0, 10);
    ItemSize comp;
    gatherSelectedLayers(suites, pluginId, layers, {.only3D = true}, &comp.width, &comp.height,
                         &comp.pixelAspect);
    // Returning here, before the UndoGroup exists, is what keeps an empty selection from opening a
    // group.
    if (layers.count() < 1) return;
    const Vector3 targetPosition = placeOf(*target);
    // Parents come before their children, and each step says whether a parent was changed earlier
    // in this run.
    const GrowArray<WriteStep> order = parentsFirst(suites, layers);
    Unchanged unchanged;
    {
        const UndoGroup undo(suites, kAlignUndoName);
        // If the group could not open, every layer is counted as unchanged for that reason and the
        // loop below never runs.
        if (!undo.opened()) unchanged.noUndoStep = layers.count();
        for (int k = 0; undo.opened() && k < order.count(); ++k) {
            const WriteStep& step = order.item(k);
            unchanged.count(faceLayer(suites, pluginId, layers.item(step.index), targetPosition,
                                      useRotation, comp, step.parentChanged));
        }
    }
    // Reported after the undo group's scope has closed.
    reportUnchanged(suites, pluginId, unchanged);
}

}  // namespace strata
