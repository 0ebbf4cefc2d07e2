/*
 * Save State reads each selected 3D layer's shown transform and its streams' values before
 * expressions into a list the caller holds. Restore State finds each selected layer's record by
 * layer ID and writes the before-expression values back through LayerWrites in one undo group.
 * Both report the layers left unchanged in one alert.
 */
#include "tools/transform/saved_state.h"

#include <optional>

#include "host/gather_selected_layers.h"
#include "host/undo_group.h"
#include "tools/transform/layer_writes.h"
#include "tools/transform/transform_layers.h"
#include "tools/transform/transform_streams.h"

namespace strata {

namespace {

// Save and Restore take every 3D layer: visual layers, cameras and lights.
constexpr GatherOptions kSavedLayers = {
    .only3D = true, .includeCameras = true, .includeLights = true};

bool readOld(const StreamHandle& stream, const A_Time& time, AEGP_StreamValue& old) {
    return stream.readBeforeExpressions(time, old);
}

// The streams' own values; nothing when one could not be read. A layer without Scale keeps
// the shown one, which nothing writes.
std::optional<SavedTransform> readBeforeExpressions(SuiteHandler& suites, AEGP_PluginID pluginId,
                                                    const SelectedLayer& layer,
                                                    const SavedTransform& shown) {
    const TransformStreams streams(suites, pluginId, layer);
    const A_Time time = layer.time;
    AEGP_StreamValue a;
    AEGP_StreamValue p;
    AEGP_StreamValue rx;
    AEGP_StreamValue ry;
    AEGP_StreamValue rz;
    AEGP_StreamValue o;
    AEGP_StreamValue s;
    // The || chain stops at the first failed read; Scale is read only when the layer has that
    // stream.
    if (!readOld(streams.anchor, time, a) || !readOld(streams.position, time, p) ||
        !readOld(streams.rotationX, time, rx) || !readOld(streams.rotationY, time, ry) ||
        !readOld(streams.rotationZ, time, rz) || !readOld(streams.orientation, time, o) ||
        (streams.scale && !readOld(*streams.scale, time, s))) {
        return std::nullopt;
    }
    // Starting from shown keeps the fields not overwritten below, such as layerId and, for a layer
    // without Scale, the shown scale.
    SavedTransform values = shown;
    values.anchor = valueOf(a);
    values.position = valueOf(p);
    // Each rotation stream holds one number, so the three are gathered into one vector.
    values.rotation = {numberOf(rx), numberOf(ry), numberOf(rz)};
    values.orientation = valueOf(o);
    if (streams.scale) values.scale = valueOf(s);
    return values;
}

const SavedState* findSaved(const GrowArray<SavedState>& saved, AEGP_LayerIDVal layerId) {
    for (const SavedState& state : saved) {
        // The first record with that ID wins, so a later duplicate is never used.
        if (state.shown.layerId == layerId) return &state;
    }
    return nullptr;
}

}  // namespace

void saveState(SuiteHandler& suites, AEGP_PluginID pluginId, GrowArray<SavedState>& saved) {
    GrowArray<SelectedLayer> layers(0, 10);
    GrowArray<SavedTransform> shown(0, 10);
    // shown is read in step with layers: item i of each belongs to the same layer.
    gatherSelectedLayers(suites, pluginId, layers, kSavedLayers, nullptr, nullptr, nullptr, &shown);
    // Built apart and put in place at the end: a save that a host error stops keeps the last.
    GrowArray<SavedState> fresh(0, 10);
    UnchangedLayers unsaved;
    for (int i = 0; i < layers.count(); ++i) {
        const std::optional<SavedTransform> own =
            readBeforeExpressions(suites, pluginId, layers.item(i), shown.item(i));
        if (own) {
            fresh.append({shown.item(i), *own});
        } else {
            unsaved.count(LayerOutcome::NotRead);
        }
    }
    // Only the layers that read fully are kept: with 3 selected and 1 failing, the list holds 2
    // and the alert names 1.
    saved = fresh;
    reportUnchanged(suites, pluginId, unsaved, "saved");
}

LayerOutcome restoreLayer(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer& layer,
                          const SavedState& state) {
    const TransformStreams streams(suites, pluginId, layer);
    const A_Time time = layer.time;
    const SavedTransform& v = state.beforeExpressions;
    LayerWrites writes;
    const auto set = [&](const StreamHandle& stream, const Vector3& value) {
        return writes.setOutright(stream, time, value);
    };
    // Each rotation goes in x, which setOutright writes into a one-number stream. The chain stops
    // at the first failed read, answering NotRead with nothing written.
    const bool read = set(streams.anchor, v.anchor) && set(streams.position, v.position) &&
                      set(streams.rotationX, {v.rotation.x, 0.0, 0.0}) &&
                      set(streams.rotationY, {v.rotation.y, 0.0, 0.0}) &&
                      set(streams.rotationZ, {v.rotation.z, 0.0, 0.0}) &&
                      set(streams.orientation, v.orientation) &&
                      (!streams.scale || set(*streams.scale, v.scale));
    if (!read) return LayerOutcome::NotRead;
    return writes.commit();
}

void restoreState(SuiteHandler& suites, AEGP_PluginID pluginId,
                  const GrowArray<SavedState>& saved) {
    // Values set outright: no placement is needed.
    GrowArray<SelectedLayer> layers(0, 10);
    gatherSelectedLayerIdentities(suites, pluginId, layers, kSavedLayers);
    // An empty saved list opens no undo group, even with a selection.
    if (layers.count() < 1 || saved.count() < 1) return;

    UnchangedLayers unchanged;
    {
        const UndoGroup undo(suites, kTransformUndoName);
        if (!undo.opened()) unchanged.noUndoStep = layers.count();
        for (int i = 0; undo.opened() && i < layers.count(); ++i) {
            const SelectedLayer& layer = layers.item(i);
            const SavedState* state = findSaved(saved, layer.layerId);
            // A selected layer with no saved record is skipped and not counted as unchanged.
            if (state != nullptr) unchanged.count(restoreLayer(suites, pluginId, layer, *state));
        }
    }
    reportUnchanged(suites, pluginId, unchanged, "changed");
}

}  // namespace strata
