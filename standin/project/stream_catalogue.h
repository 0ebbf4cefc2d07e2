#pragma once
// The transform streams the stand-in models: their numbers, names and sizes, which layers
// have them, and the values a new layer starts with.

#include <span>

#include "kernel/vector3.h"
#include "platform/aegp_types.h"

namespace strata::standin {

struct Item;

struct StreamInfo {
    AEGP_LayerStream number;
    const char* key;   // the key in scene files
    const char* name;  // the name the user sees
    int dimension;     // 1 or 3 numbers
};

// Every modelled stream, in the order scene files list them.
std::span<const StreamInfo> streamCatalogue();
// The stream with this number, or null when it is not modelled.
const StreamInfo* findStreamInfo(AEGP_LayerStream number);

// Whether a layer of the object type has the stream: Scale only AV and text layers, Zoom only
// cameras; every layer has the others (a 2D layer ignores what it does not use).
bool hasStream(AEGP_ObjectType kind, AEGP_LayerStream number);
// The stream's name on a layer of the kind: a camera's or light's anchor is its Point of
// Interest.
const char* streamName(AEGP_ObjectType kind, AEGP_LayerStream number);

// The host's default zoom: a 50 mm lens on the composition, width x pixel aspect x 25 / 18.
double defaultZoom(const Item& comp);
// The value a new layer's stream starts with: anchor at the source's centre (a camera's or
// light's point of interest at the composition's centre, a text layer's at its origin),
// position at the composition's centre (a camera or light a default zoom in front of it),
// scale 100 %, angles 0, zoom the default zoom.
Vector3 defaultStreamValue(const Item& comp, const Item* source, AEGP_ObjectType kind,
                           AEGP_LayerStream number);

}  // namespace strata::standin
