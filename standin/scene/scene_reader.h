#pragma once
// Reads scene files ("format": "strata-scene/1") into a project. A file with an unknown or a
// missing key, a wrong type, a number that is not finite, a dangling item, layer or parent
// reference, a parent cycle, a composition without size or a 2D camera or light is refused
// whole with a FileError naming the file, the path inside it and what was expected. Streams
// left out take the host's defaults, so the project holds every stream of every layer.
// Ranges: sizes 1 to 30000 pixels; a pixel aspect from 1/100 to 100, as a number (kept to 6
// decimals) or as [numerator, denominator]; a composition's time and every keyframe's from 0 to
// 35000 s, the times the host can hand a plug-in; a camera's zoom above 0, with its expression
// too. Reading takes time in proportion to the file: references are looked up by id and each
// parent chain is walked once.

#include <filesystem>
#include <string>

#include "standin/project/project.h"
#include "standin/project/stream_catalogue.h"
#include "standin/scene/json_reader.h"

namespace strata::standin {

inline constexpr const char* kSceneFormat = "strata-scene/1";

// fileName is the name messages give the file.
Project readScene(const Json& scene, const std::string& fileName);
Project loadSceneFile(const std::filesystem::path& path);

// One layer of the composition item as a scene file writes it, for a layer added later; its
// parent is not looked up. One stream's value (a constant, keyframes, an expression), of the
// stream's dimension and within its range (a zoom above 0).
Layer readSceneLayer(const Json& layer, const JsonPlace& place, const Project& project,
                     const Item& comp);
Stream readSceneStream(const Json& stream, const JsonPlace& place, const StreamInfo& info);

}  // namespace strata::standin
