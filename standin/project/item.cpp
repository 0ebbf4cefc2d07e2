/*
 * Small queries on items: the pixel aspect as one ratio, and whether an item is a composition.
 */
#include "standin/project/item.h"

namespace strata::standin {

double pixelAspectValue(const PixelAspect& aspect) {
    return static_cast<double>(aspect.num) / static_cast<double>(aspect.den);
}

bool isComposition(const Item& item) {
    return item.comp.has_value();
}

}  // namespace strata::standin
