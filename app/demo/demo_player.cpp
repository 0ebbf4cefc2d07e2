/*
 * Plays one demo run on a host of its own. playDemoRun builds the session, sets up the host and
 * plays the steps in slices, one slice per stage. After each slice it checks for faults and
 * records the project before and after, plus the dialogs then visible. The result JSON is taken
 * once, after the last stage.
 */
#include "app/demo/demo_player.h"

#include <stdexcept>

#include "app/result_file.h"
#include "app/session_player.h"
#include "standin/host/host.h"

namespace strata::app {

namespace {

// Copies the visible dialogs, so the snapshot no longer depends on the host.
std::vector<standin::Dialog> shownPalettes(const standin::Host& host) {
    std::vector<standin::Dialog> shown;
    for (const standin::Dialog& dialog : host.shell().dialogs().dialogs()) {
        if (dialog.visible) shown.push_back(dialog);
    }
    return shown;
}

// Only the first recorded fault is reported, as "file: fault during entry: kind: text".
void requireNoFault(const standin::Host& host, const Session& session) {
    const standin::Json faults = faultsJson(host);
    if (faults.empty()) return;
    const standin::Json& first = faults.front();
    throw std::runtime_error(session.file + ": fault during " + first["entry"].get<std::string>() +
                             ": " + first["kind"].get<std::string>() + ": " +
                             first["text"].get<std::string>());
}

}  // namespace

RunOutcome playDemoRun(const DemoRun& run, const std::filesystem::path& pluginFolder) {
    const Session session = demoRunSession(run);
    standin::Host host;
    setUpSession(host, session, pluginFolder);
    RunOutcome outcome;
    size_t played = 0;
    for (const DemoStage& stage : run.stages) {
        // A lastStep of 0, or one beyond the session's end, plays all remaining steps. played
        // carries over between stages, so each stage resumes where the last one stopped. For the
        // align run (6, then 0), stage one plays steps 0 to 5 and stage two plays the rest.
        const size_t last = stage.lastStep == 0 ? session.steps.size()
                                                : std::min(stage.lastStep, session.steps.size());
        // before copies the project as the stage starts, ahead of its steps.
        StageOutcome stageOutcome{host.project(), {}, {}};
        for (; played < last; ++played)
            playStep(host, session.steps[played]);
        requireNoFault(host, session);
        stageOutcome.after = host.project();
        stageOutcome.palettes = shownPalettes(host);
        outcome.stages.push_back(std::move(stageOutcome));
    }
    outcome.result = resultJson(host);
    return outcome;
}

}  // namespace strata::app
