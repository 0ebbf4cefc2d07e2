/*
 * Finds the active composition and reads item sizes through the item suite: activeComposition
 * accepts only a composition item, turns it into its comp handle and takes its size from
 * readItemSize.
 */
#include "host/active_comp.h"

#include "host/host_errors.h"

namespace strata {

ItemSize readItemSize(SuiteHandler& suites, AEGP_ItemH item) {
    ItemSize size;
    A_Ratio ratio{1, 1};
    if (suites.item()->AEGP_GetItemPixelAspectRatio(item, &ratio) == A_Err_NONE) {
        // A ratio of 3/0 gives 3.0 instead of a division by zero, and a failed read keeps the
        // aspect at 1.
        const double den = ratio.den == 0 ? 1.0 : static_cast<double>(ratio.den);
        size.pixelAspect = static_cast<double>(ratio.num) / den;
    }
    A_long width = 0;
    A_long height = 0;
    if (suites.item()->AEGP_GetItemDimensions(item, &width, &height) == A_Err_NONE) {
        size.width = width;
        size.height = height;
    }
    return size;
}

std::optional<ActiveComp> activeComposition(SuiteHandler& suites) {
    ActiveComp active;
    if (suites.item()->AEGP_GetActiveItem(&active.item) != A_Err_NONE || active.item == nullptr) {
        return std::nullopt;
    }
    AEGP_ItemType type = AEGP_ItemType_NONE;
    if (suites.item()->AEGP_GetItemType(active.item, &type) != A_Err_NONE ||
        type != AEGP_ItemType_COMP) {
        return std::nullopt;
    }
    // Unlike the checks above, which return nothing, a failure here raises.
    checkHost(suites.comp()->AEGP_GetCompFromItem(active.item, &active.comp),
              "AEGP_GetCompFromItem");
    active.size = readItemSize(suites, active.item);
    return active;
}

}  // namespace strata
