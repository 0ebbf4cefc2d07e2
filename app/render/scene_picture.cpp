/*
 * Loads a scene file, or the scene inside a result file, and picks the composition to show. It
 * applies an optional time and camera, then passes the drawing to writePicture. The picture's size
 * is the composition's width and height in pixels.
 */
#include "app/render/scene_picture.h"

#include <cmath>
#include <stdexcept>
#include <system_error>

#include "app/render/picture_file.h"
#include "standin/scene/json_file.h"
#include "standin/scene/scene_reader.h"

namespace strata::app {

namespace fs = std::filesystem;
using standin::FileError;
using standin::Json;

standin::Project loadPictureScene(const fs::path& path) {
    const std::string fileName = path.string();
    const Json file = standin::readJsonFile(path);
    const Json* format = file.is_object() && file.contains("format") ? &file["format"] : nullptr;
    // Only a top-level "format" equal to the result format selects the nested "scene". Any other
    // file is read as a scene itself, with the file's own name in its messages.
    if (format != nullptr && *format == kPictureResultFormat) {
        const standin::JsonPlace place{fileName, ""};
        if (!file.contains("scene")) place.key("scene").fail("the scene of the result");
        return standin::readScene(file["scene"], fileName + ": scene");
    }
    return standin::readScene(file, fileName);
}

const standin::Item& pictureComposition(const standin::Project& project,
                                        const std::string& fileName) {
    // If the active id names no item, or names an item that is not a composition, the first
    // composition in project order is used.
    if (project.activeItem) {
        const standin::Item* active = standin::findItem(project, *project.activeItem);
        if (active != nullptr && standin::isComposition(*active)) return *active;
    }
    for (const standin::Item& item : project.items) {
        if (standin::isComposition(item)) return item;
    }
    throw FileError(fileName + ": there is no composition to draw");
}

void writeScenePicture(const fs::path& scene, const fs::path& picture,
                       const ScenePictureOptions& options) {
    std::error_code error;
    // With the error code, a picture file that does not exist yet simply counts as not equivalent,
    // so this check raises nothing.
    if (fs::equivalent(scene, picture, error)) {
        throw std::invalid_argument("--out " + picture.string() + ": the picture would overwrite " +
                                    scene.string() + ", the file it is drawn from");
    }
    standin::Project project = loadPictureScene(scene);
    const standin::Item& shown = pictureComposition(project, scene.string());
    // A copy, so a time given here changes only what is drawn, never the loaded project's item.
    standin::Item comp = shown;
    if (options.time) {
        if (!std::isfinite(*options.time)) {
            throw std::invalid_argument("the time must be a finite number of seconds");
        }
        comp.comp->time = *options.time;
    }
    const PictureCamera camera = [&] {
        try {
            return choosePictureCamera(project, comp, options.camera);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(scene.string() + ": " + e.what());
        }
    }();
    writePicture(picture, comp.width, comp.height,
                 [&](cairo_t* cr) { drawComposition(cr, project, comp, camera, options.view); });
}

}  // namespace strata::app
