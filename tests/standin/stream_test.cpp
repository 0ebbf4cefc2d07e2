#include "standin/project/stream.h"

#include <gtest/gtest.h>

namespace strata::standin {
namespace {

const Stream kKeyed{{}, {{0.0, {0, 0, 0}}, {2.0, {100, 200, -50}}, {4.0, {0, 0, 0}}}, {}};

TEST(Stream, KeyframesAreLinearBetweenAndHeldOutside) {
    struct Case {
        double seconds;
        Vector3 expected;
    };
    const Case cases[] = {
        {-1.0, {0, 0, 0}},       // held before the first
        {0.0, {0, 0, 0}},        // on a keyframe
        {0.5, {25, 50, -12.5}},  // a quarter of the way
        {2.0, {100, 200, -50}},  // exactly the middle keyframe's value
        {3.0, {50, 100, -25}},   // halfway back down
        {4.0, {0, 0, 0}},        // the last keyframe
        {60.0, {0, 0, 0}},       // held after the last
    };
    for (const Case& c : cases) {
        EXPECT_EQ(streamValueAt(kKeyed, c.seconds, false), c.expected) << c.seconds;
    }
}

TEST(Stream, OnAKeyframeTheValueIsExactNotBlended) {
    const Stream stream{{}, {{0.0, {0.1, 0, 0}}, {1.0 / 3.0, {0.7, 0, 0}}, {1.0, {0.3, 0, 0}}}, {}};
    EXPECT_EQ(streamValueAt(stream, 1.0 / 3.0, false).x, 0.7);
}

TEST(Stream, TheExpressionOffsetCountsOnlyAfterExpressions) {
    const Stream constant{{30, 0, 0}, {}, Vector3{5, 0, 0}};
    EXPECT_EQ(streamValueAt(constant, 0.0, true).x, 30.0);
    EXPECT_EQ(streamValueAt(constant, 0.0, false).x, 35.0);

    Stream keyed = kKeyed;
    keyed.expression = Vector3{1, 2, 3};
    EXPECT_EQ(streamValueAt(keyed, 0.5, true), (Vector3{25, 50, -12.5}));
    EXPECT_EQ(streamValueAt(keyed, 0.5, false), (Vector3{26, 52, -9.5}));
}

}  // namespace
}  // namespace strata::standin
