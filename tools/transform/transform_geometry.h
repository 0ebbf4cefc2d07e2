#pragma once
// The geometry of a transform by values, on records alone: the pivot's frame, where a layer's
// anchor point goes and what its total rotation becomes when it is turned, scaled and moved
// about that frame.
//
// The records hold host angles with a translation in centred space. Before the change is
// applied the translations are turned to the host's orientation (y down, z away from the
// viewer, still about the composition's centre), so positions and angles turn the same way.

#include "host/selected_layer.h"
#include "kernel/grow_array.h"
#include "kernel/matrix4.h"
#include "kernel/vector3.h"

namespace strata {

// What the palette asks for: amounts along x, y and z, turns in degrees, scale factors.
struct TransformAmounts {
    Vector3 translate{0.0, 0.0, 0.0};  // positive y moves up on screen, positive z away
    bool useRotation = false;          // write X, Y and Z Rotation; otherwise Orientation
    Vector3 rotate{0.0, 0.0, 0.0};
    Vector3 scaleBy{1.0, 1.0, 1.0};
};

// The pivot of "Common Center": the mean of the layers' anchor points, unturned. The identity
// for no layers.
Matrix4 commonCenterFrame(const GrowArray<SelectedLayer>& layers);

// The pivot of a layer entry: its place and its axes. A camera's or light's record holds its
// centred matrix, whose axes are mirrored in y and z against a visual layer's; they are turned
// back here, so every pivot lends its axes as they show on screen.
Matrix4 pivotLayerFrame(const SelectedLayer& pivot);

// Where one layer goes.
struct LayerChange {
    // The anchor point's move: x in square pixels, y down and z away, as the host reads them.
    Vector3 move;
    // The new total rotation (Orientation plus Rotation per axis), searched from the layer's
    // own angles, so they keep their winding.
    Vector3 angles;
};

// The layer turned, scaled and moved about the pivot frame, along its axes. The move comes
// from the change with the factors as given; the angles from the change with their absolute
// values (a factor of 0 counting as 1), since the layer's Scale takes the factors' signs and a
// mirror must not also turn the layer.
LayerChange transformPlacement(const SelectedLayer& layer, const Matrix4& pivotFrame,
                               const TransformAmounts& amounts);

// The shown values of a layer's angle streams.
struct LayerAngles {
    Vector3 rotation;  // X, Y and Z Rotation
    Vector3 orientation;
};

// The total split over the two: with useRotation the rotations take what the orientation does
// not hold, otherwise the orientation takes what the rotations do not.
LayerAngles splitAngles(const Vector3& total, const LayerAngles& shown, bool useRotation);

}  // namespace strata
