/*
 * Tests that drawPalette draws each kind of dialog item inside its own rectangle and that every
 * state a user reads off an item changes the picture. Most tests render the same dialog twice,
 * once with one change and once without, and treat the pixels where the two pictures differ as
 * what that change drew. Those pixels must then fall inside the item's bounds. The helpers build
 * items and popups, wrap them in a fixed 220 x 90 dialog and render it into an in-memory picture
 * of that size. The file test writes PNGs into a fresh temporary folder and reads their sizes
 * back.
 */
#include "app/render/palette_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "picture_compare.h"

namespace strata::app {
namespace {

using standin::DialogItem;
using standin::ItemKind;

// Read by within() as left 40, top 30, right 160, bottom 52, so an item covers 120 x 22 pixels,
// well inside the 220 x 90 dialog.
constexpr ADMRect kBounds{40, 30, 160, 52};

DialogItem itemOf(ItemKind kind, const std::string& text, ADMRect bounds = kBounds) {
    DialogItem item = standin::makeDialogItem(1, kind);
    item.bounds = bounds;
    // Numeric fields take their text through setItemText rather than the text member; every other
    // kind stores the string as given.
    if (standin::isNumericField(item)) {
        standin::setItemText(item, text);
    } else {
        item.text = text;
    }
    return item;
}

// A popup whose entries are the texts, the one at `selected` chosen.
DialogItem popupOf(const std::vector<std::string>& texts, size_t selected) {
    DialogItem popup = itemOf(ItemKind::popupList, "");
    for (size_t i = 0; i < texts.size(); ++i) {
        // Handles start at 100, so entry i gets 100 + i and no entry has the handle 0, which
        // ShowsEachItemsState uses to mean nothing is chosen.
        popup.entries.push_back({100 + i, texts[i], false});
    }
    // at() throws std::out_of_range for an index past the entries; popupOf({"A", "B"}, 1) sets
    // activeEntry to 101.
    popup.activeEntry = popup.entries.at(selected).handle;
    return popup;
}

standin::Dialog dialogWith(std::vector<DialogItem> items) {
    standin::Dialog dialog;
    dialog.name = "Test Palette";
    // This size is the picture size that picture() renders and that writePalettePicture writes at
    // scale 1.
    dialog.width = 220;
    dialog.height = 90;
    dialog.items = std::move(items);
    return dialog;
}

ImagePicture picture(const standin::Dialog& dialog) {
    // The picture has exactly the dialog's size, so two pictures of dialogs from dialogWith always
    // compare pixel by pixel.
    return ImagePicture(dialog.width, dialog.height, [&](cairo_t* cr) { drawPalette(cr, dialog); });
}

bool within(const PixelPlace& place, const ADMRect& bounds, int above) {
    // Right and bottom are exclusive, and `above` only widens the top edge: kBounds with above 7
    // admits x 40 to 159 and y 23 to 51.
    return place.x >= bounds.left && place.x < bounds.right && place.y >= bounds.top - above &&
           place.y < bounds.bottom;
}

TEST(PalettePicture, FileHasTheDialogsSizeTimesTheScale) {
    const auto folder = freshFolder("strata-palette-picture");
    const standin::Dialog dialog = dialogWith({itemOf(ItemKind::pushButton, "Apply")});
    // With no scale given the file is the dialog's own size; a scale of 2.0 doubles both sides,
    // 220 x 90 becoming 440 x 180.
    writePalettePicture(folder / "palette.png", dialog);
    EXPECT_EQ(pngSize(folder / "palette.png"), (PictureSize{220, 90}));
    writePalettePicture(folder / "twice.png", dialog, 2.0);
    EXPECT_EQ(pngSize(folder / "twice.png"), (PictureSize{440, 180}));
}

TEST(PalettePicture, DisabledButtonIsGreyedWithinItsBounds) {
    DialogItem button = itemOf(ItemKind::pushButton, "Apply");
    const ImagePicture enabled = picture(dialogWith({button}));
    // Only the enabled flag changes between the two pictures, so every differing pixel belongs to
    // the greying.
    button.enabled = false;
    const auto changed = differingPixels(enabled, picture(dialogWith({button})));
    // An empty difference would pass the bounds loop vacuously, so the greying must first be shown
    // to draw something.
    ASSERT_FALSE(changed.empty());
    for (const PixelPlace& place : changed) {
        EXPECT_TRUE(within(place, kBounds, 0)) << place.x << ", " << place.y;
    }
}

struct KindCase {
    const char* what;
    DialogItem item;
    int above;  // pixels it may reach above its bounds: a frame's title sits on its top line
};

class EachItem : public testing::TestWithParam<KindCase> {};

// The baseline is an empty dialog, so the difference is exactly the pixels the item itself draws,
// including its label.
TEST_P(EachItem, IsDrawnWithinItsBounds) {
    const auto drawn =
        differingPixels(picture(dialogWith({})), picture(dialogWith({GetParam().item})));
    ASSERT_FALSE(drawn.empty());
    for (const PixelPlace& place : drawn) {
        EXPECT_TRUE(within(place, kBounds, GetParam().above)) << place.x << ", " << place.y;
    }
}

// The `what` strings become the test names, so each must be unique and made only of letters,
// digits and underscores; the long label passes only if its text is cut off at the item's right
// edge.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EachItem,
    testing::Values(KindCase{"label", itemOf(ItemKind::staticText, "Camera:"), 0},
                    KindCase{"popup", popupOf({"Default Camera", "Camera 1"}, 1), 0},
                    KindCase{"spinEdit", itemOf(ItemKind::spinEdit, "300.5"), 0},
                    KindCase{"checkBox", itemOf(ItemKind::checkBox, "Keep Size"), 0},
                    KindCase{"radioButton", itemOf(ItemKind::radioButton, "Use X"), 0},
                    KindCase{"pushButton", itemOf(ItemKind::pushButton, "Apply"), 0},
                    KindCase{"frame", itemOf(ItemKind::frame, "Distribution"), 7},
                    KindCase{"longTextIsCut",
                             itemOf(ItemKind::staticText,
                                    "a label much longer than the room its bounds give it"),
                             0}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.what); });

