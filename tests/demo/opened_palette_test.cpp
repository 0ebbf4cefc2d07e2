/*
 * Tests openedPalette, which gives the plug-in's palette as a standin::Dialog, either on an empty
 * project (std::nullopt) or on a scene file. It also tests that writePalettePicture draws that
 * dialog at the dialog's own size. Failures are expected to throw, with the message naming the
 * scene path that could not be opened. An unknown plug-in name must throw as well.
 */
#include "app/demo/opened_palette.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/render/palette_picture.h"
#include "standin/shell/popup_list.h"
#include "tests/render/picture_compare.h"

namespace strata::app {
namespace {

namespace fs = std::filesystem;

TEST(OpenedPalette, IsThePaletteAUserSeesAndDrawsAtItsSize) {
    const standin::Dialog palette = openedPalette("Strata Depth", STRATA_PLUGIN_DIR, std::nullopt);
    EXPECT_EQ(palette.name, "Strata Depth");
    EXPECT_TRUE(palette.visible);
    // Nine items are expected, and item 1 is the camera popup that both tests read.
    ASSERT_EQ(palette.items.size(), 9U);
    // An empty project has no composition, so the camera popup has nothing to offer.
    EXPECT_EQ(standin::selectedEntry(palette.items[1]), nullptr);

    const fs::path file = freshFolder("strata-opened-palette") / "palette.png";
    writePalettePicture(file, palette);
    // The picture is exactly the dialog's width and height. The demo's palette pictures are
    // checked at twice this size.
    EXPECT_EQ(pngSize(file), (PictureSize{palette.width, palette.height}));
}

TEST(OpenedPalette, OnASceneItsPopupsListTheScenesLayers) {
    const standin::Dialog palette =
        openedPalette("Strata Depth", STRATA_PLUGIN_DIR,
                      fs::path(STRATA_SOURCE_DIR) / "examples" / "demo" / "scene.json");
    // at() is used so that a palette with too few items fails cleanly instead of reading past the
    // end.
    const standin::PopupEntry* camera = standin::selectedEntry(palette.items.at(1));
    ASSERT_NE(camera, nullptr);
    // The entry text is searched rather than compared whole, so any prefix before "Camera 1" is
    // allowed.
    EXPECT_NE(camera->text.find("Camera 1"), std::string::npos) << camera->text;
}

TEST(OpenedPalette, NamesWhatCouldNotBeOpened) {
    // If openedPalette returns at all, FAIL ends the test. If it throws, the message must contain
    // the missing path.
    try {
        openedPalette("Strata Depth", STRATA_PLUGIN_DIR, fs::path("/no/such/scene.json"));
        FAIL() << "opened";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/scene.json"), std::string::npos) << e.what();
    }
    EXPECT_THROW(openedPalette("Strata Nothing", STRATA_PLUGIN_DIR, std::nullopt), std::exception);
}

}  // namespace
}  // namespace strata::app
