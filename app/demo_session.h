#pragma once
// The demo strata-host plays with no file of its own: the depth example of examples/, built
// into the program so that it runs from anywhere.

#include "app/session_file.h"

namespace strata::app {

// The example session with its scene inline.
Session demoSession();

}  // namespace strata::app
