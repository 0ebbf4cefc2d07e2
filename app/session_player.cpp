#include "app/session_player.h"

#include "app/json_match.h"
#include "app/project_actions.h"
#include "app/result_file.h"
#include "standin/host/action_error.h"
#include "standin/os/os_control.h"
#include "standin/scene/scene_reader.h"
#include "standin/shell/user_actions.h"

namespace strata::app {

namespace {

using standin::Json;

std::string describe(const PaletteItem& target) {
    return "item " + std::to_string(target.item) + " of '" + target.palette + "'";
}

void select(standin::Host& host, const SelectStep& step) {
    standin::Project& project = host.project();
    standin::Item& comp = activeComposition(project, "select");
    std::vector<standin::SelectionEntry> selection;
    for (const SelectTarget& target : step.targets) {
        selection.push_back({target.type, findNamedLayer(project, comp, target.layer).id});
    }
    host.select(selection);
}

// The part of the result an expectation looks at.
const Json& expectedPlace(standin::Host& host, const ExpectStep& step, const Json& result) {
    switch (step.where) {
        case ExpectStep::Where::result:
            return result;
        case ExpectStep::Where::layer: {
            standin::Project& project = host.project();
            standin::Item& comp = activeComposition(project, "look at a layer");
            const AEGP_LayerIDVal id = findNamedLayer(project, comp, step.layer).id;
            for (const Json& item : result["scene"]["items"]) {
                if (item["id"] != comp.id) continue;
                for (const Json& layer : item["layers"]) {
                    if (layer["id"] == id) return layer;
                }
            }
            break;
        }
        case ExpectStep::Where::palette:
            for (const Json& palette : result["palettes"]) {
                if (palette["name"] != step.name) continue;
                if (!step.item) return palette;
                const Json& items = palette["items"];
                const auto index = static_cast<size_t>(*step.item - 1);
                if (index < items.size()) return items[index];
                throw SessionError("the palette '" + step.name + "' has no item " +
                                   std::to_string(*step.item));
            }
            throw SessionError("there is no palette '" + step.name + "'");
        case ExpectStep::Where::menu:
            for (const Json& entry : result["menu"]) {
                if (entry["text"] == step.name) return entry;
            }
            throw SessionError("there is no menu command '" + step.name + "'");
    }
    throw SessionError("the result does not hold what the step looks at");
}

std::string describeWhere(const ExpectStep& step) {
    switch (step.where) {
        case ExpectStep::Where::layer:
            return "layer " + describeName(step.layer) + ": ";
        case ExpectStep::Where::palette:
            return "palette '" + step.name + "'" +
                   (step.item ? " item " + std::to_string(*step.item) : std::string()) + ": ";
        case ExpectStep::Where::menu:
            return "menu command '" + step.name + "': ";
        case ExpectStep::Where::result:
            break;
    }
    return "";
}

void expect(standin::Host& host, const Step& step, const ExpectStep& expectation) {
    const Json result = resultJson(host);
    const Json& actual = expectedPlace(host, expectation, result);
    if (auto mismatch = jsonMismatch(expectation.expected, actual, expectation.within)) {
        throw ExpectationError(describeStep(step) + ": " + describeWhere(expectation) + *mismatch);
    }
}

// Each kind of step, as the user would do it.
struct StepPlayer {
    standin::Host& host;
    const Step& step;

    template <typename Action>
    void act(const std::string& what, Action&& action) {
        host.runEntry(what, std::forward<Action>(action));
    }

    void operator()(const SelectStep& s) { select(host, s); }
    void operator()(const ActivateStep& s) {
        std::optional<A_long> item;
        if (s.item) item = findNamedItem(host.project(), *s.item);
        host.activate(item);
    }
    void operator()(const CommandStep& s) {
        act("command " + s.name, [&] { host.shell().chooseCommand(s.name); });
    }
    void operator()(const MenuStep&) {
        act("menu", [&] { host.shell().showMenus(); });
    }
    void operator()(const IdleStep& s) {
        for (int i = 0; i < s.times; ++i) {
            act("idle", [&] { host.shell().idle(); });
        }
    }
    void operator()(const TypeStep& s) {
        act("type into " + describe(s.target),
            [&] { standin::typeText(host.shell(), s.target.palette, s.target.item, s.text); });
    }
    void operator()(const SetValueStep& s) {
        act("set the value of " + describe(s.target),
            [&] { standin::setValueOf(host.shell(), s.target.palette, s.target.item, s.value); });
    }
    void operator()(const TickStep& s) {
        act("tick " + describe(s.target),
            [&] { standin::tickItem(host.shell(), s.target.palette, s.target.item, s.on); });
    }
    void operator()(const ChooseStep& s) {
        act("choose in " + describe(s.target),
            [&] { standin::chooseEntry(host.shell(), s.target.palette, s.target.item, s.entry); });
    }
    void operator()(const ClickStep& s) {
        act("click " + describe(s.target),
            [&] { standin::clickItem(host.shell(), s.target.palette, s.target.item); });
    }
    void operator()(const UndoStep&) {
        if (!host.undo()) throw SessionError("there is nothing to undo");
    }
    void operator()(const RedoStep&) {
        if (!host.redo()) throw SessionError("there is nothing to redo");
    }
    void operator()(const SetTimeStep& s) { host.setTime(s.seconds); }
    void operator()(const SetClockStep& s) { standin::setTickCount(s.tickCount); }
    void operator()(const RenameStep& s) { renameLayer(host.project(), s.layer, s.name); }
    void operator()(const AddLayerStep& s) { addLayer(host.project(), s, step.place); }
    void operator()(const DeleteLayerStep& s) { deleteLayer(host.project(), s.layer); }
    void operator()(const SetStreamStep& s) { setStream(host.project(), s, step.place); }
    void operator()(const ExpectStep& s) { expect(host, step, s); }
};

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
        std::visit(StepPlayer{host, step}, step.action);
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
