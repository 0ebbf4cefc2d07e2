#pragma once
// One picture of a composition as a motion designer compares states of it: through the camera
// on the left, from above on the right, each the composition's size times a scale.

#include <filesystem>

#include "app/render/composition_picture.h"

namespace strata::app {

// The picture's size: two compositions side by side, times the scale.
double sideBySideWidth(const standin::Item& comp, double scale);
double sideBySideHeight(const standin::Item& comp, double scale);

// Draws both views, the top view over the area given. PictureError, and no file made or
// changed, when it cannot be written.
void writeSideBySidePicture(const std::filesystem::path& path, const standin::Project& project,
                            const standin::Item& comp, const PictureCamera& camera,
                            const TopViewArea& area, double scale);

}  // namespace strata::app
