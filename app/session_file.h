#pragma once
// Session files ("format": "strata-session/1"): a scene, the plug-ins to load, the tick count
// the clock starts at and the user's steps in order. Reading checks the whole file first, so a
// bad session is refused before anything runs; a FileError names the file, the path inside it
// (such as steps[3].item) and what was expected.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/session_steps.h"
#include "standin/scene/json_reader.h"

namespace strata::app {

inline constexpr const char* kSessionFormat = "strata-session/1";

struct Session {
    std::string file;
    // A scene file (relative paths are taken from the session's folder) or a scene inline.
    std::optional<std::filesystem::path> sceneFile;
    standin::Json sceneInline;
    std::vector<std::string> plugins;
    std::uint32_t tickCount = 0;
    std::vector<Step> steps;
};

Session readSession(const standin::Json& session, const std::filesystem::path& file);
Session loadSessionFile(const std::filesystem::path& path);

}  // namespace strata::app
