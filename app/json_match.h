#pragma once
// Whether a JSON value holds what a session expects of it. Objects match when every expected
// key is there with a matching value (other keys are not looked at); arrays when they have as
// many elements, each matching; numbers when they differ by at most the tolerance; anything
// else when it is equal.

#include <optional>
#include <string>

#include "standin/scene/json_reader.h"

namespace strata::app {

// Empty when the actual value matches; otherwise where the first difference is and what it is,
// such as "position[2]: expected 400 (within 0.001), found 250".
std::optional<std::string> jsonMismatch(const standin::Json& expected, const standin::Json& actual,
                                        double within);

}  // namespace strata::app
