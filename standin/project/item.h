#pragma once
// A project item: a folder, footage, a solid or a composition.

#include <optional>
#include <string>

#include "platform/aegp_types.h"
#include "standin/project/composition.h"

namespace strata::standin {

// Width over height of one pixel, as the host reports it.
struct PixelAspect {
    A_long num = 1;
    A_u_long den = 1;
    bool operator==(const PixelAspect&) const = default;
};

double pixelAspectValue(const PixelAspect& aspect);

struct Item {
    A_long id = 0;
    AEGP_ItemType type = AEGP_ItemType_FOLDER;
    std::string name;
    A_long width = 0;  // pixels; 0 for folders
    A_long height = 0;
    PixelAspect pixelAspect;
    std::optional<Composition> comp;  // present exactly for compositions
    bool operator==(const Item&) const = default;
};

bool isComposition(const Item& item);

}  // namespace strata::standin
