#pragma once
// The depth tool: spreads the selected 3D layers away from a camera by one of eight styles.

#include <cstdint>
#include <string>

#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "kernel/grow_array.h"

namespace strata {

inline constexpr const char* kDepthUndoName = "StrataDepth";

// The distribution styles, in the popup's order.
enum class DepthStyle {
    EvenSpreadSelectionOrder,
    EvenSpreadRandomOrder,
    RandomSpreadSelectionOrder,
    RandomSpreadRandomOrder,
    RandomSpreadBottomAtBack,
    ForegroundBackground,
    ForeMidBackground,
    NoDistribution,
};

// The names the popup shows, one per style in the enumeration's order.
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

// The style of that name; a name that matches none (case counts) is NoDistribution.
DepthStyle depthStyleNamed(const std::string& styleName);

// One depth offset per layer, between 0 and zOffset, by the style: NoDistribution gives every
// layer zOffset. With at least one layer the plug-in's random sequence is seeded with seed
// first, and the random styles draw from it.
RealArray depthOffsets(const GrowArray<SelectedLayer>& layers, double zOffset, DepthStyle style,
                       std::int32_t seed);

// Gathers the selected 3D visual layers, computes their offsets by the style of that name
// (seeded with the tick count), then pushes each back from the camera inside one undo group
// "StrataDepth". With no layer nothing is opened or written. When the host refused a layer's
// new values, or they were not finite, one alert says how many layers were not changed and why.
void distributeDepth(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer* camera,
                     double zOffset, const std::string& styleName, bool preserveScreenSize);

}  // namespace strata
