/*
 * Supplies the plug-in definition that the shell library links against. It keeps one process-wide
 * TestPlugin whose build and refresh callbacks receive the definition's hooks, and each hook
 * counts its call before forwarding it. The default build creates the named palette and, only when
 * creation succeeds, adds a spin-edit field set to 250 and a sign toggle bound to it.
 * resetTestPlugin zeroes the shell globals, unpairs every sign toggle and replaces the TestPlugin
 * with the defaults and zero counts. The exported entry function passes only the basic suite and
 * the plug-in id on to keyframerMain.
 */
#include "test_plugin.h"

#include "host/suite_handler.h"
#include "shell/host_hooks.h"
#include "shell/palette_kit.h"
#include "shell/plugin_definition.h"
#include "shell/plugin_globals.h"

namespace strata {

namespace {

constexpr PluginTextEntry kTexts[] = {
    {kTextPluginName, test::kTestPluginName},
    {kTextErrorAddingCommand, "Error adding command."},
};

A_Err defaultBuild(SuiteHandler& suites) {
    const int created = createPalette(suites, pluginText(kTextPluginName), paletteDialog);
    // Any result other than kPaletteCreated is returned at once with no items added.
    if (created != kPaletteCreated) return created;
    test::TestPalette& palette = test::testPlugin().palette;
    palette.field =
        addItem(suites, paletteDialog, kItemId, kADMSpinEditType, boundsOf(5, 5, 60, 20));
    suites.admItem()->SetFloatValue(palette.field, 250.0F);
    // The toggle takes index 0 and is bound to the field, so it has to be added after the field
    // exists.
    palette.toggle =
        addSignToggle(suites, paletteDialog, 0, boundsOf(70, 5, 20, 20), palette.field);
    suites.dialog()->Update(paletteDialog);
    return created;
}

A_Err buildPalette(SuiteHandler& suites) {
    test::TestPlugin& plugin = test::testPlugin();
    // Counted before the call, so a build that throws is still counted.
    ++plugin.builds;
    return plugin.build(suites);
}

void idleRefresh(SuiteHandler&) {
    test::TestPlugin& plugin = test::testPlugin();
    // Counted before calling the refresh, for the same reason as the build count.
    ++plugin.refreshes;
    plugin.refresh();
}

}  // namespace

const PluginDefinition& thisPlugin() {
    // Built once on the first call. Its hooks point at the forwarding functions above, so a test
    // replaces testPlugin().build or refresh without touching the definition.
    static const PluginDefinition plugin{
        .texts = kTexts,
        .paletteX = test::kTestPaletteX,
        .paletteY = test::kTestPaletteY,
        .paletteWidth = test::kTestPaletteWidth,
        .paletteHeight = test::kTestPaletteHeight,
        .buildPalette = buildPalette,
        .idleRefresh = idleRefresh,
    };
    return plugin;
}

namespace test {

TestPlugin& testPlugin() {
    static TestPlugin plugin;
    return plugin;
}

void resetTestPlugin() {
    basicSuite = nullptr;
    pluginId = 0;
    commandId = 0;
    paletteDialog = nullptr;
    for (int k = 0; k < kMaxSignToggles; ++k) {
        pairSignToggle(k, nullptr);
    }
    // Assigning a whole new object also clears the counts and palette handles left by the previous
    // test.
    testPlugin() = TestPlugin{defaultBuild, [] {}, 0, 0, {}};
}

A_Err testKeyframerMain(SPBasicSuite* suite, A_long, A_long, const A_char*, const A_char*,
                        AEGP_PluginID id, AEGP_GlobalRefcon*) {
    // The version numbers, paths and global refcon are ignored.
    return keyframerMain(suite, id);
}

}  // namespace test

}  // namespace strata
