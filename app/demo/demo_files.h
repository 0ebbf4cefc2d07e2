#pragma once
// The demo's scene and sessions (examples/demo/), built into strata-host so that the demo runs
// from anywhere with nothing to fetch.

#include <string>

namespace strata::app {

// The path a built-in file is named by in messages: "examples/demo/" and its name.
std::string demoFilePath(const std::string& name);

// The text of the built-in file of that name ("scene.json", "depth.json", ...). Throws
// std::out_of_range for a name that is not built in.
const char* demoFileText(const std::string& name);

}  // namespace strata::app
