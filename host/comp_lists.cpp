#include "host/comp_lists.h"

#include <cstdio>

#include "host/active_comp.h"
#include "host/host_errors.h"
#include "host/layer_placement.h"
#include "host/suite_handler.h"

namespace strata {

namespace {

struct ListFilter {
    bool only3D;
    bool includeVisual;
    bool includeCameras;
    bool includeLights;
};

LayerKind listedKind(bool typeRead, AEGP_ObjectType type) {
    if (!typeRead) return LayerKind::None;
    switch (type) {
        case AEGP_ObjectType_AV:
        case AEGP_ObjectType_TEXT:
            return LayerKind::Visual;
        case AEGP_ObjectType_LIGHT:
            return LayerKind::Light;
        case AEGP_ObjectType_CAMERA:
            return LayerKind::Camera;
        default:
            return LayerKind::None;
    }
}

bool passes(const ListFilter& filter, LayerKind kind) {
    switch (kind) {
        case LayerKind::Visual:
            return filter.includeVisual;
        case LayerKind::Camera:
            return filter.includeCameras;
        case LayerKind::Light:
            return filter.includeLights;
        case LayerKind::None:
            return true;
    }
    return true;
}

std::string entryName(A_long index, const A_char* layerName, const A_char* sourceName) {
    const char* name = layerName[0] != '\0' ? layerName : sourceName;
    char text[AEGP_MAX_LAYER_NAME_SIZE + 16];
    std::snprintf(text, sizeof text, "%d. %s", static_cast<int>(index + 1), name);
    return cutLayerName(text);
}

// Fills the entry for layer i; false when the filter skips it or the layer cannot be had.
bool readListedLayer(SuiteHandler& suites, const ActiveComp& comp, const ListFilter& filter,
                     A_long i, SelectedLayer& record) {
    const AEGP_LayerSuite10* layers = suites.layer();
    resetSelectedLayer(record);
    AEGP_LayerH layer = nullptr;
    if (layers->AEGP_GetCompLayerByIndex(comp.comp, i, &layer) != A_Err_NONE || layer == nullptr) {
        return false;
    }
    record.layer = layer;
    AEGP_ItemH source = nullptr;
    if (layers->AEGP_GetLayerSourceItem(layer, &source) != A_Err_NONE || source == nullptr) {
        source = comp.item;
    }
    AEGP_LayerIDVal id = 0;
    if (layers->AEGP_GetLayerID(layer, &id) == A_Err_NONE) record.layerId = id;

    A_Boolean is3D = 0;
    checkHost(layers->AEGP_IsLayer3D(layer, &is3D), "AEGP_IsLayer3D");
    record.is3D = is3D != 0;
    if (filter.only3D && !record.is3D) return false;

    AEGP_ObjectType type = AEGP_ObjectType_AV;
    const bool typeRead = layers->AEGP_GetLayerObjectType(layer, &type) == A_Err_NONE;
    record.kind = listedKind(typeRead, type);
    if (!passes(filter, record.kind)) return false;

    A_char layerName[AEGP_MAX_LAYER_NAME_SIZE] = {};
    A_char sourceName[AEGP_MAX_LAYER_NAME_SIZE] = {};
    checkHost(layers->AEGP_GetLayerName(layer, layerName, sourceName), "AEGP_GetLayerName");
    layerName[AEGP_MAX_LAYER_NAME_SIZE - 1] = '\0';
    sourceName[AEGP_MAX_LAYER_NAME_SIZE - 1] = '\0';
    record.name = entryName(i, layerName, sourceName);

    readLayerPlacement(suites, comp, source, record, nullptr);
    return true;
}

}  // namespace

int listCompLayers(const SPBasicSuite* basicSuite, AEGP_PluginID, GrowArray<SelectedLayer>& entries,
                   bool only3D, bool includeVisual, bool includeCameras, bool includeLights) {
    SuiteHandler suites(basicSuite);
    entries.clear();
    std::optional<ActiveComp> comp = activeComposition(suites);
    if (!comp) return -1;
    // The lists take the composition's size in whole pixels.
    comp->size.width = static_cast<A_long>(comp->size.width);
    comp->size.height = static_cast<A_long>(comp->size.height);

    A_long count = 0;
    if (suites.layer()->AEGP_GetCompNumLayers(comp->comp, &count) != A_Err_NONE) count = 0;
    const ListFilter filter{only3D, includeVisual, includeCameras, includeLights};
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

int listCompCameras(const SPBasicSuite* basicSuite, AEGP_PluginID pluginId,
                    GrowArray<SelectedLayer>& entries) {
    const int result = listCompLayers(basicSuite, pluginId, entries, true, false, true, false);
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
