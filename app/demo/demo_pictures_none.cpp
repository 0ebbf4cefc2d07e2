// The demo's pictures in a build without cairo: none.
#include "app/demo/demo_pictures.h"

namespace strata::app {

bool demoDrawsPictures() {
    return false;
}

void writeStagePictures(const std::filesystem::path&, const std::filesystem::path&,
                        const standin::Project&, const standin::Project&) {}

void writePalettePictureFile(const std::filesystem::path&, const standin::Dialog&) {}

}  // namespace strata::app
