#pragma once
// Text files written whole or not at all: written beside their name and renamed onto it when
// complete.

#include <filesystem>
#include <string>

namespace strata::app {

// Throws standin::FileError naming the file and what went wrong; no file made or changed then.
void writeWholeFile(const std::filesystem::path& path, const std::string& text);

}  // namespace strata::app
