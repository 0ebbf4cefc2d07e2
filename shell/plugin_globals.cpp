/*
 * Holds the shell's per-module globals, each zero at load, and looks texts up in the module's own
 * definition.
 */
#include "shell/plugin_globals.h"

#include "shell/plugin_definition.h"

namespace strata {

const SPBasicSuite* basicSuite = nullptr;
AEGP_PluginID pluginId = 0;
AEGP_Command commandId = 0;
ADMDialogRef paletteDialog = nullptr;

const char* pluginText(PluginText id) {
    // The first entry with a matching id wins.
    for (const PluginTextEntry& entry : thisPlugin().texts) {
        if (entry.id == id) return entry.text;
    }
    return "";
}

}  // namespace strata
