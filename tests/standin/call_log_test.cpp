/*
 * Tests the call log. Each host call is recorded with its operation, its arguments as readable
 * text and its result. Only the latest calls within a set window are kept, while all of them are
 * counted, and a window of 0 keeps none. The first test reads records back by position from the
 * end of the log, which relies on the handler releasing its four suites last.
 */
#include "standin/checks/call_log.h"

#include "standin_fixture.h"

namespace strata::standin {
namespace {

using CallLogTest = StandinTest;

TEST_F(CallLogTest, RecordsEachCallWithItsArgumentsAndResult) {
    entry([&](SuiteHandler& suites) {
        AEGP_LayerH layer = layerAt(suites, 1);
        // Half a second, which each record writes as 30000/60000.
        const A_Time time{30000, 60000};
        A_Matrix4 m{};
        suites.layer()->AEGP_GetLayerToWorldXform(layer, &time, &m);
        AEGP_StreamVal value{};
        suites.stream()->AEGP_GetLayerStreamValue(layer, AEGP_LayerStream_POSITION,
                                                  AEGP_LTimeMode_CompTime, &time, true, &value,
                                                  nullptr);
        // A null layer is logged as "unknown handle" and fails with A_Err_PARAMETER.
        suites.layer()->AEGP_GetLayerToWorldXform(nullptr, &time, &m);
    });
    const std::vector<CallRecord>& calls = host.calls().calls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls.front().operation, "AcquireSuite");
    EXPECT_EQ(calls.front().arguments, "\"AEGP Item Suite\" 7");
    const auto last = calls.end() - 1;
    // The handler gives back the four suites it acquired, in its own order.
    EXPECT_EQ(last->operation, "ReleaseSuite");
    // Four ReleaseSuite records follow the failed call, so it is fifth from the end and the stream
    // read is sixth.
    const CallRecord& failed = *(last - 4);
    EXPECT_EQ(failed.operation, "AEGP_GetLayerToWorldXform");
    EXPECT_EQ(failed.arguments, "unknown handle, time 30000/60000");
    EXPECT_EQ(failed.result, A_Err_PARAMETER);
    const CallRecord& read = *(last - 5);
    // The layer at index 1 is recorded as layer 2 of comp 10, and the true flag is recorded as
    // "before expressions".
    EXPECT_EQ(read.arguments,
              "comp 10 layer 2, Position, time mode 1, time 30000/60000, before expressions");
    EXPECT_EQ(read.result, A_Err_NONE);
}

TEST(CallLog, KeepsTheLatestCallsOfItsWindowAndCountsThemAll) {
    CallLog log;
    log.setWindow(3);
    for (int i = 1; i <= 10; ++i) {
        log.record({"call " + std::to_string(i), "", A_Err_NONE});
    }
    EXPECT_EQ(log.count(), 10u);
    // Between the window and twice the window may be kept, so only the latest three calls are
    // checked exactly.
    ASSERT_GE(log.calls().size(), 3u);
    ASSERT_LE(log.calls().size(), 6u);
    EXPECT_EQ(log.calls().back().operation, "call 10");
    EXPECT_EQ((log.calls().end() - 3)->operation, "call 8");

    log.setWindow(0);  // closed: counted, not kept
    // clear resets the count as well as the kept calls.
    log.clear();
    log.record({"call 11", "", A_Err_NONE});
    EXPECT_EQ(log.count(), 1u);
    EXPECT_TRUE(log.calls().empty());
}

TEST_F(CallLogTest, AClosedLogCountsCallsWithoutDescribingThem) {
    host.calls().setWindow(0);
    entry([&](SuiteHandler& suites) { layerAt(suites, 1); });
    // Acquiring, the lookup and releasing make more than three calls, even with none kept.
    EXPECT_GT(host.calls().count(), 3u);
    EXPECT_TRUE(host.calls().calls().empty());
}

}  // namespace
}  // namespace strata::standin
