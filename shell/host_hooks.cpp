/*
 * Connects a plug-in to the host and answers the host's hooks. keyframerMain must run first: it
 * stores the basic suite and plug-in ID in the shared globals, gets a command ID, inserts the menu
 * command and registers the command, update-menu and idle hooks. On its first command the command
 * hook builds the palette, and from then on it toggles it. The update-menu hook enables the
 * command and checks it to match the palette's visibility, and the idle hook passes idle time to
 * the plug-in's idleRefresh. Each hook makes its own suite handler inside the firewall.
 */
#include "shell/host_hooks.h"

#include "host/suite_handler.h"
#include "shell/entry_firewall.h"
#include "shell/plugin_definition.h"
#include "shell/plugin_globals.h"

namespace strata {

namespace {

// The idle hook asks to be called again within this many milliseconds.
constexpr A_long kMaxIdleSleepMs = 1000;

A_Err reportStartupError(SuiteHandler& suites) {
    return suites.utility()->AEGP_ReportInfo(pluginId, pluginText(kTextErrorAddingCommand));
}

// If GetUniqueCommand returns no error but gives 0, the user is alerted, and when that alert
// succeeds the hooks are still registered; commandHook then answers no command.
A_Err addCommandAndHooks(SuiteHandler& suites) {
    A_Err result = suites.command()->AEGP_GetUniqueCommand(&commandId);
    if (result == A_Err_NONE && commandId != 0) {
        result = suites.command()->AEGP_InsertMenuCommand(
            commandId, pluginText(kTextPluginName), AEGP_Menu_KF_ASSIST, AEGP_MENU_INSERT_SORTED);
    } else {
        const A_Err alert = reportStartupError(suites);
        if (result == A_Err_NONE) result = alert;
    }
    // reg is only fetched once the menu steps have succeeded, and each later registration runs
    // only while result is still 0.
    const AEGP_RegisterSuite4* reg = nullptr;
    if (result == A_Err_NONE) {
        reg = suites.registration();
        result = reg->AEGP_RegisterCommandHook(pluginId, AEGP_HP_BeforeAE, 0, commandHook, nullptr);
    }
    if (result == A_Err_NONE) {
        result = reg->AEGP_RegisterUpdateMenuHook(pluginId, updateMenuHook, nullptr);
    }
    if (result == A_Err_NONE) result = reg->AEGP_RegisterIdleHook(pluginId, idleHook, nullptr);
    // This alert's own result is dropped, so the first failing step's code is what gets returned.
    if (result != A_Err_NONE) reportStartupError(suites);
    return result;
}

// Every show or hide puts the palette back at the plug-in's place and size.
void togglePalette(SuiteHandler& suites) {
    const ADMDialogSuite8* dialog = suites.dialog();
    const PluginDefinition& plugin = thisPlugin();
    // The visibility is read before the move and resize, and the same flag drives both Activate
    // and Show.
    const bool show = !dialog->IsVisible(paletteDialog);
    dialog->Move(paletteDialog, plugin.paletteX, plugin.paletteY);
    dialog->Size(paletteDialog, plugin.paletteWidth, plugin.paletteHeight);
    dialog->Activate(paletteDialog, show);
    dialog->Show(paletteDialog, show);
}

}  // namespace

// The globals are set outside the firewall and before anything else, so every later hook finds
// them even if registration throws.
A_Err keyframerMain(SPBasicSuite* suite, AEGP_PluginID id) noexcept {
    basicSuite = suite;
    pluginId = id;
    return firewall([] {
        SuiteHandler suites(basicSuite);
        return addCommandAndHooks(suites);
    });
}

A_Err commandHook(AEGP_GlobalRefcon, AEGP_CommandRefcon, AEGP_Command command, AEGP_HookPriority,
                  A_Boolean, A_Boolean* handled) noexcept {
    // A plug-in without a command of its own (the host gave it 0) answers no command.
    if (commandId == 0 || command != commandId) return A_Err_NONE;
    // The first command builds the palette and then shows it at once; later commands only toggle
    // it. If the build leaves paletteDialog null, nothing is toggled and the build's error is
    // returned.
    const A_Err result = firewall([] {
        SuiteHandler suites(basicSuite);
        A_Err built = A_Err_NONE;
        if (paletteDialog == nullptr) built = thisPlugin().buildPalette(suites);
        if (paletteDialog != nullptr) togglePalette(suites);
        return built;
    });
    // handled is set even when the build fails or throws, so the host treats this command as
    // taken.
    if (handled != nullptr) *handled = true;
    return result;
}

A_Err updateMenuHook(AEGP_GlobalRefcon, AEGP_UpdateMenuRefcon, AEGP_WindowType) noexcept {
    return firewall([] {
        SuiteHandler suites(basicSuite);
        AEGP_ItemH active = nullptr;
        const A_Err err = suites.item()->AEGP_GetActiveItem(&active);
        const AEGP_CommandSuite1* command = suites.command();
        // If the active item cannot be read, or none is active, the command is disabled and the
        // result of that call is returned.
        if (err != A_Err_NONE || active == nullptr) return command->AEGP_DisableCommand(commandId);
        A_Err result = command->AEGP_EnableCommand(commandId);
        // The check mark is only set once a palette exists; before the first build, the command is
        // only enabled.
        if (result == A_Err_NONE && paletteDialog != nullptr) {
            const bool visible = suites.dialog()->IsVisible(paletteDialog);
            result = command->AEGP_CheckMarkMenuCommand(commandId, visible);
        }
        return result;
    });
}

A_Err idleHook(AEGP_GlobalRefcon, AEGP_IdleRefcon, A_long* maxSleep) noexcept {
    // The interval is set outside the firewall, so it holds even if the refresh throws.
    if (maxSleep != nullptr) *maxSleep = kMaxIdleSleepMs;
    return firewall([] {
        // Returns at once, without making a suite handler, when the palette is not built yet or
        // the plug-in has no idleRefresh.
        void (*refresh)(SuiteHandler&) = thisPlugin().idleRefresh;
        if (paletteDialog == nullptr || refresh == nullptr) return A_Err_NONE;
        SuiteHandler suites(basicSuite);
        refresh(suites);
        return A_Err_NONE;
    });
}

}  // namespace strata
