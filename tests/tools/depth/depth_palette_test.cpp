/*
 * Tests of the Strata Depth palette through DepthHostTest. Each test loads a scene built by
 * depthScene, starts the plug-in, shows the palette, then acts on items by their 1-based number
 * and checks the palette or the project. The items used are 2 (camera popup), 4 (Z offset field),
 * 5 (+/-), 7 (style popup), 8 (Preserve Screen Size) and 9 (Apply). An idle call refreshes the
 * camera popup and Apply's enabled state, so most tests idle before clicking Apply.
 */
#include "tools/depth/depth_palette.h"

#include <gtest/gtest.h>

#include "depth_host.h"
#include "standin/shell/popup_list.h"

namespace strata {
namespace {

class DepthPaletteTest : public DepthHostTest {
  protected:
    // A popup with no selected entry reads as "(none)", so a comparison fails with a readable
    // value instead of dereferencing null.
    std::string selectedText(int item) const {
        const standin::PopupEntry* entry = standin::selectedEntry(paletteItem(item));
        return entry == nullptr ? std::string("(none)") : entry->text;
    }
    std::vector<std::string> entryTexts(int item) const {
        std::vector<std::string> texts;
        for (const standin::PopupEntry& e : paletteItem(item).entries) {
            texts.push_back(e.text);
        }
        return texts;
    }
    // Item 9 is the Apply push button, the last of the nine controls.
    bool applyEnabled() const { return paletteItem(9).enabled; }
    std::size_t undoSteps() const { return host.history().undoSteps().size(); }
};

// The style popup's entries in the exact order the palette must list them; the build test compares
// the whole list.
const std::vector<std::string> kStyles = {
    "Even Spread - Selection Order",
    "Even Spread - Random Order",
    "Random Spread - Selection Order",
    "Random Spread - Random Order",
    "Random Spread - Bottom At Back",
    "Foreground Background",
    "Fore-Mid-Background",
    "No Distribution",
};

TEST_F(DepthPaletteTest, TheFirstCommandBuildsTheNineControlsAndShowsThePalette) {
    load(depthScene({{}, {}}, std::nullopt));
    startAndShowPalette();
    const standin::Dialog& p = palette();
    EXPECT_TRUE(p.visible);
    EXPECT_EQ(p.text, "Strata Depth");
    // The palette's frame as x, y, width, height.
    EXPECT_EQ((std::vector<int>{p.x, p.y, p.width, p.height}),
              (std::vector<int>{600, 200, 274, 126}));

    struct Expected {
        const char* type;
        ADMInt32 id;
        std::vector<int> bounds;
        const char* text;
    };
    // Row n describes item n, hence table[n - 1] in the loop below.
    const Expected table[] = {
        {"ADM Text Static Type", 0, {5, 7, 45, 22}, "Camera:"},
        {"ADM Popup List Type", 0, {46, 5, 146, 25}, ""},
        {"ADM Text Static Type", 0, {5, 34, 47, 50}, "Z Offset:"},
        {"ADM Spin Edit Type", 0, {52, 30, 112, 50}, "250"},
        {"ADM Text Static Type", 100, {114, 33, 134, 53}, "+/-"},
        {"ADM Text Static Type", 0, {5, 57, 85, 73}, "Distribution Style:"},
        {"ADM Popup List Type", 0, {88, 55, 268, 75}, ""},
        {"ADM Text Check Box Type", 0, {5, 80, 125, 96}, "Preserve Screen Size"},
        {"ADM Text Push Button Type", 3, {5, 101, 65, 120}, "Apply"},
    };
    ASSERT_EQ(p.items.size(), std::size(table));
    for (int n = 1; n <= 9; ++n) {
        const standin::DialogItem& item = paletteItem(n);
        const Expected& e = table[n - 1];
        EXPECT_STREQ(standin::itemTypeName(item.kind), e.type) << n;
        EXPECT_EQ(item.id, e.id) << n;
        const ADMRect& b = item.bounds;
        EXPECT_EQ((std::vector<int>{b.left, b.top, b.right, b.bottom}), e.bounds) << n;
        EXPECT_EQ(item.text, e.text) << n;
        // Only +/- (5) and Apply (9) carry a notify proc; the other controls have none.
        EXPECT_EQ(item.notifyProc != nullptr, n == 5 || n == 9) << n;
    }
    EXPECT_EQ(entryTexts(2), std::vector<std::string>{"Default Camera"});
    EXPECT_EQ(selectedText(2), "Default Camera");
    const standin::DialogItem& field = paletteItem(4);
    EXPECT_EQ(field.value, 250.0F);
    EXPECT_EQ(field.decimalPlaces, 0);
    EXPECT_EQ(field.smallIncrement, 10.0F);
    EXPECT_EQ(field.largeIncrement, 100.0F);
    EXPECT_EQ(entryTexts(7), kStyles);
    EXPECT_EQ(selectedText(7), "Even Spread - Selection Order");
    EXPECT_TRUE(paletteItem(8).on);
    EXPECT_FALSE(applyEnabled());  // two layers selected: no one layer is active
}

TEST_F(DepthPaletteTest, ApplyStartsEnabledWhenALayerIsActive) {
    load(depthScene({{}, {}}));
    // With only layer 3 selected there is one active layer, so Apply is enabled when the palette
    // is built, before any idle call, and the camera popup already names the scene's camera.
    host.selectLayers({3});
    startAndShowPalette();
    EXPECT_TRUE(applyEnabled());
    EXPECT_EQ(selectedText(2), "1. Camera 1");
}

TEST_F(DepthPaletteTest, IdleEnablesApplyOnlyWhileA3DLayerIsSelectedInTheActiveComposition) {
    load(depthScene({{}, {}}));
    startAndShowPalette();
    // depthScene selects every card, so idle finds a selected 3D layer.
    idle();
    EXPECT_TRUE(applyEnabled());

    host.select({});
    idle();
    EXPECT_FALSE(applyEnabled());

    // A camera alone is no layer to move.
    host.selectLayers({kCameraId});
    idle();
    EXPECT_FALSE(applyEnabled());

    host.selectLayers({2});
    idle();
    EXPECT_TRUE(applyEnabled());

    // The active item is footage, not a composition, so nothing can be moved even though the popup
    // still lists the old camera.
    host.activate(102);  // the first card's footage
    idle();
    EXPECT_FALSE(applyEnabled());
    EXPECT_EQ(entryTexts(2), std::vector<std::string>{"1. Camera 1"});  // the popup keeps them

    host.activate(std::nullopt);
    idle();
    EXPECT_FALSE(applyEnabled());
}

TEST_F(DepthPaletteTest, ApplyMovesTheSelectedLayersAsOneUndoStep) {
    load(depthScene({{}, {}}));
    startAndShowPalette();
    idle();
    // No Distribution sends every card to the full offset: each card stands on the camera's axis
    // at z 0, so z becomes the default 250.
    choose(7, "No Distribution");
    click(9);
    EXPECT_EQ(position(2).z, 250);
    EXPECT_EQ(position(3).z, 250);
    ASSERT_EQ(undoSteps(), 1U);
    EXPECT_EQ(host.history().undoSteps()[0].name, "StrataDepth");
}

TEST_F(DepthPaletteTest, ApplyPushesAwayFromTheCameraChosenInThePopup) {
    // A second camera, layer 3, stands to the left; the card at the centre recedes from it
    // to the right, where from the first camera it would recede straight back.
    standin::Json scene = depthScene(std::vector<Card>(1));
    // items.back() is the composition, because depthScene pushes it after the footage items.
    scene["items"].back()["layers"].push_back({{"id", 3},
                                               {"name", "Camera 2"},
                                               {"kind", "camera"},
                                               {"autoOrient", true},
                                               {"anchor", {320, 240, 0}},
                                               {"position", {0, 240, -1000}},
                                               {"zoom", 1000}});
    load(scene);
    startAndShowPalette();
    idle();
    EXPECT_EQ(entryTexts(2), (std::vector<std::string>{"1. Camera 1", "3. Camera 2"}));
    choose(2, "3. Camera 2");
    choose(7, "No Distribution");
    click(9);
    // A zero cross product means the card moved along the line from the second camera, and the
    // added 250 in length is the offset. Before is (320, 240, 0) minus (0, 240, -1000).
    const Vector3 away = vecSub(position(2), {0, 240, -1000});
    const Vector3 before{320, 0, 1000};  // the card from the second camera
    EXPECT_NEAR(vecLength(away), vecLength(before) + 250, 1e-4);
    EXPECT_NEAR(vecLength(vecCross(away, before)) / vecLength(before), 0.0, 1e-4);
}

TEST_F(DepthPaletteTest, PlusMinusNegatesTheZOffsetAndMakesItTheActiveItem) {
    load(depthScene({{}, {}}));
    startAndShowPalette();
    // Each click negates the field's text: 250 becomes -250, then 250 again.
    click(5);
    EXPECT_EQ(paletteItem(4).text, "-250");
    EXPECT_TRUE(paletteItem(4).active);
    click(5);
    EXPECT_EQ(paletteItem(4).text, "250");

    idle();
    click(5);
    choose(7, "No Distribution");
    click(9);
    EXPECT_EQ(position(2).z, -250);
}

TEST_F(DepthPaletteTest, TheZOffsetIsReadFromTheFieldsTextAsAtofReadsIt) {
    // Each text parses as atof would: leading spaces are skipped and parsing stops at the first
    // character that cannot continue a number, so "1,5" gives 1 and "abc" gives 0.
    const std::pair<const char*, double> cases[] = {
        {"120abc", 120}, {"  -35.5e0x", -35.5}, {"1,5", 1}, {"abc", 0}, {".25", 0.25},
    };
    for (const auto& [text, expected] : cases) {
        load(depthScene(std::vector<Card>(1)));
        // paletteDialog is a global that outlives each load, so the plug-in starts once and later
        // iterations reuse its palette with a fresh project.
        if (paletteDialog == nullptr) startAndShowPalette();
        idle();
        type(4, text);
        choose(7, "No Distribution");
        click(9);
        EXPECT_EQ(position(2).z, expected) << text;
        // After each load, one Apply leaves exactly one step.
        EXPECT_EQ(undoSteps(), 1U) << text;  // a text that is no number still makes the step
    }
}

TEST_F(DepthPaletteTest, ANonFiniteZOffsetChangesNothing) {
    load(depthScene(std::vector<Card>(1)));
    startAndShowPalette();
    idle();
    // Every text below must leave this snapshot untouched, with no undo step and no alert. "1e999"
    // overflows to infinity when read.
    const standin::Project before = host.project();
    for (const char* text : {"inf", "-infinity", "nan", "1e999"}) {
        type(4, text);
        click(9);
        EXPECT_EQ(host.project(), before) << text;
    }
    EXPECT_EQ(undoSteps(), 0U);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(DepthPaletteTest, ACameraAddedBeforeTheNextIdleCallIsPickedUpByIt) {
    // The camera popup shows "Default Camera"; then a camera joins the composition.
    load(depthScene({{}, {}}, std::nullopt));
    startAndShowPalette();
    idle();
    ASSERT_EQ(selectedText(2), "Default Camera");
    // The project is replaced by one with a camera while the palette still lists "Default Camera".
    load(depthScene({{}, {}}));
    const standin::Project withCamera = host.project();

    // "Apply" before the idle call: the popup names a camera that is gone, so nothing happens.
    click(9);
    EXPECT_EQ(host.project(), withCamera);

    // The idle call lists the new camera, and "Apply" then uses it.
    idle();
    EXPECT_EQ(entryTexts(2), std::vector<std::string>{"1. Camera 1"});
    EXPECT_EQ(selectedText(2), "1. Camera 1");
    choose(7, "No Distribution");
    click(9);
    // Seen from the new camera, both cards recede straight back by the default 250.
    EXPECT_EQ(position(2).z, 250);
    EXPECT_EQ(position(3).z, 250);
}

}  // namespace
}  // namespace strata
