/*
 * Serves the comp suite: converting between item and composition handles, reading a composition's
 * frame rate, and snapshotting its selection into a new collection. Handles are resolved and
 * interned through handle_access, so converting the same item twice yields the same composition
 * handle. The selection snapshot issues a fresh collection handle and stores its items in
 * host.collections(). The collection suite then reads and disposes of them.
 */
#include "standin/suites/comp_suite.h"

#include "standin/suites/call_arguments.h"
#include "standin/suites/handle_access.h"
#include "standin/suites/host_call.h"

namespace strata::standin {

namespace {

std::string describeComp(Host& host, AEGP_CompH comp) {
    return describeHandle(host.handles(), comp, HandleKind::comp);
}

A_Err getCompFromItem(AEGP_ItemH itemH, AEGP_CompH* compH) {
    return hostCall(
        "AEGP_GetCompFromItem",
        [&](Host& host) { return describeHandle(host.handles(), itemH, HandleKind::item); },
        [&](Host& host) {
            AEGP_CompH& out = required(compH);
            const Item& item = resolveItem(host, itemH);
            // An item that is not a composition is refused, so a comp handle always names a
            // composition item.
            if (!isComposition(item)) refuse(A_Err_PARAMETER);
            out = compHandle(host, item.id);
        });
}

A_Err getItemFromComp(AEGP_CompH compH, AEGP_ItemH* itemH) {
    return hostCall(
        "AEGP_GetItemFromComp", [&](Host& host) { return describeComp(host, compH); },
        [&](Host& host) {
            AEGP_ItemH& out = required(itemH);
            // The item handle and the comp handle of one id are distinct interned handles of
            // different kinds, so one cannot be passed where the other is wanted.
            out = itemHandle(host, resolveComp(host, compH).id);
        });
}

// A snapshot of the selection in selection order: layers as layer items, masks and effects as
// items of their own type that name their layer.
A_Err getNewCollectionFromCompSelection(AEGP_PluginID, AEGP_CompH compH,
                                        AEGP_Collection2H* collectionH) {
    return hostCall(
        "AEGP_GetNewCollectionFromCompSelection",
        [&](Host& host) { return describeComp(host, compH); },
        [&](Host& host) {
            AEGP_Collection2H& out = required(collectionH);
            const Item& comp = resolveComp(host, compH);
            std::vector<AEGP_CollectionItemV2> items;
            // Each entry keeps its selection type. Its layer is named by an interned layer handle,
            // so the same layer gets the same handle here as from any other call that returns it.
            for (const SelectionEntry& entry : comp.comp->selection) {
                items.push_back(
                    {entry.type, layerHandle(host, {comp.id, entry.layer}), 0, nullptr});
            }
            // Issued, not interned, so two snapshots of one selection get different handles, each
            // disposed of on its own. The handle records its composition, so the log reads
            // "collection of comp 10".
            void* handle = host.handles().issue({HandleKind::collection, comp.id, 0, 0});
            // An empty selection still gives a live collection with zero items.
            host.collections()[handle] = std::move(items);
            out = static_cast<AEGP_Collection2H>(handle);
        });
}

A_Err getCompFramerate(AEGP_CompH compH, A_FpLong* fps) {
    return hostCall(
        "AEGP_GetCompFramerate", [&](Host& host) { return describeComp(host, compH); },
        [&](Host& host) { required(fps) = resolveComp(host, compH).comp->frameRate; });
}

// Aggregate initialization is positional, so this order must match the member order of
// AEGP_CompSuite9.
const AEGP_CompSuite9 kSuite = {getCompFromItem, getItemFromComp, getNewCollectionFromCompSelection,
                                getCompFramerate};

}  // namespace

const AEGP_CompSuite9& compSuite9() {
    return kSuite;
}

}  // namespace strata::standin
