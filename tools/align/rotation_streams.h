#pragma once
// Where a tool writes the angles it sets: the three Rotation streams, or Orientation.

#include "tools/align/layer_streams.h"

namespace strata {

// Reads the angle streams the choice names; false when one could not be read.
bool readAngles(LayerStreams& streams, bool useRotation);
// The angles the chosen streams show now (read first).
Vector3 shownAngles(const LayerStreams& streams, bool useRotation);
// The angles as the chosen streams should show them.
void showAngles(LayerStreams& streams, bool useRotation, const Vector3& angles);

}  // namespace strata
