/*
 * Turns what became of each layer in a run into counts by reason, and those counts into one alert.
 * A run calls count once per layer, then reportUnchanged, which builds the text through
 * unchangedMessage only when total is at least 1.
 */
#include "tools/transform/layer_outcome.h"

namespace strata {

namespace {

std::string layersText(int n) {
    return std::to_string(n) + (n == 1 ? " layer" : " layers");
}

// An empty string when no layer had this reason, so only the reasons that occurred appear; for n =
// 2 it gives " 2 layers: " followed by the text.
std::string reason(int n, const char* text) {
    return n > 0 ? " " + layersText(n) + ": " + text : std::string();
}

}  // namespace

// Changed adds to no count; noUndoStep is never set here, since the callers set it directly.
void UnchangedLayers::count(LayerOutcome outcome) {
    switch (outcome) {
        case LayerOutcome::Changed:
            break;
        case LayerOutcome::Refused:
            ++refused;
            break;
        case LayerOutcome::NotFinite:
            ++notFinite;
            break;
        case LayerOutcome::NotRead:
            ++notRead;
            break;
    }
}

std::string unchangedMessage(const UnchangedLayers& unchanged, const std::string& verb) {
    const int n = unchanged.total();
    return "Strata Transform: " + layersText(n) + (n == 1 ? " was" : " were") + " not " + verb +
           "." +
           reason(unchanged.refused,
                  "the host refused a new value (a property animated with keyframes cannot be "
                  "set to one value).") +
           reason(unchanged.notFinite, "the new values were not finite numbers.") +
           reason(unchanged.notRead, "a value could not be read.") +
           (unchanged.noUndoStep > 0
                ? " The host could not open the undo step, so nothing was written."
                : "");
}

void reportUnchanged(SuiteHandler& suites, AEGP_PluginID pluginId, const UnchangedLayers& unchanged,
                     const std::string& verb) {
    if (unchanged.total() < 1) return;
    suites.utility()->AEGP_ReportInfo(pluginId, unchangedMessage(unchanged, verb).c_str());
}

}  // namespace strata
