/*
 * Checks that the host's basic suite serves each of the eight shell suite tables only under its
 * exact name and version. What it serves is the very table object that the matching accessor
 * function returns.
 */
#include "standin/shell/shell_suite_tables.h"

#include <gtest/gtest.h>

#include "standin/host/host.h"
#include "standin/shell/command_suites.h"
#include "standin/shell/dialog_suites.h"

namespace strata::standin {
namespace {

// What the host's basic suite hands a plug-in asking for the suite, or null.
const void* acquired(Host& host, const char* name, std::int32_t version) {
    // The lookup runs through host.runEntry, the way a plug-in entry call would reach it.
    return host.runEntry("test entry", [&]() -> const void* {
        const void* suite = nullptr;
        if (host.basicSuite()->AcquireSuite(name, version, &suite) != kSPNoError) return nullptr;
        // Each successful acquire is paired with a release before the pointer is compared.
        host.basicSuite()->ReleaseSuite(name, version);
        return suite;
    });
}

TEST(ShellSuiteTables, ServedByExactNameAndVersion) {
    Host host;
    EXPECT_EQ(shellSuiteTables().size(), 8U);
    EXPECT_EQ(acquired(host, "AEGP Command Suite", 1), &commandSuite1());
    EXPECT_EQ(acquired(host, "AEGP Register Suite", 4), &registerSuite4());
    EXPECT_EQ(acquired(host, "ADM Dialog Suite", 8), &dialogSuite8());
    EXPECT_EQ(acquired(host, "ADM Dialog Group Suite", 3), &dialogGroupSuite3());
    EXPECT_EQ(acquired(host, "ADM Item Suite", 8), &admItemSuite8());
    EXPECT_EQ(acquired(host, "ADM List Suite", 3), &listSuite3());
    EXPECT_EQ(acquired(host, "ADM Entry Suite", 5), &entrySuite5());
    EXPECT_EQ(acquired(host, "ADM Notifier Suite", 2), &notifierSuite2());
    // A wrong version or a different letter case yields null instead of some other table.
    EXPECT_EQ(acquired(host, "ADM Item Suite", 9), nullptr);
    EXPECT_EQ(acquired(host, "ADM item Suite", 8), nullptr);
    // Failed lookups leave no fault on the host.
    EXPECT_TRUE(host.faults().empty());
}

}  // namespace
}  // namespace strata::standin
