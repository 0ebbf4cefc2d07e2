#pragma once
// Comparing pictures pixel by pixel, for tests that find what a drawing changed by drawing the
// same thing with and without it.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/render/picture_file.h"

namespace strata::app {

struct PixelPlace {
    int x = 0;
    int y = 0;
};

// Every pixel where the two pictures, of one size, differ.
inline std::vector<PixelPlace> differingPixels(const ImagePicture& a, const ImagePicture& b) {
    std::vector<PixelPlace> places;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) places.push_back({x, y});
        }
    }
    return places;
}

inline double meanRow(const std::vector<PixelPlace>& places) {
    double sum = 0.0;
    for (const PixelPlace& place : places)
        sum += place.y;
    return places.empty() ? 0.0 : sum / static_cast<double>(places.size());
}

// A folder of its own under the system's temporary folder, emptied first; named after the
// test too, since ctest runs tests side by side.
inline std::filesystem::path freshFolder(const std::string& name) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string own = name + "-";
    for (const char c : std::string(test->test_suite_name()) + "-" + test->name()) {
        own += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '-';
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / own;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The size of a PNG file as cairo reads it back; (0, 0) when it is not a PNG picture.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

inline PictureSize pngSize(const std::filesystem::path& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.string().c_str());
    PictureSize size;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        size = {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    }
    cairo_surface_destroy(surface);
    return size;
}

}  // namespace strata::app
