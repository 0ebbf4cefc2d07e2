#pragma once
// What a composition item holds beyond its size: frame rate, current time, its layers in index
// order and the selection in the order the user made it.

#include <unordered_map>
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

// Where each layer id stands among a composition's layers, so that a layer is found in constant
// time. An entry found out of date (layers added, removed or moved since) or missing makes it
// rebuild itself from the layers; it takes no part in comparing compositions.
class LayerIndexCache {
  public:
    // The 0-based index of the first layer with the id, or -1.
    int find(const std::vector<Layer>& layers, AEGP_LayerIDVal id) const;

    // A copy starts empty: it belongs to other layers.
    LayerIndexCache() = default;
    LayerIndexCache(const LayerIndexCache&) {}
    LayerIndexCache& operator=(const LayerIndexCache&) {
        indices_.clear();
        return *this;
    }
    bool operator==(const LayerIndexCache&) const { return true; }

  private:
    void rebuild(const std::vector<Layer>& layers) const;

    mutable std::unordered_map<AEGP_LayerIDVal, int> indices_;
};

struct Composition {
    double frameRate = 25.0;
    double time = 0.0;                      // the current time, seconds
    std::vector<Layer> layers;              // layers[0] is layer index 1
    std::vector<SelectionEntry> selection;  // selection order
    LayerIndexCache layerIndices;
    bool operator==(const Composition&) const = default;
};

const Layer* findLayer(const Composition& comp, AEGP_LayerIDVal id);
Layer* findLayer(Composition& comp, AEGP_LayerIDVal id);
// The layer's 0-based index, or -1 when the composition has no such layer.
int layerIndex(const Composition& comp, AEGP_LayerIDVal id);

}  // namespace strata::standin
