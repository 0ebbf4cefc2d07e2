/*
 * Checks two helpers for a selected layer record: cutLayerName trims a name to at most
 * kMaxLayerNameBytes bytes and drops a UTF-8 character whole rather than keeping part of it, and
 * resetSelectedLayer returns a record to its defaults but keeps its centre offset.
 */
#include "host/selected_layer.h"

#include <gtest/gtest.h>

namespace strata {
namespace {

TEST(SelectedLayer, NamesAreCutAt63BytesWithoutSplittingACharacter) {
    struct Case {
        std::string text;
        std::string cut;
    };
    const std::string ascii70(70, 'a');
    const std::string e = "\xC3\xA9";         // é, two bytes
    const std::string euro = "\xE2\x82\xAC";  // €, three bytes
    // The lengths sit at the 63-byte limit. With 62 a's, the two-byte é would end at byte 64, so
    // it is dropped. With 61 a's it ends at exactly 63 and is kept.
    const Case cases[] = {
        {"", ""},
        {ascii70, std::string(63, 'a')},
        {std::string(63, 'b'), std::string(63, 'b')},
        {std::string(62, 'a') + e, std::string(62, 'a')},            // é would straddle 63
        {std::string(61, 'a') + e + "z", std::string(61, 'a') + e},  // é ends at byte 63
        {std::string(61, 'a') + euro, std::string(61, 'a')},         // € straddles
        {std::string(60, 'a') + euro + "zz", std::string(60, 'a') + euro},
    };
    for (const Case& c : cases) {
        // The input length is streamed so that a failing case can be told apart.
        EXPECT_EQ(cutLayerName(c.text), c.cut) << c.text.size();
        EXPECT_LE(cutLayerName(c.text).size(), kMaxLayerNameBytes);
    }
}

TEST(SelectedLayer, ResetKeepsOnlyTheCenterOffset) {
    SelectedLayer layer;
    layer.kind = LayerKind::Camera;
    layer.name = "Camera 1";
    layer.centerOffset = {1, 2, 3};
    layer.pixelAspect = 2.0;
    layer.selected = layer.is3D = true;
    resetSelectedLayer(layer);
    EXPECT_EQ(layer.kind, LayerKind::None);
    EXPECT_EQ(layer.name, "");
    EXPECT_EQ(layer.pixelAspect, 1.0);
    EXPECT_FALSE(layer.selected || layer.is3D);
    EXPECT_EQ(layer.centerOffset, (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace strata
