#include "tools/transform/transform_layers.h"

#include <optional>

#include "host/gather_selected_layers.h"
#include "host/stream_access.h"
#include "host/undo_group.h"
#include "tools/transform/layer_writes.h"

namespace strata {

namespace {

// What a stream shows (after expressions), from the layer's record when it holds it, and the
// record a write replaces (before expressions).
struct StreamRead {
    Vector3 shown;
    AEGP_StreamValue old{};
};

bool readBoth(const StreamHandle& stream, const SelectedLayer& layer, const A_Time& time,
              StreamRead& read) {
    const std::optional<Vector3> shown = shownValue(stream, layer, time);
    if (!shown) return false;
    read.shown = *shown;
    return stream.readBeforeExpressions(time, read.old);
}

Vector3 multiplied(const Vector3& v, const Vector3& factors) {
    return {v.x * factors.x, v.y * factors.y, v.z * factors.z};
}

}  // namespace

LayerOutcome transformLayer(SuiteHandler& suites, AEGP_PluginID pluginId,
                            const SelectedLayer& layer, const LayerChange& change,
                            const TransformAmounts& amounts, double compPixelAspect) {
    const A_Time time = layer.time;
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
    if (!readBoth(position, layer, time, p) || !readBoth(rotationX, layer, time, rx) ||
        !readBoth(rotationY, layer, time, ry) || !readBoth(rotationZ, layer, time, rz) ||
        !readBoth(orientation, layer, time, o) || !readBoth(scale, layer, time, s)) {
        return LayerOutcome::NotRead;
    }

    const Vector3 shownPosition = p.shown;
    const Vector3 move = {change.move.x * (1.0 / compPixelAspect), change.move.y, change.move.z};
    const LayerAngles shown = {{rx.shown.x, ry.shown.x, rz.shown.x}, o.shown};
    const LayerAngles wanted = splitAngles(change.angles, shown, amounts.useRotation);
    const Vector3 shownScale = s.shown;

    LayerWrites writes;
    writes.add(position, p.old, withChange(p.old, shownPosition, vecAdd(shownPosition, move)));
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
    const Matrix4 pivotFrame =
        layerPivot ? pivotLayerFrame(pivotList.item(pivotIndex)) : commonCenterFrame(layers);
    GrowArray<LayerChange> changes(0, 10);
    for (const SelectedLayer& layer : layers) {
        changes.append(transformPlacement(layer, pivotFrame, amounts));
    }

    UnchangedLayers unchanged;
    {
        const UndoGroup undo(suites, kTransformUndoName);
        if (!undo.opened()) unchanged.noUndoStep = layers.count();
        for (int i = 0; undo.opened() && i < layers.count(); ++i) {
            unchanged.count(transformLayer(suites, pluginId, layers.item(i), changes.item(i),
                                           amounts, compPixelAspect));
        }
    }
    reportUnchanged(suites, pluginId, unchanged, "changed");
}

}  // namespace strata
