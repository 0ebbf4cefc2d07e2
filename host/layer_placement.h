#pragma once
// Reading one layer's placement into a record, the part that gathering and the lists share.

#include "host/active_comp.h"
#include "host/selected_layer.h"

namespace strata {

// The host's matrix as the kernel's: the same rows, row vectors on the left.
Matrix4 matrixFromHost(const A_Matrix4& m);

// Reads the layer's current time, its source's size (the composition's when it has no
// source), its layer-to-world matrix in centred space and, for visual layers, its transform
// streams: the record's origin is moved to the anchor point and its rotation is the layer's
// rotation plus orientation. Cameras and lights are placed by the centred matrix alone, since
// their Anchor Point is a point of interest. The stream values go to saved when it is given.
// The current time and the matrix read raise HostError.
void readLayerPlacement(SuiteHandler& suites, const ActiveComp& comp, AEGP_ItemH source,
                        SelectedLayer& record, SavedTransform* saved);

}  // namespace strata
