#pragma once
// How a fit fills the camera's view: across the composition's width, its height, or both.

#include <cstdint>
#include <string>

namespace strata {

enum class FitMode : std::int32_t { FitToComp = 0, FitToCompWidth = 1, FitToCompHeight = 2 };

// The "Fitting:" popup's texts, in the order of the modes.
inline constexpr const char* kFitModeNames[] = {"Fit To Comp", "Fit To Comp Width",
                                                "Fit To Comp Height"};

// The mode whose text equals text exactly (case counts); any other text is FitToComp.
FitMode fitModeFromName(const std::string& text);

}  // namespace strata
