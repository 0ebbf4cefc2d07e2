/*
 * Resets chosen transform streams of the selected 3D layers. applyReset gathers them with the
 * composition size, opens one undo group and calls resetLayer per layer, which queues every chosen
 * value in a LayerWrites and commits it. The counts of layers left unchanged feed one alert at the
 * end.
 */
#include "tools/transform/reset_layers.h"

#include "host/gather_selected_layers.h"
#include "host/undo_group.h"
#include "tools/transform/layer_writes.h"
#include "tools/transform/transform_layers.h"
#include "tools/transform/transform_streams.h"

namespace strata {

LayerOutcome resetLayer(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer& layer,
                        double compWidth, double compHeight, const ResetChoice& choice) {
    const TransformStreams streams(suites, pluginId, layer);
    const A_Time time = layer.time;
    LayerWrites writes;
    const auto set = [&](const StreamHandle& stream, const Vector3& value) {
        return writes.setOutright(stream, time, value);
    };
    const Vector3 zero = vecZero();
    // The && chain stops at the first failed read, so nothing is written and the layer counts as
    // NotRead. A layer without a Scale stream also counts as NotRead when scale is chosen. A 200
    // by 100 source gets anchor (100, 50, 0).
    const bool read =
        (!choice.anchor ||
         set(streams.anchor, {0.5 * layer.sourceWidth, 0.5 * layer.sourceHeight, 0.0})) &&
        (!choice.position || set(streams.position, {0.5 * compWidth, 0.5 * compHeight, 0.0})) &&
        (!choice.rotation || (set(streams.rotationX, zero) && set(streams.rotationY, zero) &&
                              set(streams.rotationZ, zero) && set(streams.orientation, zero))) &&
        (!choice.scale || (streams.scale && set(*streams.scale, {100.0, 100.0, 100.0})));
    if (!read) return LayerOutcome::NotRead;
    return writes.commit();
}

void applyReset(SuiteHandler& suites, AEGP_PluginID pluginId, const ResetChoice& choice) {
    GrowArray<SelectedLayer> layers(0, 10);
    double compWidth = 0.0;
    double compHeight = 0.0;
    // Values set outright: no placement is needed.
    gatherSelectedLayerIdentities(suites, pluginId, layers, {.only3D = true}, &compWidth,
                                  &compHeight);
    if (layers.count() < 1) return;

    UnchangedLayers unchanged;
    {
        const UndoGroup undo(suites, kTransformUndoName);
        // When the group was not opened the loop does not run, and every gathered layer counts
        // once as noUndoStep.
        if (!undo.opened()) unchanged.noUndoStep = layers.count();
        for (int i = 0; undo.opened() && i < layers.count(); ++i) {
            const SelectedLayer& layer = layers.item(i);
            unchanged.count(resetLayer(suites, pluginId, layer, compWidth, compHeight, choice));
        }
    }
    reportUnchanged(suites, pluginId, unchanged, "changed");
}

}  // namespace strata
