#include "tools/transform/transform_layers.h"

#include <optional>

#include "host/gather_selected_layers.h"
#include "host/parent_frame.h"
#include "host/parents_first.h"
#include "host/stream_access.h"
#include "host/undo_group.h"
#include "kernel/centered_space.h"
#include "kernel/transform_record.h"
#include "tools/transform/layer_writes.h"

namespace strata {

namespace {

// A stream's record as shown (after expressions) and the one a write replaces (before).
struct StreamRead {
    AEGP_StreamValue shown{};
    AEGP_StreamValue old{};
};

bool readBoth(const StreamHandle& stream, const A_Time& time, StreamRead& read) {
    return stream.read(time, read.shown) && stream.readBeforeExpressions(time, read.old);
}

Vector3 multiplied(const Vector3& v, const Vector3& factors) {
    return {v.x * factors.x, v.y * factors.y, v.z * factors.z};
}

// The Position and total angles that put the layer where the change takes it, in its parent's
// frame as it stands now: the anchor's world place moved, and the new world angles.
struct ParentedPlace {
    Vector3 position;
    Vector3 angles;
};

ParentedPlace placeInParent(const SelectedLayer& layer, const Vector3& move,
                            const Vector3& worldAngles, const Vector3& shownTotal,
                            const ItemSize& comp, const Matrix4& parent) {
    const Vector3 anchor = vecSub(xformTranslation(layer.transform), xformCenter(layer.transform));
    const Vector3 target =
        vecAdd(hostPointFromCentered(anchor, comp.width, comp.height, comp.pixelAspect), move);
    return {positionInParent(target, parent), anglesInParent(worldAngles, parent, shownTotal)};
}

}  // namespace

LayerOutcome transformLayer(SuiteHandler& suites, AEGP_PluginID pluginId,
                            const SelectedLayer& layer, const LayerChange& change,
                            const TransformAmounts& amounts, const ItemSize& comp,
                            bool parentChanged) {
    const A_Time time = layerCurrentTime(suites, layer.layer);
    const StreamHandle position(suites, pluginId, layer.layer, AEGP_LayerStream_POSITION);
    const StreamHandle rotationX(suites, pluginId, layer.layer, AEGP_LayerStream_ROTATE_X);
    const StreamHandle rotationY(suites, pluginId, layer.layer, AEGP_LayerStream_ROTATE_Y);
    const StreamHandle rotationZ(suites, pluginId, layer.layer, AEGP_LayerStream_ROTATION);
    const StreamHandle orientation(suites, pluginId, layer.layer, AEGP_LayerStream_ORIENTATION);
    const StreamHandle scale(suites, pluginId, layer.layer, AEGP_LayerStream_SCALE);

    StreamRead p;
    StreamRead rx;
    StreamRead ry;
    StreamRead rz;
    StreamRead o;
    StreamRead s;
    if (!readBoth(position, time, p) || !readBoth(rotationX, time, rx) ||
        !readBoth(rotationY, time, ry) || !readBoth(rotationZ, time, rz) ||
        !readBoth(orientation, time, o) || !readBoth(scale, time, s)) {
        return LayerOutcome::NotRead;
    }

    const Vector3 shownPosition = valueOf(p.shown);
    const Vector3 move = {change.move.x * (1.0 / comp.pixelAspect), change.move.y, change.move.z};
    const LayerAngles shown = {{numberOf(rx.shown), numberOf(ry.shown), numberOf(rz.shown)},
                               valueOf(o.shown)};
    Vector3 newPosition = vecAdd(shownPosition, move);
    Vector3 total = change.angles;
    const ParentFrame frame = parentFrameForWrite(suites, layer.parent, time, parentChanged);
    if (!frame.readable) return LayerOutcome::NotRead;
    if (const std::optional<Matrix4>& parent = frame.world) {
        const ParentedPlace place = placeInParent(
            layer, move, change.angles, vecAdd(shown.rotation, shown.orientation), comp, *parent);
        newPosition = place.position;
        total = place.angles;
    }
    const LayerAngles wanted = splitAngles(total, shown, amounts.useRotation);
    const Vector3 shownScale = valueOf(s.shown);

    LayerWrites writes;
    writes.add(position, p.old, withChange(p.old, shownPosition, newPosition));
    if (amounts.useRotation) {
        writes.add(rotationX, rx.old, withChange(rx.old, shown.rotation.x, wanted.rotation.x));
        writes.add(rotationY, ry.old, withChange(ry.old, shown.rotation.y, wanted.rotation.y));
        writes.add(rotationZ, rz.old, withChange(rz.old, shown.rotation.z, wanted.rotation.z));
    } else {
        writes.add(orientation, o.old, withChange(o.old, shown.orientation, wanted.orientation));
    }
    writes.add(scale, s.old,
               withChange(s.old, shownScale, multiplied(shownScale, amounts.scaleBy)));
    return writes.commit();
}

void applyTransform(SuiteHandler& suites, AEGP_PluginID pluginId,
                    const GrowArray<SelectedLayer>& pivotList, int pivotIndex,
                    const TransformAmounts& amounts) {
    GrowArray<SelectedLayer> layers(0, 10);
    double compWidth = 0.0;
    double compHeight = 0.0;
    double compPixelAspect = 1.0;
    gatherSelectedLayers(suites, pluginId, layers, {.only3D = true}, &compWidth, &compHeight,
                         &compPixelAspect);
    if (layers.count() < 1) return;

    const bool layerPivot = pivotIndex >= 0 && pivotIndex < pivotList.count();
    SelectedLayer pivot;
    if (layerPivot) {
        // The list holds the layer's own angles; a pivot its parents turn lends its world axes.
        pivot = pivotList.item(pivotIndex);
        readParentPlacement(suites, pivot);
    }
    const Matrix4 pivotFrame = layerPivot ? pivotLayerFrame(pivot) : commonCenterFrame(layers);
    GrowArray<LayerChange> changes(0, 10);
    for (const SelectedLayer& layer : layers) {
        changes.append(transformPlacement(layer, pivotFrame, amounts));
    }

    const ItemSize comp{compWidth, compHeight, compPixelAspect};
    const GrowArray<WriteStep> order = parentsFirst(suites, layers);
    UnchangedLayers unchanged;
    {
        const UndoGroup undo(suites, kTransformUndoName);
        if (!undo.opened()) unchanged.noUndoStep = layers.count();
        for (int k = 0; undo.opened() && k < order.count(); ++k) {
            const WriteStep& step = order.item(k);
            unchanged.count(transformLayer(suites, pluginId, layers.item(step.index),
                                           changes.item(step.index), amounts, comp,
                                           step.parentChanged));
        }
    }
    reportUnchanged(suites, pluginId, unchanged, "changed");
}

}  // namespace strata
