#include "careless_host.h"

#include <limits>

#include "standin/suites/collection_suite.h"
#include "standin/suites/comp_suite.h"
#include "standin/suites/current_host.h"
#include "standin/suites/item_suite.h"
#include "standin/suites/layer_suite.h"
#include "standin/suites/stream_suite.h"

namespace strata {

namespace {

using namespace standin;

// Its address is a non-null pointer that no host object owns, so any later call made with it is a
// call on a handle the host never issued.
char junk;  // what stale handles point at; the host knows no such handle
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

template <typename Handle>
Handle staleHandle() {
    // Every stale handle of every type is the same address, cast to the handle type that is
    // needed.
    return reinterpret_cast<Handle>(&junk);
}

// Set only by successful lookups in getCompLayerByIndex. A failed lookup returns this earlier
// layer, so a caller that ignores the error would list the same layer twice.
AEGP_LayerH lastLayer = nullptr;  // the layer the last successful index lookup gave

A_Err getActiveItem(AEGP_ItemH* item) {
    const A_Err err = aegpItemSuite7().AEGP_GetActiveItem(item);
    if (err != A_Err_NONE) *item = staleHandle<AEGP_ItemH>();
    return err;
}

A_Err getItemType(AEGP_ItemH item, AEGP_ItemType* type) {
    const A_Err err = aegpItemSuite7().AEGP_GetItemType(item, type);
    // A failed type read makes the item look like a composition.
    if (err != A_Err_NONE) *type = AEGP_ItemType_COMP;
    return err;
}

A_Err getItemDimensions(AEGP_ItemH item, A_long* width, A_long* height) {
    const A_Err err = aegpItemSuite7().AEGP_GetItemDimensions(item, width, height);
    // Negative sizes, so a caller that used them would get absurd dimensions.
    if (err != A_Err_NONE) *width = *height = -12345;
    return err;
}

A_Err getItemPixelAspectRatio(AEGP_ItemH item, A_Ratio* ratio) {
    const A_Err err = aegpItemSuite7().AEGP_GetItemPixelAspectRatio(item, ratio);
    // A zero denominator, so a caller dividing by it gets an infinite or NaN aspect.
    if (err != A_Err_NONE) *ratio = {0, 0};
    return err;
}

A_Err getNewCollection(AEGP_PluginID plugin, AEGP_CompH comp, AEGP_Collection2H* collection) {
    const A_Err err = compSuite9().AEGP_GetNewCollectionFromCompSelection(plugin, comp, collection);
    if (err != A_Err_NONE) *collection = staleHandle<AEGP_Collection2H>();
    return err;
}

A_Err getCollectionNumItems(AEGP_Collection2H collection, A_u_long* count) {
    const A_Err err = collectionSuite2().AEGP_GetCollectionNumItems(collection, count);
    // A count far above the real one, so a caller that loops to it would read items that do not
    // exist.
    if (err != A_Err_NONE) *count = 1000;
    return err;
}

A_Err getCollectionItemByIndex(AEGP_Collection2H collection, A_u_long index,
                               AEGP_CollectionItemV2* item) {
    const A_Err err = collectionSuite2().AEGP_GetCollectionItemByIndex(collection, index, item);
    if (err == A_Err_NONE) return err;
    // On failure, if the index is in range, copies the host's own record of that collection entry
    // but with its type set to NONE. An out-of-range index leaves the output untouched.
    const auto& items = currentHost()->collections()[collection];
    if (index < items.size()) {
        *item = items[index];
        item->type = AEGP_CollectionItemType_NONE;
    }
    return err;
}

A_Err getCompNumLayers(AEGP_CompH comp, A_long* count) {
    const A_Err err = layerSuite10().AEGP_GetCompNumLayers(comp, count);
    if (err != A_Err_NONE) *count = 1000;
    return err;
}

A_Err getCompLayerByIndex(AEGP_CompH comp, A_long index, AEGP_LayerH* layer) {
    const A_Err err = layerSuite10().AEGP_GetCompLayerByIndex(comp, index, layer);
    if (err == A_Err_NONE) {
        // Remembers only a layer the host actually returned.
        lastLayer = *layer;
    } else {
        *layer = lastLayer;
    }
    return err;
}

A_Err getLayerSourceItem(AEGP_LayerH layer, AEGP_ItemH* source) {
    const A_Err err = layerSuite10().AEGP_GetLayerSourceItem(layer, source);
    if (err != A_Err_NONE) *source = staleHandle<AEGP_ItemH>();
    return err;
}

A_Err getLayerObjectType(AEGP_LayerH layer, AEGP_ObjectType* type) {
    const A_Err err = layerSuite10().AEGP_GetLayerObjectType(layer, type);
    // A failed kind read leaves "camera" behind, which comp_lists_test uses to check that an
    // unread kind is never treated as a camera.
    if (err != A_Err_NONE) *type = AEGP_ObjectType_CAMERA;
    return err;
}

A_Err getLayerID(AEGP_LayerH layer, AEGP_LayerIDVal* id) {
    const A_Err err = layerSuite10().AEGP_GetLayerID(layer, id);
    if (err != A_Err_NONE) *id = 999;
    return err;
}

A_Err getLayerStreamValue(AEGP_LayerH layer, AEGP_LayerStream stream, AEGP_LTimeMode mode,
                          const A_Time* time, A_Boolean pre, AEGP_StreamVal* value,
                          AEGP_StreamType* type) {
    const A_Err err =
        streamSuite7().AEGP_GetLayerStreamValue(layer, stream, mode, time, pre, value, type);
    // Only the three_d member of the stream value is overwritten, with NaN in all three
    // components.
    if (err != A_Err_NONE) value->three_d = {kNaN, kNaN, kNaN};
    return err;
}

A_Err getNewLayerStream(AEGP_PluginID plugin, AEGP_LayerH layer, AEGP_LayerStream which,
                        AEGP_StreamRefH* stream) {
    const A_Err err = streamSuite7().AEGP_GetNewLayerStream(plugin, layer, which, stream);
    if (err != A_Err_NONE) *stream = staleHandle<AEGP_StreamRefH>();
    return err;
}

AEGP_ItemSuite7 carelessItems() {
    AEGP_ItemSuite7 s = aegpItemSuite7();
    s.AEGP_GetActiveItem = getActiveItem;
    s.AEGP_GetItemType = getItemType;
    s.AEGP_GetItemDimensions = getItemDimensions;
    s.AEGP_GetItemPixelAspectRatio = getItemPixelAspectRatio;
    return s;
}

AEGP_CompSuite9 carelessComps() {
    AEGP_CompSuite9 s = compSuite9();
    s.AEGP_GetNewCollectionFromCompSelection = getNewCollection;
    return s;
}

AEGP_CollectionSuite2 carelessCollections() {
    AEGP_CollectionSuite2 s = collectionSuite2();
    s.AEGP_GetCollectionNumItems = getCollectionNumItems;
    s.AEGP_GetCollectionItemByIndex = getCollectionItemByIndex;
    return s;
}

AEGP_LayerSuite10 carelessLayers() {
    AEGP_LayerSuite10 s = layerSuite10();
    s.AEGP_GetCompNumLayers = getCompNumLayers;
    s.AEGP_GetCompLayerByIndex = getCompLayerByIndex;
    s.AEGP_GetLayerSourceItem = getLayerSourceItem;
    s.AEGP_GetLayerObjectType = getLayerObjectType;
    s.AEGP_GetLayerID = getLayerID;
    return s;
}

AEGP_StreamSuite7 carelessStreams() {
    AEGP_StreamSuite7 s = streamSuite7();
    s.AEGP_GetLayerStreamValue = getLayerStreamValue;
    s.AEGP_GetNewLayerStream = getNewLayerStream;
    return s;
}

}  // namespace

// The static copies are built once and live for the whole program, so the pointers given to the
// host stay valid.
void serveCarelessSuites(Host& host) {
    static const AEGP_ItemSuite7 items = carelessItems();
    static const AEGP_CompSuite9 comps = carelessComps();
    static const AEGP_CollectionSuite2 collections = carelessCollections();
    static const AEGP_LayerSuite10 layers = carelessLayers();
    static const AEGP_StreamSuite7 streams = carelessStreams();
    // Reset on every call so that a layer remembered by an earlier test cannot be handed out in a
    // later one.
    lastLayer = nullptr;
    host.suites().add(kAEGPItemSuite, kAEGPItemSuiteVersion7, &items);
    host.suites().add(kAEGPCompSuite, kAEGPCompSuiteVersion9, &comps);
    host.suites().add(kAEGPCollectionSuite, kAEGPCollectionSuiteVersion2, &collections);
    host.suites().add(kAEGPLayerSuite, kAEGPLayerSuiteVersion10, &layers);
    host.suites().add(kAEGPStreamSuite, kAEGPStreamSuiteVersion7, &streams);
}

}  // namespace strata
