#pragma once
// What one plug-in module supplies to the shared shell: its name (text 1 of its text table),
// the place and size its palette is shown at, its palette build and its idle refresh. Each
// module defines thisPlugin() once, in its entry binding.

#include "platform/aegp_types.h"

namespace strata {

struct PluginDefinition {
    const char* name;
    int paletteX;
    int paletteY;
    int paletteWidth;
    int paletteHeight;
    // Builds the palette's lists, creates it with createPalette and adds its controls; the
    // result is the command hook's result for that call. Leaves paletteDialog null on failure.
    A_Err (*buildPalette)();
    // Re-reads the host's lists and updates the palette's popups and buttons.
    void (*idleRefresh)();
};

const PluginDefinition& thisPlugin();

}  // namespace strata
