#pragma once
// The demo's pictures: a stage before and after (through the camera and from above, side by
// side, both top views at one scale), and a palette. A build without cairo draws none.

#include <filesystem>

#include "standin/project/project.h"
#include "standin/shell/dialog_manager.h"

namespace strata::app {

// Whether this build draws pictures.
bool demoDrawsPictures();

// The active composition of both projects, through its first camera. PictureError naming the
// file when one cannot be written.
void writeStagePictures(const std::filesystem::path& beforeFile,
                        const std::filesystem::path& afterFile, const standin::Project& before,
                        const standin::Project& after);

void writePalettePictureFile(const std::filesystem::path& file, const standin::Dialog& palette);

}  // namespace strata::app
