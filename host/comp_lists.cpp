#include "host/comp_lists.h"

#include <string>
#include <utility>

#include "host/active_comp.h"
#include "host/layer_placement.h"
#include "host/layer_record.h"

namespace strata {

namespace {

// The layer at index i of the composition; null when it cannot be had.
AEGP_LayerH compLayerAt(SuiteHandler& suites, const ActiveComp& comp, A_long i) {
    AEGP_LayerH layer = nullptr;
    if (suites.layer()->AEGP_GetCompLayerByIndex(comp.comp, i, &layer) != A_Err_NONE) {
        return nullptr;
    }
    return layer;
}

// "<index>. <name>", cut to the longest name a record holds.
std::string entryName(A_long index, const std::string& name) {
    return cutLayerName(std::to_string(index + 1) + ". " + name);
}

// Fills the entry for layer i; false when the filter skips it or the layer cannot be had.
bool readListedLayer(SuiteHandler& suites, const ActiveComp& comp, const LayerFilter& filter,
                     A_long i, SelectedLayer& record) {
    const AEGP_LayerH layer = compLayerAt(suites, comp, i);
    if (layer == nullptr) return false;
    if (!readLayerRecord(suites, comp, layer, filter, record)) return false;
    record.name = entryName(i, record.name);
    return true;
}

LayerFilter filterOf(const ListOptions& options) {
    return {.only3D = options.only3D,
            .includeVisual = options.includeVisual,
            .includeCameras = options.includeCameras,
            .includeLights = options.includeLights,
            .unknownKindPasses = true};
}

constexpr ListOptions kCameraOptions = {.only3D = true, .includeCameras = true};

// The active composition with its size in whole pixels, as the lists take it, and its layer
// count (0 when it cannot be read).
std::optional<ActiveComp> listedComp(SuiteHandler& suites, A_long& count) {
    std::optional<ActiveComp> comp = activeComposition(suites);
    count = 0;
    if (!comp) return comp;
    comp->size.width = static_cast<A_long>(comp->size.width);
    comp->size.height = static_cast<A_long>(comp->size.height);
    if (suites.layer()->AEGP_GetCompNumLayers(comp->comp, &count) != A_Err_NONE) count = 0;
    return comp;
}

// Fills the entry's kind and name for layer i, as readListedLayer does without its identity and
// placement; false when the filter skips it or the layer cannot be had.
bool readListedName(SuiteHandler& suites, const ActiveComp& comp, const LayerFilter& filter,
                    A_long i, SelectedLayer& record) {
    const AEGP_LayerH layer = compLayerAt(suites, comp, i);
    if (layer == nullptr) return false;
    if (!readLayerName(suites, layer, filter, record)) return false;
    record.name = entryName(i, record.name);
    return true;
}

// Calls named(kind, entry name) for each layer the filter keeps, in index order, reading only
// its 3D switch, its kind and, when kept, its name; a layer that cannot be had is passed over.
template <typename Named>
void forEachListedName(SuiteHandler& suites, const ActiveComp& comp, A_long count,
                       const LayerFilter& filter, Named named) {
    for (A_long i = 0; i < count; ++i) {
        const AEGP_LayerH layer = compLayerAt(suites, comp, i);
        if (layer == nullptr) continue;
        LayerKind kind = LayerKind::None;
        bool is3D = false;
        if (!readLayerKind(suites, layer, filter, kind, is3D)) continue;
        named(kind, entryName(i, readDisplayName(suites, layer)));
    }
}

// What readLayerRecord reads besides the kind and name: the identity and the placement.
void readListedPlacement(SuiteHandler& suites, const ActiveComp& comp, SelectedLayer& record) {
    const AEGP_ItemH source = layerSourceOrComp(suites, record.layer, comp);
    record.layerId = readLayerId(suites, record.layer);
    readLayerPlacement(suites, comp, source, record, nullptr);
}

// The layer index an entry name begins with ("12. Card" is layer index 11): entry names are made
// by entryName, so only that layer's entry can bear the name. Nothing when the text begins with
// no index as entryName writes one.
std::optional<A_long> entryIndexOf(const std::string& text) {
    const std::size_t dot = text.find(". ");
    if (dot == 0 || dot == std::string::npos || dot > 10) return std::nullopt;
    long long number = 0;
    for (std::size_t k = 0; k < dot; ++k) {
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
        number = number * 10 + (text[k] - '0');
    }
    if (std::to_string(number) != text.substr(0, dot)) return std::nullopt;  // "01. " is none
    return static_cast<A_long>(number - 1);
}

// The entry named text among the listed layers that keep() accepts, with its placement. Only
// the layer whose index the name begins with is read.
template <typename Keep>
std::optional<SelectedLayer> findListed(SuiteHandler& suites, const ActiveComp& comp, A_long count,
                                        const ListOptions& options, const std::string& text,
                                        Keep keep) {
    const std::optional<A_long> index = entryIndexOf(text);
    if (!index || *index < 0 || *index >= count) return std::nullopt;
    SelectedLayer record;
    if (!readListedName(suites, comp, filterOf(options), *index, record) || !keep(record) ||
        record.name != text) {
        return std::nullopt;
    }
    readListedPlacement(suites, comp, record);
    return record;
}

bool isCamera(const SelectedLayer& entry) {
    return entry.kind == LayerKind::Camera;
}

}  // namespace

int listCompLayerNames(SuiteHandler& suites, std::vector<std::string>& names,
                       const ListOptions& options) {
    names.clear();
    A_long count = 0;
    const std::optional<ActiveComp> comp = listedComp(suites, count);
    if (!comp) return -1;
    forEachListedName(suites, *comp, count, filterOf(options),
                      [&](LayerKind, std::string name) { names.push_back(std::move(name)); });
    return 0;
}

int listCompCameraNames(SuiteHandler& suites, std::vector<std::string>& names) {
    names.clear();
    A_long count = 0;
    const std::optional<ActiveComp> comp = listedComp(suites, count);
    if (!comp) return -1;
    forEachListedName(suites, *comp, count, filterOf(kCameraOptions),
                      [&](LayerKind kind, std::string name) {
                          if (kind == LayerKind::Camera) names.push_back(std::move(name));
                      });
    if (names.empty()) names.emplace_back(kDefaultCameraName);
    return 0;
}

std::optional<SelectedLayer> findCompLayer(SuiteHandler& suites, const ListOptions& options,
                                           const std::string& text) {
    A_long count = 0;
    const std::optional<ActiveComp> comp = listedComp(suites, count);
    if (!comp) return std::nullopt;
    return findListed(suites, *comp, count, options, text,
                      [](const SelectedLayer&) { return true; });
}

std::optional<SelectedLayer> findCompCamera(SuiteHandler& suites, const std::string& text) {
    A_long count = 0;
    const std::optional<ActiveComp> comp = listedComp(suites, count);
    if (!comp) return std::nullopt;
    if (text != kDefaultCameraName) {
        return findListed(suites, *comp, count, kCameraOptions, text, isCamera);
    }
    // "Default Camera" is listed when the composition has no 3D camera: its layers' kinds are
    // read up to the first camera.
    const LayerFilter filter = filterOf(kCameraOptions);
    for (A_long i = 0; i < count; ++i) {
        const AEGP_LayerH layer = compLayerAt(suites, *comp, i);
        if (layer == nullptr) continue;
        SelectedLayer record;
        if (readLayerKind(suites, layer, filter, record) && isCamera(record)) return std::nullopt;
    }
    return defaultCameraEntry();
}

int listCompLayers(SuiteHandler& suites, AEGP_PluginID, GrowArray<SelectedLayer>& entries,
                   const ListOptions& options) {
    entries.clear();
    A_long count = 0;
    const std::optional<ActiveComp> comp = listedComp(suites, count);
    if (!comp) return -1;
    const LayerFilter filter = filterOf(options);
    for (A_long i = 0; i < count; ++i) {
        SelectedLayer record;
        if (readListedLayer(suites, *comp, filter, i, record)) entries.append(record);
    }
    return 0;
}

SelectedLayer defaultCameraEntry() {
    SelectedLayer entry;
    entry.kind = LayerKind::Camera;
    entry.name = kDefaultCameraName;
    entry.is3D = true;
    xformSetTranslation(entry.transform, {0.0, 0.0, kDefaultCameraDistance});
    return entry;
}

int listCompCameras(SuiteHandler& suites, AEGP_PluginID pluginId,
                    GrowArray<SelectedLayer>& entries) {
    const int result = listCompLayers(suites, pluginId, entries, kCameraOptions);
    if (result != 0) return result;
    // Only real cameras: a layer whose kind is unknown passes the list's filters but is none.
    GrowArray<SelectedLayer> cameras(0, 10);
    for (const SelectedLayer& entry : entries) {
        if (isCamera(entry)) cameras.append(entry);
    }
    if (cameras.count() == 0) cameras.append(defaultCameraEntry());
    entries = cameras;
    return result;
}

}  // namespace strata
