#include "app/demo/opened_palette.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/render/palette_picture.h"
#include "standin/shell/popup_list.h"

namespace strata::app {
namespace {

namespace fs = std::filesystem;

TEST(OpenedPalette, IsThePaletteAUserSeesAndDrawsAtItsSize) {
    const standin::Dialog palette = openedPalette("Strata Depth", STRATA_PLUGIN_DIR, std::nullopt);
    EXPECT_EQ(palette.name, "Strata Depth");
    EXPECT_TRUE(palette.visible);
    ASSERT_EQ(palette.items.size(), 9U);
    // An empty project has no composition, so the camera popup has nothing to offer.
    EXPECT_EQ(standin::selectedEntry(palette.items[1]), nullptr);

    const fs::path file = fs::temp_directory_path() / "strata-opened-palette.png";
    writePalettePicture(file, palette);
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.string().c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), palette.width);
    EXPECT_EQ(cairo_image_surface_get_height(png), palette.height);
    cairo_surface_destroy(png);
}

TEST(OpenedPalette, OnASceneItsPopupsListTheScenesLayers) {
    const standin::Dialog palette =
        openedPalette("Strata Depth", STRATA_PLUGIN_DIR,
                      fs::path(STRATA_SOURCE_DIR) / "examples" / "demo" / "scene.json");
    const standin::PopupEntry* camera = standin::selectedEntry(palette.items.at(1));
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->text.find("Camera 1"), std::string::npos) << camera->text;
}

TEST(OpenedPalette, NamesWhatCouldNotBeOpened) {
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
