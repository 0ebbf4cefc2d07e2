#pragma once
// strata-host demo: plays every run of the built-in demo on the real plug-ins, prints a short
// table for each stage, and writes into one folder the pictures before and after, the
// palettes, the result files and an index.html that shows them in order.

#include <filesystem>
#include <ostream>

namespace strata::app {

inline constexpr const char* kDemoFolder = "demo-output";

// 0 when all was played and written; 1 with a message on `err` naming what could not be
// played or the file that could not be written. Every file written is whole.
int runDemo(const std::filesystem::path& folder, const std::filesystem::path& pluginFolder,
            std::ostream& out, std::ostream& err);

}  // namespace strata::app
