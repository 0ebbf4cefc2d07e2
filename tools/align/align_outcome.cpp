/*
 * Turns the outcomes of one align run into counts, and then into at most one host alert.
 * Unchanged::count files each AlignOutcome under a counter. unchangedMessage builds a sentence
 * from those counters. reportUnchanged shows that sentence through the utility suite, but only
 * when total() is above zero.
 */
#include "tools/align/align_outcome.h"

namespace strata {

namespace {

std::string layersText(int n) {
    return std::to_string(n) + (n == 1 ? " layer" : " layers");
}

// "2 layers: " before each reason; for the camera alone, the reason as a sentence.
std::string reason(bool camera, int n, const char* why) {
    // A zero count adds nothing, so the message names only the reasons that happened.
    if (n == 0) return "";
    if (!camera) return " " + layersText(n) + ": " + why;
    std::string sentence = why;
    // Upper-cases the first letter by its ASCII offset, so "a value could not be read." becomes "A
    // value could not be read."; each reason passed here starts with a lowercase letter.
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    return " " + sentence;
}

}  // namespace

void Unchanged::count(AlignOutcome outcome) {
    switch (outcome) {
        case AlignOutcome::Changed:
        case AlignOutcome::OnTarget:
            break;
        case AlignOutcome::NoFit:
            ++noFit;
            break;
        case AlignOutcome::Refused:
            ++refused;
            break;
        case AlignOutcome::NotRead:
            ++notRead;
            break;
    }
}

std::string unchangedMessage(const Unchanged& u, bool camera) {
    std::string text = "Strata Align: ";
    // total() includes noUndoStep. With noFit 1 and refused 1, the text reads "2 layers were not
    // changed. 1 layer: there was no finite fit ... 1 layer: the host refused ..."; for the
    // camera, no counts are shown.
    text += camera ? "the camera was not changed."
                   : layersText(u.total()) + (u.total() == 1 ? " was" : " were") + " not changed.";
    text += reason(camera, u.noFit,
                   "there was no finite fit (no width, height or scale, at the camera, or no "
                   "camera zoom).");
    text += reason(camera, u.refused,
                   "the host refused a new value (a property animated with keyframes cannot be "
                   "set to one value).");
    text += reason(camera, u.notRead, "a value could not be read.");
    if (u.noUndoStep > 0) text += " The host could not open the undo step, so nothing was written.";
    return text;
}

void reportUnchanged(SuiteHandler& suites, AEGP_PluginID pluginId, const Unchanged& unchanged,
                     bool camera) {
    if (unchanged.total() == 0) return;
    suites.utility()->AEGP_ReportInfo(pluginId, unchangedMessage(unchanged, camera).c_str());
}

}  // namespace strata
