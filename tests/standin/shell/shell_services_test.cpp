/*
 * Tests how ShellServices calls plug-in hooks and item notify procedures. Each test hook gets a
 * HookScript through its refcon, appends a line to the fixture's log, and can mark the command
 * handled, return a result or throw. Runs report one HostEntry per call. An exception from a hook
 * becomes a fault on the host and a failed entry, and the remaining hooks still run. currentHost()
 * points at the host only while a call is in progress.
 */
#include "standin/shell/shell_services.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fault_texts.h"
#include "standin/host/action_error.h"
#include "standin/host/host.h"
#include "standin/suites/current_host.h"

namespace strata::standin {
namespace {

// What a test hook does, reached through the hook's own reference.
struct HookScript {
    // Where the hook writes its line; it must be set before the hook runs, because every hook
    // dereferences it.
    std::vector<std::string>* log = nullptr;
    std::string name = {};
    bool handles = false;
    A_Err result = A_Err_NONE;
    bool throws = false;
    // The host that currentHost() returned inside the call, checked against null once the run is
    // over.
    Host* boundDuringCall = nullptr;
    AEGP_GlobalRefcon globalRefcon = nullptr;
};

// The refcon is simply the script's address cast to the opaque refcon type, and scriptOf casts it
// back, so a script must outlive every run that calls its hook.
template <typename Refcon>
Refcon refconOf(HookScript& script) {
    return reinterpret_cast<Refcon>(&script);
}

template <typename Refcon>
HookScript& scriptOf(Refcon refcon) {
    return *reinterpret_cast<HookScript*>(refcon);
}

A_Err testCommandHook(AEGP_GlobalRefcon global, AEGP_CommandRefcon refcon, AEGP_Command command,
                      AEGP_HookPriority priority, A_Boolean alreadyHandled, A_Boolean* handled) {
    HookScript& script = scriptOf(refcon);
    // Records what the host passed before anything can throw.
    script.boundDuringCall = currentHost();
    script.globalRefcon = global;
    // The line reads name, command and "p" followed by the priority number, plus " already" when
    // an earlier hook has handled the command. Example: "second 5 p1 already".
    script.log->push_back(script.name + " " + std::to_string(command) + " p" +
                          std::to_string(priority) + (alreadyHandled ? " already" : ""));
    // The throw comes after the log line, so a broken hook still shows up in the log.
    if (script.throws) throw std::runtime_error("hook broke");
    // handled is set only when the script says so; otherwise it is left as the host passed it.
    if (script.handles) *handled = true;
    return script.result;
}

A_Err testUpdateMenuHook(AEGP_GlobalRefcon, AEGP_UpdateMenuRefcon refcon, AEGP_WindowType window) {
    HookScript& script = scriptOf(refcon);
    script.log->push_back(script.name + " window " + std::to_string(window));
    return script.result;
}

A_Err testIdleHook(AEGP_GlobalRefcon, AEGP_IdleRefcon refcon, A_long* maxSleep) {
    HookScript& script = scriptOf(refcon);
    script.log->push_back(script.name + " sleep " + std::to_string(*maxSleep));
    *maxSleep = 1000;
    return script.result;
}

struct ShellServicesTest : testing::Test {
    Host host;
    ShellServices& shell = host.shell();
    std::vector<std::string> log;

