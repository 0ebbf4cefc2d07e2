/*
 * Draws the demo's pictures in a build with cairo. writeStagePictures renders each project's
 * active composition, through the camera and from above side by side, at half size. Both pictures
 * share one top-view area, so the two top views have the same frame. Palette pictures are drawn at
 * twice their size.
 */
#include "app/demo/demo_pictures.h"

#include "app/render/palette_picture.h"
#include "app/render/side_by_side_picture.h"

#include <stdexcept>

namespace strata::app {

namespace {

// Two 1920 x 1080 views side by side read well at half size; palettes are small: twice.
constexpr double kStageScale = 0.5;
constexpr double kPaletteScale = 2.0;

// Throws invalid_argument when the project has no active composition, which stops the picture
// before any drawing.
const standin::Item& shownComp(const standin::Project& project) {
    const standin::Item* comp = standin::activeComp(project);
    if (comp == nullptr) throw std::invalid_argument("the demo's scene has no active composition");
    return *comp;
}

}  // namespace

// Always true in this build.
bool demoDrawsPictures() {
    return true;
}

void writeStagePictures(const std::filesystem::path& beforeFile,
                        const std::filesystem::path& afterFile, const standin::Project& before,
                        const standin::Project& after) {
    const standin::Item& was = shownComp(before);
    const standin::Item& now = shownComp(after);
    const PictureCamera cameraBefore = choosePictureCamera(before, was, "");
    const PictureCamera cameraAfter = choosePictureCamera(after, now, "");
    // Uniting both areas gives the two top views one frame, so a layer that moved appears
    // displaced rather than re-centred.
    const TopViewArea area =
        unite(topViewArea(before, was, cameraBefore), topViewArea(after, now, cameraAfter));
    writeSideBySidePicture(beforeFile, before, was, cameraBefore, area, kStageScale);
    writeSideBySidePicture(afterFile, after, now, cameraAfter, area, kStageScale);
}

void writePalettePictureFile(const std::filesystem::path& file, const standin::Dialog& palette) {
    writePalettePicture(file, palette, kPaletteScale);
}

}  // namespace strata::app
