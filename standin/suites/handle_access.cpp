/*
 * Converts plug-in handles to project objects and back. Every resolve first checks the handle's
 * kind in the handle table, then looks up its ids in the current project. A handle whose item or
 * layer is gone is therefore refused with A_Err_PARAMETER even though the table still knows it.
 * The reverse functions intern, giving one stable handle per target.
 */
#include "standin/suites/handle_access.h"

#include "standin/suites/host_call.h"

namespace strata::standin {

namespace {

HandleTarget targetOf(Host& host, const void* handle, HandleKind kind) {
    const auto target = host.handles().find(handle, kind);
    // A handle of the wrong kind counts as unknown here, for example a comp handle passed as a
    // layer handle.
    if (!target) refuse(A_Err_PARAMETER);
    return *target;
}

LayerAccess layerOf(Host& host, const HandleTarget& target) {
    Item* comp = findItem(host.project(), target.item);
    // A layer is looked up only inside a composition item; a missing or non-composition item
    // leaves layer null, so one refusal covers every case.
    Layer* layer =
        comp == nullptr || !isComposition(*comp) ? nullptr : findLayer(*comp->comp, target.layer);
    if (layer == nullptr) refuse(A_Err_PARAMETER);
    return {*comp, *layer, {target.item, target.layer}};
}

}  // namespace

Item& resolveItem(Host& host, AEGP_ItemH handle) {
    Item* item = findItem(host.project(), targetOf(host, handle, HandleKind::item).item);
    if (item == nullptr) refuse(A_Err_PARAMETER);
    return *item;
}

Item& resolveComp(Host& host, AEGP_CompH handle) {
    Item* item = findItem(host.project(), targetOf(host, handle, HandleKind::comp).item);
    if (item == nullptr || !isComposition(*item)) refuse(A_Err_PARAMETER);
    return *item;
}

LayerAccess resolveLayer(Host& host, AEGP_LayerH handle) {
    return layerOf(host, targetOf(host, handle, HandleKind::layer));
}

StreamAccess resolveStream(Host& host, AEGP_StreamRefH handle) {
    const HandleTarget target = targetOf(host, handle, HandleKind::stream);
    LayerAccess layer = layerOf(host, target);
    // The stream is found by its number on the resolved layer, so a layer without that stream is
    // refused even though the handle is live.
    Stream* stream = findStream(layer.layer, target.stream);
    if (stream == nullptr) refuse(A_Err_PARAMETER);
    return {layer, target.stream, *stream};
}

AEGP_ItemH itemHandle(Host& host, A_long itemId) {
    // The interned key compares all four fields, so an item handle must always be made with layer
    // and stream set to 0 to be found again.
    return static_cast<AEGP_ItemH>(host.handles().intern({HandleKind::item, itemId, 0, 0}));
}

AEGP_CompH compHandle(Host& host, A_long itemId) {
    return static_cast<AEGP_CompH>(host.handles().intern({HandleKind::comp, itemId, 0, 0}));
}

AEGP_LayerH layerHandle(Host& host, const LayerRef& ref) {
    return static_cast<AEGP_LayerH>(
        host.handles().intern({HandleKind::layer, ref.comp, ref.layer, 0}));
}

}  // namespace strata::standin
