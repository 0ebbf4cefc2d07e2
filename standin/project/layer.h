#pragma once
// One layer of a composition as the host keeps it: identity, source, object type, switches,
// parent, flags and the transform streams by the host's stream numbers.

#include <map>
#include <optional>
#include <string>

#include "platform/aegp_types.h"
#include "standin/project/stream.h"

namespace strata::standin {

struct Layer {
    AEGP_LayerIDVal id = 0;
    std::string name;              // may be empty: the source's name shows instead
    std::optional<A_long> source;  // the item id; none for cameras, lights and text
    AEGP_ObjectType kind = AEGP_ObjectType_AV;
    bool threeD = false;
    std::optional<AEGP_LayerIDVal> parent;
    AEGP_LayerFlags flags = AEGP_LayerFlag_NONE;
    std::map<AEGP_LayerStream, Stream> streams;  // exactly the streams its kind has
    bool operator==(const Layer&) const = default;
};

// Cameras and lights are placed by their point of interest and are always 3D.
bool isCameraOrLight(AEGP_ObjectType kind);

const Stream* findStream(const Layer& layer, AEGP_LayerStream number);
Stream* findStream(Layer& layer, AEGP_LayerStream number);

}  // namespace strata::standin
