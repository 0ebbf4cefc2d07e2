/*
 * Looks up items and layers across a project by a linear search over its items. Each non-const
 * overload reuses the const search and casts the constness back off, since the project passed to
 * it is itself non-const.
 */
#include "standin/project/project.h"

#include <utility>

namespace strata::standin {

const Item* findItem(const Project& project, A_long id) {
    for (const Item& item : project.items) {
        // With a repeated item id, the first item is found.
        if (item.id == id) return &item;
    }
    return nullptr;
}

Item* findItem(Project& project, A_long id) {
    return const_cast<Item*>(findItem(std::as_const(project), id));
}

const Item* activeComp(const Project& project) {
    if (!project.activeItem) return nullptr;
    const Item* item = findItem(project, *project.activeItem);
    return item != nullptr && isComposition(*item) ? item : nullptr;
}

Item* activeComp(Project& project) {
    return const_cast<Item*>(activeComp(std::as_const(project)));
}

const Layer* findLayer(const Project& project, const LayerRef& ref) {
    const Item* item = findItem(project, ref.comp);
    // A reference to an item that is not a composition finds no layer.
    if (item == nullptr || !isComposition(*item)) return nullptr;
    return findLayer(*item->comp, ref.layer);
}

Layer* findLayer(Project& project, const LayerRef& ref) {
    return const_cast<Layer*>(findLayer(std::as_const(project), ref));
}

std::string shownLayerName(const Project& project, const Layer& layer) {
    // A named layer, or an unnamed one without a source, keeps its own name, even when that name
    // is empty; a source id with no item gives an empty name.
    if (!layer.name.empty() || !layer.source) return layer.name;
    const Item* source = findItem(project, *layer.source);
    return source != nullptr ? source->name : std::string();
}

}  // namespace strata::standin
