/*
 * Looks layers up by id: both findLayer overloads turn layerIndex's 0-based index into a pointer,
 * and LayerIndexCache answers from its map, rebuilding it from the layers whenever an entry is
 * missing or stale.
 */
#include "standin/project/composition.h"

namespace strata::standin {

const Layer* findLayer(const Composition& comp, AEGP_LayerIDVal id) {
    const int index = layerIndex(comp, id);
    return index < 0 ? nullptr : &comp.layers[static_cast<size_t>(index)];
}

Layer* findLayer(Composition& comp, AEGP_LayerIDVal id) {
    const int index = layerIndex(comp, id);
    return index < 0 ? nullptr : &comp.layers[static_cast<size_t>(index)];
}

int layerIndex(const Composition& comp, AEGP_LayerIDVal id) {
    return comp.layerIndices.find(comp.layers, id);
}

int LayerIndexCache::find(const std::vector<Layer>& layers, AEGP_LayerIDVal id) const {
    const auto current = [&]() -> int {
        const auto it = indices_.find(id);
        if (it == indices_.end()) return -1;
        const auto index = static_cast<size_t>(it->second);
        // An entry counts only if it is in range and the layer at that index still has the id;
        // otherwise it is treated as stale.
        return index < layers.size() && layers[index].id == id ? it->second : -1;
    };
    const int index = current();
    if (index >= 0) return index;
    // An id absent from the layers rebuilds the map on every lookup and still yields -1.
    rebuild(layers);
    return current();
}

void LayerIndexCache::rebuild(const std::vector<Layer>& layers) const {
    indices_.clear();
    indices_.reserve(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        indices_.emplace(layers[i].id, static_cast<int>(i));  // the first of a repeated id
    }
}

}  // namespace strata::standin
