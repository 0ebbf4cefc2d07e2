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
    for (size_t i = 0; i < comp.layers.size(); ++i) {
        if (comp.layers[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace strata::standin
