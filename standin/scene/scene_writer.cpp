/*
 * Turns a project into the JSON document of a scene file. writeScene writes each item with
 * itemJson, in project order. An item with a composition also gets its frame rate, time, selection
 * and layers. Each layer goes through layerJson, which walks the stream catalogue and writes each
 * stream the layer has under that stream's key. streamJson picks the stream's form: a bare
 * constant, or an object with keyframes or a value plus an optional expression. saveSceneFile
 * writes the dumped document to disk.
 */
#include "standin/scene/scene_writer.h"

#include <fstream>

#include "standin/project/stream_catalogue.h"
#include "standin/scene/scene_reader.h"

namespace strata::standin {

namespace {

// Dimension 1 writes x alone as a bare number; any other dimension writes all three components.
// Example: {5, 0, 0} is 5 at dimension 1 and [5, 0, 0] at dimension 3.
Json numbers(const Vector3& v, int dimension) {
    if (dimension == 1) return v.x;
    return Json::array({v.x, v.y, v.z});
}

Json streamJson(const Stream& stream, int dimension) {
    // With no keyframes and no expression, the stream is just its constant, e.g. 100 for an
    // opacity.
    if (!hasKeyframes(stream) && !stream.expression) return numbers(stream.value, dimension);
    Json out = Json::object();
    // Keyframes take precedence, so the stream's constant value is written only when there are
    // none.
    if (hasKeyframes(stream)) {
        Json keys = Json::array();
        for (const Keyframe& key : stream.keyframes) {
            keys.push_back({{"time", key.time}, {"value", numbers(key.value, dimension)}});
        }
        out["keyframes"] = std::move(keys);
    } else {
        out["value"] = numbers(stream.value, dimension);
    }
    // The expression is written as {"add": value}, next to either the keyframes or the value.
    if (stream.expression) out["expression"] = {{"add", numbers(*stream.expression, dimension)}};
    return out;
}

const char* kindName(AEGP_ObjectType kind) {
    switch (kind) {
        case AEGP_ObjectType_TEXT:
            return "text";
        case AEGP_ObjectType_CAMERA:
            return "camera";
        case AEGP_ObjectType_LIGHT:
            return "light";
        default:
            // Any kind other than text, camera or light is written as "av".
            return "av";
    }
}

const char* itemTypeName(AEGP_ItemType type) {
    switch (type) {
        case AEGP_ItemType_FOOTAGE:
            return "footage";
        case AEGP_ItemType_SOLID:
            return "solid";
        case AEGP_ItemType_COMP:
            return "comp";
        default:
            // Any item type other than footage, solid or comp is written as "folder".
            return "folder";
    }
}

Json layerJson(const Layer& layer) {
    Json out = {{"id", layer.id}, {"name", layer.name}, {"kind", kindName(layer.kind)}};
    if (layer.source) out["source"] = *layer.source;
    out["threeD"] = layer.threeD;
    // The parent key is always present; a layer without a parent gets null rather than no key.
    out["parent"] = layer.parent ? Json(*layer.parent) : Json(nullptr);
    if (isCameraOrLight(layer.kind)) {
        // Only cameras and lights carry autoOrient; it is true when the auto-orient flag bit is
        // set.
        out["autoOrient"] = (layer.flags & AEGP_LayerFlag_AUTO_ORIENT_TO_POI) != 0;
    }
    for (const StreamInfo& info : streamCatalogue()) {
        // Streams the layer does not have are skipped, and the rest follow catalogue order.
        if (const Stream* stream = findStream(layer, info.number)) {
            out[info.key] = streamJson(*stream, info.dimension);
        }
    }
    return out;
}

Json selectionJson(const SelectionEntry& entry) {
    // Each form carries entry.layer; the key alone tells a mask or effect entry from a layer
    // entry, and any other type is written as a layer.
    switch (entry.type) {
        case AEGP_CollectionItemType_MASK:
            return {{"mask", entry.layer}};
        case AEGP_CollectionItemType_EFFECT:
            return {{"effect", entry.layer}};
        default:
            return {{"layer", entry.layer}};
    }
}

Json pixelAspectJson(const PixelAspect& aspect) {
    // A denominator of 1 gives a plain number (2/1 becomes 2); any other gives a pair (10/11
    // becomes [10, 11]).
    if (aspect.den == 1) return aspect.num;
    return Json::array({aspect.num, aspect.den});
}

Json itemJson(const Item& item) {
    Json out = {{"id", item.id}, {"type", itemTypeName(item.type)}, {"name", item.name}};
    // Folders get no size and no pixel aspect.
    if (item.type != AEGP_ItemType_FOLDER) {
        out["width"] = item.width;
        out["height"] = item.height;
        out["pixelAspect"] = pixelAspectJson(item.pixelAspect);
    }
    // Items without a composition stop here, so only compositions get frame rate, time, selection
    // and layers.
    if (!item.comp) return out;
    out["frameRate"] = item.comp->frameRate;
    out["time"] = item.comp->time;
    Json selection = Json::array();
    for (const SelectionEntry& entry : item.comp->selection) {
        selection.push_back(selectionJson(entry));
    }
    out["selection"] = std::move(selection);
    Json layers = Json::array();
    for (const Layer& layer : item.comp->layers) {
        layers.push_back(layerJson(layer));
    }
    out["layers"] = std::move(layers);
    return out;
}

}  // namespace

Json writeScene(const Project& project) {
    Json items = Json::array();
    for (const Item& item : project.items) {
        items.push_back(itemJson(item));
    }
    // activeItem is null when the project has none, so the key is always present.
    return {{"format", kSceneFormat},
            {"activeItem", project.activeItem ? Json(*project.activeItem) : Json(nullptr)},
            {"items", std::move(items)}};
}

void saveSceneFile(const Project& project, const std::filesystem::path& path) {
    // trunc replaces any existing file rather than appending to it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << writeScene(project).dump(2) << '\n';
    // This check covers both a file that could not be opened and a write that failed.
    if (!out) throw FileError(path.string() + ": cannot be written");
}

}  // namespace strata::standin