    // The first field is the plug-in number 1, which appears in fault texts and keys
    // globalRefcons. A command of 0 makes the hook run for every command.
    void addCommandHook(HookScript& script, AEGP_HookPriority priority, AEGP_Command command) {
        script.log = &log;
        shell.hooks().commandHooks.push_back(
            {1, priority, command, testCommandHook, refconOf<AEGP_CommandRefcon>(script)});
    }
};

TEST_F(ShellServicesTest, CommandHooksRunBeforeThenAfterTheHostInRegistrationOrder) {
    HookScript late{.name = "late"};
    HookScript first{.name = "first", .handles = true};
    HookScript second{.name = "second", .result = 7};
    HookScript foreign{.name = "foreign"};
    // Registration order is late, first, second, foreign. late still runs last because its
    // priority comes after the host, and foreign, bound to command 6, does not run for 5.
    addCommandHook(late, AEGP_HP_AfterAE, 0);
    addCommandHook(first, AEGP_HP_BeforeAE, 0);
    addCommandHook(second, AEGP_HP_BeforeAE, 5);
    addCommandHook(foreign, AEGP_HP_BeforeAE, 6);

    const CommandRun run = shell.runCommand(5);
    EXPECT_EQ(log,
              (std::vector<std::string>{"first 5 p1", "second 5 p1 already", "late 5 p2 already"}));
    // handled is true because first set it, which is also why the later lines say "already".
    EXPECT_TRUE(run.handled);
    ASSERT_EQ(run.calls.size(), 3U);
    EXPECT_EQ(run.calls[1].result, 7);  // a hook's non-zero result is that entry's result
    EXPECT_EQ(run.calls[0].result, A_Err_NONE);
    EXPECT_EQ(first.boundDuringCall, &host);
    // The binding lasts only for the run: first saw the host, and afterwards currentHost() is null
    // again.
    EXPECT_EQ(currentHost(), nullptr);

    log.clear();
    first.handles = false;
    // With no hook handling the command, handled is false and late's line loses "already".
    EXPECT_FALSE(shell.runCommand(8).handled);
    EXPECT_EQ(log, (std::vector<std::string>{"first 8 p1", "late 8 p2"}));
}

TEST_F(ShellServicesTest, HooksGetTheirPluginsGlobalReference) {
    HookScript hook{.name = "hook"};
    addCommandHook(hook, AEGP_HP_BeforeAE, 0);
    int globals = 0;
    // The global reference is looked up by the hook's plug-in number, 1 here, and passed to the
    // hook as its first argument.
    shell.hooks().globalRefcons[1] = reinterpret_cast<AEGP_GlobalRefcon>(&globals);
    shell.runCommand(1);
    EXPECT_EQ(hook.globalRefcon, reinterpret_cast<AEGP_GlobalRefcon>(&globals));
}

TEST_F(ShellServicesTest, AThrowingHookIsRecordedAndTheOthersStillRun) {
    HookScript broken{.name = "broken", .throws = true};
    HookScript next{.name = "next"};
    addCommandHook(broken, AEGP_HP_BeforeAE, 0);
    addCommandHook(next, AEGP_HP_BeforeAE, 0);

    const CommandRun run = shell.runCommand(3);
    // The exception becomes A_Err_GENERIC on that entry. The fault text names the plug-in and
    // carries the exception's message.
    EXPECT_EQ(run.calls.at(0).result, A_Err_GENERIC);
    // Two log lines show that the hook after the broken one still ran.
    EXPECT_EQ(log.size(), 2U);
    ASSERT_EQ(faultTexts(host).size(), 1U);
    EXPECT_NE(faultTexts(host)[0].find("command hook of plug-in 1"), std::string::npos);
    EXPECT_NE(faultTexts(host)[0].find("hook broke"), std::string::npos);
    ASSERT_EQ(run.calls.size(), 2U);  // every entry is reported, failed ones too
    EXPECT_EQ(run.calls[0].kind, HostEntry::Kind::commandHook);
    EXPECT_EQ(run.calls[1].result, A_Err_NONE);
}

TEST_F(ShellServicesTest, ChoosingAMenuCommandRunsItsHooksUnlessItIsMissingOrDisabled) {
    HookScript hook{.name = "hook", .handles = true};
    addCommandHook(hook, AEGP_HP_BeforeAE, 0);
    const AEGP_Command command = shell.menus().newCommand();
    ASSERT_EQ(shell.menus().insert(command, "Strata Depth", 9, -2), A_Err_NONE);

    // chooseCommand finds the entry by its text and runs the command hooks for that entry's
    // command.
    EXPECT_TRUE(shell.chooseCommand("Strata Depth").handled);
    EXPECT_EQ(log, std::vector<std::string>{"hook " + std::to_string(command) + " p1"});

    shell.menus().setEnabled(command, false);
    // The inner catch checks the message and then rethrows, so that EXPECT_THROW still sees an
    // ActionError.
    EXPECT_THROW(
        {
            try {
                shell.chooseCommand("Strata Depth");
            } catch (const ActionError& e) {
                EXPECT_STREQ(e.what(), "the menu command 'Strata Depth' is disabled");
                throw;
            }
        },
        ActionError);
    // A near-miss name also throws, and the log still holding one line shows that neither failed
    // choice reached a hook.
    EXPECT_THROW(shell.chooseCommand("Strata Dept"), ActionError);
    EXPECT_EQ(log.size(), 1U);
}

TEST_F(ShellServicesTest, MenusAndIdleCallTheirHooksInRegistrationOrder) {
    HookScript a{.log = &log, .name = "a"};
    HookScript b{.log = &log, .name = "b", .result = 4};
    // Both scripts are registered for plug-in 2 on both hook lists; push order is call order.
    for (HookScript* script : {&a, &b}) {
        shell.hooks().updateMenuHooks.push_back(
            {2, testUpdateMenuHook, refconOf<AEGP_UpdateMenuRefcon>(*script)});
        shell.hooks().idleHooks.push_back({2, testIdleHook, refconOf<AEGP_IdleRefcon>(*script)});
    }
    const std::vector<HostEntry> menus = shell.showMenus(3);
    const std::vector<HostEntry> idle = shell.idle();
    // b also receives 2000 after a wrote 1000, so each idle call starts from its own sleep value.
    EXPECT_EQ(log, (std::vector<std::string>{"a window 3", "b window 3", "a sleep 2000",
                                             "b sleep 2000"}));
    // b's result of 4 is reported on the second menu entry.
    EXPECT_EQ(menus.at(1).result, 4);
    EXPECT_EQ(idle.at(0).maxSleep, 1000);
    EXPECT_EQ(idle.at(0).kind, HostEntry::Kind::idleHook);
}

// Kept global because a notify procedure gets no refcon of its own; cleared at the start of the
// test.
std::vector<std::string> notified;

void recordNotification(ADMItemRef item, ADMNotifierRef notifier) {
    // The procedure reaches the shell through currentHost(), so notify must bind the host during
    // the call.
    ShellServices& shell = currentHost()->shell();
    // The notifier handle passed in is live during the call, so its type can be read.
    notified.push_back(shell.dialogs().notifier(fromRef(notifier)).type + " on " +
                       std::to_string(shell.dialogs().item(fromRef(item)).id));
}

TEST_F(ShellServicesTest, NotifyCallsTheItemsProcedureWithALiveNotifierOfTheType) {
    notified.clear();
    const ObjectHandle dialog = shell.dialogs().createDialog("P", 0, 3, 1, nullptr);
    const ObjectHandle plain = shell.dialogs().createItem(dialog, ItemKind::frame, 1, {});
    const ObjectHandle toggle = shell.dialogs().createItem(dialog, ItemKind::staticText, 100, {});
    shell.dialogs().item(toggle).notifyProc = recordNotification;

    shell.notify(plain, kADMUserChangedNotifier);  // no procedure: nothing to call
    shell.notify(toggle, kADMUserChangedNotifier);
    shell.notify(toggle, "ADM Intermediate Changed Notifier");
    // Each notifier type reaches the procedure just as it was given to notify.
    EXPECT_EQ(notified, (std::vector<std::string>{"ADM User Changed Notifier on 100",
                                                  "ADM Intermediate Changed Notifier on 100"}));
    // A missing procedure is not a fault either.
    EXPECT_TRUE(faultTexts(host).empty());
}

}  // namespace
}  // namespace strata::standin
