#include "standin/checks/call_log.h"

#include "host_fixture.h"

namespace strata::standin {
namespace {

using CallLogTest = HostTest;

TEST_F(CallLogTest, RecordsEachCallWithItsArgumentsAndResult) {
    entry([&](SuiteHandler& suites) {
        AEGP_LayerH layer = layerAt(suites, 1);
        const A_Time time{30000, 60000};
        A_Matrix4 m{};
        suites.layer()->AEGP_GetLayerToWorldXform(layer, &time, &m);
        AEGP_StreamVal value{};
        suites.stream()->AEGP_GetLayerStreamValue(layer, AEGP_LayerStream_POSITION,
                                                  AEGP_LTimeMode_CompTime, &time, true, &value,
                                                  nullptr);
        suites.layer()->AEGP_GetLayerToWorldXform(nullptr, &time, &m);
    });
    const std::vector<CallRecord>& calls = host.calls().calls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls.front().operation, "AcquireSuite");
    EXPECT_EQ(calls.front().arguments, "\"AEGP Item Suite\" 7");
    const auto last = calls.end() - 1;
    // The handler gives back the four suites it acquired, in its own order.
    EXPECT_EQ(last->operation, "ReleaseSuite");
    const CallRecord& failed = *(last - 4);
    EXPECT_EQ(failed.operation, "AEGP_GetLayerToWorldXform");
    EXPECT_EQ(failed.arguments, "unknown handle, time 30000/60000");
    EXPECT_EQ(failed.result, A_Err_PARAMETER);
    const CallRecord& read = *(last - 5);
    EXPECT_EQ(read.arguments,
              "comp 10 layer 2, Position, time mode 1, time 30000/60000, before expressions");
    EXPECT_EQ(read.result, A_Err_NONE);
}

}  // namespace
}  // namespace strata::standin
