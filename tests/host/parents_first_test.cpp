#include "host/parents_first.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/gather_selected_layers.h"
#include "host_fixture.h"

namespace strata {
namespace {

// Layer 1 is the root of a chain 1 <- 2 <- 3 (2 is not selected); 4 has no parent; 5 is a
// child of 4.
const char* const kChainScene = R"({
  "format": "strata-scene/1", "activeItem": 10,
  "items": [
    { "id": 1, "type": "footage", "name": "Card", "width": 100, "height": 100, "pixelAspect": 1 },
    { "id": 10, "type": "comp", "name": "Main", "width": 640, "height": 480,
      "pixelAspect": 1, "frameRate": 25, "time": 0,
      "layers": [
        { "id": 1, "name": "Root", "kind": "av", "source": 1, "threeD": true },
        { "id": 2, "name": "Middle", "kind": "av", "source": 1, "threeD": true, "parent": 1 },
        { "id": 3, "name": "Leaf", "kind": "av", "source": 1, "threeD": true, "parent": 2 },
        { "id": 4, "name": "Alone", "kind": "av", "source": 1, "threeD": true },
        { "id": 5, "name": "Child", "kind": "av", "source": 1, "threeD": true, "parent": 4 }
      ] } ] })";

class ParentsFirstTest : public HostTest {
  protected:
    // The write order of the selection as layer ids, each marked "*" after a selected ancestor.
    std::vector<std::string> orderOf(const std::vector<AEGP_LayerIDVal>& selection) {
        host.selectLayers(selection);
        std::vector<std::string> ids;
        entry([&](SuiteHandler& suites) {
            GrowArray<SelectedLayer> layers(0, 10);
            gatherSelectedLayers(suites, kTestPlugin, layers, {.only3D = true});
            host.calls().clear();
            for (const WriteStep& step : parentsFirst(suites, layers)) {
                const SelectedLayer& layer = layers.item(step.index);
                ids.push_back(std::to_string(layer.layerId) + (step.parentChanged ? "*" : ""));
            }
        });
        return ids;
    }
};

TEST_F(ParentsFirstTest, AParentGoesBeforeItsSelectedDescendantsAndTheRestKeepTheirOrder) {
    load(kChainScene);
    const std::pair<std::vector<AEGP_LayerIDVal>, std::vector<std::string>> cases[] = {
        {{3, 4, 1}, {"1", "3*", "4"}},  // through a parent that is not selected
        {{5, 3, 4, 1}, {"4", "5*", "1", "3*"}},
        {{1, 3, 5}, {"1", "3*", "5"}},  // already in order; 5's parent is not selected
        {{2, 3}, {"2", "3*"}},
        {{3, 2, 1}, {"1", "2*", "3*"}},  // every level selected, deepest first
    };
    for (const auto& [selection, expected] : cases) {
        EXPECT_EQ(orderOf(selection), expected);
    }
}

TEST_F(ParentsFirstTest, ASingleLayerOrLayersWithoutParentsCostNoCall) {
    load(kChainScene);
    EXPECT_EQ(orderOf({3}), (std::vector<std::string>{"3"}));
    EXPECT_TRUE(host.calls().callsOf("AEGP_GetLayerParent").empty());
    EXPECT_EQ(orderOf({4, 1}), (std::vector<std::string>{"4", "1"}));
    EXPECT_TRUE(host.calls().callsOf("AEGP_GetLayerParent").empty());
}

}  // namespace
}  // namespace strata
