/*
 * Applies typed move, turn and scale amounts to the selected 3D layers about one pivot frame.
 * `applyTransform` gathers the layers and builds that frame from the chosen pivot layer or from
 * the layers' common centre. It computes every layer's change, orders the layers parents-first
 * and, inside one undo group, hands each layer to `transformLayer`, counting the outcomes for one
 * report. `transformLayer` reads every stream it needs before queuing any write, derives the
 * target Position and angles, converting them into the parent's frame when there is one, and
 * commits the writes together.
 */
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

// What a stream shows (after expressions), from the layer's record when it holds it, and the
// record a write replaces (before expressions).
struct StreamRead {
    Vector3 shown;
    AEGP_StreamValue old{};
};

// Reads the shown value first; if there is none it returns false without touching the record,
// otherwise the result is that of the before-expressions read into `read.old`.
bool readBoth(const StreamHandle& stream, const SelectedLayer& layer, const A_Time& time,
              StreamRead& read) {
    const std::optional<Vector3> shown = shownValue(stream, layer, time);
    if (!shown) return false;
    read.shown = *shown;
    return stream.readBeforeExpressions(time, read.old);
}

// What an angle stream the run does not write shows: from the record when it holds it, else
// read through a handle of its own.
bool readShown(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer& layer,
               AEGP_LayerStream stream, const A_Time& time, StreamRead& read) {
    // The layer's record is tried first, so a handle is opened only when the record lacks the
    // stream; that temporary handle lives just for the `shownValue` call.
    std::optional<Vector3> shown = recordedValue(layer, stream, time);
    if (!shown)
        shown = shownValue(StreamHandle(suites, pluginId, layer.layer, stream), layer, time);
    if (!shown) return false;
    read.shown = *shown;
    return true;
}

// Component-wise product: a shown Scale of (100, 100, 100) times factors (1.2, 1, 1) gives (120,
// 100, 100).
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
    // The anchor's place in centred space is the translation less the centre; it is turned into a
    // host point with the composition's size and pixel aspect before the move is added in that
    // same space.
    const Vector3 anchor = vecSub(xformTranslation(layer.transform), xformCenter(layer.transform));
    const Vector3 target =
        vecAdd(hostPointFromCentered(anchor, comp.width, comp.height, comp.pixelAspect), move);
    // The current shown rotation-plus-orientation total is passed so the parent-frame angles can
    // be found relative to what the layer shows now.
    return {positionInParent(target, parent), anglesInParent(worldAngles, parent, shownTotal)};
}

}  // namespace

