/*
 * Drives the command and register suite tables the way a plug-in does at start-up, then checks
 * what the host's shell services hold: menu entries, their enabled and checked state, and
 * registered hooks. The tables act on the host that a CurrentHostBinding binds at the time of the
 * call, so each test binds its host before calling them. Bad arguments are refused with
 * A_Err_PARAMETER, and with no binding a call fails with A_Err_GENERIC and leaves its out value
 * untouched.
 */
#include "standin/shell/command_suites.h"

#include <gtest/gtest.h>

#include "standin/host/host.h"
#include "standin/suites/current_host.h"

namespace strata::standin {
namespace {

// Function tables taken once for the whole file; each call through them works on the host that is
// bound when the call is made.
const AEGP_CommandSuite1& commands = commandSuite1();
const AEGP_RegisterSuite4& registry = registerSuite4();

// Counts runs of countingCommandHook; the test resets it just before choosing the command, so only
// that dispatch is counted.
int hookCalls = 0;

// Marks every command it receives as handled, which is what lets chooseCommand report the choice
// as handled.
A_Err countingCommandHook(AEGP_GlobalRefcon, AEGP_CommandRefcon, AEGP_Command, AEGP_HookPriority,
                          A_Boolean, A_Boolean* handled) {
    ++hookCalls;
    *handled = true;
    return A_Err_NONE;
}

A_Err quietUpdateMenuHook(AEGP_GlobalRefcon, AEGP_UpdateMenuRefcon, AEGP_WindowType) {
    return A_Err_NONE;
}

A_Err quietIdleHook(AEGP_GlobalRefcon, AEGP_IdleRefcon, A_long*) {
    return A_Err_NONE;
}

TEST(CommandSuites, APluginsStartUpThroughTheTables) {
    Host host;
    ShellServices& shell = host.shell();
    const CurrentHostBinding binding(host);
    AEGP_Command command = 0;
    // Command 0 is no valid command, as the refusal of EnableCommand(0) in the next test shows.
    ASSERT_EQ(commands.AEGP_GetUniqueCommand(&command), A_Err_NONE);
    ASSERT_NE(command, 0);
    EXPECT_EQ(commands.AEGP_InsertMenuCommand(command, "Strata Depth", AEGP_Menu_KF_ASSIST,
                                              AEGP_MENU_INSERT_SORTED),
              A_Err_NONE);
    EXPECT_EQ(
        registry.AEGP_RegisterCommandHook(4, AEGP_HP_BeforeAE, 0, countingCommandHook, nullptr),
        A_Err_NONE);
    EXPECT_EQ(registry.AEGP_RegisterUpdateMenuHook(4, quietUpdateMenuHook, nullptr), A_Err_NONE);
    EXPECT_EQ(registry.AEGP_RegisterIdleHook(4, quietIdleHook, nullptr), A_Err_NONE);
    EXPECT_EQ(commands.AEGP_DisableCommand(command), A_Err_NONE);
    EXPECT_EQ(commands.AEGP_EnableCommand(command), A_Err_NONE);
    EXPECT_EQ(commands.AEGP_CheckMarkMenuCommand(command, true), A_Err_NONE);

    EXPECT_EQ(shell.menus().find("Strata Depth")->command, command);
    EXPECT_TRUE(shell.menus().state(command)->checked);
    EXPECT_EQ(shell.hooks().updateMenuHooks.size(), 1U);
    EXPECT_EQ(shell.hooks().idleHooks.size(), 1U);
    hookCalls = 0;
    // Choosing the menu entry by its text dispatches its command to the registered command hook,
    // which runs exactly once.
    EXPECT_TRUE(shell.chooseCommand("Strata Depth").handled);
    EXPECT_EQ(hookCalls, 1);
}

TEST(CommandSuites, BadArgumentsAreRefusedAndNothingWorksUnbound) {
    Host host;
    ShellServices& shell = host.shell();
    {
        const CurrentHostBinding binding(host);
        // A null out pointer, a null menu name, command 0, a priority of 3 and a null idle hook
        // are each refused with A_Err_PARAMETER.
        EXPECT_EQ(commands.AEGP_GetUniqueCommand(nullptr), A_Err_PARAMETER);
        EXPECT_EQ(commands.AEGP_InsertMenuCommand(1, nullptr, 9, -2), A_Err_PARAMETER);
        EXPECT_EQ(commands.AEGP_EnableCommand(0), A_Err_PARAMETER);
        EXPECT_EQ(registry.AEGP_RegisterCommandHook(1, 3, 0, countingCommandHook, nullptr),
                  A_Err_PARAMETER);
        EXPECT_EQ(registry.AEGP_RegisterIdleHook(1, nullptr, nullptr), A_Err_PARAMETER);
    }
    AEGP_Command command = 0;
    // With the binding gone the call fails and leaves the command at 0; the refused registration
    // above added no idle hook.
    EXPECT_EQ(commands.AEGP_GetUniqueCommand(&command), A_Err_GENERIC);
    EXPECT_EQ(command, 0);
    EXPECT_TRUE(shell.hooks().idleHooks.empty());
}

}  // namespace
}  // namespace strata::standin
