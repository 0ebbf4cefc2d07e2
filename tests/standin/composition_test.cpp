#include "standin/project/composition.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace strata::standin {
namespace {

Layer layerWithId(AEGP_LayerIDVal id) {
    Layer layer;
    layer.id = id;
    return layer;
}

// The lookup keeps up with every way a composition's layers change under it.
TEST(Composition, LayersAreFoundByIdAfterTheLayersChange) {
    Composition comp;
    for (const AEGP_LayerIDVal id : {5, 6, 7}) {
        comp.layers.push_back(layerWithId(id));
    }
    EXPECT_EQ(layerIndex(comp, 6), 1);
    EXPECT_EQ(layerIndex(comp, 9), -1);

    comp.layers.insert(comp.layers.begin(), layerWithId(9));  // added in front
    EXPECT_EQ(layerIndex(comp, 9), 0);
    EXPECT_EQ(layerIndex(comp, 6), 2);

    comp.layers.erase(comp.layers.begin() + 2);  // 6 deleted
    EXPECT_EQ(layerIndex(comp, 6), -1);
    EXPECT_EQ(layerIndex(comp, 7), 2);

    std::reverse(comp.layers.begin(), comp.layers.end());  // moved
    EXPECT_EQ(layerIndex(comp, 7), 0);
    EXPECT_EQ(findLayer(comp, 9)->id, 9);

    Composition copy = comp;  // a copy finds its own layers
    copy.layers[0].id = 8;
    EXPECT_EQ(layerIndex(copy, 8), 0);
    EXPECT_EQ(layerIndex(copy, 7), -1);
    EXPECT_EQ(layerIndex(comp, 7), 0);
    EXPECT_EQ(copy == comp, false);
    copy.layers[0].id = 7;
    EXPECT_EQ(copy, comp);  // the lookups take no part in comparing
}

TEST(Composition, ARepeatedIdFindsTheFirstLayer) {
    Composition comp;
    for (const AEGP_LayerIDVal id : {3, 4, 3}) {
        comp.layers.push_back(layerWithId(id));
    }
    EXPECT_EQ(layerIndex(comp, 3), 0);
}

}  // namespace
}  // namespace strata::standin
