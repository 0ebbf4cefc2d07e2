/*
 * Tests the shell's start-up and its three host hooks (command, update menu and idle) against
 * ShellHost, a simulated host that records host calls, alerts and faults and can fail a chosen
 * call or refuse a suite. Start inserts one menu command and registers the three hooks, without
 * building a palette. The first choice of the command builds the palette; later choices toggle it
 * between shown and hidden, each time putting it back at the table's place and size. The
 * update-menu hook enables the entry when an item is active and sets its check mark from the
 * palette's visibility. The idle hook refreshes only a palette that exists and asks for at most
 * 1000 ms of sleep. Errors raised inside hooks come back as A_Err results, and every test ends by
 * checking that no fault was recorded.
 */
#include "shell/host_hooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/host_errors.h"
#include "host/suite_handler.h"
#include "shell/plugin_globals.h"
#include "shell_host.h"
#include "standin/host/action_error.h"
#include "standin/scene/scene_reader.h"
#include "test_plugin.h"

namespace strata::test {
namespace {

using standin::CommandRun;
using standin::Dialog;
using standin::HostEntry;

// This value reappears in the recorded registration arguments as "plug-in 7".
constexpr AEGP_PluginID kPluginId = 7;
constexpr const char* kAlert = "Error adding command.";
// An error code distinct from the host's own codes, so a test can tell that the injected failure
// is the one passed back.
constexpr A_Err kInjected = 77;

// One footage item, active, so that the menu entry is enabled.
standin::Project footageProject() {
    // The only item is footage, not a composition, which shows that any active item enables the
    // entry.
    return standin::readScene(standin::Json::parse(R"({
      "format": "strata-scene/1", "activeItem": 1,
      "items": [ { "id": 1, "type": "footage", "name": "Logo.png", "width": 100, "height": 50 } ]
    })"),
                              "footage.json");
}

class HostHooksTest : public testing::Test {
  protected:
    HostHooksTest() {
        // The test plug-in's state, with its build and refresh functions and their counts,
        // outlives a single test, so it is reset before and after each.
        resetTestPlugin();
        // The project is set before start, so the entry's enabled state is computed against it.
        h.host.setProject(footageProject());
    }
    ~HostHooksTest() override { resetTestPlugin(); }

    A_Err start() { return h.start(testKeyframerMain, kPluginId); }
    void startCleanly() {
        // An ASSERT failure returns only from this helper; the test records the failure but goes
        // on running.
        ASSERT_EQ(start(), A_Err_NONE);
        ASSERT_TRUE(h.alerts().empty());
    }
    CommandRun choose() { return h.choose(kTestPluginName); }
    const Dialog* palette() const { return h.palette(kTestPluginName); }
    // Gives write access to the palette through the shell's dialog list, so a test can move or
    // resize it as a user would; a palette must already exist.
    Dialog& paletteToMove() { return h.shell.dialogs().dialog(palette()->handle); }
    const standin::CommandState& menu() const { return *h.menuState(kTestPluginName); }
    // The result of the one update-menu hook.
    A_Err showMenus() {
        // Only this plug-in registers an update-menu hook, so one menu update calls it exactly
        // once.
        const std::vector<HostEntry> calls = h.showMenus();
        EXPECT_EQ(calls.size(), 1U);
        return calls.empty() ? A_Err_NONE : calls.front().result;
    }
    const HostEntry& onlyCall(const CommandRun& run) {
        EXPECT_EQ(run.calls.size(), 1U);
        return run.calls.front();
    }
    std::size_t hookCount() const {
        const standin::HookRegistry& hooks = h.shell.hooks();
        // All three lists are summed, so a start that registers every hook gives 3.
        return hooks.commandHooks.size() + hooks.updateMenuHooks.size() + hooks.idleHooks.size();
    }
    void expectAtTablePlace(const Dialog& dialog) const {
        EXPECT_EQ(dialog.x, kTestPaletteX);
        EXPECT_EQ(dialog.y, kTestPaletteY);
        EXPECT_EQ(dialog.width, kTestPaletteWidth);
        EXPECT_EQ(dialog.height, kTestPaletteHeight);
    }

