#pragma once
// The plug-in the shell's tests link the shell library with: its name, the place and size of
// its palette, and a palette build and idle refresh that each test may replace.

#include <functional>

#include "host/suite_handler.h"
#include "platform/adm_types.h"
#include "platform/aegp_register_suite.h"

namespace strata::test {

inline constexpr const char* kTestPluginName = "Strata Test";
inline constexpr int kTestPaletteX = 300;
inline constexpr int kTestPaletteY = 150;
inline constexpr int kTestPaletteWidth = 220;
inline constexpr int kTestPaletteHeight = 90;

// The default palette: a numeric field (item 1, value 250) and its "+/-" toggle (item 2, k 0).
struct TestPalette {
    ADMItemRef field = nullptr;
    ADMItemRef toggle = nullptr;
};

struct TestPlugin {
    // The palette build of the first menu command; by default builds the palette above and
    // returns createPalette's result.
    std::function<A_Err(SuiteHandler&)> build;
    // The idle refresh; by default does nothing.
    std::function<void()> refresh;
    int builds = 0;
    int refreshes = 0;
    TestPalette palette;
};

TestPlugin& testPlugin();

// Back to the state of a freshly loaded module: every shell global zero, the default build and
// refresh, no sign toggle paired.
void resetTestPlugin();

// The test plug-in's exported entry function.
A_Err testKeyframerMain(SPBasicSuite* basicSuite, A_long major, A_long minor,
                        const A_char* filePath, const A_char* resourcePath, AEGP_PluginID pluginId,
                        AEGP_GlobalRefcon* globalRefcon);

}  // namespace strata::test