// Items drawn one after another stay in their own bounds: nothing joins one to the next.
TEST(PalettePicture, ItemsTogetherStayInTheirBounds) {
    std::vector<DialogItem> items;
    const std::vector<ItemKind> kinds{
        ItemKind::radioButton, ItemKind::staticText, ItemKind::radioButton, ItemKind::checkBox,
        ItemKind::pushButton,  ItemKind::spinEdit,   ItemKind::radioButton};
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Left alternates between 5 and 95 (30 * 1 * 3 = 90 added on odd i), giving two columns 60
        // pixels wide with a 30-pixel gap between them.
        const ADMInt32 left = 5 + 30 * static_cast<ADMInt32>(i % 2) * 3;
        // Rows start 12 pixels apart but are 11 high, so neighbouring items share no pixel row;
        // the last, i = 6, spans y 77 to 87 inside the 90-pixel dialog.
        const ADMInt32 top = 5 + 12 * static_cast<ADMInt32>(i);
        DialogItem item = itemOf(kinds[i], "Item", {left, top, left + 60, top + 11});
        // Every item is set on, so check marks and radio dots are drawn too and must also stay
        // inside their own item.
        item.on = true;
        items.push_back(item);
    }
    const standin::Dialog dialog = dialogWith(items);
    // A pixel may lie in any item's bounds but in none of the gaps, which catches drawing that
    // spills from one item into the space beside it.
    for (const PixelPlace& place : differingPixels(picture(dialogWith({})), picture(dialog))) {
        EXPECT_TRUE(
            std::any_of(items.begin(), items.end(),
                        [&](const DialogItem& item) { return within(place, item.bounds, 0); }))
            << place.x << ", " << place.y;
    }
}

// Each state a user reads off a palette changes the picture.
TEST(PalettePicture, ShowsEachItemsState) {
    const auto differ = [](const DialogItem& a, const DialogItem& b) {
        // Each pair of items is drawn in its own dialog and compared; true means the two states
        // look different.
        return !differingPixels(picture(dialogWith({a})), picture(dialogWith({b}))).empty();
    };
    DialogItem box = itemOf(ItemKind::checkBox, "Keep Size");
    DialogItem ticked = box;
    ticked.on = true;
    EXPECT_TRUE(differ(box, ticked));
    DialogItem radio = itemOf(ItemKind::radioButton, "Use X");
    DialogItem chosen = radio;
    chosen.on = true;
    EXPECT_TRUE(differ(radio, chosen));
    EXPECT_TRUE(differ(popupOf({"A", "B"}, 0), popupOf({"A", "B"}, 1)));
    EXPECT_TRUE(differ(itemOf(ItemKind::spinEdit, "300"), itemOf(ItemKind::spinEdit, "400")));
    DialogItem unselected = popupOf({"A", "B"}, 0);
    // The handle 0 matches no entry, so this popup has nothing chosen and must not look like the
    // one with "A" chosen.
    unselected.activeEntry = 0;
    EXPECT_TRUE(differ(popupOf({"A", "B"}, 0), unselected));
}

}  // namespace
}  // namespace strata::app
