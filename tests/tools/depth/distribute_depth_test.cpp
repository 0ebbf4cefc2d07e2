#include "tools/depth/distribute_depth.h"

#include <gtest/gtest.h>

#include <functional>

#include "depth_host.h"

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

// The random styles' depths at the clock kTickCount (4242), worked out once from the generator's
// rules apart from the code: the sequence seeded with 4242, then one draw per value, each draw ×
// 1e-9 rounded to single precision and scaled to the range. Ascending for the selection order; for
// the random order after the four draws of a shuffle of five, which at this clock leaves the
// order as it was.
const Depths kRandomSorted400 = {26.57783031463623, 27.544894814491272, 60.92109680175781,
                                 77.77732610702515, 233.02857875823975};
const Depths kRandomShuffled400 = {233.02857875823975, 192.31619834899902, 22.04817235469818,
                                   50.04563331604004, 186.43003702163696};
const Depths kBottomAtBack400 = {233.02857875823975, 192.31619834899902, 22.04817235469818,
                                 50.04563331604004, 400};
// The first draw for one layer, between 0 and 300.
constexpr double kOneDrawn300 = 58.33299458026886;
// Three draws between 0 and -200, ascending.
const Depths kRandomSortedMinus200 = {-38.88866305351257, -13.772447407245636, -13.288915157318115};

// Five cards whose scaled areas are 250, 100, 400 (10 x 10 at 200 %), 1100 and 900, selected
// in that order; areas 100 to 1100 put the Foreground Background threshold at 400 and the
// Fore-Mid-Background bounds at 250 and 900, each held by one card.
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
        {"Even Spread - Random Order", {0, 100, 200, 300, 400}},
        {"Random Spread - Selection Order", kRandomSorted400},
        {"Random Spread - Random Order", kRandomShuffled400},
        {"Random Spread - Bottom At Back", kBottomAtBack400},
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
    EXPECT_NE(depths(kFiveSelected), kRandomSorted400);
}

TEST_F(DistributeDepthTest, OneLayerGoesToTheFullOffsetOrTheMiddleOrARandomValue) {
    const double drawn = kOneDrawn300;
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
    // Ascending: the first layer gets the most negative.
    expectDepths(depths({2, 3, 4}), kRandomSortedMinus200, "random sorted");
}

TEST_F(DistributeDepthTest, EvenStepsAreMadeByRepeatedAddition) {
    const std::vector<Card> cards(11);
    std::vector<AEGP_LayerIDVal> ids;
    for (AEGP_LayerIDVal id = 2; id <= 12; ++id) {
        ids.push_back(id);
    }
    // Ten additions of 0.1, rounded after each: the last falls short of 1.
    const Depths expected = {0,
                             0.1,
                             0.2,
                             0.30000000000000004,
                             0.4,
                             0.5,
                             0.6,
                             0.7,
                             0.7999999999999999,
                             0.8999999999999999,
                             0.9999999999999999};
    ASSERT_NE(expected.back(), 1.0);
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
    expectDepths(depths({2, 3, 4}), {80, 80, 80}, "Foreground Background");
    load(depthScene(cards));
    distribute(kCameraName, 80, "Fore-Mid-Background");
    expectDepths(depths({2, 3, 4}), {40, 40, 40}, "Fore-Mid-Background");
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

TEST_F(DistributeDepthTest, WithoutAnUndoStepNothingIsWritten) {
    // Writes outside a group would each be an undo step of their own, and one Undo would no
    // longer reverse the run.
    load(depthScene({{}, {}}));
    const standin::Project before = host.project();
    host.injection().failCall("AEGP_StartUndoGroup", 1, A_Err_GENERIC);
    distribute(kCameraName, 100, "No Distribution", true);
    EXPECT_EQ(host.project(), before);
    EXPECT_TRUE(host.history().undoSteps().empty());
    const std::vector<std::string> shown = alerts();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_NE(shown[0].find("2 layers were not changed"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("undo step"), std::string::npos) << shown[0];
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
