/*
 * Queries on layers: whether a kind is a camera or a light, and a layer's stream by number, as a
 * pointer that is null when the layer has no such stream.
 */
#include "standin/project/layer.h"

namespace strata::standin {

bool isCameraOrLight(AEGP_ObjectType kind) {
    return kind == AEGP_ObjectType_CAMERA || kind == AEGP_ObjectType_LIGHT;
}

const Stream* findStream(const Layer& layer, AEGP_LayerStream number) {
    const auto it = layer.streams.find(number);
    return it == layer.streams.end() ? nullptr : &it->second;
}

Stream* findStream(Layer& layer, AEGP_LayerStream number) {
    const auto it = layer.streams.find(number);
    return it == layer.streams.end() ? nullptr : &it->second;
}

}  // namespace strata::standin
