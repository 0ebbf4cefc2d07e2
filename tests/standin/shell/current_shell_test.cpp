/*
 * Checks that ShellBinding objects nest like a stack: each makes its services current while it
 * lives, and when destroyed restores whichever services were current before it, ending with none.
 */
#include "standin/shell/current_shell.h"

#include <gtest/gtest.h>

#include "standin/shell/shell_services.h"

namespace strata::standin {
namespace {

TEST(CurrentShell, BindingsNestAndRestoreThePreviousOne) {
    ShellServices outer;
    ShellServices inner;
    EXPECT_EQ(currentShellServices(), nullptr);
    {
        const ShellBinding a(outer);
        {
            const ShellBinding b(inner);
            EXPECT_EQ(currentShellServices(), &inner);
        }
        EXPECT_EQ(currentShellServices(), &outer);
    }
    EXPECT_EQ(currentShellServices(), nullptr);
}

}  // namespace
}  // namespace strata::standin
