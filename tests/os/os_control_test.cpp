#include "standin/os/os_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/aegp_register_suite.h"
#include "standin/modules/system_module.h"

namespace strata::standin {
namespace {

// On Windows these names are the system's own functions; the stand-in's are reached only
// through a loaded module's imports (the last test).
#ifndef _WIN32
TEST(OsControl, ClockReadsWhatWasSet) {
    setTickCount(1000);
    EXPECT_EQ(GetTickCount(), 1000U);
    EXPECT_EQ(GetTickCount(), 1000U);
    setTickCount(0xFFFFFFFFU);
    EXPECT_EQ(GetTickCount(), 0xFFFFFFFFU);
}

TEST(OsControl, MessageBoxesAreRecordedInOrderAndAnsweredOk) {
    clearMessageBoxes();
    EXPECT_NE(GetForegroundWindow(), nullptr);
    EXPECT_EQ(GetForegroundWindow(), foregroundWindow());
    EXPECT_EQ(MessageBoxA(GetForegroundWindow(), "first", "Attention !", MB_OK), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, nullptr, nullptr, MB_ICONEXCLAMATION), IDOK);
    const std::vector<RecordedMessageBox> expected = {
        {foregroundWindow(), "Attention !", "first", MB_OK},
        {nullptr, "", "", MB_ICONEXCLAMATION},
    };
    EXPECT_EQ(messageBoxes(), expected);
    clearMessageBoxes();
    EXPECT_TRUE(messageBoxes().empty());
}

#endif  // _WIN32

// A module the host's loader loads reads the stand-in's clock and shows its boxes through the
// stand-in: on Linux it binds to the same library, on Windows the loader rebinds its imports.
TEST(OsControl, LoadedModuleSharesTheClockAndTheMessageBoxes) {
    std::string error;
    const auto module = LoadedLibrary::load(STRATA_OS_PROBE_MODULE, error);
    ASSERT_NE(module, nullptr) << error;
    const auto entry =
        reinterpret_cast<AEGP_PluginInitFuncPrototype>(module->symbol("KeyframerMain"));
    ASSERT_NE(entry, nullptr);
    clearMessageBoxes();
    for (const DWORD ticks : {4321U, 0xFFFFFFFFU}) {
        setTickCount(ticks);
        EXPECT_EQ(static_cast<DWORD>(entry(nullptr, 0, 0, "", "", 1, nullptr)), ticks);
    }
    const std::vector<RecordedMessageBox> expected = {
        {foregroundWindow(), "Probe", "4321", MB_OK | MB_ICONEXCLAMATION},
        {foregroundWindow(), "Probe", "4294967295", MB_OK | MB_ICONEXCLAMATION}};
    EXPECT_EQ(messageBoxes(), expected);
    clearMessageBoxes();
}

}  // namespace
}  // namespace strata::standin
