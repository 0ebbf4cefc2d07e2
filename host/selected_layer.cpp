#include "host/selected_layer.h"

namespace strata {

void resetSelectedLayer(SelectedLayer& layer) {
    const Vector3 keptOffset = layer.centerOffset;
    layer = SelectedLayer{};
    layer.centerOffset = keptOffset;
}

std::string cutLayerName(const std::string& text) {
    if (text.size() <= kMaxLayerNameBytes) return text;
    std::size_t end = kMaxLayerNameBytes;
    // Step back over continuation bytes (10xxxxxx) so the cut falls before a lead byte.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

}  // namespace strata
