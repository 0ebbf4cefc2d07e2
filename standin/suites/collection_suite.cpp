/*
 * Serves the collection suite over collections that the host stores by handle. A collection is
 * created elsewhere as an issued handle plus an entry in host.collections(). These functions read
 * that entry by index and dispose of both the handle and the entry. Each runs inside hostCall, so
 * refusals become error results and every call is logged.
 */
#include "standin/suites/collection_suite.h"

#include "standin/suites/call_arguments.h"
#include "standin/suites/host_call.h"

namespace strata::standin {

namespace {

std::string describeCollection(Host& host, AEGP_Collection2H collection) {
    return describeHandle(host.handles(), collection, HandleKind::collection);
}

std::vector<AEGP_CollectionItemV2>& resolveCollection(Host& host, AEGP_Collection2H handle) {
    // The handle table is checked first, so an unknown or retired handle is refused before
    // operator[] could add an empty entry for it.
    if (!host.handles().find(handle, HandleKind::collection)) refuse(A_Err_PARAMETER);
    return host.collections()[handle];
}

A_Err getCollectionNumItems(AEGP_Collection2H collectionH, A_u_long* numItems) {
    return hostCall(
        "AEGP_GetCollectionNumItems",
        [&](Host& host) { return describeCollection(host, collectionH); },
        [&](Host& host) {
            // A live collection made from an empty selection reports zero items rather than an
            // error.
            required(numItems) = static_cast<A_u_long>(resolveCollection(host, collectionH).size());
        });
}

A_Err getCollectionItemByIndex(AEGP_Collection2H collectionH, A_u_long index,
                               AEGP_CollectionItemV2* item) {
    return hostCall(
        "AEGP_GetCollectionItemByIndex",
        [&](Host& host) {
            return describeCollection(host, collectionH) + ", index " + std::to_string(index);
        },
        [&](Host& host) {
            AEGP_CollectionItemV2& out = required(item);
            const auto& items = resolveCollection(host, collectionH);
            // Indexes are zero-based: a collection of 3 items takes 0 to 2, and 3 is refused.
            if (index >= items.size()) refuse(A_Err_PARAMETER);
            out = items[index];
        });
}

A_Err disposeCollection(AEGP_Collection2H collectionH) {
    return hostCall(
        "AEGP_DisposeCollection", [&](Host& host) { return describeCollection(host, collectionH); },
        [&](Host& host) {
            // Retiring fails for a handle that was never issued, was already disposed of, or is of
            // another kind, so disposing of the same collection twice is refused.
            if (!host.handles().retire(collectionH, HandleKind::collection)) {
                refuse(A_Err_PARAMETER);
            }
            // The items are erased only after retirement succeeds, which keeps the handle table
            // and the map in step.
            host.collections().erase(collectionH);
        });
}

const AEGP_CollectionSuite2 kSuite = {getCollectionNumItems, getCollectionItemByIndex,
                                      disposeCollection};

}  // namespace

const AEGP_CollectionSuite2& collectionSuite2() {
    return kSuite;
}

}  // namespace strata::standin
