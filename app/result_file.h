#pragma once
// The result of a session ("format": "strata-result/1"): the scene as it stands, the undo and
// redo steps, the messages shown, the menu commands, the palettes with every item, the
// faults the host recorded and the calls the plug-ins made. Tools outside the project read these
// keys: add keys, rename none.

#include <filesystem>
#include <vector>

#include "standin/host/host.h"
#include "standin/scene/json_reader.h"

namespace strata::app {

inline constexpr const char* kResultFormat = "strata-result/1";

standin::Json resultJson(const standin::Host& host);
// Writes the file whole or not at all: into a temporary file beside it, then renamed into
// place. FileError when it cannot be written; an earlier file of that name is then left as it
// was.
void saveResultFile(const standin::Json& result, const std::filesystem::path& path);
// Removes a result file an earlier run wrote, so that a run that fails leaves none that could
// be taken for its own; a file that is no result is left alone.
void removeResultFile(const std::filesystem::path& path) noexcept;
// FileError when the result would overwrite one of the run's own input files.
void checkResultPath(const std::filesystem::path& result,
                     const std::vector<std::filesystem::path>& inputs);

// The calls the plug-ins made into the host, per entry that made any (in the order each first
// ran): its name, how often it ran, its calls, and its calls by function. Counts only: they are
// the same on every system, unlike times.
standin::Json callsJson(const standin::Host& host);

// Every fault the host recorded, oldest first.
standin::Json faultsJson(const standin::Host& host);

}  // namespace strata::app