    ShellHost h;
};

// Start must not build the palette: builds stays 0 and no dialog exists until the command is
// chosen.
TEST_F(HostHooksTest, StartAddsTheCommandSortedIntoTheKeyframeMenuAndRegistersTheHooks) {
    startCleanly();
    EXPECT_EQ(pluginId, kPluginId);
    EXPECT_EQ(basicSuite, h.host.basicSuite());
    const auto inserts = h.host.calls().callsOf("AEGP_InsertMenuCommand");
    ASSERT_EQ(inserts.size(), 1U);
    // The recorded arguments show the new command's value, its title, the menu and the insert
    // position.
    EXPECT_EQ(inserts[0].arguments,
              std::to_string(commandId) + ", \"Strata Test\", menu 9, position -2");
    const auto commandHooks = h.host.calls().callsOf("AEGP_RegisterCommandHook");
    ASSERT_EQ(commandHooks.size(), 1U);
    EXPECT_EQ(commandHooks[0].arguments, "plug-in 7, priority 1, command 0, no reference");
    EXPECT_EQ(h.host.calls().callsOf("AEGP_RegisterUpdateMenuHook")[0].arguments,
              "plug-in 7, no reference");
    EXPECT_EQ(h.host.calls().callsOf("AEGP_RegisterIdleHook")[0].arguments,
              "plug-in 7, no reference");
    EXPECT_EQ(hookCount(), 3U);
    EXPECT_EQ(testPlugin().builds, 0);
    EXPECT_TRUE(h.shell.dialogs().dialogs().empty());
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(HostHooksTest, CommandValueZeroAlertsOnceAddsNoEntryAndStillRegistersTheHooks) {
    // The next unique command value handed out will be 0, which the shell treats as a failure to
    // add the entry.
    h.shell.menus().setNextCommand(0);
    EXPECT_EQ(start(), A_Err_NONE);
    EXPECT_EQ(h.alerts(), std::vector<std::string>{kAlert});
    EXPECT_TRUE(h.shell.menus().entries().empty());
    EXPECT_EQ(hookCount(), 3U);
    // A command the host dispatches with the value 0 is not this plug-in's.
    const CommandRun run = h.runCommand(0);
    EXPECT_EQ(onlyCall(run).result, A_Err_NONE);
    EXPECT_FALSE(run.handled);
    EXPECT_EQ(testPlugin().builds, 0);
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(HostHooksTest, FailingGetUniqueCommandAlertsTwiceAndRegistersNothing) {
    // Only the first call of that operation fails; the result is the injected code and the alert
    // appears twice.
    h.host.injection().failCall("AEGP_GetUniqueCommand", 1, kInjected);
    EXPECT_EQ(start(), kInjected);
    EXPECT_EQ(h.alerts(), (std::vector<std::string>{kAlert, kAlert}));
    EXPECT_TRUE(h.shell.menus().entries().empty());
    EXPECT_EQ(hookCount(), 0U);
    EXPECT_TRUE(h.faults().empty());
}

// Every host call of the start, failing in turn: the first failure is the result, the alert
// shows as often as the start-up rules say, and no suite stays held.
TEST_F(HostHooksTest, EachFailingStartCallGivesItsErrorAndReleasesEverySuite) {
    // For each case: the start's result, how many alerts it showed, how many hooks were registered
    // before the failure and how many menu entries were added.
    struct Case {
        const char* what;
        std::function<void(ShellHost&)> inject;
        A_Err result;
        std::size_t alerts;
        std::size_t hooks;
        std::size_t menuEntries;
    };
    // nth picks which call of the operation fails; 1 fails the first.
    const auto fail = [](const char* operation, int nth = 1) {
        return [=](ShellHost& host) { host.host.injection().failCall(operation, nth, kInjected); };
    };
    const auto refuse = [](const char* suite) {
        return [=](ShellHost& host) { host.host.injection().refuseSuite(suite); };
    };
    // Example: when RegisterIdleHook fails, the command and update-menu hooks are already
    // registered, giving 2, and the entry is already inserted, giving 1.
    const std::vector<Case> cases = {
        {"no command suite", refuse(kAEGPCommandSuite), SuiteError::kCode, 0, 0, 0},
        {"GetUniqueCommand", fail("AEGP_GetUniqueCommand"), kInjected, 2, 0, 0},
        {"InsertMenuCommand", fail("AEGP_InsertMenuCommand"), kInjected, 1, 0, 0},
        {"no register suite", refuse(kAEGPRegisterSuite), SuiteError::kCode, 0, 0, 1},
        {"RegisterCommandHook", fail("AEGP_RegisterCommandHook"), kInjected, 1, 0, 1},
        {"RegisterUpdateMenuHook", fail("AEGP_RegisterUpdateMenuHook"), kInjected, 1, 1, 1},
        {"RegisterIdleHook", fail("AEGP_RegisterIdleHook"), kInjected, 1, 2, 1},
        {"no utility suite for the alert",
         [](ShellHost& host) {
             host.host.injection().failCall("AEGP_InsertMenuCommand", 1, kInjected);
             // With the utility suite refused the alert cannot be shown, so the suite error, not
             // the injected code, becomes the result and no alert is counted.
             host.host.injection().refuseSuite(kAEGPUtilitySuite);
         },
         SuiteError::kCode, 0, 0, 0},
        // The first alert's failure becomes the result: the hooks are skipped and the alert
        // of the failed start is shown.
        {"ReportInfo after command 0",
         [](ShellHost& host) {
             host.shell.menus().setNextCommand(0);
             host.host.injection().failCall("AEGP_ReportInfo", 1, kInjected);
         },
         kInjected, 1, 0, 0},
        // The closing alert's failure leaves the result as it was.
        {"ReportInfo after InsertMenuCommand",
         [](ShellHost& host) {
             // The insert fails with 5 and the closing alert fails with 77; the result stays 5 and
             // no alert is counted, because the only alert failed.
             host.host.injection().failCall("AEGP_InsertMenuCommand", 1, 5);
             host.host.injection().failCall("AEGP_ReportInfo", 1, kInjected);
         },
         5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        resetTestPlugin();
        // Each case gets its own host, so the injections of one case never reach the next; the
        // fixture's h goes unused here.
        ShellHost host;
        host.host.setProject(footageProject());
        c.inject(host);
        EXPECT_EQ(host.start(testKeyframerMain, kPluginId), c.result) << c.what;
        EXPECT_EQ(host.alerts().size(), c.alerts) << c.what;
        const standin::HookRegistry& hooks = host.shell.hooks();
        EXPECT_EQ(hooks.commandHooks.size() + hooks.updateMenuHooks.size() + hooks.idleHooks.size(),
                  c.hooks)
            << c.what;
        EXPECT_EQ(host.shell.menus().entries().size(), c.menuEntries) << c.what;
        // A message streamed into an expectation is evaluated only when the expectation fails, so
        // front() is read only when a fault exists.
        EXPECT_TRUE(host.faults().empty()) << c.what << ": " << host.faults().front();
    }
}

TEST_F(HostHooksTest, AForeignCommandIsLeftAloneWithItsHandledFlag) {
    startCleanly();
    // Both presets are tried, to show that the hook keeps the handled flag exactly as it was
    // given, whether 0 or 1.
    for (const A_Boolean preset : {A_Boolean{0}, A_Boolean{1}}) {
        A_Boolean handled = preset;
        const A_Err result = h.entry("command hook", [&] {
            // The hook is called directly with a command one past its own, through h.entry, so the
            // call is recorded as a host entry.
            return commandHook(nullptr, nullptr, commandId + 1, AEGP_HP_BeforeAE, preset, &handled);
        });
        EXPECT_EQ(result, A_Err_NONE);
        EXPECT_EQ(handled, preset);
    }
    // A command of the host's own, through the host's dispatch.
    const CommandRun run = h.runCommand(commandId + 100);
    EXPECT_EQ(onlyCall(run).result, A_Err_NONE);
    EXPECT_FALSE(run.handled);
    EXPECT_EQ(testPlugin().builds, 0);
    EXPECT_EQ(palette(), nullptr);
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(HostHooksTest, TheCommandShowsThenHidesThePaletteAndTheCheckMarkFollows) {
    startCleanly();
    ASSERT_EQ(showMenus(), A_Err_NONE);
    EXPECT_TRUE(menu().enabled);
    EXPECT_FALSE(menu().checked);  // no palette yet: the mark is left alone

    // The first choice builds the palette, shows and activates it, and reports the command as
    // handled.
    const CommandRun first = choose();
    EXPECT_EQ(onlyCall(first).result, A_Err_NONE);
    EXPECT_TRUE(first.handled);
    ASSERT_NE(palette(), nullptr);
    EXPECT_TRUE(palette()->visible);
    EXPECT_TRUE(palette()->active);
    expectAtTablePlace(*palette());
    EXPECT_EQ(palette()->text, kTestPluginName);
    EXPECT_EQ(palette()->groupName, "Korvane");
    ASSERT_EQ(showMenus(), A_Err_NONE);
    EXPECT_TRUE(menu().checked);

    // The second choice hides the existing palette instead of building another.
    const CommandRun second = choose();
    EXPECT_TRUE(second.handled);
    EXPECT_FALSE(palette()->visible);
    EXPECT_FALSE(palette()->active);
    ASSERT_EQ(showMenus(), A_Err_NONE);
    EXPECT_FALSE(menu().checked);

    // A third choice shows the same palette again: builds stays at 1 and the shell still holds one
    // dialog.
    choose();
    EXPECT_TRUE(palette()->visible);
    EXPECT_EQ(testPlugin().builds, 1);
    EXPECT_EQ(h.shell.dialogs().dialogs().size(), 1U);
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(HostHooksTest, EveryShowOrHidePutsTheMovedPaletteBackAtItsPlaceAndSize) {
    startCleanly();
    choose();
    ASSERT_NE(palette(), nullptr);
    const auto drag = [&](int x, int y, int width, int height) {
        Dialog& dialog = paletteToMove();
        dialog.x = x;
        dialog.y = y;
        dialog.width = width;
        dialog.height = height;
    };
    // The drag changes place and size; every show or hide must undo both, whatever they were.
    drag(17, 900, 500, 40);
    choose();  // hides
    EXPECT_FALSE(palette()->visible);
    expectAtTablePlace(*palette());
    drag(-40, 3, 1, 1);
    choose();  // shows
    EXPECT_TRUE(palette()->visible);
    expectAtTablePlace(*palette());
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(HostHooksTest, WithoutAnActiveItemTheEntryIsDisabledAndKeepsItsCheckMark) {
    startCleanly();
    choose();
    ASSERT_EQ(showMenus(), A_Err_NONE);
    ASSERT_TRUE(menu().checked);
    // With no active item the update disables the entry but leaves its check mark as the palette's
    // visibility set it.
    h.host.activate(std::nullopt);
    ASSERT_EQ(showMenus(), A_Err_NONE);
    EXPECT_FALSE(menu().enabled);
    EXPECT_TRUE(menu().checked);
    // Choosing the disabled entry throws ActionError, and the palette stays shown.
    EXPECT_THROW(choose(), standin::ActionError);
    EXPECT_TRUE(palette()->visible);
    // Any kind of item counts, not only a composition.
    h.host.activate(1);
    ASSERT_EQ(showMenus(), A_Err_NONE);
    EXPECT_TRUE(menu().enabled);
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(HostHooksTest, AFailedPaletteBuildIsTheHooksResultAndTheNextChoiceTriesAgain) {
    startCleanly();
    const auto standardBuild = testPlugin().build;
    // The build returns 4 without making a dialog.
    testPlugin().build = [](SuiteHandler&) {
        return A_Err{4};
    };  // as createPalette without a dialog
    const CommandRun first = choose();
    // The build's error becomes the command hook's result, but the command still counts as
    // handled.
    EXPECT_EQ(onlyCall(first).result, 4);
    EXPECT_TRUE(first.handled);
    // No dialog is kept after the failed build, so the menu shows no check mark and the next
    // choice builds again.
    EXPECT_EQ(paletteDialog, nullptr);
    ASSERT_EQ(showMenus(), A_Err_NONE);
    EXPECT_FALSE(menu().checked);

    testPlugin().build = standardBuild;
    const CommandRun second = choose();
    EXPECT_EQ(onlyCall(second).result, A_Err_NONE);
    // Two builds: the failed one and this one.
    EXPECT_EQ(testPlugin().builds, 2);
    ASSERT_NE(palette(), nullptr);
    EXPECT_TRUE(palette()->visible);
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(HostHooksTest, TheIdleHookAsksForASecondAndRefreshesOnlyAnExistingPalette) {
    startCleanly();
    std::vector<HostEntry> calls = h.idle();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].result, A_Err_NONE);
    // The idle hook always asks for at most 1000 ms of sleep, whether or not a palette exists.
    EXPECT_EQ(calls[0].maxSleep, 1000);
    EXPECT_EQ(testPlugin().refreshes, 0);
    choose();
    // The palette is shown and then hidden; a hidden palette still exists, so it refreshes too.
    choose();  // hidden palettes refresh too
    calls = h.idle();
    EXPECT_EQ(calls[0].maxSleep, 1000);
    EXPECT_EQ(testPlugin().refreshes, 1);
    EXPECT_TRUE(h.faults().empty());
}

// Whatever a palette build or refresh throws becomes the hook's result; nothing reaches the
// host as an exception.
TEST_F(HostHooksTest, ErrorsInsideHooksBecomeTheirResults) {
    struct Case {
        const char* what;
        std::function<void()> raise;
        A_Err result;
    };
    // Each throw maps to a code: a suite error to SuiteError::kCode, a host error to the code it
    // carries, bad_alloc to A_Err_ALLOC and anything else, even a non-exception, to A_Err_GENERIC.
    const Case cases[] = {
        {"suite error", [] { throw SuiteError("ADM Item Suite 8"); }, SuiteError::kCode},
        {"host error", [] { throw HostError("AEGP_GetActiveLayer", 9); }, 9},
        {"out of memory", [] { throw std::bad_alloc(); }, A_Err_ALLOC},
        {"anything else", [] { throw std::runtime_error("broken"); }, A_Err_GENERIC},
        {"not even an exception", [] { throw 42; }, A_Err_GENERIC},
    };
    startCleanly();
    const auto standardBuild = testPlugin().build;
    for (const Case& c : cases) {
        // The lambda holds c by reference; c lives in the array for the whole loop, so each build
        // raises the current case's exception.
        testPlugin().build = [&](SuiteHandler&) -> A_Err {
            c.raise();
            return A_Err_NONE;
        };
        // No palette exists in this first loop, so the refresh never runs here; it is set for the
        // second loop's idle calls.
        testPlugin().refresh = c.raise;
        const CommandRun run = choose();
        EXPECT_EQ(onlyCall(run).result, c.result) << c.what;
        EXPECT_TRUE(run.handled) << c.what;
    }
    // Every failed build leaves no palette, so the next choice builds again rather than toggling.
    EXPECT_EQ(paletteDialog, nullptr);
    testPlugin().build = standardBuild;  // a palette for the idle hook to refresh
    choose();
    ASSERT_NE(paletteDialog, nullptr);
    for (const Case& c : cases) {
        testPlugin().refresh = c.raise;
        const std::vector<HostEntry> calls = h.idle();
        EXPECT_EQ(calls.back().result, c.result) << c.what;
        // Even when the refresh fails, the idle hook still asks for 1000 ms.
        EXPECT_EQ(calls.back().maxSleep, 1000) << c.what;
    }
    EXPECT_TRUE(h.faults().empty()) << h.faults().front();
}

// Every host call of the hooks, failing in turn, on a started plug-in whose palette is shown:
// the hook returns an error, nothing crashes and no suite stays held.
TEST_F(HostHooksTest, EachFailingHookCallGivesAnErrorResultAndReleasesEverySuite) {
    enum class Hook { command, updateMenu, idle };
    struct Case {
        const char* what;
        Hook hook;
        std::function<void(ShellHost&)> inject;
        A_Err result;
    };
    const auto fail = [](const char* operation) {
        return [=](ShellHost& host) { host.host.injection().failCall(operation, 1, kInjected); };
    };
    const auto refuse = [](const char* suite) {
        return [=](ShellHost& host) { host.host.injection().refuseSuite(suite); };
    };
    const std::vector<Case> cases = {
        {"update menu: no item suite", Hook::updateMenu, refuse(kAEGPItemSuite), SuiteError::kCode},
        {"update menu: no command suite", Hook::updateMenu, refuse(kAEGPCommandSuite),
         SuiteError::kCode},
        {"update menu: no dialog suite", Hook::updateMenu, refuse(kADMDialogSuite),
         SuiteError::kCode},
        {"update menu: EnableCommand", Hook::updateMenu, fail("AEGP_EnableCommand"), kInjected},
        {"update menu: CheckMarkMenuCommand", Hook::updateMenu, fail("AEGP_CheckMarkMenuCommand"),
         kInjected},
        {"update menu: DisableCommand", Hook::updateMenu,
         [](ShellHost& host) {
             host.host.activate(std::nullopt);
             host.host.injection().failCall("AEGP_DisableCommand", 1, kInjected);
         },
         kInjected},
        {"command: no dialog suite", Hook::command, refuse(kADMDialogSuite), SuiteError::kCode},
        {"idle: no item suite", Hook::idle, refuse(kAEGPItemSuite), SuiteError::kCode},
    };
    for (const Case& c : cases) {
        resetTestPlugin();
        ShellHost host;
        host.host.setProject(footageProject());
        ASSERT_EQ(host.start(testKeyframerMain, kPluginId), A_Err_NONE);
        host.choose(kTestPluginName);
        // The refresh asks for the active item, as the palettes' refreshes do.
        testPlugin().refresh = [] {
            SuiteHandler suites(basicSuite);
            AEGP_ItemH item = nullptr;
            suites.item()->AEGP_GetActiveItem(&item);
        };
        // Failures are injected only after start and the first choice, so both succeed and only
        // the hook under test meets them.
        c.inject(host);
        A_Err result = A_Err_NONE;
        switch (c.hook) {
            case Hook::command:
                // With the palette shown, this choice would hide it, which needs the dialog suite
                // that the command case refuses.
                result = host.runCommand(commandId).calls.at(0).result;
                break;
            case Hook::updateMenu:
                result = host.showMenus().at(0).result;
                break;
            case Hook::idle:
                result = host.idle().at(0).result;
                break;
        }
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_TRUE(host.faults().empty()) << c.what << ": " << host.faults().front();
    }
}

TEST_F(HostHooksTest, AFailedActiveItemQueryDisablesTheEntry) {
    startCleanly();
    // The active-item query fails, yet the update hook returns no error and simply disables the
    // entry.
    h.host.injection().failCall("AEGP_GetActiveItem", 1, kInjected);
    EXPECT_EQ(showMenus(), A_Err_NONE);
    EXPECT_FALSE(menu().enabled);
    EXPECT_TRUE(h.faults().empty());
}

TEST_F(HostHooksTest, ADialogSuiteRefusedOnTheFirstChoiceLeavesNoPaletteBehind) {
    startCleanly();
    // The dialog group suite is refused only until clear() below, so the first build fails and the
    // second succeeds.
    h.host.injection().refuseSuite(kADMDialogGroupSuite);
    const CommandRun run = choose();
    EXPECT_EQ(onlyCall(run).result, SuiteError::kCode);
    EXPECT_TRUE(run.handled);
    // The failed build leaves paletteDialog null, so the next choice builds from scratch rather
    // than toggling a half-made palette.
    EXPECT_EQ(paletteDialog, nullptr);
    h.host.injection().clear();
    choose();
    ASSERT_NE(paletteDialog, nullptr);
    // fromRef turns the plug-in's dialog reference back into the shell's handle, so the dialog the
    // shell holds can be checked.
    const Dialog& shown = h.shell.dialogs().dialog(standin::fromRef(paletteDialog));
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(shown.groupName, "Korvane");
    EXPECT_TRUE(h.faults().empty());
}

}  // namespace
}  // namespace strata::test
