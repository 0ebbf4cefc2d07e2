#include "app/session_player.h"

#include "standin/host/action_error.h"
#include "standin/os/os_control.h"
#include "standin/scene/scene_reader.h"

namespace strata::app {

void setUpSession(standin::Host& host, const Session& session,
                  const std::filesystem::path& pluginFolder) {
    try {
        if (session.sceneFile) {
            host.loadScene(*session.sceneFile);
        } else {
            host.setProject(standin::readScene(session.sceneInline, session.file + ": scene"));
        }
    } catch (const standin::FileError& e) {
        throw SessionError(e.what());
    }
    standin::setTickCount(session.tickCount);
    for (const std::string& name : session.plugins) {
        try {
            host.loadPlugin(name, standin::pluginFile(pluginFolder, name));
        } catch (const standin::ModuleError& e) {
            throw SessionError(session.file + ": plug-in \"" + name + "\": " + e.what());
        }
    }
}

void playStep(standin::Host& host, const Step& step) {
    try {
        playStepAction(host, step);
        host.collectMessageBoxes();
    } catch (const standin::ActionError& e) {
        throw SessionError(describeStep(step) + ": " + e.what());
    } catch (const standin::FileError& e) {
        throw SessionError(e.what());  // it names the file and the step's place already
    } catch (const SessionError& e) {
        throw SessionError(describeStep(step) + ": " + e.what());
    }
}

}  // namespace strata::app
