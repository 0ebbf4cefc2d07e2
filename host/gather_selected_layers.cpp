/*
 * Gathers the selected layers of the active composition from a selection collection the host
 * builds. Each entry point opens a SelectionCollection, walks its items by index, lets taken
 * decide which items stand for a layer, and filters and reads those with the layer-record helpers.
 * The normal path disposes the collection explicitly, so a failed dispose raises; on error paths
 * the destructor disposes it. The three differ in how much each layer costs: full records with
 * parent placement, a stop at the first qualifying layer, or identity, time and source size only.
 */
#include "host/gather_selected_layers.h"

#include "host/active_comp.h"
#include "host/host_errors.h"
#include "host/layer_record.h"
#include "host/parent_frame.h"

#include <utility>

namespace strata {

namespace {

// The selection collection, disposed on every path out. Only the normal path's dispose is
// guarded: while an error unwinds, a second one must not replace it.
class SelectionCollection {
  public:
    // When the host cannot build the collection, the handle stays null and the count 0, so the
    // loops run zero times and nothing is disposed.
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
    // Disposes only a handle that dispose() has not already released, and ignores the result
    // because it may run while an exception unwinds.
    ~SelectionCollection() {
        if (handle_ != nullptr) suite_->AEGP_DisposeCollection(handle_);
    }
    SelectionCollection(const SelectionCollection&) = delete;
    SelectionCollection& operator=(const SelectionCollection&) = delete;

