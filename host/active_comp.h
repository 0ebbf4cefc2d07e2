#pragma once
// The active composition and the sizes of items, as gathering and the lists read them.

#include <optional>

#include "host/suite_handler.h"

namespace strata {

// An item's pixel size and pixel aspect ratio (numerator over denominator).
struct ItemSize {
    double width = 0.0;
    double height = 0.0;
    double pixelAspect = 1.0;
};

struct ActiveComp {
    AEGP_ItemH item = nullptr;
    AEGP_CompH comp = nullptr;
    ItemSize size;
};

// The active item when it is a composition; nothing when no item is active, its type cannot
// be read or it is another kind of item. Getting the composition of the item raises HostError.
std::optional<ActiveComp> activeComposition(SuiteHandler& suites);

// Failed reads leave the reset values (0 x 0, aspect 1); a zero denominator counts as 1.
ItemSize readItemSize(SuiteHandler& suites, AEGP_ItemH item);

}  // namespace strata
