/*
 * Opens a plug-in's palette as a user would. It builds a two-step session in JSON (choose the
 * plug-in's command, then idle once) and reads it as any session file would be read. It plays the
 * session on a fresh host, stops on a recorded fault, and returns a copy of the visible palette
 * named after the plug-in.
 */
#include "app/demo/opened_palette.h"

#include <stdexcept>

#include "app/result_file.h"
#include "app/session_file.h"
#include "app/session_player.h"
#include "standin/host/host.h"

namespace strata::app {

standin::Dialog openedPalette(const std::string& plugin, const std::filesystem::path& pluginFolder,
                              const std::optional<std::filesystem::path>& scene) {
    // What a user does, as a session: choose the command, let the host idle once.
    const standin::Json steps = {{{"do", "command"}, {"name", plugin}}, {{"do", "idle"}}};
    // A given scene is referenced by its absolute path. Without one, the session carries an inline
    // strata-scene/1 project with no items.
    const standin::Json text = {
        {"format", "strata-session/1"},
        {"scene",
         scene ? standin::Json(std::filesystem::absolute(*scene).string())
               : standin::Json{{"format", "strata-scene/1"}, {"items", standin::Json::array()}}},
        {"plugins", {plugin}},
        {"steps", steps}};
    const Session session = readSession(text, "the palette of " + plugin);
    standin::Host host;
    setUpSession(host, session, pluginFolder);
    for (const Step& step : session.steps)
        playStep(host, step);
    const standin::Json faults = faultsJson(host);
    // Only the first fault is reported, by its entry and text.
    if (!faults.empty()) {
        throw std::runtime_error(plugin + ": fault during " +
                                 faults.front()["entry"].get<std::string>() + ": " +
                                 faults.front()["text"].get<std::string>());
    }
    const standin::Dialog* palette = host.shell().dialogs().findDialog(plugin);
    // The palette must both exist under the plug-in's name and be visible.
    if (palette == nullptr || !palette->visible) {
        throw std::runtime_error(plugin + ": its command showed no palette of that name");
    }
    // Returned by value, so the palette outlives the host that is destroyed on return.
    return *palette;
}

}  // namespace strata::app
