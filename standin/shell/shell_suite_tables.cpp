/*
 * Lists each shell function table with the suite name and version a plug-in asks for, so the
 * host's suite registry can serve them.
 */
#include "standin/shell/shell_suite_tables.h"

#include <array>

#include "standin/shell/command_suites.h"
#include "standin/shell/dialog_suites.h"

namespace strata::standin {

std::span<const ShellSuiteTable> shellSuiteTables() {
    // Built once on the first call and kept for the program's life, so the returned span never
    // dangles.
    static const std::array<ShellSuiteTable, 8> tables{{
        {kAEGPCommandSuite, kAEGPCommandSuiteVersion1, &commandSuite1()},
        {kAEGPRegisterSuite, kAEGPRegisterSuiteVersion4, &registerSuite4()},
        {kADMDialogSuite, kADMDialogSuiteVersion8, &dialogSuite8()},
        {kADMDialogGroupSuite, kADMDialogGroupSuiteVersion3, &dialogGroupSuite3()},
        {kADMItemSuite, kADMItemSuiteVersion8, &admItemSuite8()},
        {kADMListSuite, kADMListSuiteVersion3, &listSuite3()},
        {kADMEntrySuite, kADMEntrySuiteVersion5, &entrySuite5()},
        {kADMNotifierSuite, kADMNotifierSuiteVersion2, &notifierSuite2()},
    }};
    return tables;
}

}  // namespace strata::standin