LayerOutcome transformLayer(SuiteHandler& suites, AEGP_PluginID pluginId,
                            const SelectedLayer& layer, const LayerChange& change,
                            const TransformAmounts& amounts, const ItemSize& comp,
                            bool parentChanged) {
    const A_Time time = layer.time;
    const StreamHandle position(suites, pluginId, layer.layer, AEGP_LayerStream_POSITION);
    const StreamHandle scale(suites, pluginId, layer.layer, AEGP_LayerStream_SCALE);
    // Only the angle streams the run writes are opened for writing; the split needs the others'
    // shown values alone.
    std::optional<StreamHandle> rotationX;
    std::optional<StreamHandle> rotationY;
    std::optional<StreamHandle> rotationZ;
    std::optional<StreamHandle> orientation;

    StreamRead p;
    StreamRead rx;
    StreamRead ry;
    StreamRead rz;
    StreamRead o;
    StreamRead s;
    // The `&&` chain stops at the first failed read, so later streams are not read; any failure
    // ends in `NotRead` before a single write is queued.
    bool read = readBoth(position, layer, time, p);
    if (amounts.useRotation) {
        rotationX.emplace(suites, pluginId, layer.layer, AEGP_LayerStream_ROTATE_X);
        rotationY.emplace(suites, pluginId, layer.layer, AEGP_LayerStream_ROTATE_Y);
        rotationZ.emplace(suites, pluginId, layer.layer, AEGP_LayerStream_ROTATION);
        // With `useRotation`, the three rotation streams are opened for writing and read both
        // ways, while Orientation needs only its shown value; the other branch swaps these roles.
        read = read && readBoth(*rotationX, layer, time, rx) &&
               readBoth(*rotationY, layer, time, ry) && readBoth(*rotationZ, layer, time, rz) &&
               readShown(suites, pluginId, layer, AEGP_LayerStream_ORIENTATION, time, o);
    } else {
        orientation.emplace(suites, pluginId, layer.layer, AEGP_LayerStream_ORIENTATION);
        read = read && readShown(suites, pluginId, layer, AEGP_LayerStream_ROTATE_X, time, rx) &&
               readShown(suites, pluginId, layer, AEGP_LayerStream_ROTATE_Y, time, ry) &&
               readShown(suites, pluginId, layer, AEGP_LayerStream_ROTATION, time, rz) &&
               readBoth(*orientation, layer, time, o);
    }
    // Scale is read last, so `NotRead` here still means nothing was written.
    if (!read || !readBoth(scale, layer, time, s)) return LayerOutcome::NotRead;

    const Vector3 shownPosition = p.shown;
    // Only x is divided by the pixel aspect: a move of 20 on a composition with aspect 2 becomes
    // 10.
    const Vector3 move = {change.move.x * (1.0 / comp.pixelAspect), change.move.y, change.move.z};
    // Each rotation stream holds one angle in x; Orientation contributes its full vector.
    const LayerAngles shown = {{rx.shown.x, ry.shown.x, rz.shown.x}, o.shown};
    // These are the unparented targets: the shown Position plus the move, and the change's angles
    // as the total; a parent frame replaces both below.
    Vector3 newPosition = vecAdd(shownPosition, move);
    Vector3 total = change.angles;
    const ParentFrame frame = parentFrameForWrite(suites, layer.parent, time, parentChanged);
    // An unreadable parent frame stops the layer here, before any write; a readable frame with no
    // `world` matrix leaves the unparented targets in place.
    if (!frame.readable) return LayerOutcome::NotRead;
    if (const std::optional<Matrix4>& parent = frame.world) {
        const ParentedPlace place = placeInParent(
            layer, move, change.angles, vecAdd(shown.rotation, shown.orientation), comp, *parent);
        newPosition = place.position;
        total = place.angles;
    }
    // The split receives the shown angles, so the part that is not written can be left as it
    // shows.
    const LayerAngles wanted = splitAngles(total, shown, amounts.useRotation);
    const Vector3 shownScale = s.shown;

    LayerWrites writes;
    // Position and Scale are always queued; of the angle streams, only those opened for writing
    // above are queued, so the two branches match the reads.
    writes.add(position, p.old, withChange(p.old, shownPosition, newPosition));
    if (amounts.useRotation) {
        writes.add(*rotationX, rx.old, withChange(rx.old, shown.rotation.x, wanted.rotation.x));
        writes.add(*rotationY, ry.old, withChange(ry.old, shown.rotation.y, wanted.rotation.y));
        writes.add(*rotationZ, rz.old, withChange(rz.old, shown.rotation.z, wanted.rotation.z));
    } else {
        writes.add(*orientation, o.old, withChange(o.old, shown.orientation, wanted.orientation));
    }
    writes.add(scale, s.old,
               withChange(s.old, shownScale, multiplied(shownScale, amounts.scaleBy)));
    // `commit` returns the layer's outcome.
    return writes.commit();
}

void applyTransform(SuiteHandler& suites, AEGP_PluginID pluginId,
                    const GrowArray<SelectedLayer>& pivotList, int pivotIndex,
                    const TransformAmounts& amounts) {
    // The composition size keeps these defaults (0, 0 and aspect 1) if the gather leaves them
    // untouched.
    GrowArray<SelectedLayer> layers(0, 10);
    double compWidth = 0.0;
    double compHeight = 0.0;
    double compPixelAspect = 1.0;
    gatherSelectedLayers(suites, pluginId, layers, {.only3D = true}, &compWidth, &compHeight,
                         &compPixelAspect);
    // With no layer, the function returns before any undo group is opened.
    if (layers.count() < 1) return;

    // Any index outside the list, including -1 or any index into an empty list, selects the common
    // centre.
    const bool layerPivot = pivotIndex >= 0 && pivotIndex < pivotList.count();
    SelectedLayer pivot;
    if (layerPivot) {
        // The list holds the layer's own angles; a pivot its parents turn lends its world axes.
        pivot = pivotList.item(pivotIndex);
        readParentPlacement(suites, pivot);
    }
    const Matrix4 pivotFrame = layerPivot ? pivotLayerFrame(pivot) : commonCenterFrame(layers);
    // Changes are appended in the same order as `layers`, so `step.index` pairs a layer with its
    // own change.
    GrowArray<LayerChange> changes(0, 10);
    for (const SelectedLayer& layer : layers) {
        changes.append(transformPlacement(layer, pivotFrame, amounts));
    }

    const ItemSize comp{compWidth, compHeight, compPixelAspect};
    // Parents are written before their children; `parentChanged` tells a child that its parent
    // already moved in this run.
    const GrowArray<WriteStep> order = parentsFirst(suites, layers);
    UnchangedLayers unchanged;
    {
        const UndoGroup undo(suites, kTransformUndoName);
        // If the group did not open, every layer is counted as having no undo step and the loop
        // does not run.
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
