#pragma once
// The project: its items and which one is active. Layers are named across the project by their
// composition's item id and their layer id.

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "standin/project/item.h"

namespace strata::standin {

struct LayerRef {
    A_long comp = 0;
    AEGP_LayerIDVal layer = 0;
    auto operator<=>(const LayerRef&) const = default;
};

struct Project {
    std::vector<Item> items;
    std::optional<A_long> activeItem;
    bool operator==(const Project&) const = default;
};

const Item* findItem(const Project& project, A_long id);
Item* findItem(Project& project, A_long id);
// The active item when it is a composition, else null.
Item* activeComp(Project& project);
const Item* activeComp(const Project& project);

const Layer* findLayer(const Project& project, const LayerRef& ref);
// The name the user sees: the layer's own, or its source's when it has none of its own.
std::string shownLayerName(const Project& project, const Layer& layer);
Layer* findLayer(Project& project, const LayerRef& ref);

}  // namespace strata::standin
