// A module with a menu command, a command hook and an idle hook that breaks one rule of the host,
// chosen when it is built, so that `strata-host validate` can be shown to catch each:
//   MUTANT_KEEPS_SUITE        the command keeps the utility suite it acquired;
//   MUTANT_OPEN_UNDO          the command leaves its undo group open;
//   MUTANT_WRITES_NAN         the command writes the first layer's position squared less itself
//                             squared, which is NaN for a huge position;
//   MUTANT_CRASHES_IN_IDLE    the 500th idle call crashes;
//   MUTANT_IGNORES_FAILURE    the command uses the utility suite even when acquiring it failed;
//   MUTANT_LEAKS              every start leaks a block of memory.
// Without a flaw, it follows every rule.
#include <csignal>
#include <cstring>

#include "platform/aegp_command_suite.h"
#include "platform/aegp_comp_suite.h"
#include "platform/aegp_item_suite.h"
#include "platform/aegp_layer_suite.h"
#include "platform/aegp_register_suite.h"
#include "platform/aegp_stream_suite.h"
#include "platform/aegp_utility_suite.h"
#include "platform/sp_basic_suite.h"
#include "shell/plugin_export.h"

namespace {

SPBasicSuite* basic = nullptr;
AEGP_PluginID plugin = 0;
AEGP_Command command = 0;
int idles = 0;
#ifdef MUTANT_LEAKS
char* leaked = nullptr;
#endif

template <typename Suite>
const Suite* acquire(const char* name, int32_t version) {
    const void* suite = nullptr;
    if (basic->AcquireSuite(name, version, &suite) != 0) return nullptr;
    return static_cast<const Suite*>(suite);
}

// The first layer of the active composition, or null.
AEGP_LayerH firstLayer() {
    const auto* items = acquire<AEGP_ItemSuite7>(kAEGPItemSuite, kAEGPItemSuiteVersion7);
    const auto* comps = acquire<AEGP_CompSuite9>(kAEGPCompSuite, kAEGPCompSuiteVersion9);
    const auto* layers = acquire<AEGP_LayerSuite10>(kAEGPLayerSuite, kAEGPLayerSuiteVersion10);
    AEGP_LayerH layer = nullptr;
    AEGP_ItemH item = nullptr;
    AEGP_CompH comp = nullptr;
    A_long count = 0;
    if (items != nullptr && comps != nullptr && layers != nullptr &&
        items->AEGP_GetActiveItem(&item) == 0 && item != nullptr &&
        comps->AEGP_GetCompFromItem(item, &comp) == 0 && comp != nullptr &&
        layers->AEGP_GetCompNumLayers(comp, &count) == 0 && count > 0 &&
        layers->AEGP_GetCompLayerByIndex(comp, 0, &layer) != 0) {
        layer = nullptr;
    }
    if (items != nullptr) basic->ReleaseSuite(kAEGPItemSuite, kAEGPItemSuiteVersion7);
    if (comps != nullptr) basic->ReleaseSuite(kAEGPCompSuite, kAEGPCompSuiteVersion9);
    if (layers != nullptr) basic->ReleaseSuite(kAEGPLayerSuite, kAEGPLayerSuiteVersion10);
    return layer;
}

// Writes the layer's position, run through p + (p * p - p * p).
void rewritePosition(const AEGP_UtilitySuite7& utility, AEGP_LayerH layer) {
    const auto* streams = acquire<AEGP_StreamSuite7>(kAEGPStreamSuite, kAEGPStreamSuiteVersion7);
    if (streams == nullptr) return;
    AEGP_StreamRefH stream = nullptr;
    if (streams->AEGP_GetNewLayerStream(plugin, layer, AEGP_LayerStream_POSITION, &stream) == 0) {
        AEGP_StreamValue value{};
        const A_Time time{0, 1};
        if (streams->AEGP_GetNewStreamValue(plugin, stream, AEGP_LTimeMode_CompTime, &time, 0,
                                            &value) == 0) {
            AEGP_ThreeDVal& p = value.val.three_d;
            p.x += p.x * p.x - p.x * p.x;
            if (utility.AEGP_StartUndoGroup("Mutant") == 0) {
                streams->AEGP_SetStreamValue(plugin, stream, &value);
                utility.AEGP_EndUndoGroup();
            }
            streams->AEGP_DisposeStreamValue(&value);
        }
        streams->AEGP_DisposeStream(stream);
    }
    basic->ReleaseSuite(kAEGPStreamSuite, kAEGPStreamSuiteVersion7);
}

A_Err onCommand(AEGP_GlobalRefcon, AEGP_CommandRefcon, AEGP_Command chosen, AEGP_HookPriority,
                A_Boolean, A_Boolean* handled) {
    if (chosen != command) return 0;
    *handled = 1;
    const auto* utility = acquire<AEGP_UtilitySuite7>(kAEGPUtilitySuite, kAEGPUtilitySuiteVersion7);
#ifdef MUTANT_IGNORES_FAILURE
    utility->AEGP_ReportInfo(plugin, "");
#endif
    if (utility == nullptr) return A_Err_GENERIC;
#ifdef MUTANT_OPEN_UNDO
    utility->AEGP_StartUndoGroup("Mutant");
#endif
#ifdef MUTANT_WRITES_NAN
    if (AEGP_LayerH layer = firstLayer()) rewritePosition(*utility, layer);
#else
    (void)firstLayer;
    (void)rewritePosition;
#endif
#ifndef MUTANT_KEEPS_SUITE
    basic->ReleaseSuite(kAEGPUtilitySuite, kAEGPUtilitySuiteVersion7);
#endif
    return 0;
}

A_Err onIdle(AEGP_GlobalRefcon, AEGP_IdleRefcon, A_long*) {
    ++idles;
#ifdef MUTANT_CRASHES_IN_IDLE
    if (idles == 500) std::raise(SIGSEGV);
#endif
    return 0;
}

}  // namespace

STRATA_PLUGIN_EXPORT A_Err KeyframerMain(SPBasicSuite* basicSuite, A_long, A_long, const A_char*,
                                         const A_char*, AEGP_PluginID pluginId,
                                         AEGP_GlobalRefcon*) {
    basic = basicSuite;
    plugin = pluginId;
#ifdef MUTANT_LEAKS
    leaked = new char[4096];
    std::memset(leaked, 1, 4096);
#endif
    const auto* commands =
        acquire<AEGP_CommandSuite1>(kAEGPCommandSuite, kAEGPCommandSuiteVersion1);
    const auto* registry =
        acquire<AEGP_RegisterSuite4>(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion4);
    A_Err err = commands == nullptr || registry == nullptr ? A_Err_GENERIC : A_Err_NONE;
    if (err == 0) err = commands->AEGP_GetUniqueCommand(&command);
    if (err == 0)
        err = commands->AEGP_InsertMenuCommand(command, "Mutant", AEGP_Menu_KF_ASSIST,
                                               AEGP_MENU_INSERT_SORTED);
    if (err == 0)
        err = registry->AEGP_RegisterCommandHook(plugin, AEGP_HP_BeforeAE, command, onCommand,
                                                 nullptr);
    if (err == 0) err = registry->AEGP_RegisterIdleHook(plugin, onIdle, nullptr);
    if (commands != nullptr) basic->ReleaseSuite(kAEGPCommandSuite, kAEGPCommandSuiteVersion1);
    if (registry != nullptr) basic->ReleaseSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion4);
    return err;
}
