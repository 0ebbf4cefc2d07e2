/*
 * Serves the item suite: the active item and an item's type, size, pixel aspect, name and id, each
 * read from the current project through a resolved item handle. Every function runs in hostCall. A
 * null output pointer, an unknown handle, or a folder where a size is asked therefore becomes an
 * error result, and each call is logged.
 */
#include "standin/suites/item_suite.h"

#include "standin/suites/call_arguments.h"
#include "standin/suites/handle_access.h"
#include "standin/suites/host_call.h"
#include "standin/suites/suite_text.h"

namespace strata::standin {

namespace {

std::string describeItem(Host& host, AEGP_ItemH item) {
    return describeHandle(host.handles(), item, HandleKind::item);
}

// Folders have no size or pixel aspect.
const Item& requireSized(Host& host, AEGP_ItemH handle) {
    const Item& item = resolveItem(host, handle);
    // Only folders are refused; any other item type returns its stored size and aspect.
    if (item.type == AEGP_ItemType_FOLDER) refuse(A_Err_PARAMETER);
    return item;
}

A_Err getActiveItem(AEGP_ItemH* itemH) {
    return hostCall(
        "AEGP_GetActiveItem", [](Host&) { return std::string(); },
        [&](Host& host) {
            AEGP_ItemH& out = required(itemH);
            const auto& active = host.project().activeItem;
            // Having no active item is not an error: the output is set to null and the call
            // succeeds. An active item's handle is interned, so it equals that item's handle from
            // any other call.
            out = active ? itemHandle(host, *active) : nullptr;
        });
}

A_Err getItemType(AEGP_ItemH itemH, AEGP_ItemType* itemType) {
    return hostCall(
        "AEGP_GetItemType", [&](Host& host) { return describeItem(host, itemH); },
        [&](Host& host) { required(itemType) = resolveItem(host, itemH).type; });
}

A_Err getItemDimensions(AEGP_ItemH itemH, A_long* width, A_long* height) {
    return hostCall(
        "AEGP_GetItemDimensions", [&](Host& host) { return describeItem(host, itemH); },
        [&](Host& host) {
            const Item& item = requireSized(host, itemH);
            // Both outputs are checked before either is written, so a null height leaves width
            // untouched.
            A_long& w = required(width);
            A_long& h = required(height);
            w = item.width;
            h = item.height;
        });
}

A_Err getItemPixelAspectRatio(AEGP_ItemH itemH, A_Ratio* pixelAspect) {
    return hostCall(
        "AEGP_GetItemPixelAspectRatio", [&](Host& host) { return describeItem(host, itemH); },
        [&](Host& host) {
            const Item& item = requireSized(host, itemH);
            // The project's numerator and denominator are copied into A_Ratio as stored.
            required(pixelAspect) = A_Ratio{item.pixelAspect.num, item.pixelAspect.den};
        });
}

A_Err getItemName(AEGP_ItemH itemH, A_char* name) {
    return hostCall(
        "AEGP_GetItemName", [&](Host& host) { return describeItem(host, itemH); },
        [&](Host& host) { copyName(resolveItem(host, itemH).name, &required(name)); });
}

A_Err getItemId(AEGP_ItemH itemH, A_long* itemId) {
    return hostCall(
        "AEGP_GetItemID", [&](Host& host) { return describeItem(host, itemH); },
        [&](Host& host) { required(itemId) = resolveItem(host, itemH).id; });
}

// Aggregate initialization is positional, so this order must match the member order of
// AEGP_ItemSuite7.
const AEGP_ItemSuite7 kSuite = {getActiveItem,           getItemType, getItemDimensions,
                                getItemPixelAspectRatio, getItemName, getItemId};

}  // namespace

const AEGP_ItemSuite7& aegpItemSuite7() {
    return kSuite;
}

}  // namespace strata::standin
