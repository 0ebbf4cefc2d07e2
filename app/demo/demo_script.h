#pragma once
// What the demo shows: runs of the real plug-ins on one built-in scene, each a session of the
// clicks a user would make in a palette, told in stages a motion designer can follow.

#include <string>
#include <vector>

#include "app/session_file.h"

namespace strata::app {

// Part of a run, pictured before and after.
struct DemoStage {
    std::string title;
    size_t lastStep = 0;  // the session's steps played by the stage's end; 0: all
};

struct DemoRun {
    std::string id;       // names its files: depth-1-before.png, depth.result.json, ...
    std::string tool;     // the plug-in, whose palette is pictured
    std::string session;  // the built-in session
    std::string summary;  // what the run does, in a user's words
    std::vector<DemoStage> stages;
};

// The composition the demo works on, in a user's words.
std::string demoSceneSummary();

// Every run of the demo, in order.
std::vector<DemoRun> demoScript();

// The run's session, its scene inline.
Session demoRunSession(const DemoRun& run);

}  // namespace strata::app
