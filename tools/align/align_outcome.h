#pragma once
// What became of one layer (or the camera) in a run of the face and fit tool, and the one
// alert that tells the user about those left unchanged.

#include <string>

#include "host/suite_handler.h"

namespace strata {

inline constexpr const char* kAlignUndoName = "StrataAlign";

enum class AlignOutcome {
    Changed,
    OnTarget,  // a layer at its face target: nothing to turn, and nothing to report
    NoFit,     // no finite fit: no size, a zero scale, at the camera, or no zoom to fit to
    Refused,   // the host refused a write (for example a property animated with keyframes)
    NotRead,   // a value could not be read, so there was nothing to change
};

// Counts of what was left unchanged in one run.
struct Unchanged {
    int noFit = 0;
    int refused = 0;
    int notRead = 0;
    int noUndoStep = 0;  // the host refused the undo group, so nothing was written
    void count(AlignOutcome outcome);
    int total() const { return noFit + refused + notRead + noUndoStep; }
};

// "Strata Align: 2 layers were not changed. ..." naming each reason; for the camera fit the
// subject is the camera.
std::string unchangedMessage(const Unchanged& unchanged, bool camera = false);

// One alert when anything was left unchanged, none otherwise.
void reportUnchanged(SuiteHandler& suites, AEGP_PluginID pluginId, const Unchanged& unchanged,
                     bool camera = false);

}  // namespace strata
