#pragma once
// What one plug-in module supplies to the shared shell: its text table, the place and size its
// palette is shown at, its palette build and its idle refresh. Each module defines thisPlugin()
// once, in its definition, with the fields named; the shell provides the exported entry.

#include <span>

#include "host/suite_handler.h"
#include "platform/aegp_types.h"
#include "shell/plugin_globals.h"

namespace strata {

// One text of a plug-in's text table.
struct PluginTextEntry {
    PluginText id;
    const char* text;
};

struct PluginDefinition {
    // Looked up by id with pluginText; text 1 is the plug-in's name.
    std::span<const PluginTextEntry> texts;
    int paletteX = 0;
    int paletteY = 0;
    int paletteWidth = 0;
    int paletteHeight = 0;
    // Builds the palette's lists, creates it with createPalette and adds its controls; the
    // result is the command hook's result for that call. Leaves paletteDialog null on failure.
    A_Err (*buildPalette)(SuiteHandler& suites) = nullptr;
    // Re-reads the host's lists and updates the palette's popups and buttons; null when the
    // palette has nothing to refresh.
    void (*idleRefresh)(SuiteHandler& suites) = nullptr;
};

const PluginDefinition& thisPlugin();

}  // namespace strata
