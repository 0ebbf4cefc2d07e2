#include "host/stream_access.h"

#include <limits>

#include "careless_host.h"
#include "host_fixture.h"
#include "host_scenes.h"

namespace strata {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class StreamAccessTest : public HostTest {
  protected:
    StreamAccessTest() {
        load(kGatherScene);
        serveCarelessSuites(host);
    }

    // Fetches a layer of the active composition by its zero-based index through the item, comp and
    // layer suites, so index 1 is the layer with id 2. The handles start null, so a refused call
    // leaves null behind.
    static AEGP_LayerH layerAt(SuiteHandler& suites, A_long index) {
        AEGP_ItemH item = nullptr;
        AEGP_CompH comp = nullptr;
        AEGP_LayerH layer = nullptr;
        suites.item()->AEGP_GetActiveItem(&item);
        suites.comp()->AEGP_GetCompFromItem(item, &comp);
        suites.layer()->AEGP_GetCompLayerByIndex(comp, index, &layer);
        return layer;
    }

    const standin::Stream& stream(AEGP_LayerIDVal id, AEGP_LayerStream n) {
        return standin::findLayer(project(), {10, id})->streams.at(n);
    }

    std::size_t callsOf(const char* operation) const {
        return host.calls().callsOf(operation).size();
    }
};

TEST_F(StreamAccessTest, ReadsAreAtTheLayersTimeAfterExpressionsOrTheFallback) {
    // At time 1.0, layer 3's position runs from (400, 240, 100) at 0 to (400, 240, 500) at 2, so
    // it reads halfway, at z 300. Y Rotation 30 plus its expression's add of 5 reads 35.
    host.setTime(1.0);
    entry([&](SuiteHandler& suites) {
        AEGP_LayerH layer = layerAt(suites, 2);  // layer 3
        const A_Time time = layerCurrentTime(suites, layer);
        EXPECT_EQ(readVectorStream(suites, layer, AEGP_LayerStream_POSITION, time, {}),
                  (Vector3{400, 240, 300}));
        EXPECT_EQ(readNumberStream(suites, layer, AEGP_LayerStream_ROTATE_Y, time, 0.0), 35.0);
        // A refused read gives the fallback, not what the host left behind.
        host.injection().failCall("AEGP_GetLayerStreamValue", 1, -1);
        host.injection().failCall("AEGP_GetLayerStreamValue", 2, -1);
        EXPECT_EQ(readVectorStream(suites, layer, AEGP_LayerStream_SCALE, time, {1, 2, 3}),
                  (Vector3{1, 2, 3}));
        EXPECT_EQ(readNumberStream(suites, layer, AEGP_LayerStream_ROTATE_X, time, 4.0), 4.0);
    });
}

TEST_F(StreamAccessTest, ReadModifyWriteChangesOnlyTheNumbersGivenAndDisposesTheHandle) {
    entry([&](SuiteHandler& suites) {
        AEGP_LayerH layer = layerAt(suites, 1);  // layer 2
        const A_Time time = layerCurrentTime(suites, layer);
        // Both handles are open at once, and each is disposed when it leaves scope at the end of
        // the entry, which the count of two AEGP_DisposeStream calls checks.
        const StreamHandle position(suites, kTestPlugin, layer, AEGP_LayerStream_POSITION);
        const StreamHandle rotation(suites, kTestPlugin, layer, AEGP_LayerStream_ROTATE_X);
        AEGP_StreamValue value{};
        ASSERT_TRUE(position.read(time, value));
        value.val.three_d.y = 111;
        EXPECT_EQ(position.write(value), A_Err_NONE);
        ASSERT_TRUE(rotation.read(time, value));
        value.val.one_d += 5;
        EXPECT_EQ(rotation.write(value), A_Err_NONE);
    });
    // Only y changed, so (100, 200, 0) becomes (100, 111, 0), and X Rotation 30 plus 5 is written
    // back as 35.
    EXPECT_EQ(stream(2, AEGP_LayerStream_POSITION).value, (Vector3{100, 111, 0}));
    EXPECT_EQ(stream(2, AEGP_LayerStream_ROTATE_X).value.x, 35.0);
    EXPECT_EQ(callsOf("AEGP_DisposeStream"), 2u);
    EXPECT_TRUE(host.faults().empty());
}

TEST_F(StreamAccessTest, AHandleTheHostDidNotGiveIsNeverUsed) {
    host.injection().failCall("AEGP_GetNewLayerStream", 1, -1);  // leaves a stale handle behind
    entry([&](SuiteHandler& suites) {
        const StreamHandle handle(suites, kTestPlugin, layerAt(suites, 1), AEGP_LayerStream_SCALE);
        // Because its creation was refused, the handle is invalid, and read and write both fail
        // without a call to the host: nothing is fetched, set or disposed, and scale stays (100,
        // 100, 100).
        EXPECT_FALSE(handle.valid());
        AEGP_StreamValue value{};
        EXPECT_FALSE(handle.read({0, 1}, value));
        value.val.three_d = {50, 50, 50};
        EXPECT_NE(handle.write(value), A_Err_NONE);
    });
    EXPECT_EQ(callsOf("AEGP_GetNewStreamValue"), 0u);
    EXPECT_EQ(callsOf("AEGP_SetStreamValue"), 0u);
    EXPECT_EQ(callsOf("AEGP_DisposeStream"), 0u);
    EXPECT_EQ(stream(2, AEGP_LayerStream_SCALE).value, (Vector3{100, 100, 100}));
    EXPECT_TRUE(host.faults().empty());
}

// Each case puts a NaN or an infinity into one stream of layer 2. write must return
// A_Err_PARAMETER without calling AEGP_SetStreamValue, and the stream must stay unchanged. For a
// one-number stream such as ROTATION only x is used.
TEST_F(StreamAccessTest, ANonFiniteValueNeverReachesTheHost) {
    struct Case {
        AEGP_LayerStream stream;
        Vector3 value;
    };
    const Case cases[] = {
        {AEGP_LayerStream_POSITION, {kNaN, 0, 0}},    {AEGP_LayerStream_POSITION, {0, 0, kInf}},
        {AEGP_LayerStream_SCALE, {100, -kInf, 100}},  {AEGP_LayerStream_ROTATION, {kNaN, 0, 0}},
        {AEGP_LayerStream_ORIENTATION, {0, kNaN, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 before = stream(2, c.stream).value;
        entry([&](SuiteHandler& suites) {
            const StreamHandle handle(suites, kTestPlugin, layerAt(suites, 1), c.stream);
            AEGP_StreamValue value{};
            ASSERT_TRUE(handle.read({0, 1}, value));
            if (isVectorStream(c.stream)) {
                value.val.three_d = {c.value.x, c.value.y, c.value.z};
            } else {
                value.val.one_d = c.value.x;
            }
            EXPECT_EQ(handle.write(value), A_Err_PARAMETER);
        });
        EXPECT_EQ(stream(2, c.stream).value, before);
    }
    EXPECT_EQ(callsOf("AEGP_SetStreamValue"), 0u);
    // The handle is still disposed once per case: five in all.
    EXPECT_EQ(callsOf("AEGP_DisposeStream"), std::size(cases));
    EXPECT_TRUE(host.faults().empty());
}

}  // namespace
}  // namespace strata
