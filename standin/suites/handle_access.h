#pragma once
// From the handles a plug-in passes to the project's items, compositions, layers and streams,
// and back. A handle that names nothing (unknown, of another kind, or whose target is gone) is
// refused with A_Err_PARAMETER.

#include "platform/aegp_types.h"
#include "standin/host/host.h"

namespace strata::standin {

struct LayerAccess {
    Item& compItem;
    Layer& layer;
    LayerRef ref;
    Composition& comp() const { return *compItem.comp; }
};

struct StreamAccess {
    LayerAccess layer;
    AEGP_LayerStream number;
    Stream& stream;
};

Item& resolveItem(Host& host, AEGP_ItemH handle);
// The composition item.
Item& resolveComp(Host& host, AEGP_CompH handle);
LayerAccess resolveLayer(Host& host, AEGP_LayerH handle);
StreamAccess resolveStream(Host& host, AEGP_StreamRefH handle);

AEGP_ItemH itemHandle(Host& host, A_long itemId);
AEGP_CompH compHandle(Host& host, A_long itemId);
AEGP_LayerH layerHandle(Host& host, const LayerRef& ref);

}  // namespace strata::standin
