#include "standin/os/os_control.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/aegp_register_suite.h"

namespace strata::standin {
namespace {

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

// A module loaded at run time binds to the same library: one clock, one list of boxes.
TEST(OsControl, LoadedModuleSharesTheClockAndTheMessageBoxes) {
    void* module = dlopen(STRATA_OS_PROBE_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto entry =
        reinterpret_cast<AEGP_PluginInitFuncPrototype>(dlsym(module, "KeyframerMain"));
    ASSERT_NE(entry, nullptr);
    clearMessageBoxes();
    setTickCount(4321);
    EXPECT_EQ(entry(nullptr, 0, 0, "", "", 1, nullptr), 4321);
    const std::vector<RecordedMessageBox> expected = {
        {foregroundWindow(), "Probe", "4321", MB_OK | MB_ICONEXCLAMATION}};
    EXPECT_EQ(messageBoxes(), expected);
    dlclose(module);
}

}  // namespace
}  // namespace strata::standin
