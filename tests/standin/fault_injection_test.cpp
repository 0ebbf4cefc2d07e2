/*
 * Tests the fault injector on its own: a named call failing once on its nth occurrence, a named
 * call failing every time, a failure by overall call number, and suite refusal by name or by name
 * and version. It then tests the injector through the host. There a failed write leaves its stream
 * unchanged, while the call is still logged with the injected error.
 */
#include "standin/checks/fault_injection.h"

#include "host/stream_access.h"
#include "standin_fixture.h"

namespace strata::standin {
namespace {

using FaultInjectionTest = StandinTest;

TEST(FaultInjection, TheNthCallFailsOnceEveryCallFailsAlwaysAndSuitesAreRefusedByNameOrVersion) {
    FaultInjection injection;
    injection.failCall("AEGP_GetLayerName", 2, 77);
    EXPECT_EQ(injection.onCall("AEGP_GetLayerName"), std::nullopt);
    EXPECT_EQ(injection.onCall("AEGP_GetLayerID"), std::nullopt);
    // Only AEGP_GetLayerName calls count towards 2; the AEGP_GetLayerID call in between does not.
    EXPECT_EQ(injection.onCall("AEGP_GetLayerName"), 77);
    // A one-time failure is used up after it fires.
    EXPECT_EQ(injection.onCall("AEGP_GetLayerName"), std::nullopt);

    injection.failEveryCall("AEGP_GetLayerID", 5);
    EXPECT_EQ(injection.onCall("AEGP_GetLayerID"), 5);
    EXPECT_EQ(injection.onCall("AEGP_GetLayerID"), 5);
    EXPECT_EQ(injection.onCall("AEGP_GetLayerName"), std::nullopt);

    // Call numbers count from when this is set: the next call is number 1 and passes, the one
    // after fails.
    injection.failCallNumber(2, 6);  // any operation
    EXPECT_EQ(injection.onCall("AEGP_GetLayerName"), std::nullopt);
    EXPECT_EQ(injection.onCall("AEGP_GetLayerFlags"), 6);
    EXPECT_EQ(injection.onCall("AEGP_GetLayerFlags"), std::nullopt);

    injection.refuseSuite("AEGP Layer Suite", 10);
    EXPECT_TRUE(injection.refusesSuite("AEGP Layer Suite", 10));
    EXPECT_FALSE(injection.refusesSuite("AEGP Layer Suite", 9));
    injection.refuseSuite("AEGP Item Suite");
    // A refusal with no version covers every version, here 3.
    EXPECT_TRUE(injection.refusesSuite("AEGP Item Suite", 3));
    injection.clear();
    EXPECT_FALSE(injection.refusesSuite("AEGP Item Suite", 7));
}

TEST_F(FaultInjectionTest, AnInjectedFailureDoesNothingAndIsLogged) {
    // The second AEGP_SetStreamValue call of the entry fails with A_Err_ALLOC.
    host.injection().failCall("AEGP_SetStreamValue", 2, A_Err_ALLOC);
    entry([&](SuiteHandler& suites) {
        for (A_long index : {1, 2, 3}) {
            StreamHandle handle(suites, 7, layerAt(suites, index), AEGP_LayerStream_ROTATE_X);
            AEGP_StreamValue value{};
            ASSERT_TRUE(handle.read({0, 1}, value));
            value.val.one_d = 45.0;
            // Indices 1, 2, 3 are layers 2, 3, 4, so layer 3 keeps its rotation of 0 while the
            // others become 45.
            EXPECT_EQ(handle.write(value), index == 2 ? A_Err_ALLOC : A_Err_NONE);
        }
    });
    EXPECT_EQ(stream(2, AEGP_LayerStream_ROTATE_X).value.x, 45.0);
    EXPECT_EQ(stream(3, AEGP_LayerStream_ROTATE_X).value.x, 0.0);
    EXPECT_EQ(stream(4, AEGP_LayerStream_ROTATE_X).value.x, 45.0);
    const std::vector<CallRecord> sets = host.calls().callsOf("AEGP_SetStreamValue");
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[1].result, A_Err_ALLOC);
    // The failed call is still logged with its arguments, naming layer 3.
    EXPECT_EQ(sets[1].arguments, "X Rotation of comp 10 layer 3, 45");
}

}  // namespace
}  // namespace strata::standin
