#pragma once
// The result of a session ("format": "strata-result/1"): the scene as it stands, the undo and
// redo steps, the messages shown, the menu commands, the palettes with every item and the
// faults the host recorded. Tools outside the project read these keys: add keys, rename none.

#include <filesystem>

#include "standin/host/host.h"
#include "standin/scene/json_reader.h"

namespace strata::app {

inline constexpr const char* kResultFormat = "strata-result/1";

standin::Json resultJson(const standin::Host& host);
// FileError when the file cannot be written.
void saveResultFile(const standin::Json& result, const std::filesystem::path& path);

// Every fault the host recorded, oldest first.
standin::Json faultsJson(const standin::Host& host);

}  // namespace strata::app
