/*
 * Draws one composition twice, side by side and at the same scale: the camera view on the left,
 * the top view on the right. A 1920 x 1080 composition at scale 0.5 gives a 1920 x 540 picture,
 * with the top view starting at x = 960.
 */
#include "app/render/side_by_side_picture.h"

#include "app/render/picture_file.h"

namespace strata::app {

double sideBySideWidth(const standin::Item& comp, double scale) {
    return 2.0 * scale * comp.width;
}

double sideBySideHeight(const standin::Item& comp, double scale) {
    return scale * comp.height;
}

void writeSideBySidePicture(const std::filesystem::path& path, const standin::Project& project,
                            const standin::Item& comp, const PictureCamera& camera,
                            const TopViewArea& area, double scale) {
    writePicture(path, sideBySideWidth(comp, scale), sideBySideHeight(comp, scale),
                 [&](cairo_t* cr) {
                     cairo_scale(cr, scale, scale);
                     drawComposition(cr, project, comp, camera, CompositionView::camera);
                     // The scale is already applied, so moving by the composition's width in user
                     // space lands exactly at the right half.
                     cairo_translate(cr, comp.width, 0.0);
                     drawComposition(cr, project, comp, camera, CompositionView::top, &area);
                 });
}

}  // namespace strata::app
