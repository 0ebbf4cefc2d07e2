#pragma once
// Plays a session on the stand-in host: loads its scene and plug-ins, then carries out its
// steps in order, as a user would. A step that cannot be carried out stops the session with a
// SessionError naming the step and what was wrong; an expectation that does not hold stops it
// with an ExpectationError.

#include <filesystem>
#include <stdexcept>

#include "app/session_file.h"
#include "standin/host/host.h"
#include "standin/project/project.h"

namespace strata::app {

class SessionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ExpectationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Loads the scene and the plug-ins of the session (found in the plug-in folder) and sets the
// clock. SessionError when the scene or a module is refused.
void setUpSession(standin::Host& host, const Session& session,
                  const std::filesystem::path& pluginFolder);

// Carries out one step.
void playStep(standin::Host& host, const Step& step);

}  // namespace strata::app
