/*
 * Fills one SelectedLayer from the host for a single layer, stopping once the filter rejects it.
 * readLayerRecord resets the record and reads the source item and ID without raising, then
 * readLayerKind checks the 3D switch and the object type against the filter. How the object type
 * is mapped depends on unknownKindPasses: a lenient rule for lists, a strict one for gathering.
 * Only a kept layer goes on to its display name and placement. readLayerName reuses the same kind
 * check but skips the placement.
 */
#include "host/layer_record.h"

#include "host/host_errors.h"
#include "host/layer_placement.h"

namespace strata {

namespace {

// LayerKind of a host object type as the lists take it: None when it was not read or is none
// of the four.
LayerKind listedKind(bool typeRead, AEGP_ObjectType type) {
    // A failed read leaves type at the caller's preset (AV), so this guard keeps an unread type
    // from counting as Visual.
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

bool passes(const LayerFilter& filter, LayerKind kind) {
    switch (kind) {
        case LayerKind::Visual:
            return filter.includeVisual;
        case LayerKind::Camera:
            return filter.includeCameras;
        case LayerKind::Light:
            return filter.includeLights;
        // None always passes, so a list still shows a layer whose type is unknown; no filter flag
        // can drop it.
        case LayerKind::None:
            return true;
    }
    // Reached only for a value outside the four enumerators, which is kept like None.
    return true;
}

LayerKind readKind(const AEGP_LayerSuite10* layers, AEGP_LayerH layer, const LayerFilter& filter) {
    AEGP_ObjectType type = AEGP_ObjectType_AV;
    // Lenient path: a refused read is not raised but becomes None.
    if (filter.unknownKindPasses) {
        const bool typeRead = layers->AEGP_GetLayerObjectType(layer, &type) == A_Err_NONE;
        return listedKind(typeRead, type);
    }
    checkHost(layers->AEGP_GetLayerObjectType(layer, &type), "AEGP_GetLayerObjectType");
    // Strict path: checkHost raises before a failed read's type is used, and every type but light
    // or camera is Visual.
    return gatheredKind(type);
}

}  // namespace

LayerKind gatheredKind(AEGP_ObjectType type) {
    if (type == AEGP_ObjectType_LIGHT) return LayerKind::Light;
    if (type == AEGP_ObjectType_CAMERA) return LayerKind::Camera;
    return LayerKind::Visual;
}

AEGP_ItemH layerSourceOrComp(SuiteHandler& suites, AEGP_LayerH layer, const ActiveComp& comp) {
    AEGP_ItemH source = nullptr;
    // A refused call and a null source both fall back to the composition, so the source size read
    // later is the composition's.
    if (suites.layer()->AEGP_GetLayerSourceItem(layer, &source) != A_Err_NONE ||
        source == nullptr) {
        return comp.item;
    }
    return source;
}

AEGP_LayerIDVal readLayerId(SuiteHandler& suites, AEGP_LayerH layer) {
    AEGP_LayerIDVal id = 0;
    if (suites.layer()->AEGP_GetLayerID(layer, &id) != A_Err_NONE) return 0;
    return id;
}

bool readLayerRecord(SuiteHandler& suites, const ActiveComp& comp, AEGP_LayerH layer,
                     const LayerFilter& filter, SelectedLayer& record, SavedTransform* saved) {
    resetSelectedLayer(record);
    record.layer = layer;
    const AEGP_ItemH source = layerSourceOrComp(suites, layer, comp);
    record.layerId = readLayerId(suites, layer);
    if (!readLayerKind(suites, layer, filter, record.kind, record.is3D)) return false;
    record.name = readDisplayName(suites, layer);
    readLayerPlacement(suites, comp, source, record, saved);
    return true;
}

bool readLayerKind(SuiteHandler& suites, AEGP_LayerH layer, const LayerFilter& filter,
                   LayerKind& kind, bool& is3D) {
    const AEGP_LayerSuite10* layers = suites.layer();
    A_Boolean threeD = 0;
    checkHost(layers->AEGP_IsLayer3D(layer, &threeD), "AEGP_IsLayer3D");
    is3D = threeD != 0;
    // Set before the early return, so a rejected 2D layer never keeps a kind from an earlier
    // record.
    kind = LayerKind::None;
    // Tested before the object type is asked, so a 2D layer under only3D costs no further call.
    if (filter.only3D && !is3D) return false;
    kind = readKind(layers, layer, filter);
    return passes(filter, kind);
}

bool readLayerKind(SuiteHandler& suites, AEGP_LayerH layer, const LayerFilter& filter,
                   SelectedLayer& record) {
    // The reset keeps centerOffset but clears every other field left by a previous layer.
    resetSelectedLayer(record);
    record.layer = layer;
    return readLayerKind(suites, layer, filter, record.kind, record.is3D);
}

std::string readDisplayName(SuiteHandler& suites, AEGP_LayerH layer) {
    A_char layerName[AEGP_MAX_LAYER_NAME_SIZE] = {};
    A_char sourceName[AEGP_MAX_LAYER_NAME_SIZE] = {};
    checkHost(suites.layer()->AEGP_GetLayerName(layer, layerName, sourceName), "AEGP_GetLayerName");
    // Forced terminators keep the strings bounded even if the host fills the whole buffer.
    layerName[AEGP_MAX_LAYER_NAME_SIZE - 1] = '\0';
    sourceName[AEGP_MAX_LAYER_NAME_SIZE - 1] = '\0';
    // A layer with an empty name of its own shows its source's name instead.
    return layerName[0] != '\0' ? layerName : sourceName;
}

bool readLayerName(SuiteHandler& suites, AEGP_LayerH layer, const LayerFilter& filter,
                   SelectedLayer& record) {
    // readLayerKind resets the record, so the name must be written after it.
    if (!readLayerKind(suites, layer, filter, record)) return false;
    record.name = readDisplayName(suites, layer);
    return true;
}

}  // namespace strata
