#pragma once
// Writes a project as a scene file ("format": "strata-scene/1") with every stream of every
// layer written out, so that reading what was written gives the same project.

#include <filesystem>

#include "standin/project/project.h"
#include "standin/scene/json_reader.h"

namespace strata::standin {

Json writeScene(const Project& project);
// FileError when the file cannot be written.
void saveSceneFile(const Project& project, const std::filesystem::path& path);

}  // namespace strata::standin
