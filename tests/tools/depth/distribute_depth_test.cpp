#include "tools/depth/distribute_depth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "depth_host.h"
#include "reference_sequence.h"

namespace strata {
namespace {

using Depths = std::vector<double>;

// The depths the layers got, in the order given: every card stands on the camera's axis at
// z 0, so it recedes straight back and its new z is its depth offset.
Depths depthsOf(const std::function<Vector3(AEGP_LayerIDVal)>& position,
                const std::vector<AEGP_LayerIDVal>& ids) {
    Depths depths;
    for (AEGP_LayerIDVal id : ids) {
        depths.push_back(position(id).z);
    }
    return depths;
}

class DistributeDepthTest : public DepthHostTest {
  protected:
    Depths depths(const std::vector<AEGP_LayerIDVal>& ids) const {
        return depthsOf([this](AEGP_LayerIDVal id) { return position(id); }, ids);
    }
    std::vector<std::string> undoNames() const {
        std::vector<std::string> names;
        for (const standin::UndoStep& step : host.history().undoSteps()) {
            names.push_back(step.name);
        }
        return names;
    }
};

void expectDepths(const Depths& actual, const Depths& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_DOUBLE_EQ(actual[i], expected[i]) << what << ", layer " << i;
    }
}

// Even steps by repeated addition, dealt in the order given.
Depths evenSteps(const std::vector<int>& order, double zmin, double zmax) {
    const auto n = static_cast<int>(order.size());
    Depths depths(order.size());
    double value = n == 1 ? zmax : zmin;
    const double step = n == 1 ? 0.0 : (zmax - zmin) / (n - 1);
    for (int i = 0; i < n; ++i) {
        depths[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = value;
        value += step;
    }
    return depths;
}

std::vector<int> identity(int n) {
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    return order;
}

// The random styles' depths for n layers, from the sequence seeded by the tick count.
Depths randomSorted(int n, double zmin, double zmax) {
    ReferenceSequence seq;
    seq.draw(kTickCount);
    Depths values;
    for (int i = 0; i < n; ++i) {
        values.push_back(seq.inRange(zmin, zmax));
    }
    std::sort(values.begin(), values.end());
    return values;
}

Depths randomShuffled(int n, double zmin, double zmax) {
    ReferenceSequence seq;
    seq.draw(kTickCount);
    const std::vector<int> order = seq.shuffled(n, kTickCount);
    Depths depths(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        depths[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] =
            seq.inRange(zmin, zmax);
    }
    return depths;
}

Depths evenShuffled(int n, double zmin, double zmax) {
    ReferenceSequence seq;
    seq.draw(kTickCount);
    return evenSteps(seq.shuffled(n, kTickCount), zmin, zmax);
}

TEST(ReferenceSequence, GivesTheWorkedValues) {
    ReferenceSequence fresh;
    EXPECT_EQ(fresh.drawInteger(0), 533923850);
    ReferenceSequence seq;
    EXPECT_EQ(seq.drawInteger(1), 769620352);
    EXPECT_EQ(seq.drawInteger(0), 275793090);
    EXPECT_EQ(seq.drawInteger(1000), 230425850);
}

// Five cards whose scaled areas are 250, 100, 400 (10 x 10 at 200 %), 1100 and 900, selected
// in that order; areas 100 to 1100 put the style 6 threshold at 400 and the style 7 bounds at
// 250 and 900, each held by one card.
const std::vector<Card> kFiveCards = {
    {10, 10}, {20, 55}, {10, 25}, {30, 30}, {10, 10, {320, 240, 0}, {200, 200, 100}},
};
const std::vector<AEGP_LayerIDVal> kFiveSelected = {4, 2, 6, 3, 5};

TEST_F(DistributeDepthTest, EachStyleGivesItsDepthsInSelectionOrder) {
    struct Case {
        const char* style;
        Depths expected;
    };
    const Case cases[] = {
        {"Even Spread - Selection Order", {0, 100, 200, 300, 400}},
        {"Even Spread - Random Order", evenShuffled(5, 0, 400)},
        {"Random Spread - Selection Order", randomSorted(5, 0, 400)},
        {"Random Spread - Random Order", randomShuffled(5, 0, 400)},
        {"Random Spread - Bottom At Back",
         [] {
             Depths d = randomShuffled(5, 0, 400);
             d.back() = 400;
             return d;
         }()},
        {"Foreground Background", {0, 0, 400, 400, 400}},
        {"Fore-Mid-Background", {200, 0, 200, 400, 200}},
        {"No Distribution", {400, 400, 400, 400, 400}},
        {"no distribution", {400, 400, 400, 400, 400}},
        {"Even Spread - selection order", {400, 400, 400, 400, 400}},
        {"", {400, 400, 400, 400, 400}},
    };
    for (const Case& c : cases) {
        load(depthScene(kFiveCards));
        host.selectLayers(kFiveSelected);
        distribute(kCameraName, 400, c.style);
        expectDepths(depths(kFiveSelected), c.expected, c.style);
        EXPECT_EQ(undoNames(), std::vector<std::string>{"StrataDepth"}) << c.style;
    }
    EXPECT_TRUE(alerts().empty());
}

TEST_F(DistributeDepthTest, TheRandomStylesDependOnTheClock) {
    // Guards the table above: its random expectations must not hold by accident.
    load(depthScene(kFiveCards));
    host.selectLayers(kFiveSelected);
    standin::setTickCount(kTickCount + 1);
    distribute(kCameraName, 400, "Random Spread - Selection Order");
    EXPECT_NE(depths(kFiveSelected), randomSorted(5, 0, 400));
}

TEST_F(DistributeDepthTest, OneLayerGoesToTheFullOffsetOrTheMiddleOrARandomValue) {
    const double drawn = randomSorted(1, 0, 300)[0];
    ASSERT_GT(drawn, 0.0);
    ASSERT_LT(drawn, 300.0);
    const std::pair<const char*, double> cases[] = {
        {"Even Spread - Selection Order", 300},
        {"Even Spread - Random Order", 300},
        {"Random Spread - Selection Order", drawn},
        {"Random Spread - Random Order", drawn},
        {"Random Spread - Bottom At Back", 300},
        {"Foreground Background", 300},
        {"Fore-Mid-Background", 150},
        {"No Distribution", 300},
    };
    for (const auto& [style, expected] : cases) {
        load(depthScene(std::vector<Card>(1)));
        distribute(kCameraName, 300, style);
        EXPECT_DOUBLE_EQ(position(2).z, expected) << style;
    }
}

TEST_F(DistributeDepthTest, ZOffsetZeroLeavesEveryLayerWhereItWasWhateverTheStyle) {
    for (const char* style : kDepthStyleNames) {
        load(depthScene(kFiveCards));
        const standin::Project before = host.project();
        distribute(kCameraName, 0, style, true);
        EXPECT_EQ(host.project(), before) << style;
        EXPECT_EQ(undoNames().size(), 1U) << style;  // the group is still made
    }
}

TEST_F(DistributeDepthTest, ANegativeOffsetBringsLayersTowardTheCamera) {
    load(depthScene({{}, {}, {}}));
    distribute(kCameraName, -200, "Even Spread - Selection Order");
    expectDepths(depths({2, 3, 4}), {0, -100, -200}, "even");

    load(depthScene({{}, {}, {}}));
    distribute(kCameraName, -200, "Random Spread - Selection Order");
    const Depths sorted = randomSorted(3, 0, -200);
    EXPECT_LE(sorted[0], sorted[2]);  // ascending: the first layer gets the most negative
    expectDepths(depths({2, 3, 4}), sorted, "random sorted");
}

TEST_F(DistributeDepthTest, EvenStepsAreMadeByRepeatedAddition) {
    const std::vector<Card> cards(11);
    std::vector<AEGP_LayerIDVal> ids;
    for (AEGP_LayerIDVal id = 2; id <= 12; ++id) {
        ids.push_back(id);
    }
    const Depths expected = evenSteps(identity(11), 0, 1);
    ASSERT_NE(expected.back(), 1.0);  // ten additions of 0.1 fall short of 1
    load(depthScene(cards));
    distribute(kCameraName, 1, "Even Spread - Selection Order");
    const Depths actual = depths(ids);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << i;
    }
}

TEST_F(DistributeDepthTest, EqualAreasAllGoBackOrAllToTheMiddle) {
    const std::vector<Card> cards = {{50, 50}, {25, 100}, {100, 25}};
    load(depthScene(cards));
    distribute(kCameraName, 80, "Foreground Background");
    expectDepths(depths({2, 3, 4}), {80, 80, 80}, "style 6");
    load(depthScene(cards));
    distribute(kCameraName, 80, "Fore-Mid-Background");
    expectDepths(depths({2, 3, 4}), {40, 40, 40}, "style 7");
}

TEST_F(DistributeDepthTest, WithoutLayersToMoveNothingHappens) {
    load(depthScene({{}, {}}));
    const standin::Project loaded = host.project();
    host.select({});
    distribute(kCameraName, 100, "No Distribution");
    host.activate(std::nullopt);
    distribute(std::nullopt, 100, "No Distribution");
    host.activate(kCompId);
    host.select({{AEGP_CollectionItemType_LAYER, kCameraId}});  // a camera is no layer to move
    distribute(kCameraName, 100, "No Distribution");
    standin::Project expected = loaded;
    standin::activeComp(expected)->comp->selection = {{AEGP_CollectionItemType_LAYER, kCameraId}};
    EXPECT_EQ(host.project(), expected);
    EXPECT_TRUE(host.history().undoSteps().empty());
    EXPECT_TRUE(alerts().empty());
}

TEST_F(DistributeDepthTest, AKeyframedPositionIsRefusedAndReportedWhileTheOthersMove) {
    Card animated;
    animated.keyframedPosition = true;
    load(depthScene({{}, animated, {}}));
    distribute(kCameraName, 100, "No Distribution", true);
    EXPECT_EQ(position(2).z, 100);
    EXPECT_EQ(position(4).z, 100);
    EXPECT_EQ(position(3).z, 0);
    EXPECT_EQ(scale(3), (Vector3{100, 100, 100}));
    const std::vector<std::string> shown = alerts();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_NE(shown[0].find("1 layer was not changed"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("keyframes"), std::string::npos) << shown[0];
}

TEST_F(DistributeDepthTest, ALayerWhoseScaleIsRefusedIsLeftWholeAndOneUndoStillRestoresAll) {
    // The Position is written first; when the Scale is then refused the layer goes back to
    // where it was rather than stay moved but not rescaled.
    Card animated;
    animated.keyframedScale = true;
    load(depthScene({{}, animated}));
    const standin::Project before = host.project();
    distribute(kCameraName, 100, "No Distribution", true);
    EXPECT_EQ(layer(3), *standin::findLayer(before, {kCompId, 3}));
    EXPECT_EQ(position(2).z, 100);
    ASSERT_EQ(alerts().size(), 1U);
    EXPECT_NE(alerts()[0].find("1 layer was not changed"), std::string::npos) << alerts()[0];
    EXPECT_TRUE(host.undo());
    EXPECT_EQ(host.project(), before);

    // Without rescaling, the Scale is not written and the layer moves.
    load(depthScene({{}, animated}));
    distribute(kCameraName, 100, "No Distribution", false);
    EXPECT_EQ(position(3).z, 100);
    EXPECT_EQ(alerts().size(), 1U);
}

TEST_F(DistributeDepthTest, AValueThatCouldNotBeReadIsNotWrittenBack) {
    load(depthScene({{}, {}}));
    host.injection().failCall("AEGP_GetNewStreamValue", 1, A_Err_GENERIC);
    distribute(kCameraName, 100, "No Distribution");
    EXPECT_EQ(position(2).z, 0);
    EXPECT_EQ(position(3).z, 100);
    const std::vector<std::string> shown = alerts();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_NE(shown[0].find("could not be read"), std::string::npos) << shown[0];
}

TEST_F(DistributeDepthTest, ALayerWhoseNewValuesAreNotFiniteIsLeftAsItWas) {
    // 50 pixels from the camera, the preserved scale grows beyond any double; 1000 pixels
    // away it stays finite.
    load(depthScene({{100, 100, {320, 240, -950}}, {}}));
    const standin::Layer near = layer(2);
    distribute(kCameraName, 1.7e308, "No Distribution", true);
    EXPECT_EQ(layer(2), near);
    EXPECT_GT(position(3).z, 1e308);
    const std::vector<std::string> shown = alerts();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_NE(shown[0].find("1 layer was not changed"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("not finite"), std::string::npos) << shown[0];
}

TEST_F(DistributeDepthTest, OneUndoRestoresEveryLayerExactly) {
    const std::vector<Card> cards = {
        {100, 100, {100, 50, 30}, {80, 120, 100}},
        {40, 200, {500, 400, -200}},
        {300, 10, {320, 240, 700}, {33.3, 66.6, 50}},
    };
    load(depthScene(cards));
    const standin::Project before = host.project();
    distribute(kCameraName, 333.3, "Random Spread - Random Order", true);
    ASSERT_NE(host.project(), before);
    ASSERT_EQ(undoNames(), std::vector<std::string>{"StrataDepth"});
    EXPECT_TRUE(host.undo());
    EXPECT_EQ(host.project(), before);
    EXPECT_FALSE(host.undo());
}

}  // namespace
}  // namespace strata
