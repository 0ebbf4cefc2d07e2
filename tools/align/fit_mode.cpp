/*
 * Maps a popup text to its FitMode by position in kFitModeNames.
 */
#include "tools/align/fit_mode.h"

namespace strata {

FitMode fitModeFromName(const std::string& text) {
    std::int32_t mode = 0;
    for (const char* name : kFitModeNames) {
        if (text == name) return static_cast<FitMode>(mode);
        ++mode;
    }
    return FitMode::FitToComp;
}

}  // namespace strata
