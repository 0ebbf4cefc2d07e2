#pragma once
// Plays one run of the demo on a host of its own, stage by stage, keeping what the pictures,
// tables and result file are made of.

#include <filesystem>
#include <vector>

#include "app/demo/demo_script.h"
#include "standin/project/project.h"
#include "standin/scene/json_reader.h"
#include "standin/shell/dialog_manager.h"

namespace strata::app {

struct StageOutcome {
    standin::Project before;
    standin::Project after;
    std::vector<standin::Dialog> palettes;  // those shown at the stage's end
};

struct RunOutcome {
    std::vector<StageOutcome> stages;
    standin::Json result;  // strata-result/1 at the run's end
};

// Loads the run's scene and plug-ins (from the plug-in folder) and plays its steps. Throws,
// with a message naming the session and the step, when a step cannot be carried out, when an
// expectation does not hold or when the host recorded a fault of a plug-in.
RunOutcome playDemoRun(const DemoRun& run, const std::filesystem::path& pluginFolder);

}  // namespace strata::app
