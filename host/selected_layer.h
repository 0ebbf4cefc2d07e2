#pragma once
// One layer as the tools see it: its identity, display name, source size and its placement in
// centred space. Produced by gathering the selection and by the layer and camera lists.

#include <optional>
#include <string>

#include "kernel/transform_record.h"
#include "kernel/vector3.h"
#include "platform/aegp_types.h"

namespace strata {

// The raw transform values of one gathered layer, in host units.
struct SavedTransform {
    AEGP_LayerH layer = nullptr;
    AEGP_LayerIDVal layerId = 0;
    Vector3 anchor;
    Vector3 position;
    Vector3 rotation;  // X, Y and Z Rotation, degrees
    Vector3 orientation;
    Vector3 scale;  // percent
};

enum class LayerKind : std::int32_t { None = 0, Visual = 1, Camera = 2, Light = 3 };

struct SelectedLayer {
    LayerKind kind = LayerKind::None;
    AEGP_LayerH layer = nullptr;  // null only for the "Default Camera" entry
    AEGP_LayerIDVal layerId = 0;
    AEGP_LayerH parent = nullptr;  // set by gathering alone: the layer's parent, or null
    std::string name;              // at most 63 bytes
    // From the anchor point to the source's centre, in layer pixels (host y-down).
    Vector3 centerOffset{0.0, 0.0, 0.0};
    TransformRecord transform = xformInit("trs", "xyz");  // placement in centred space
    double pixelAspect = 1.0;
    double sourceWidth = 0.0;
    double sourceHeight = 0.0;
    bool selected = false;  // made by gathering, not by a list
    bool is3D = false;
    // The layer's current time, at which its placement was read.
    A_Time time{0, 1};
    // Its transform streams as shown (after expressions), when the record read every one of
    // them: a tool reads none of them again.
    std::optional<SavedTransform> shown;
};

// Names longer than this many bytes are cut.
inline constexpr std::size_t kMaxLayerNameBytes = 63;

// Back to the reset values; centerOffset is kept.
void resetSelectedLayer(SelectedLayer& layer);

// The text cut to at most 63 bytes, never inside a UTF-8 character.
std::string cutLayerName(const std::string& text);

}  // namespace strata
