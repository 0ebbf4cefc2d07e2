#pragma once
// The table strata-host prints after a session: every stream of every layer that the session
// changed, with its value before and after.

#include <string>

#include "standin/project/project.h"

namespace strata::app {

// One line per changed stream ("Layer  Stream  Before  After"), or a line saying nothing
// changed. Layers added or deleted during the session are not compared.
std::string changeTable(const standin::Project& before, const standin::Project& after);

}  // namespace strata::app
