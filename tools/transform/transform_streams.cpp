/*
 * The constructor opens Anchor Point, Position, the three rotations and Orientation for every
 * layer. It opens Scale only for layers that are neither cameras nor lights, so `scale` stays
 * empty for those two kinds.
 */
#include "tools/transform/transform_streams.h"

namespace strata {

TransformStreams::TransformStreams(SuiteHandler& suites, AEGP_PluginID pluginId,
                                   const SelectedLayer& layer)
    : anchor(suites, pluginId, layer.layer, AEGP_LayerStream_ANCHORPOINT),
      position(suites, pluginId, layer.layer, AEGP_LayerStream_POSITION),
      rotationX(suites, pluginId, layer.layer, AEGP_LayerStream_ROTATE_X),
      rotationY(suites, pluginId, layer.layer, AEGP_LayerStream_ROTATE_Y),
      rotationZ(suites, pluginId, layer.layer, AEGP_LayerStream_ROTATION),
      orientation(suites, pluginId, layer.layer, AEGP_LayerStream_ORIENTATION) {
    if (layer.kind != LayerKind::Camera && layer.kind != LayerKind::Light) {
        scale.emplace(suites, pluginId, layer.layer, AEGP_LayerStream_SCALE);
    }
}

}  // namespace strata
