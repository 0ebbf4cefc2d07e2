/*
 * Tests two utility-suite calls inside a host entry. ReportInfo becomes an alert message in the
 * host and refuses a null string; ending an undo group that was never started returns an error and
 * records a fault.
 */
#include "standin/suites/utility_suite.h"

#include "standin_fixture.h"

namespace strata::standin {
namespace {

using UtilitySuiteTest = StandinTest;

TEST_F(UtilitySuiteTest, ReportInfoShowsAnAlert) {
    entry([](SuiteHandler& suites) {
        EXPECT_EQ(suites.utility()->AEGP_ReportInfo(3, "Error adding command."), A_Err_NONE);
        EXPECT_EQ(suites.utility()->AEGP_ReportInfo(3, nullptr), A_Err_PARAMETER);
    });
    EXPECT_EQ(host.messages(), (std::vector<Message>{{"alert", "", "Error adding command."}}));
}

TEST_F(UtilitySuiteTest, EndingAGroupNeverStartedIsAnErrorAndAFault) {
    entry([](SuiteHandler& suites) {
        EXPECT_EQ(suites.utility()->AEGP_EndUndoGroup(), A_Err_GENERIC);
    });
    ASSERT_EQ(host.faults().size(), 1u);
    EXPECT_EQ(host.faults()[0].kind, "undo group not open");
}

}  // namespace
}  // namespace strata::standin
