#pragma once
// The depth tool: spreads the selected 3D layers away from a camera by one of eight styles.

#include <string>

#include "host/selected_layer.h"
#include "kernel/grow_array.h"
#include "platform/sp_basic_suite.h"

namespace strata {

inline constexpr const char* kDepthUndoName = "StrataDepth";

// The styles, in the order their names are compared.
inline constexpr const char* kDepthStyleNames[] = {
    "Even Spread - Selection Order",
    "Even Spread - Random Order",
    "Random Spread - Selection Order",
    "Random Spread - Random Order",
    "Random Spread - Bottom At Back",
    "Foreground Background",
    "Fore-Mid-Background",
    "No Distribution",
};

// One depth offset per layer, between 0 and zOffset, by the named style; a name that matches
// none (case counts) is "No Distribution": every layer gets zOffset. Styles that draw random
// numbers continue the sequence the caller seeded.
RealArray depthOffsets(const GrowArray<SelectedLayer>& layers, double zOffset,
                       const std::string& styleName);

// Gathers the selected 3D visual layers, computes their offsets, then pushes each back from the
// camera inside one undo group "StrataDepth". With no layer nothing is opened or written. When
// the host refused a layer's new values, or they were not finite, one alert says how many
// layers were not changed and why.
void distributeDepth(const SPBasicSuite* basicSuite, AEGP_PluginID pluginId,
                     const SelectedLayer* camera, double zOffset, const std::string& styleName,
                     bool preserveScreenSize);

}  // namespace strata
