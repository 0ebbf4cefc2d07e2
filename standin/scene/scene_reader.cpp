/*
 * Builds a Project from a scene's JSON in two passes. The first pass reads every item, records its
 * position by id and keeps, for each composition, pointers to its still unread layers and
 * selection in a PendingComp; activeItem is checked against the item ids and the top object is
 * finished. The second pass reads each composition's layers, which may name any item as source
 * because every item now exists, checks their parents for missing ids and cycles, then reads the
 * selection against the layer ids. Each refusal throws FileError, so the first error found ends
 * the read and no partial Project is returned.
 */
#include "standin/scene/scene_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "standin/project/host_time.h"
#include "standin/project/stream_catalogue.h"
#include "standin/scene/json_file.h"

namespace strata::standin {

namespace {

// Ids run from 1 up to the largest A_long, so the cast in readId never narrows.
constexpr long long kMaxId = std::numeric_limits<A_long>::max();
constexpr long long kMaxSize = 30000;              // pixels, the largest composition the host makes
constexpr long long kMaxPixelAspect = 100;         // and 1 / 100 the smallest
constexpr long long kAspectDenominator = 1000000;  // a pixel aspect number keeps 6 decimals

// Positions by id, so that every reference in the file is looked up in constant time.
using Positions = std::unordered_map<A_long, size_t>;

// What the second pass still has to read of a composition item.
struct PendingComp {
    size_t item = 0;
    JsonPlace place;
    const Json* layers = nullptr;
    const Json* selection = nullptr;
};

A_long readId(const Json& value, const JsonPlace& place) {
    return static_cast<A_long>(readInteger(value, place, 1, kMaxId));
}

// Both forms share one range, from 1/100 to 100; a number is kept to 6 decimals, so every
// ratio in the range is one both forms can give.
PixelAspect readPixelAspect(const Json& value, const JsonPlace& place) {
    const char* const range = "a pixel aspect ratio from 0.01 to 100";
    // Compares num / den with 1/100 and 100 without dividing: num × 100 ≥ den and num ≤ 100 × den,
    // both inclusive.
    const auto inRange = [](long long num, long long den) {
        return num * kMaxPixelAspect >= den && num <= kMaxPixelAspect * den;
    };
    if (value.is_array()) {
        if (value.size() != 2) place.fail("a number or [numerator, denominator]", value);
        // Both parts go through readId, so each is a whole number of at least 1.
        const PixelAspect ratio{readId(value[0], place.index(0)),
                                static_cast<A_u_long>(readId(value[1], place.index(1)))};
        if (!inRange(ratio.num, ratio.den)) place.fail(range, value);
        return ratio;
    }
    const double aspect = readNumber(value, place);
    // Multiplying by 100 rather than dividing 1 by 100 checks the lower bound 0.01 inclusively.
    if (aspect * kMaxPixelAspect < 1.0 || aspect > kMaxPixelAspect) place.fail(range, value);
    // Rounds to 6 decimals and reduces: 0.9 gives 900000 / 1000000, the gcd is 100000, so 9 / 10;
    // 0.01 gives 1 / 100.
    const long long num = std::llround(aspect * kAspectDenominator);
    const long long divisor = std::gcd(num, kAspectDenominator);
    return {static_cast<A_long>(num / divisor),
            static_cast<A_u_long>(kAspectDenominator / divisor)};
}

AEGP_ItemType readItemType(const Json& value, const JsonPlace& place) {
    // A non-string reads as empty and so falls through to fail, which echoes the value found.
    const std::string type = value.is_string() ? value.get<std::string>() : "";
    if (type == "folder") return AEGP_ItemType_FOLDER;
    if (type == "footage") return AEGP_ItemType_FOOTAGE;
    if (type == "solid") return AEGP_ItemType_SOLID;
    if (type == "comp") return AEGP_ItemType_COMP;
    place.fail("one of \"folder\", \"footage\", \"solid\" or \"comp\"", value);
}

AEGP_ObjectType readKind(const Json& value, const JsonPlace& place) {
    const std::string kind = value.is_string() ? value.get<std::string>() : "";
    if (kind == "av") return AEGP_ObjectType_AV;
    if (kind == "text") return AEGP_ObjectType_TEXT;
    if (kind == "camera") return AEGP_ObjectType_CAMERA;
    if (kind == "light") return AEGP_ObjectType_LIGHT;
    place.fail("one of \"av\", \"text\", \"camera\" or \"light\"", value);
}

// A composition's current time and its keyframes' times share one range, the times the host
// can hand a plug-in.
double readTime(const Json& value, const JsonPlace& place) {
    const double seconds = readNumber(value, place);
    // Negative times are refused; both bounds are inclusive.
    if (seconds < 0.0 || seconds > kLatestTime) place.fail("a time from 0 to 35000 seconds", value);
    return seconds;
}

Composition readCompSettings(JsonObject& o) {
    Composition comp;
    // Both keys are optional and absent ones keep Composition's defaults; a rate of zero or below
    // is refused.
    if (const Json* rate = o.find("frameRate")) {
        comp.frameRate = readNumber(*rate, o.place("frameRate"));
        if (comp.frameRate <= 0.0) o.place("frameRate").fail("a frame rate above 0", *rate);
    }
    if (const Json* time = o.find("time")) comp.time = readTime(*time, o.place("time"));
    return comp;
}

Item readItem(const Json& value, const JsonPlace& place, PendingComp& pending) {
    JsonObject o(value, place);
    Item item;
    item.id = readId(o.get("id"), o.place("id"));
    item.type = readItemType(o.get("type"), o.place("type"));
    item.name = readString(o.get("name"), o.place("name"));
    // Folders have no size, so their width, height and pixelAspect keys are never asked and finish
    // refuses them.
    if (item.type != AEGP_ItemType_FOLDER) {
        item.width =
            static_cast<A_long>(readInteger(o.get("width"), o.place("width"), 1, kMaxSize));
        item.height =
            static_cast<A_long>(readInteger(o.get("height"), o.place("height"), 1, kMaxSize));
        if (const Json* aspect = o.find("pixelAspect")) {
            item.pixelAspect = readPixelAspect(*aspect, o.place("pixelAspect"));
        }
    }
    // Only compositions ask for frameRate, time, layers and selection, so on other items those
    // keys fail in finish. Layers and selection are only located here and read in the second pass;
    // pending.item was already set by the caller.
    if (item.type == AEGP_ItemType_COMP) {
        item.comp = readCompSettings(o);
        pending.layers = o.find("layers");
        pending.selection = o.find("selection");
    }
    o.finish();
    return item;
}

Vector3 readStreamNumbers(const Json& value, const JsonPlace& place, int dimension) {
    if (dimension == 3) return readVector3(value, place);
    // A one-number stream keeps it in x, with y and z at 0.
    return {readNumber(value, place), 0.0, 0.0};
}

std::vector<Keyframe> readKeyframes(const Json& value, const JsonPlace& place, int dimension) {
    const Json& keys = readArray(value, place);
    // An empty keyframe array is refused, and times must strictly increase: times 0, 1, 1 fail at
    // the third keyframe.
    if (keys.empty()) place.fail("at least one keyframe", value);
    std::vector<Keyframe> keyframes;
    for (size_t i = 0; i < keys.size(); ++i) {
        JsonObject o(keys[i], place.index(i));
        Keyframe key{readTime(o.get("time"), o.place("time")),
                     readStreamNumbers(o.get("value"), o.place("value"), dimension)};
        if (!keyframes.empty() && key.time <= keyframes.back().time) {
            o.place("time").fail("a time later than the keyframe before", keys[i]["time"]);
        }
        o.finish();
        keyframes.push_back(key);
    }
    return keyframes;
}

Stream readStreamValue(const Json& value, const JsonPlace& place, int dimension) {
    // A bare number or array is a constant stream with no keyframes and no expression.
    if (!value.is_object()) return Stream{readStreamNumbers(value, place, dimension), {}, {}};
    JsonObject o(value, place);
    Stream stream;
    const Json* constant = o.find("value");
    const Json* keys = o.find("keyframes");
    // Exactly one of the two keys: both present and both absent fail alike.
    if ((constant == nullptr) == (keys == nullptr)) {
        place.fail("either the key \"value\" or the key \"keyframes\"");
    }
    if (constant != nullptr) {
        stream.value = readStreamNumbers(*constant, o.place("value"), dimension);
    }
    if (keys != nullptr) stream.keyframes = readKeyframes(*keys, o.place("keyframes"), dimension);
    // An expression is an object whose only key is "add", a constant offset of the stream's
    // dimension.
    if (const Json* expression = o.find("expression")) {
        JsonObject e(*expression, o.place("expression"));
        stream.expression = readStreamNumbers(e.get("add"), e.place("add"), dimension);
        e.finish();
    }
    o.finish();
    return stream;
}

// A camera's zoom is above 0 at every keyframe (between them it is linear), with and without
// its expression: the camera's picture scales by it.
bool zoomAboveZero(const Stream& zoom) {
    std::vector<double> values{zoom.value.x};
    // With keyframes only their values count and the constant is dropped. Example: keyframes at 10
    // and 20 with an expression adding −15 fail, since 10 − 15 is not above 0.
    if (hasKeyframes(zoom)) values.clear();
    for (const Keyframe& key : zoom.keyframes) {
        values.push_back(key.value.x);
    }
    return std::all_of(values.begin(), values.end(), [&](double value) {
        return value > 0.0 && (!zoom.expression || value + zoom.expression->x > 0.0);
    });
}

Stream readStream(const Json& value, const JsonPlace& place, const StreamInfo& info) {
    Stream stream = readStreamValue(value, place, info.dimension);
    // Only the zoom stream gets this extra check.
    if (info.number == AEGP_LayerStream_ZOOM && !zoomAboveZero(stream)) {
        place.fail("a zoom above 0, with its expression added too", value);
    }
    return stream;
}

Positions itemPositions(const Project& project) {
    Positions items;
    for (size_t i = 0; i < project.items.size(); ++i) {
        items.emplace(project.items[i].id, i);
    }
    return items;
}

const Item* readSource(JsonObject& o, const Project& project, const Positions& items,
                       const Item& comp) {
    const Json& value = o.get("source");
    const auto found = items.find(readId(value, o.place("source")));
    const Item* source = found == items.end() ? nullptr : &project.items[found->second];
    // The composition is an element of project.items, so comparing addresses refuses a composition
    // as its own source; other compositions are accepted.
    if (source == nullptr || source->type == AEGP_ItemType_FOLDER || source == &comp) {
        o.place("source").fail("the id of a footage, solid or other composition item", value);
    }
    return source;
}

Layer readLayer(const Json& value, const JsonPlace& place, const Project& project,
                const Positions& items, const Item& comp) {
    JsonObject o(value, place);
    Layer layer;
    layer.id = readId(o.get("id"), o.place("id"));
    layer.kind = readKind(o.get("kind"), o.place("kind"));
    if (const Json* name = o.find("name")) layer.name = readString(*name, o.place("name"));
    const Item* source = nullptr;
    if (layer.kind == AEGP_ObjectType_AV) {
        source = readSource(o, project, items, comp);
        layer.source = source->id;
    }
    const bool cameraOrLight = isCameraOrLight(layer.kind);
    // Cameras and lights default to 3D and may not be set 2D; other kinds default to 2D unless
    // threeD says true.
    layer.threeD = cameraOrLight;
    if (const Json* threeD = o.find("threeD")) {
        layer.threeD = readBool(*threeD, o.place("threeD"));
        if (cameraOrLight && !layer.threeD) {
            o.place("threeD").fail("true: cameras and lights are always 3D", *threeD);
        }
    }
    // A null parent counts as no parent.
    if (const Json* parent = o.find("parent"); parent != nullptr && !parent->is_null()) {
        layer.parent = readId(*parent, o.place("parent"));
    }
    // autoOrient is only asked on cameras and lights; on other kinds it stays unasked, so finish
    // refuses it.
    if (cameraOrLight) {
        const Json* autoOrient = o.find("autoOrient");
        if (autoOrient != nullptr && readBool(*autoOrient, o.place("autoOrient"))) {
            layer.flags |= AEGP_LayerFlag_AUTO_ORIENT_TO_POI;
        }
    }
    // Streams the kind lacks are never asked, so "zoom" on a light or "scale" on a camera fails in
    // finish; streams the layer has but the file omits get defaults from the composition and
    // source.
    for (const StreamInfo& info : streamCatalogue()) {
        if (!hasStream(layer.kind, info.number)) continue;
        const Json* stream = o.find(info.key);
        layer.streams[info.number] =
            stream != nullptr
                ? readStream(*stream, o.place(info.key), info)
                : Stream{defaultStreamValue(comp, source, layer.kind, info.number), {}, {}};
    }
    o.finish();
    return layer;
}

// The first layer, in index order, that is its own ancestor. Each layer is walked once: a walk
// stops at a layer walked before, and a cycle shows as a walk reaching its own path.
std::optional<size_t> firstOwnAncestor(const std::vector<std::optional<size_t>>& parents) {
    // notYet means unvisited, onPath means on the current walk, done means settled by an earlier
    // walk.
    enum class Walk : char { notYet, onPath, done };
    std::vector<Walk> walk(parents.size(), Walk::notYet);
    std::optional<size_t> first;
    std::vector<size_t> path;
    for (size_t start = 0; start < parents.size(); ++start) {
        path.clear();
        std::optional<size_t> at = start;
        // Follows parent links until a layer has no parent or the walk meets a layer already
        // visited by this or an earlier walk.
        while (at && walk[*at] == Walk::notYet) {
            walk[*at] = Walk::onPath;
            path.push_back(*at);
            at = parents[*at];
        }
        // Meeting an onPath layer means the walk looped into its own path, and the layers from
        // that one to the path's end form the cycle. Example: parents 0→1, 1→2, 2→1: the walk from
        // 0 has path 0, 1, 2 and reaches 1 again, so the cycle is 1 and 2 and the answer is 1;
        // layer 0 leads into the cycle but is not its own ancestor.
        if (at && walk[*at] == Walk::onPath) {
            const size_t cycleStart = *at;
            for (auto it = std::find(path.begin(), path.end(), cycleStart); it != path.end();
                 ++it) {
                // Keeping the minimum across every cycle found gives the lowest such index,
                // whichever walk found it.
                first = std::min(first.value_or(*it), *it);
            }
        }
        // Marking the whole path done stops later walks here, so each layer is walked once
        // overall.
        for (const size_t i : path) {
            walk[i] = Walk::done;
        }
    }
    return first;
}

// Every parent is another layer of the composition and every parent chain ends.
void checkParents(const Composition& comp, const Positions& layers, const JsonPlace& layersPlace) {
    std::vector<std::optional<size_t>> parents(comp.layers.size());
    for (size_t i = 0; i < comp.layers.size(); ++i) {
        const Layer& layer = comp.layers[i];
        if (!layer.parent) continue;
        const auto parent = layers.find(*layer.parent);
        // The id map is per composition, so a parent in another composition fails here as well.
        if (parent == layers.end()) {
            layersPlace.index(i).key("parent").fail("the id of another layer of this composition",
                                                    Json(*layer.parent));
        }
        // A layer naming itself gives parents[i] == i, a one-layer cycle that firstOwnAncestor
        // reports.
        parents[i] = parent->second;
    }
    if (const std::optional<size_t> i = firstOwnAncestor(parents)) {
        const Layer& layer = comp.layers[*i];
        layersPlace.index(*i).key("parent").fail("a parent chain that ends, but layer " +
                                                     std::to_string(layer.id) +
                                                     " is its own ancestor",
                                                 Json(*layer.parent));
    }
}

// The layers of a composition, by id.
Positions readLayers(const PendingComp& pending, const Positions& items, Project& project) {
    Item& item = project.items[pending.item];
    Positions positions;
    // A composition without "layers" has none, so its map stays empty and any selection entry then
    // fails.
    if (pending.layers == nullptr) return positions;
    const JsonPlace place = pending.place.key("layers");
    const Json& layers = readArray(*pending.layers, place);
    item.comp->layers.reserve(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        Layer layer = readLayer(layers[i], place.index(i), project, items, item);
        // Layer ids must be unique within one composition; the same id in another composition is
        // accepted, since each composition has its own map.
        if (!positions.emplace(layer.id, i).second) {
            place.index(i).key("id").fail("a layer id not used before in this composition",
                                          Json(layer.id));
        }
        item.comp->layers.push_back(std::move(layer));
    }
    // Parents are checked only after every layer is read, so a parent may come later in the array
    // than its child.
    checkParents(*item.comp, positions, place);
    return positions;
}

SelectionEntry readSelectionEntry(const Json& value, const JsonPlace& place,
                                  const Positions& layers) {
    // The keys are tried in this order; finding a second one fails at once.
    constexpr std::pair<const char*, AEGP_CollectionItemType> kTypes[] = {
        {"layer", AEGP_CollectionItemType_LAYER},
        {"mask", AEGP_CollectionItemType_MASK},
        {"effect", AEGP_CollectionItemType_EFFECT}};
    JsonObject o(value, place);
    std::optional<SelectionEntry> entry;
    for (const auto& [key, type] : kTypes) {
        const Json* layer = o.find(key);
        if (layer == nullptr) continue;
        if (entry) place.fail("exactly one of the keys \"layer\", \"mask\" or \"effect\"");
        entry = SelectionEntry{type, readId(*layer, o.place(key))};
        // Mask and effect entries name a layer too and must point at a layer of this composition.
        if (!layers.contains(entry->layer)) {
            o.place(key).fail("the id of a layer of this composition", *layer);
        }
    }
    if (!entry) place.fail("one of the keys \"layer\", \"mask\" or \"effect\"");
    o.finish();
    return *entry;
}

void readSelection(const PendingComp& pending, const Positions& layers, Project& project) {
    Composition& comp = *project.items[pending.item].comp;
    if (pending.selection == nullptr) return;
    const JsonPlace place = pending.place.key("selection");
    const Json& selection = readArray(*pending.selection, place);
    std::unordered_set<AEGP_LayerIDVal> selectedLayers;
    for (size_t i = 0; i < selection.size(); ++i) {
        const SelectionEntry entry = readSelectionEntry(selection[i], place.index(i), layers);
        // Only layer entries must be unique; mask and effect entries may repeat, even for the same
        // layer.
        if (entry.type == AEGP_CollectionItemType_LAYER &&
            !selectedLayers.insert(entry.layer).second) {
            place.index(i).key("layer").fail("a layer not selected before", Json(entry.layer));
        }
        comp.selection.push_back(entry);
    }
}

}  // namespace

Project readScene(const Json& scene, const std::string& fileName) {
    JsonObject top(scene, JsonPlace{fileName, ""});
    readFormat(top, kSceneFormat);
    Project project;
    std::vector<PendingComp> pending;
    Positions positions;
    const JsonPlace itemsPlace = top.place("items");
    const Json& items = readArray(top.get("items"), itemsPlace);
    project.items.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // Carries the item's index and place into readItem, which fills in the layers and
        // selection pointers.
        PendingComp comp{i, itemsPlace.index(i)};
        Item item = readItem(items[i], comp.place, comp);
        if (!positions.emplace(item.id, i).second) {
            comp.place.key("id").fail("an item id not used before", Json(item.id));
        }
        if (isComposition(item)) pending.push_back(comp);
        project.items.push_back(std::move(item));
    }
    // activeItem is optional and null means none; it may name any item, even a later one, since
    // all items are read by now.
    if (const Json* active = top.find("activeItem"); active != nullptr && !active->is_null()) {
        project.activeItem = readId(*active, top.place("activeItem"));
        if (!positions.contains(*project.activeItem)) {
            top.place("activeItem").fail("the id of an item", *active);
        }
    }
    // Finishing before the second pass reports an unknown top-level key ahead of any layer error.
    top.finish();
    // Runs in item order; positions holds every item, so a layer's source may be any item in the
    // file.
    for (const PendingComp& comp : pending) {
        const Positions layers = readLayers(comp, positions, project);
        readSelection(comp, layers, project);
    }
    return project;
}

Project loadSceneFile(const std::filesystem::path& path) {
    return readScene(readJsonFile(path), path.string());
}

Layer readSceneLayer(const Json& layer, const JsonPlace& place, const Project& project,
                     const Item& comp) {
    // Builds a fresh id map on each call, in time proportional to the item count.
    return readLayer(layer, place, project, itemPositions(project), comp);
}

Stream readSceneStream(const Json& stream, const JsonPlace& place, const StreamInfo& info) {
    // Applies the same zoom check as layers read from a whole scene.
    return readStream(stream, place, info);
}

}  // namespace strata::standin
