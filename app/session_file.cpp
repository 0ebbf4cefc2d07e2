#include "app/session_file.h"

#include <limits>
#include <map>
#include <set>

#include "standin/scene/json_file.h"

namespace strata::app {

namespace {

using standin::Json;
using standin::JsonObject;
using standin::JsonPlace;

constexpr long long kMaxId = std::numeric_limits<A_long>::max();
constexpr int kMaxItemNumber = 10000;
constexpr int kMaxIdleTimes = 100000;

NameOrId readNameOrId(const Json& value, const JsonPlace& place, const char* what) {
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number_integer()) place.fail(std::string("the id or the name of ") + what, value);
    return standin::readInteger(value, place, 1, kMaxId);
}

PaletteItem readPaletteItem(JsonObject& o) {
    return {
        standin::readString(o.get("palette"), o.place("palette")),
        static_cast<int>(standin::readInteger(o.get("item"), o.place("item"), 1, kMaxItemNumber))};
}

SelectTarget readSelectTarget(const Json& value, const JsonPlace& place) {
    if (!value.is_object()) {
        return {AEGP_CollectionItemType_LAYER, readNameOrId(value, place, "a layer")};
    }
    constexpr std::pair<const char*, AEGP_CollectionItemType> kTypes[] = {
        {"layer", AEGP_CollectionItemType_LAYER},
        {"mask", AEGP_CollectionItemType_MASK},
        {"effect", AEGP_CollectionItemType_EFFECT}};
    JsonObject o(value, place);
    std::optional<SelectTarget> target;
    for (const auto& [key, type] : kTypes) {
        const Json* layer = o.find(key);
        if (layer == nullptr) continue;
        if (target) place.fail("exactly one of the keys \"layer\", \"mask\" or \"effect\"");
        target = SelectTarget{type, readNameOrId(*layer, o.place(key), "a layer")};
    }
    if (!target) place.fail("one of the keys \"layer\", \"mask\" or \"effect\"");
    o.finish();
    return *target;
}

SelectStep readSelect(JsonObject& o) {
    SelectStep step;
    const Json& layers = standin::readArray(o.get("layers"), o.place("layers"));
    for (size_t i = 0; i < layers.size(); ++i) {
        step.targets.push_back(readSelectTarget(layers[i], o.place("layers").index(i)));
    }
    return step;
}

ActivateStep readActivate(JsonObject& o) {
    const Json& item = o.get("item");
    if (item.is_null()) return {};
    return {readNameOrId(item, o.place("item"), "an item")};
}

IdleStep readIdle(JsonObject& o) {
    const Json* times = o.find("times");
    if (times == nullptr) return {};
    return {static_cast<int>(standin::readInteger(*times, o.place("times"), 1, kMaxIdleTimes))};
}

AddLayerStep readAddLayer(JsonObject& o) {
    AddLayerStep step{o.get("layer"), 1};
    if (!step.layer.is_object()) {
        o.place("layer").fail("a layer as a scene file writes one", step.layer);
    }
    if (const Json* index = o.find("index")) {
        step.index = static_cast<int>(standin::readInteger(*index, o.place("index"), 1, kMaxId));
    }
    return step;
}

ExpectStep readExpect(JsonObject& o, const Json& value) {
    ExpectStep step;
    int selectors = 0;
    if (const Json* layer = o.find("layer")) {
        step.where = ExpectStep::Where::layer;
        step.layer = readNameOrId(*layer, o.place("layer"), "a layer");
        ++selectors;
    }
    if (const Json* palette = o.find("palette")) {
        step.where = ExpectStep::Where::palette;
        step.name = standin::readString(*palette, o.place("palette"));
        if (const Json* item = o.find("item")) {
            step.item =
                static_cast<int>(standin::readInteger(*item, o.place("item"), 1, kMaxItemNumber));
        }
        ++selectors;
    }
    if (const Json* menu = o.find("menu")) {
        step.where = ExpectStep::Where::menu;
        step.name = standin::readString(*menu, o.place("menu"));
        ++selectors;
    }
    if (selectors > 1) o.place().fail("at most one of the keys \"layer\", \"palette\" or \"menu\"");
    if (const Json* within = o.find("within")) {
        step.within = standin::readNumber(*within, o.place("within"));
        if (step.within < 0.0) o.place("within").fail("a tolerance of 0 or more", *within);
    }
    // Every other key is a value expected; none is left for finish() to refuse.
    static const std::set<std::string> kControl = {"do",   "layer", "palette",
                                                   "item", "menu",  "within"};
    step.expected = Json::object();
    for (const auto& [key, expected] : value.items()) {
        if (kControl.count(key) == 0) step.expected[key] = expected;
        o.find(key);
    }
    if (step.expected.empty()) o.place().fail("at least one value to expect");
    return step;
}

StepAction readAction(const std::string& kind, JsonObject& o, const Json& value) {
    using standin::readBool;
    using standin::readNumber;
    using standin::readString;
    if (kind == "select") return readSelect(o);
    if (kind == "activate") return readActivate(o);
    if (kind == "command") return CommandStep{readString(o.get("name"), o.place("name"))};
    if (kind == "menu") return MenuStep{};
    if (kind == "idle") return readIdle(o);
    if (kind == "type") {
        PaletteItem target = readPaletteItem(o);
        return TypeStep{target, readString(o.get("text"), o.place("text"))};
    }
    if (kind == "setValue") {
        PaletteItem target = readPaletteItem(o);
        return SetValueStep{target, readNumber(o.get("value"), o.place("value"))};
    }
    if (kind == "tick") {
        PaletteItem target = readPaletteItem(o);
        return TickStep{target, readBool(o.get("on"), o.place("on"))};
    }
    if (kind == "choose") {
        PaletteItem target = readPaletteItem(o);
        return ChooseStep{target, readString(o.get("entry"), o.place("entry"))};
    }
    if (kind == "click") return ClickStep{readPaletteItem(o)};
    if (kind == "undo") return UndoStep{};
    if (kind == "redo") return RedoStep{};
    if (kind == "setTime") return SetTimeStep{readNumber(o.get("time"), o.place("time"))};
    if (kind == "setClock") {
        return SetClockStep{static_cast<std::uint32_t>(
            standin::readInteger(o.get("tickCount"), o.place("tickCount"), 0,
                                 std::numeric_limits<std::uint32_t>::max()))};
    }
    if (kind == "rename") {
        NameOrId layer = readNameOrId(o.get("layer"), o.place("layer"), "a layer");
        return RenameStep{layer, readString(o.get("name"), o.place("name"))};
    }
    if (kind == "addLayer") return readAddLayer(o);
    if (kind == "deleteLayer") {
        return DeleteLayerStep{readNameOrId(o.get("layer"), o.place("layer"), "a layer")};
    }
    if (kind == "setStream") {
        NameOrId layer = readNameOrId(o.get("layer"), o.place("layer"), "a layer");
        return SetStreamStep{layer, readString(o.get("stream"), o.place("stream")), o.get("value")};
    }
    if (kind == "expect") return readExpect(o, value);
    o.place("do").fail(
        "one of \"select\", \"activate\", \"command\", \"menu\", \"idle\", \"type\", "
        "\"setValue\", \"tick\", \"choose\", \"click\", \"undo\", \"redo\", \"setTime\", "
        "\"setClock\", \"rename\", \"addLayer\", \"deleteLayer\", \"setStream\" or \"expect\"",
        Json(kind));
}

Step readStep(const Json& value, const JsonPlace& place) {
    JsonObject o(value, place);
    const std::string kind = standin::readString(o.get("do"), o.place("do"));
    Step step{kind, place, readAction(kind, o, value)};
    o.finish();
    return step;
}

void readFormat(JsonObject& top) {
    const Json& format = top.get("format");
    if (!format.is_string() || format.get<std::string>() != kSessionFormat) {
        top.place("format").fail(std::string("\"") + kSessionFormat + "\"", format);
    }
}

}  // namespace

Session readSession(const Json& value, const std::filesystem::path& file) {
    Session session;
    session.file = file.string();
    JsonObject top(value, JsonPlace{session.file, ""});
    readFormat(top);
    const Json& scene = top.get("scene");
    if (scene.is_string()) {
        session.sceneFile = file.parent_path() / scene.get<std::string>();
    } else if (scene.is_object()) {
        session.sceneInline = scene;
    } else {
        top.place("scene").fail("the path of a scene file or a scene", scene);
    }
    const Json& plugins = standin::readArray(top.get("plugins"), top.place("plugins"));
    for (size_t i = 0; i < plugins.size(); ++i) {
        const JsonPlace place = top.place("plugins").index(i);
        std::string name = standin::readString(plugins[i], place);
        for (const std::string& before : session.plugins) {
            if (before == name) place.fail("a plug-in not named before", plugins[i]);
        }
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

std::string describeName(const NameOrId& name) {
    if (const auto* id = std::get_if<long long>(&name)) return std::to_string(*id);
    return "\"" + std::get<std::string>(name) + "\"";
}

std::string describeStep(const Step& step) {
    return step.place.file + ": " + step.place.path + " (" + step.kind + ")";
}

}  // namespace strata::app
