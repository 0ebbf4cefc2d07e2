#include "host/comp_lists.h"

#include <string>

#include "host/active_comp.h"
#include "host/layer_record.h"

namespace strata {

namespace {

// "<index>. <name>", cut to the longest name a record holds.
std::string entryName(A_long index, const std::string& name) {
    return cutLayerName(std::to_string(index + 1) + ". " + name);
}

// Fills the entry for layer i; false when the filter skips it or the layer cannot be had.
bool readListedLayer(SuiteHandler& suites, const ActiveComp& comp, const LayerFilter& filter,
                     A_long i, SelectedLayer& record) {
    AEGP_LayerH layer = nullptr;
    if (suites.layer()->AEGP_GetCompLayerByIndex(comp.comp, i, &layer) != A_Err_NONE ||
        layer == nullptr) {
        return false;
    }
    if (!readLayerRecord(suites, comp, layer, filter, record)) return false;
    record.name = entryName(i, record.name);
    return true;
}

}  // namespace

int listCompLayers(SuiteHandler& suites, AEGP_PluginID, GrowArray<SelectedLayer>& entries,
                   const ListOptions& options) {
    entries.clear();
    std::optional<ActiveComp> comp = activeComposition(suites);
    if (!comp) return -1;
    // The lists take the composition's size in whole pixels.
    comp->size.width = static_cast<A_long>(comp->size.width);
    comp->size.height = static_cast<A_long>(comp->size.height);

    A_long count = 0;
    if (suites.layer()->AEGP_GetCompNumLayers(comp->comp, &count) != A_Err_NONE) count = 0;
    const LayerFilter filter{.only3D = options.only3D,
                             .includeVisual = options.includeVisual,
                             .includeCameras = options.includeCameras,
                             .includeLights = options.includeLights,
                             .unknownKindPasses = true};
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
    const int result =
        listCompLayers(suites, pluginId, entries, {.only3D = true, .includeCameras = true});
    if (result != 0) return result;
    // Only real cameras: a layer whose kind is unknown passes the list's filters but is none.
    GrowArray<SelectedLayer> cameras(0, 10);
    for (const SelectedLayer& entry : entries) {
        if (entry.kind == LayerKind::Camera) cameras.append(entry);
    }
    if (cameras.count() == 0) cameras.append(defaultCameraEntry());
    entries = cameras;
    return result;
}

}  // namespace strata