    A_u_long count() const { return count_; }
    // Fetches item i into a cleared record; the host's result comes back.
    A_Err fetch(A_u_long i, AEGP_CollectionItemV2& item) const {
        // Clearing stops a failed call's partial output from mixing with the previous item's
        // fields, which qualifiesAfterFailedFetch then inspects.
        item = AEGP_CollectionItemV2{};
        return suite_->AEGP_GetCollectionItemByIndex(handle_, i, &item);
    }
    void dispose() {
        if (handle_ == nullptr) return;
        // The handle is nulled before the check, so if checkHost throws the destructor does not
        // dispose it a second time.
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
    // Only a failed fetch that left type NONE and a layer handle is considered; every other failed
    // fetch is skipped.
    if (item.type != AEGP_CollectionItemType_NONE || item.layerH == nullptr) return false;
    AEGP_ItemH source = nullptr;
    suites.layer()->AEGP_GetLayerSourceItem(item.layerH, &source);
    AEGP_ObjectType type = AEGP_ObjectType_AV;
    // The initial AV is overwritten on success; a failed type read rejects the item instead of
    // defaulting to AV.
    if (suites.layer()->AEGP_GetLayerObjectType(item.layerH, &type) != A_Err_NONE) return false;
    // Cameras and lights reached through a failed fetch are dropped here even when the filter
    // would include them.
    return type == AEGP_ObjectType_AV || type == AEGP_ObjectType_TEXT;
}

bool taken(SuiteHandler& suites, A_Err fetchResult, const AEGP_CollectionItemV2& item) {
    if (fetchResult == A_Err_NONE) {
        // After a successful fetch, items of any other collection type are skipped.
        return item.type == AEGP_CollectionItemType_LAYER && item.layerH != nullptr;
    }
    return qualifiesAfterFailedFetch(suites, item);
}

}  // namespace

int gatherSelectedLayers(SuiteHandler& suites, AEGP_PluginID pluginId,
                         GrowArray<SelectedLayer>& layers, const GatherOptions& options,
                         double* compWidth, double* compHeight, double* compPixelAspect,
                         GrowArray<SavedTransform>* savedTransforms) {
    // Both outputs are cleared first, so a -1 return leaves them empty.
    layers.clear();
    if (savedTransforms != nullptr) savedTransforms->clear();

    const std::optional<ActiveComp> comp = activeComposition(suites);
    if (!comp) return -1;
    // The composition size is written before the selection is read, so callers get it even when
    // nothing is selected.
    if (compWidth != nullptr) *compWidth = comp->size.width;
    if (compHeight != nullptr) *compHeight = comp->size.height;
    if (compPixelAspect != nullptr) *compPixelAspect = comp->size.pixelAspect;

    const LayerFilter filter{.only3D = options.only3D,
                             .includeCameras = options.includeCameras,
                             .includeLights = options.includeLights};
    SelectionCollection selection(suites, pluginId, comp->comp);
    for (A_u_long i = 0; i < selection.count(); ++i) {
        AEGP_CollectionItemV2 item;
        const A_Err fetched = selection.fetch(i, item);
        if (!taken(suites, fetched, item)) continue;
        SelectedLayer record;
        SavedTransform saved;
        SavedTransform* savedOut = savedTransforms != nullptr ? &saved : nullptr;
        if (!readLayerRecord(suites, *comp, item.layerH, filter, record, savedOut)) continue;
        readParentPlacement(suites, record);
        // A saved transform is appended only together with its accepted record, so index k of both
        // arrays describes the same layer.
        if (savedTransforms != nullptr) savedTransforms->append(saved);
        record.name = cutLayerName(record.name);
        record.selected = true;
        layers.append(record);
    }
    // On this path a failed dispose raises instead of passing silently.
    selection.dispose();
    return 0;
}

bool isQualifyingLayerSelected(SuiteHandler& suites, AEGP_PluginID pluginId,
                               const GatherOptions& options) {
    const std::optional<ActiveComp> comp = activeComposition(suites);
    if (!comp) return false;
    const LayerFilter filter{.only3D = options.only3D,
                             .includeCameras = options.includeCameras,
                             .includeLights = options.includeLights};
    SelectionCollection selection(suites, pluginId, comp->comp);
    bool found = false;
    // The loop stops at the first qualifying layer. Short-circuiting means readLayerKind runs only
    // on items that taken accepted.
    for (A_u_long i = 0; !found && i < selection.count(); ++i) {
        AEGP_CollectionItemV2 item;
        const A_Err fetched = selection.fetch(i, item);
        SelectedLayer record;
        found = taken(suites, fetched, item) && readLayerKind(suites, item.layerH, filter, record);
    }
    selection.dispose();
    return found;
}

int gatherSelectedLayerIdentities(SuiteHandler& suites, AEGP_PluginID pluginId,
                                  GrowArray<SelectedLayer>& layers, const GatherOptions& options,
                                  double* compWidth, double* compHeight) {
    layers.clear();
    const std::optional<ActiveComp> comp = activeComposition(suites);
    if (!comp) return -1;
    if (compWidth != nullptr) *compWidth = comp->size.width;
    if (compHeight != nullptr) *compHeight = comp->size.height;
    const LayerFilter filter{.only3D = options.only3D,
                             .includeCameras = options.includeCameras,
                             .includeLights = options.includeLights};
    const AEGP_LayerSuite10* layerSuite = suites.layer();
    SelectionCollection selection(suites, pluginId, comp->comp);
    for (A_u_long i = 0; i < selection.count(); ++i) {
        AEGP_CollectionItemV2 item;
        const A_Err fetched = selection.fetch(i, item);
        SelectedLayer record;
        // Only the kind is read to apply the filter; the full record and placement are never read
        // here.
        if (!taken(suites, fetched, item) || !readLayerKind(suites, item.layerH, filter, record)) {
            continue;
        }
        record.layerId = readLayerId(suites, record.layer);
        const AEGP_ItemH source = layerSourceOrComp(suites, record.layer, *comp);
        // A failed time read raises and leaves the collection to the destructor.
        checkHost(layerSuite->AEGP_GetLayerCurrentTime(record.layer, AEGP_LTimeMode_CompTime,
                                                       &record.time),
                  "AEGP_GetLayerCurrentTime");
        // A source whose size cannot be read gives 0 × 0 with aspect 1.
        const ItemSize sourceSize = readItemSize(suites, source);
        record.pixelAspect = sourceSize.pixelAspect;
        record.sourceWidth = sourceSize.width;
        record.sourceHeight = sourceSize.height;
        record.selected = true;
        layers.append(record);
    }
    selection.dispose();
    return 0;
}

}  // namespace strata
