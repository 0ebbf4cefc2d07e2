#include "host/gather_selected_layers.h"

#include "host/active_comp.h"
#include "host/host_errors.h"
#include "host/layer_placement.h"
#include "host/suite_handler.h"

#include <utility>

namespace strata {

namespace {

// The selection collection, disposed on every path out. Only the normal path's dispose is
// guarded: while an error unwinds, a second one must not replace it.
class SelectionCollection {
  public:
    SelectionCollection(SuiteHandler& suites, AEGP_PluginID pluginId, AEGP_CompH comp)
        : suite_(suites.collection()) {
        // What a failed call left in its output was never given: no handle, no items.
        AEGP_Collection2H handle = nullptr;
        if (suites.comp()->AEGP_GetNewCollectionFromCompSelection(pluginId, comp, &handle) !=
            A_Err_NONE) {
            return;
        }
        handle_ = handle;
        A_u_long count = 0;
        if (handle_ != nullptr &&
            suite_->AEGP_GetCollectionNumItems(handle_, &count) == A_Err_NONE) {
            count_ = count;
        }
    }
    ~SelectionCollection() {
        if (handle_ != nullptr) suite_->AEGP_DisposeCollection(handle_);
    }
    SelectionCollection(const SelectionCollection&) = delete;
    SelectionCollection& operator=(const SelectionCollection&) = delete;

    A_u_long count() const { return count_; }
    // Fetches item i into a cleared record; the host's result comes back.
    A_Err fetch(A_u_long i, AEGP_CollectionItemV2& item) const {
        item = AEGP_CollectionItemV2{};
        return suite_->AEGP_GetCollectionItemByIndex(handle_, i, &item);
    }
    void dispose() {
        if (handle_ == nullptr) return;
        const A_Err err = suite_->AEGP_DisposeCollection(std::exchange(handle_, nullptr));
        checkHost(err, "AEGP_DisposeCollection");
    }

  private:
    const AEGP_CollectionSuite2* suite_;
    AEGP_Collection2H handle_ = nullptr;
    A_u_long count_ = 0;
};

// A fetch that reported an error may still name a visual layer; it is taken only then.
bool qualifiesAfterFailedFetch(SuiteHandler& suites, const AEGP_CollectionItemV2& item) {
    if (item.type != AEGP_CollectionItemType_NONE || item.layerH == nullptr) return false;
    AEGP_ItemH source = nullptr;
    suites.layer()->AEGP_GetLayerSourceItem(item.layerH, &source);
    AEGP_ObjectType type = AEGP_ObjectType_AV;
    if (suites.layer()->AEGP_GetLayerObjectType(item.layerH, &type) != A_Err_NONE) return false;
    return type == AEGP_ObjectType_AV || type == AEGP_ObjectType_TEXT;
}

bool taken(SuiteHandler& suites, A_Err fetchResult, const AEGP_CollectionItemV2& item) {
    if (fetchResult == A_Err_NONE) {
        return item.type == AEGP_CollectionItemType_LAYER && item.layerH != nullptr;
    }
    return qualifiesAfterFailedFetch(suites, item);
}

struct GatherFilter {
    bool only3D;
    bool includeCameras;
    bool includeLights;
};

// Fills a record for one taken layer; false when the filter skips it.
bool readSelectedLayer(SuiteHandler& suites, const ActiveComp& comp, const GatherFilter& filter,
                       AEGP_LayerH layer, SelectedLayer& record, SavedTransform* saved) {
    const AEGP_LayerSuite10* layers = suites.layer();
    resetSelectedLayer(record);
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
    checkHost(layers->AEGP_GetLayerObjectType(layer, &type), "AEGP_GetLayerObjectType");
    record.kind = gatheredKind(type);
    if (record.kind == LayerKind::Camera && !filter.includeCameras) return false;
    if (record.kind == LayerKind::Light && !filter.includeLights) return false;

    A_char layerName[AEGP_MAX_LAYER_NAME_SIZE] = {};
    A_char sourceName[AEGP_MAX_LAYER_NAME_SIZE] = {};
    checkHost(layers->AEGP_GetLayerName(layer, layerName, sourceName), "AEGP_GetLayerName");
    layerName[AEGP_MAX_LAYER_NAME_SIZE - 1] = '\0';
    sourceName[AEGP_MAX_LAYER_NAME_SIZE - 1] = '\0';
    record.name = cutLayerName(layerName[0] != '\0' ? layerName : sourceName);

    readLayerPlacement(suites, comp, source, record, saved);
    return true;
}

}  // namespace

LayerKind gatheredKind(AEGP_ObjectType type) {
    if (type == AEGP_ObjectType_LIGHT) return LayerKind::Light;
    if (type == AEGP_ObjectType_CAMERA) return LayerKind::Camera;
    return LayerKind::Visual;
}

int gatherSelectedLayers(const SPBasicSuite* basicSuite, AEGP_PluginID pluginId,
                         GrowArray<SelectedLayer>& layers, bool only3D, bool includeCameras,
                         bool includeLights, double* compWidth, double* compHeight,
                         double* compPixelAspect, GrowArray<SavedTransform>* savedTransforms) {
    SuiteHandler suites(basicSuite);
    layers.clear();
    if (savedTransforms != nullptr) savedTransforms->clear();

    const std::optional<ActiveComp> comp = activeComposition(suites);
    if (!comp) return -1;
    if (compWidth != nullptr) *compWidth = comp->size.width;
    if (compHeight != nullptr) *compHeight = comp->size.height;
    if (compPixelAspect != nullptr) *compPixelAspect = comp->size.pixelAspect;

    const GatherFilter filter{only3D, includeCameras, includeLights};
    SelectionCollection selection(suites, pluginId, comp->comp);
    for (A_u_long i = 0; i < selection.count(); ++i) {
        AEGP_CollectionItemV2 item;
        const A_Err fetched = selection.fetch(i, item);
        if (!taken(suites, fetched, item)) continue;
        SelectedLayer record;
        SavedTransform saved;
        SavedTransform* savedOut = savedTransforms != nullptr ? &saved : nullptr;
        if (!readSelectedLayer(suites, *comp, filter, item.layerH, record, savedOut)) continue;
        if (savedTransforms != nullptr) savedTransforms->append(saved);
        record.selected = true;
        layers.append(record);
    }
    selection.dispose();
    return 0;
}

}  // namespace strata
