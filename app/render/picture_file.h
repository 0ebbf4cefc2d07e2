#pragma once
// Pictures drawn with cairo: in memory as an image, or into a file, PNG or SVG by the file's
// extension. A file is written beside its final name and renamed onto it only when complete,
// so a failed write leaves no half-written picture behind.

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

namespace strata::app {

// A picture that could not be written; the message names the file and what went wrong.
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Draws onto a context whose user space is the picture's own pixels, (0, 0) the top-left.
using Drawing = std::function<void(cairo_t*)>;

enum class PictureFormat { png, svg };

// SVG for a name ending in ".svg" (in any case), PNG for every other name.
PictureFormat pictureFormatOf(const std::filesystem::path& path);

// An image in memory, 32 bits a pixel, premultiplied ARGB.
class ImagePicture {
  public:
    ImagePicture(int width, int height, const Drawing& draw);

    int width() const;
    int height() const;
    // The pixel at the column and row as 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;
    cairo_surface_t* surface() const { return surface_.get(); }

  private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

// Draws the picture of the size (pixels, rounded up) and writes it to the file. Throws
// PictureError, leaving no file of that name made or changed, when it cannot be written.
void writePicture(const std::filesystem::path& path, double width, double height,
                  const Drawing& draw);

}  // namespace strata::app
