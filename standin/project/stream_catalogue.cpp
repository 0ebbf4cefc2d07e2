/*
 * Describes the modelled transform streams from one constant table and answers questions about
 * them by layer kind. Lookups by number all go through findStreamInfo, so a stream missing from
 * the table is on no layer, is named "unknown stream" and starts at zero. streamName, hasStream
 * and defaultStreamValue then adjust the table's answer for cameras and lights, and derive
 * starting values from the composition's and source's sizes.
 */
#include "standin/project/stream_catalogue.h"

#include "standin/project/item.h"
#include "standin/project/layer.h"

namespace strata::standin {

namespace {

// streamCatalogue hands out entries in this order; the last field is how many numbers the stream's
// value carries.
constexpr StreamInfo kStreams[] = {
    {AEGP_LayerStream_ANCHORPOINT, "anchor", "Anchor Point", 3},
    {AEGP_LayerStream_POSITION, "position", "Position", 3},
    {AEGP_LayerStream_SCALE, "scale", "Scale", 3},
    {AEGP_LayerStream_ORIENTATION, "orientation", "Orientation", 3},
    {AEGP_LayerStream_ROTATE_X, "rotationX", "X Rotation", 1},
    {AEGP_LayerStream_ROTATE_Y, "rotationY", "Y Rotation", 1},
    {AEGP_LayerStream_ROTATION, "rotationZ", "Z Rotation", 1},
    {AEGP_LayerStream_ZOOM, "zoom", "Zoom", 1},
};

}  // namespace

std::span<const StreamInfo> streamCatalogue() {
    return kStreams;
}

// A linear scan over eight entries; the pointer returned points into the static table, so it stays
// valid for the whole run.
const StreamInfo* findStreamInfo(AEGP_LayerStream number) {
    for (const StreamInfo& info : kStreams) {
        if (info.number == number) return &info;
    }
    return nullptr;
}

bool hasStream(AEGP_ObjectType kind, AEGP_LayerStream number) {
    if (findStreamInfo(number) == nullptr) return false;
    if (number == AEGP_LayerStream_SCALE) return !isCameraOrLight(kind);
    if (number == AEGP_LayerStream_ZOOM) return kind == AEGP_ObjectType_CAMERA;
    return true;
}

const char* streamName(AEGP_ObjectType kind, AEGP_LayerStream number) {
    if (number == AEGP_LayerStream_ANCHORPOINT && isCameraOrLight(kind)) {
        return "Point of Interest";
    }
    const StreamInfo* info = findStreamInfo(number);
    return info == nullptr ? "unknown stream" : info->name;
}

double defaultZoom(const Item& comp) {
    // Worked example: a composition 1920 pixels wide with square pixels gives 1920 × 1 × 25 / 18 ≈
    // 2666.67.
    return comp.width * pixelAspectValue(comp.pixelAspect) * 25.0 / 18.0;
}

Vector3 defaultStreamValue(const Item& comp, const Item* source, AEGP_ObjectType kind,
                           AEGP_LayerStream number) {
    const Vector3 compCentre{0.5 * comp.width, 0.5 * comp.height, 0.0};
    switch (number) {
        case AEGP_LayerStream_ANCHORPOINT:
            if (isCameraOrLight(kind)) return compCentre;
            // A layer without a source, such as a text layer, anchors at the origin.
            if (source == nullptr) return {};
            return {0.5 * source->width, 0.5 * source->height, 0.0};
        case AEGP_LayerStream_POSITION:
            // The camera or light sits over the centre, pulled back along z by the default zoom: a
            // 1920 × 1080 square-pixel composition gives (960, 540, −2666.67).
            if (isCameraOrLight(kind)) return {compCentre.x, compCentre.y, -defaultZoom(comp)};
            return compCentre;
        case AEGP_LayerStream_SCALE:
            return {100.0, 100.0, 100.0};
        case AEGP_LayerStream_ZOOM:
            return {defaultZoom(comp), 0.0, 0.0};
        default:
            return {};
    }
}

}  // namespace strata::standin
