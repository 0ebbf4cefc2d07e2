#pragma once
// A scene file, or the scene of a result file, drawn as a picture file: what `strata-host
// render` does.

#include <filesystem>
#include <optional>
#include <string>

#include "app/render/composition_picture.h"
#include "standin/project/project.h"

namespace strata::app {

inline constexpr const char* kPictureResultFormat = "strata-result/1";

// The project of a scene file ("strata-scene/1"), or of the scene a result file
// ("strata-result/1") holds. FileError naming the file and what was wrong otherwise.
standin::Project loadPictureScene(const std::filesystem::path& path);

// The composition a picture shows: the active item when it is a composition, else the first
// composition. FileError naming the file when the project has none.
const standin::Item& pictureComposition(const standin::Project& project,
                                        const std::string& fileName);

struct ScenePictureOptions {
    std::string camera;  // a camera layer's name; empty: the first camera
    CompositionView view = CompositionView::camera;
    std::optional<double> time;  // seconds; none: the composition's current time
};

// Draws the scene file's composition into the picture file (PNG, or SVG by its name). Throws
// FileError for a scene that cannot be read, std::invalid_argument for an unknown camera, a
// time that is not a finite number or a picture file that is the scene file itself, PictureError
// when the picture cannot be written; no picture file is made or changed then.
void writeScenePicture(const std::filesystem::path& scene, const std::filesystem::path& picture,
                       const ScenePictureOptions& options);

}  // namespace strata::app
