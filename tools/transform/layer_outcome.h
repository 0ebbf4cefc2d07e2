#pragma once
// What became of one layer in a run of Strata Transform, and the one alert that tells the user
// about the layers a run left as they were.

#include <string>

#include "host/suite_handler.h"

namespace strata {

enum class LayerOutcome {
    Changed,
    Refused,    // the host refused a write; what was already written was put back
    NotFinite,  // a new value was not a finite number: nothing was written
    NotRead,    // a value could not be read, so nothing was written
};

// Counts of layers left unchanged, by reason.
struct UnchangedLayers {
    int refused = 0;
    int notFinite = 0;
    int notRead = 0;
    int noUndoStep = 0;  // the host could not open the run's undo group: nothing was written

    void count(LayerOutcome outcome);
    int total() const { return refused + notFinite + notRead + noUndoStep; }
};

// "Strata Transform: 2 layers were not <verb>. 1 layer: ... 1 layer: ...", naming each reason
// that occurred; the verb is what the run does to a layer ("changed", "saved").
std::string unchangedMessage(const UnchangedLayers& unchanged, const std::string& verb);

// Shows that message in one alert when any layer was left unchanged.
void reportUnchanged(SuiteHandler& suites, AEGP_PluginID pluginId, const UnchangedLayers& unchanged,
                     const std::string& verb);

}  // namespace strata
