/*
 * Tests picture files: the format follows the path's last extension, ignoring case and falling
 * back to PNG; written pictures have the size asked; pixels read back; and a failing write throws
 * PictureError and leaves no new or partly written file and no change to an existing one. Every
 * drawing here fills a red 10 x 10 square at the top left on a transparent background.
 */
#include "app/render/picture_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "picture_compare.h"

namespace strata::app {
namespace {

namespace fs = std::filesystem;

const Drawing kRedSquare = [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1.0, 0.0, 0.0);
    cairo_rectangle(cr, 0.0, 0.0, 10.0, 10.0);
    cairo_fill(cr);
};

std::string contents(const fs::path& path) {
    // Binary mode, so the whole file compares byte for byte, PNG data included.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PictureFile, FormatFollowsTheExtension) {
    EXPECT_EQ(pictureFormatOf("a.svg"), PictureFormat::svg);
    // Only the last extension counts: "dir.svg" is a folder name, and "SVG" in capitals still
    // counts as SVG.
    EXPECT_EQ(pictureFormatOf("dir.svg/A.SVG"), PictureFormat::svg);
    EXPECT_EQ(pictureFormatOf("a.png"), PictureFormat::png);
    EXPECT_EQ(pictureFormatOf("a"), PictureFormat::png);
    // "a.svg.png" ends in .png; a name with no extension, like "a", is written as PNG.
    EXPECT_EQ(pictureFormatOf("a.svg.png"), PictureFormat::png);
}

TEST(PictureFile, WritesPngAndSvgOfTheSizeAsked) {
    const fs::path folder = freshFolder("strata-picture-file");
    // A fractional height of 20.5 comes back as 21 pixel rows, so a fractional side is not cut
    // down to 20.
    writePicture(folder / "square.png", 30.0, 20.5, kRedSquare);
    EXPECT_EQ(pngSize(folder / "square.png"), (PictureSize{30, 21}));
    writePicture(folder / "square.svg", 30.0, 20.0, kRedSquare);
    const std::string svg = contents(folder / "square.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"30"), std::string::npos) << svg.substr(0, 300);
    EXPECT_NE(svg.find("height=\"20"), std::string::npos) << svg.substr(0, 300);
    // Nothing is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST(PictureFile, ReadsItsPixelsBack) {
    const ImagePicture image(20, 20, kRedSquare);
    // Pixels read as 32-bit values with alpha in the top byte, as in cairo's ARGB32: opaque red is
    // 0xFFFF0000 and untouched background is 0.
    EXPECT_EQ(image.pixel(5, 5), 0xFFFF0000U);
    EXPECT_EQ(image.pixel(15, 15), 0x00000000U);
    // x must be below the width, so 20 on a 20-pixel picture throws rather than reading outside
    // it.
    EXPECT_THROW(image.pixel(20, 0), std::out_of_range);
}

// A picture that cannot be written names its file and leaves nothing, not even a part.
TEST(PictureFile, FailureLeavesNoPictureBehind) {
    const fs::path folder = freshFolder("strata-picture-fails");
    const fs::path inMissingFolder = folder / "no-such-folder" / "a.png";
    // Both formats are tried, since PNG and SVG are written through different cairo surfaces.
    for (const fs::path& path : {inMissingFolder, folder / "no-such-folder" / "a.svg"}) {
        try {
            writePicture(path, 10.0, 10.0, kRedSquare);
            FAIL() << "written: " << path;
        } catch (const PictureError& e) {
            // The message holds the full path and the reason, so a user can tell which file failed
            // and why.
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("there is no folder"), std::string::npos)
                << e.what();
        }
    }
    // A drawing that fails half-way leaves the old picture as it was.
    const fs::path old = folder / "old.png";
    writePicture(old, 10.0, 10.0, kRedSquare);
    const std::string before = contents(old);
    for (const fs::path& path : {old, folder / "old.svg"}) {
        // The drawing paints blue over the whole picture and then throws, so a write that kept
        // what was drawn would change the file.
        EXPECT_THROW(writePicture(path, 10.0, 10.0,
                                  [](cairo_t* cr) {
                                      cairo_set_source_rgb(cr, 0.0, 0.0, 1.0);
                                      cairo_paint(cr);
                                      throw PictureError("drawing stopped");
                                  }),
                     PictureError);
    }
    // old.png keeps its bytes; the count of 1 shows that old.svg was never created and no partial
    // file remains.
    EXPECT_EQ(contents(old), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace strata::app
