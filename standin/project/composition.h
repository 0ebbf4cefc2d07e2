#pragma once
// What a composition item holds beyond its size: frame rate, current time, its layers in index
// order and the selection in the order the user made it.

#include <vector>

#include "platform/aegp_collection_suite.h"
#include "standin/project/layer.h"

namespace strata::standin {

// One selected thing: a layer, or a mask or effect of a layer.
struct SelectionEntry {
    AEGP_CollectionItemType type = AEGP_CollectionItemType_LAYER;
    AEGP_LayerIDVal layer = 0;
    bool operator==(const SelectionEntry&) const = default;
};

struct Composition {
    double frameRate = 25.0;
    double time = 0.0;                      // the current time, seconds
    std::vector<Layer> layers;              // layers[0] is layer index 1
    std::vector<SelectionEntry> selection;  // selection order
    bool operator==(const Composition&) const = default;
};

const Layer* findLayer(const Composition& comp, AEGP_LayerIDVal id);
Layer* findLayer(Composition& comp, AEGP_LayerIDVal id);
// The layer's 0-based index, or -1 when the composition has no such layer.
int layerIndex(const Composition& comp, AEGP_LayerIDVal id);

}  // namespace strata::standin
