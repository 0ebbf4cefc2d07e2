#pragma once
// JSON text into values, refusing what the project's files must not hold: text that is not
// JSON, numbers too large for a double (they would read as infinities) and keys given twice.
// Each refusal is a FileError naming the file and, for values, the path inside it.

#include <filesystem>
#include <string>

#include "standin/scene/json_reader.h"

namespace strata::standin {

// fileName is the name messages give the text.
Json parseJsonText(const std::string& text, const std::string& fileName);
Json readJsonFile(const std::filesystem::path& path);

}  // namespace strata::standin
