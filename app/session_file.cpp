/*
 * Reads a session file's JSON into a Session, checking each key as it goes: the format, the scene
 * (a path or an inline object), the plug-in names, an optional starting tick count and each step.
 * The finish() calls refuse keys that were left unread.
 */
#include "app/session_file.h"

#include <limits>
#include <unordered_set>

#include "standin/scene/json_file.h"

namespace strata::app {

namespace {

using standin::Json;
using standin::JsonObject;
using standin::JsonPlace;

Step readStep(const Json& value, const JsonPlace& place) {
    JsonObject o(value, place);
    const std::string kind = standin::readString(o.get("do"), o.place("do"));
    // The kind's own reader takes its keys before finish(), so a step carrying a key its kind does
    // not use is refused.
    Step step{kind, place, readStepAction(kind, o, value)};
    o.finish();
    return step;
}

}  // namespace

Session readSession(const Json& value, const std::filesystem::path& file) {
    Session session;
    session.file = file.string();
    JsonObject top(value, JsonPlace{session.file, ""});
    standin::readFormat(top, kSessionFormat);
    const Json& scene = top.get("scene");
    if (scene.is_string()) {
        // A relative path is joined to the session's folder, so "scene.json" named in
        // "runs/s.json" gives "runs/scene.json". An absolute path stays as it is.
        session.sceneFile = file.parent_path() / scene.get<std::string>();
    } else if (scene.is_object()) {
        session.sceneInline = scene;
    } else {
        top.place("scene").fail("the path of a scene file or a scene", scene);
    }
    const Json& plugins = standin::readArray(top.get("plugins"), top.place("plugins"));
    std::unordered_set<std::string> named;
    for (size_t i = 0; i < plugins.size(); ++i) {
        const JsonPlace place = top.place("plugins").index(i);
        std::string name = standin::readString(plugins[i], place);
        // A name given twice is refused at its second occurrence.
        if (!named.insert(name).second) place.fail("a plug-in not named before", plugins[i]);
        session.plugins.push_back(std::move(name));
    }
    if (const Json* ticks = top.find("tickCount")) {
        session.tickCount = static_cast<std::uint32_t>(standin::readInteger(
            *ticks, top.place("tickCount"), 0, std::numeric_limits<std::uint32_t>::max()));
    }
    const Json& steps = standin::readArray(top.get("steps"), top.place("steps"));
    for (size_t i = 0; i < steps.size(); ++i) {
        session.steps.push_back(readStep(steps[i], top.place("steps").index(i)));
    }
    top.finish();
    return session;
}

Session loadSessionFile(const std::filesystem::path& path) {
    return readSession(standin::readJsonFile(path), path);
}

}  // namespace strata::app
