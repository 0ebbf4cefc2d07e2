#include "standin/suites/stream_suite.h"

#include <limits>

#include "host/stream_access.h"
#include "host/undo_group.h"
#include "standin_fixture.h"

namespace strata::standin {
namespace {

using StreamSuiteTest = StandinTest;

// The plug-in ID passed to every suite call in these tests that asks for one.
constexpr AEGP_PluginID kPlugin = 7;

// The value of a stream as a plug-in reads it: handle, value record, dispose.
A_Err readRecord(SuiteHandler& suites, AEGP_LayerH layer, AEGP_LayerStream n, A_Boolean pre,
                 AEGP_StreamValue& value) {
    const AEGP_StreamSuite7* streams = suites.stream();
    AEGP_StreamRefH handle = nullptr;
    // If opening the handle fails, that error is returned and there is nothing to dispose.
    // Otherwise the read's error is returned, and the handle is disposed whether or not the read
    // succeeded.
    A_Err err = streams->AEGP_GetNewLayerStream(kPlugin, layer, n, &handle);
    // A_Time is value over scale, so {0, 1} is time zero in composition time.
    const A_Time time{0, 1};
    if (err == A_Err_NONE) {
        err = streams->AEGP_GetNewStreamValue(kPlugin, handle, AEGP_LTimeMode_CompTime, &time, pre,
                                              &value);
        streams->AEGP_DisposeStream(handle);
    }
    return err;
}

TEST_F(StreamSuiteTest, ReadsAreBeforeOrAfterTheExpression) {
    entry([&](SuiteHandler& suites) {
        AEGP_LayerH layer = layerAt(suites, 2);
        const A_Time time{0, 1};
        AEGP_StreamVal value{};
        AEGP_StreamType type = AEGP_StreamType_NO_DATA;
        const AEGP_StreamSuite7* streams = suites.stream();
        // With pre-expression false, the value includes the expression: the stored 30 plus its 5.
        streams->AEGP_GetLayerStreamValue(layer, AEGP_LayerStream_ROTATE_Y, AEGP_LTimeMode_CompTime,
                                          &time, false, &value, &type);
        EXPECT_EQ(value.one_d, 35.0);
        EXPECT_EQ(type, AEGP_StreamType_OneD);
        // Passing nullptr for the type is accepted, and the stored value of 30 comes back.
        streams->AEGP_GetLayerStreamValue(layer, AEGP_LayerStream_ROTATE_Y, AEGP_LTimeMode_CompTime,
                                          &time, true, &value, nullptr);
        EXPECT_EQ(value.one_d, 30.0);

        AEGP_StreamValue record{};
        // The handle-based path must agree with the direct call: 35 after the expression.
        ASSERT_EQ(readRecord(suites, layer, AEGP_LayerStream_ROTATE_Y, false, record), A_Err_NONE);
        EXPECT_EQ(record.val.one_d, 35.0);
        // Index 0 is the camera, so asking for a stream it lacks fails with a parameter error.
        EXPECT_EQ(streams->AEGP_GetLayerStreamValue(layerAt(suites, 0), AEGP_LayerStream_SCALE,
                                                    AEGP_LTimeMode_CompTime, &time, false, &value,
                                                    nullptr),
                  A_Err_PARAMETER);  // cameras have no Scale
    });
}

TEST_F(StreamSuiteTest, AWriteChangesTheValueBeforeTheExpressionAsOneUndoableChange) {
    entry([&](SuiteHandler& suites) {
        // The name given here is the name the single undo step must carry once the entry ends.
        UndoGroup group(suites, "StrataAlign");
        StreamHandle handle(suites, kPlugin, layerAt(suites, 2), AEGP_LayerStream_ROTATE_Y);
        AEGP_StreamValue value{};
        ASSERT_TRUE(handle.read({0, 1}, value));
        value.val.one_d += 10.0;  // read after the expression: 35 + 10
        // The write stores 45 as the value before the expression, so it does not subtract the
        // expression's offset.
        EXPECT_EQ(handle.write(value), A_Err_NONE);
    });
    EXPECT_EQ(stream(3, AEGP_LayerStream_ROTATE_Y).value.x, 45.0);  // the expression adds 5 more
    ASSERT_EQ(host.history().undoSteps().size(), 1u);
    EXPECT_EQ(host.history().undoSteps()[0].name, "StrataAlign");
    // A single undo restores the stored 30, which shows the write was exactly one step.
    host.undo();
    EXPECT_EQ(stream(3, AEGP_LayerStream_ROTATE_Y).value.x, 30.0);
    EXPECT_TRUE(host.faults().empty());
}

TEST_F(StreamSuiteTest, SettingAKeyframedStreamIsRefusedAndChangesNothing) {
    // A full copy of the stream, keyframes included, so the comparison after the entry shows
    // nothing at all moved.
    const Stream before = stream(3, AEGP_LayerStream_POSITION);
    entry([&](SuiteHandler& suites) {
        AEGP_StreamValue value{};
        StreamHandle handle(suites, kPlugin, layerAt(suites, 2), AEGP_LayerStream_POSITION);
        ASSERT_TRUE(handle.read({0, 1}, value));
        value.val.three_d.x = 1.0;
        // The write uses the stream handle the read filled into the record itself.
        EXPECT_EQ(suites.stream()->AEGP_SetStreamValue(kPlugin, value.streamH, &value),
                  A_Err_GENERIC);
    });
    EXPECT_EQ(stream(3, AEGP_LayerStream_POSITION), before);
    // A refused write must leave no undo step behind.
    EXPECT_TRUE(host.history().undoSteps().empty());
}

TEST_F(StreamSuiteTest, ANonFiniteValueIsRefusedAndRecordedAsAFault) {
    entry([&](SuiteHandler& suites) {
        AEGP_StreamValue value{};
        // readRecord disposes its handle, so a fresh handle is opened below for the write.
        ASSERT_EQ(readRecord(suites, layerAt(suites, 1), AEGP_LayerStream_SCALE, false, value),
                  A_Err_NONE);
        AEGP_StreamRefH handle = nullptr;
        suites.stream()->AEGP_GetNewLayerStream(kPlugin, layerAt(suites, 1), AEGP_LayerStream_SCALE,
                                                &handle);
        // Only y is made NaN, which is why the fault text reads (100, nan, 100).
        value.val.three_d.y = std::numeric_limits<double>::quiet_NaN();
        EXPECT_EQ(suites.stream()->AEGP_SetStreamValue(kPlugin, handle, &value), A_Err_PARAMETER);
        suites.stream()->AEGP_DisposeStream(handle);
    });
    EXPECT_EQ(stream(2, AEGP_LayerStream_SCALE).value, (Vector3{100, 100, 100}));
    // Exactly one fault is recorded, tagged with the entry name the fixture gives, "test entry".
    ASSERT_EQ(host.faults().size(), 1u);
    EXPECT_EQ(host.faults()[0].kind, "non-finite value");
    EXPECT_EQ(host.faults()[0].entry, "test entry");
    EXPECT_EQ(host.faults()[0].text,
              "(100, nan, 100) written to Scale of comp 10 layer 2 was refused");
}

TEST_F(StreamSuiteTest, StreamHandlesAreGoodUntilDisposedOnce) {
    entry([&](SuiteHandler& suites) {
        const AEGP_StreamSuite7* streams = suites.stream();
        AEGP_StreamRefH handle = nullptr;
        ASSERT_EQ(streams->AEGP_GetNewLayerStream(kPlugin, layerAt(suites, 0),
                                                  AEGP_LayerStream_ZOOM, &handle),
                  A_Err_NONE);
        AEGP_StreamType type = AEGP_StreamType_NO_DATA;
        EXPECT_EQ(streams->AEGP_GetStreamType(handle, &type), A_Err_NONE);
        EXPECT_EQ(type, AEGP_StreamType_OneD);
        EXPECT_EQ(streams->AEGP_DisposeStream(handle), A_Err_NONE);
        // A second dispose, and any use of the disposed handle, fail with a parameter error.
        EXPECT_EQ(streams->AEGP_DisposeStream(handle), A_Err_PARAMETER);
        EXPECT_EQ(streams->AEGP_GetStreamType(handle, &type), A_Err_PARAMETER);
        EXPECT_EQ(streams->AEGP_GetNewLayerStream(kPlugin, layerAt(suites, 1),
                                                  AEGP_LayerStream_ZOOM, &handle),
                  A_Err_PARAMETER);  // only cameras zoom
    });
    // None of these refused calls counts as a fault, unlike the non-finite write.
    EXPECT_TRUE(host.faults().empty());
}

}  // namespace
}  // namespace strata::standin
