#pragma once
// A layer's seven transform streams opened together for read-modify-write, and disposed
// together when this goes out of scope. Cameras and lights have no Scale: for them it is not
// opened.

#include <optional>

#include "host/selected_layer.h"
#include "host/stream_access.h"

namespace strata {

struct TransformStreams {
    TransformStreams(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer& layer);

    StreamHandle anchor;
    StreamHandle position;
    StreamHandle rotationX;
    StreamHandle rotationY;
    StreamHandle rotationZ;
    StreamHandle orientation;
    std::optional<StreamHandle> scale;  // none for a camera or a light
};

}  // namespace strata
