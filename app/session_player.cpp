#include "app/session_player.h"

#include "standin/host/action_error.h"
#include "standin/os/os_control.h"
#include "standin/scene/scene_reader.h"

namespace strata::app {

namespace {

// A host error as its number, with what it means when it is one the host names.
std::string hostErrorText(A_Err error) {
    const char* meaning = nullptr;
    switch (error) {
        case A_Err_GENERIC:
            meaning = "a generic failure";
            break;
        case A_Err_STRUCT:
            meaning = "a structure error";
            break;
        case A_Err_PARAMETER:
            meaning = "a bad parameter";
            break;
        case A_Err_ALLOC:
            meaning = "out of memory";
            break;
        case A_Err_MISSING_SUITE:
            meaning = "a missing suite";
            break;
        default:
            break;
    }
    // A code other than the five named ones is shown as its number alone.
    return std::to_string(error) + (meaning != nullptr ? std::string(" (") + meaning + ")" : "");
}

}  // namespace

void setUpSession(standin::Host& host, const Session& session,
                  const std::filesystem::path& pluginFolder) {
    try {
        if (session.sceneFile) {
            host.loadScene(*session.sceneFile);
        } else {
            host.setProject(standin::readScene(session.sceneInline, session.file + ": scene"));
        }
    } catch (const standin::FileError& e) {
        // A scene file's message names the scene file; the session's key says where it was named.
        throw SessionError(session.sceneFile ? session.file + ": scene: " + e.what() : e.what());
    }
    // The clock is set before the plug-ins load, so their entry functions already see the
    // session's tick count.
    standin::setTickCount(session.tickCount);
    for (const std::string& name : session.plugins) {
        const std::string plugin = session.file + ": plug-in \"" + standin::shortText(name) + "\"";
        A_Err started = A_Err_NONE;
        try {
            // Either failure stops the session at the first plug-in that fails: a module that
            // cannot be loaded, or an entry function that returns an error.
            started = host.loadPlugin(name, standin::pluginFile(pluginFolder, name)).entryResult;
        } catch (const standin::ModuleError& e) {
            throw SessionError(plugin + ": " + e.what());
        }
        if (started != A_Err_NONE) {
            throw SessionError(plugin + ": its entry function failed with the host's error " +
                               hostErrorText(started));
        }
    }
}

void playStep(standin::Host& host, const Step& step) {
    try {
        playStepAction(host, step);
        // Runs only after the step's action has returned without throwing.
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
