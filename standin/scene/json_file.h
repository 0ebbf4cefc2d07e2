#pragma once
// JSON text into values, refusing what the project's files must not hold: text that is not
// JSON, numbers too large for a double (they would read as infinities), keys given twice and
// nesting deeper than kMaxJsonDepth. Files must be regular files of at most kMaxJsonFileSize
// bytes. Each refusal is a FileError naming the file and, for values, the path inside it.
// Reading takes time and memory in proportion to the text.

#include <cstdint>
#include <filesystem>
#include <string>

#include "standin/scene/json_reader.h"

namespace strata::standin {

// Far beyond any scene or session (a 10000-layer scene written out whole is about 8 MB).
inline constexpr std::uintmax_t kMaxJsonFileSize = 32u << 20;
// Arrays and objects inside one another; a scene needs 8 levels, a session holding one 12.
inline constexpr int kMaxJsonDepth = 64;

// fileName is the name messages give the text.
Json parseJsonText(const std::string& text, const std::string& fileName);
Json readJsonFile(const std::filesystem::path& path);

}  // namespace strata::standin
