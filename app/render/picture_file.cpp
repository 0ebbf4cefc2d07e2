/*
 * Draws pictures with cairo, either into an ARGB image in memory or into a PNG or SVG file.
 * writePicture first checks that a partial file can be made beside the target. drawFile then draws
 * into that file, straight onto an SVG surface or through an ImagePicture for PNG. Last,
 * writePicture renames the partial file onto the target. Any failure removes the partial file and
 * becomes one PictureError.
 */
#include "app/render/picture_file.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace strata::app {

namespace fs = std::filesystem;

namespace {

// Rounds a size up to whole pixels, never below one: 640.5 gives 641, while 0.2 and 0 both give 1.
int pixels(double size) {
    return std::max(1, static_cast<int>(std::ceil(size)));
}

// Where the picture is drawn before it takes its name: beside it, so the rename stays on one
// file system and replaces the old file at once.
fs::path partialPath(const fs::path& path) {
    fs::path partial = path;
    partial += ".partial";
    return partial;
}

// Why the file cannot be made, in the system's words (cairo's own say only "a write error"), or
// empty when it can.
std::string creationFailure(const fs::path& path) {
    const fs::path folder = path.parent_path();
    std::error_code error;
    // An empty parent means the current folder. A missing folder is reported by its name rather
    // than by the bare system error that fopen would give.
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        return "there is no folder " + folder.string();
    }
    // Opening for writing creates or empties the partial file, and drawFile then writes the
    // picture under this same name.
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (file == nullptr) return std::strerror(errno);
    std::fclose(file);
    return "";
}

void drawOnto(cairo_surface_t* surface, const Drawing& draw) {
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface), &cairo_destroy);
    draw(cr.get());
    // Cairo errors do not throw; they stick to the context, so its status after drawing tells
    // whether the whole drawing worked.
    const cairo_status_t status = cairo_status(cr.get());
    if (status != CAIRO_STATUS_SUCCESS) throw PictureError(cairo_status_to_string(status));
}

// Writes the picture to `to`; the text of a failure, or empty.
std::string drawFile(const fs::path& to, PictureFormat format, double width, double height,
                     const Drawing& draw) {
    try {
        if (format == PictureFormat::svg) {
            cairo_surface_t* surface =
                cairo_svg_surface_create(to.string().c_str(), pixels(width), pixels(height));
            // Sizes in pixels, as a browser shows them.
            cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
            std::string failure;
            try {
                drawOnto(surface, draw);
            } catch (const std::exception& e) {
                failure = e.what();
            }
            // Finishing writes out the SVG and can fail itself, so the surface status is read only
            // afterwards. If drawing already failed, that text is the one kept.
            cairo_surface_finish(surface);
            const cairo_status_t status = cairo_surface_status(surface);
            cairo_surface_destroy(surface);
            if (failure.empty() && status != CAIRO_STATUS_SUCCESS) {
                failure = cairo_status_to_string(status);
            }
            return failure;
        }
        const ImagePicture image(pixels(width), pixels(height), draw);
        const cairo_status_t status =
            cairo_surface_write_to_png(image.surface(), to.string().c_str());
        return status == CAIRO_STATUS_SUCCESS ? "" : cairo_status_to_string(status);
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace

// Only the last extension counts, in any case: "a.SVG" gives svg, while "a.svg.png" and a name
// with no extension give png.
PictureFormat pictureFormatOf(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg" ? PictureFormat::svg : PictureFormat::png;
}

ImagePicture::ImagePicture(int width, int height, const Drawing& draw)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               &cairo_surface_destroy) {
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
        throw PictureError(
            std::string("a picture of ") + std::to_string(width) + " x " + std::to_string(height) +
            " pixels: " + cairo_status_to_string(cairo_surface_status(surface_.get())));
    }
    // The surface status is checked before drawing starts. Flushing afterwards makes the data that
    // pixel() reads hold everything drawn.
    drawOnto(surface_.get(), draw);
    cairo_surface_flush(surface_.get());
}

int ImagePicture::width() const {
    return cairo_image_surface_get_width(surface_.get());
}

int ImagePicture::height() const {
    return cairo_image_surface_get_height(surface_.get());
}

std::uint32_t ImagePicture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        throw std::out_of_range("a pixel outside the picture");
    }
    // Rows are stride bytes apart, which can be more than four times the width. Each pixel is one
    // native-endian 32-bit word, so copying it whole gives 0xAARRGGBB.
    const unsigned char* row =
        cairo_image_surface_get_data(surface_.get()) +
        static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
    std::uint32_t value = 0;
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
    return value;
}

void writePicture(const fs::path& path, double width, double height, const Drawing& draw) {
    const fs::path partial = partialPath(path);
    std::string failure = creationFailure(partial);
    // The format comes from the final name, because the partial name always ends in ".partial".
    if (failure.empty()) failure = drawFile(partial, pictureFormatOf(path), width, height, draw);
    std::error_code error;
    if (failure.empty()) {
        // The rename runs only once the whole picture is written, and it replaces any older file
        // of that name in one step.
        fs::rename(partial, path, error);
        if (error) failure = error.message();
    }
    if (!failure.empty()) {
        // The partial file is removed on every failure, a failed rename included; an error from
        // this removal is not reported.
        fs::remove(partial, error);
        throw PictureError(path.string() + ": the picture cannot be written (" + failure + ")");
    }
}

}  // namespace strata::app
