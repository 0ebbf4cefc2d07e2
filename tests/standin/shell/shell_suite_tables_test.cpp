#include "standin/shell/shell_suite_tables.h"

#include <gtest/gtest.h>

#include "standin/shell/command_suites.h"
#include "standin/shell/dialog_suites.h"

namespace strata::standin {
namespace {

TEST(ShellSuiteTables, ServedByExactNameAndVersion) {
    EXPECT_EQ(shellSuiteTables().size(), 8U);
    EXPECT_EQ(findShellSuite("AEGP Command Suite", 1), &commandSuite1());
    EXPECT_EQ(findShellSuite("AEGP Register Suite", 4), &registerSuite4());
    EXPECT_EQ(findShellSuite("ADM Dialog Suite", 8), &dialogSuite8());
    EXPECT_EQ(findShellSuite("ADM Dialog Group Suite", 3), &dialogGroupSuite3());
    EXPECT_EQ(findShellSuite("ADM Item Suite", 8), &itemSuite8());
    EXPECT_EQ(findShellSuite("ADM List Suite", 3), &listSuite3());
    EXPECT_EQ(findShellSuite("ADM Entry Suite", 5), &entrySuite5());
    EXPECT_EQ(findShellSuite("ADM Notifier Suite", 2), &notifierSuite2());
    EXPECT_EQ(findShellSuite("ADM Item Suite", 9), nullptr);
    EXPECT_EQ(findShellSuite("ADM item Suite", 8), nullptr);
}

}  // namespace
}  // namespace strata::standin
