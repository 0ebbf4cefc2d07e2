/*
 * Defines each kind of session step: how it reads its keys from a step object and how it plays on
 * the host. Each kind is one alternative of the StepAction variant, with a read specialisation and
 * a play overload. stepKinds builds one table entry per alternative. readStepAction finds a kind
 * by its "do" name, and playStepAction finds its player by the variant's index. Palette actions,
 * commands, the menu and idle run through host.runEntry under a name; undo, redo, time, clock and
 * layer edits call the host or the project directly.
 */
#include "app/session_steps.h"

#include <array>
#include <limits>
#include <set>
#include <type_traits>

#include "app/json_match.h"
#include "app/project_actions.h"
#include "app/result_file.h"
#include "app/session_player.h"
#include "standin/host/host.h"
#include "standin/os/os_control.h"
#include "standin/shell/user_actions.h"

namespace strata::app {

namespace {

using standin::Json;
using standin::JsonObject;
using standin::JsonPlace;

// Ids run from 1 up to the largest A_long, so any id read here fits the host's type.
constexpr long long kMaxId = std::numeric_limits<A_long>::max();
// Upper bounds for a palette item's number and for the repeat count of an idle step.
constexpr int kMaxItemNumber = 10000;
constexpr int kMaxIdleTimes = 100000;

// A string is always a name, even one made only of digits. Only a JSON integer is an id, and 0 or
// a negative id is refused.
NameOrId readNameOrId(const Json& value, const JsonPlace& place, const char* what) {
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number_integer()) place.fail(std::string("the id or the name of ") + what, value);
    return standin::readInteger(value, place, 1, kMaxId);
}

NameOrId readLayer(JsonObject& o) {
    return readNameOrId(o.get("layer"), o.place("layer"), "a layer");
}

PaletteItem readPaletteItem(JsonObject& o) {
    return {
        standin::readString(o.get("palette"), o.place("palette")),
        static_cast<int>(standin::readInteger(o.get("item"), o.place("item"), 1, kMaxItemNumber))};
}

std::string readString(JsonObject& o, const char* key) {
    return standin::readString(o.get(key), o.place(key));
}

double readNumber(JsonObject& o, const char* key) {
    return standin::readNumber(o.get(key), o.place(key));
}

// A user action on an item of a palette, as one host entry: "click item 3 of 'Strata Depth'".
template <typename Action, typename... Values>
void actOnItem(standin::Host& host, const std::string& what, const PaletteItem& target,
               Action action, const Values&... values) {
    // `what` ends in a space, so "tick " with item 2 of "P" names the entry "tick item 2 of 'P'".
    const std::string name = what + "item " + std::to_string(target.item) + " of '" +
                             standin::shortText(target.palette) + "'";
    // The palette and the item number are passed first, then any extra values, such as the text
    // typed or the entry chosen.
    host.runEntry(name, [&] { action(host.shell(), target.palette, target.item, values...); });
}

SelectTarget readSelectTarget(const Json& value, const JsonPlace& place) {
    // A bare name or id is taken as a layer. An object must hold exactly one of the three keys,
    // and a second key is refused as soon as it is found.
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

// The part of the result an expectation looks at.
const Json& expectedPlace(standin::Host& host, const ExpectStep& step, const Json& result) {
    switch (step.where) {
        case ExpectStep::Where::result:
            return result;
        // The layer is found in the live project to get its id, then looked up in the result's
        // copy of the active composition. If it is not found there, control falls through to the
        // error at the end.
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
                // Palette items are numbered from 1, so item 3 is index 2.
                const auto index = static_cast<size_t>(*step.item - 1);
                if (index < items.size()) return items[index];
                throw SessionError("the palette '" + standin::shortText(step.name) +
                                   "' has no item " + std::to_string(*step.item));
            }
            throw SessionError("there is no palette '" + standin::shortText(step.name) + "'");
        // The first menu entry whose text matches is used.
        case ExpectStep::Where::menu:
            for (const Json& entry : result["menu"]) {
                if (entry["text"] == step.name) return entry;
            }
            throw SessionError("there is no menu command '" + standin::shortText(step.name) + "'");
    }
    throw SessionError("the result does not hold what the step looks at");
}

std::string describeWhere(const ExpectStep& step) {
    switch (step.where) {
        case ExpectStep::Where::layer:
            return "layer " + describeName(step.layer) + ": ";
        case ExpectStep::Where::palette:
            return "palette '" + standin::shortText(step.name) + "'" +
                   (step.item ? " item " + std::to_string(*step.item) : std::string()) + ": ";
        case ExpectStep::Where::menu:
            return "menu command '" + standin::shortText(step.name) + "': ";
        // An expectation on the whole result gets no prefix.
        case ExpectStep::Where::result:
            break;
    }
    return "";
}

// Each kind's reader takes its keys from `o`; `object` is the step's whole object, for a kind
// that takes keys it does not know by name.
template <typename Kind>
Kind read(JsonObject& o, const Json& object);

// Each kind's player, `play(const Kind&, standin::Host&, const Step&)`, does what the user would
// and throws, saying what was wrong, when that cannot be done.

template <>
SelectStep read<SelectStep>(JsonObject& o, const Json&) {
    SelectStep step;
    const Json& layers = standin::readArray(o.get("layers"), o.place("layers"));
    for (size_t i = 0; i < layers.size(); ++i) {
        step.targets.push_back(readSelectTarget(layers[i], o.place("layers").index(i)));
    }
    return step;
}

// Every target is resolved to a layer id first; host.select is then called once with the whole
// list.
void play(const SelectStep& s, standin::Host& host, const Step&) {
    standin::Project& project = host.project();
    standin::Item& comp = activeComposition(project, "select");
    std::vector<standin::SelectionEntry> selection;
    for (const SelectTarget& target : s.targets) {
        selection.push_back({target.type, findNamedLayer(project, comp, target.layer).id});
    }
    host.select(selection);
}

template <>
ActivateStep read<ActivateStep>(JsonObject& o, const Json&) {
    const Json& item = o.get("item");
    // An explicit null clears the activation: play then passes an empty item to host.activate.
    if (item.is_null()) return {};
    return {readNameOrId(item, o.place("item"), "an item")};
}

void play(const ActivateStep& s, standin::Host& host, const Step&) {
    std::optional<A_long> item;
    if (s.item) item = findNamedItem(host.project(), *s.item);
    host.activate(item);
}

template <>
CommandStep read<CommandStep>(JsonObject& o, const Json&) {
    return {readString(o, "name")};
}

void play(const CommandStep& s, standin::Host& host, const Step&) {
    host.runEntry("command " + s.name, [&] { host.shell().chooseCommand(s.name); });
}

template <>
MenuStep read<MenuStep>(JsonObject&, const Json&) {
    return {};
}

void play(const MenuStep&, standin::Host& host, const Step&) {
    host.runEntry("menu", [&] { host.shell().showMenus(); });
}

template <>
IdleStep read<IdleStep>(JsonObject& o, const Json&) {
    const Json* times = o.find("times");
    if (times == nullptr) return {};
    return {static_cast<int>(standin::readInteger(*times, o.place("times"), 1, kMaxIdleTimes))};
}

// Each repetition runs as a host entry of its own, named "idle".
void play(const IdleStep& s, standin::Host& host, const Step&) {
    for (int i = 0; i < s.times; ++i) {
        host.runEntry("idle", [&] { host.shell().idle(); });
    }
}

template <>
TypeStep read<TypeStep>(JsonObject& o, const Json&) {
    return {readPaletteItem(o), readString(o, "text")};
}

void play(const TypeStep& s, standin::Host& host, const Step&) {
    actOnItem(host, "type into ", s.target, standin::typeText, s.text);
}

template <>
SetValueStep read<SetValueStep>(JsonObject& o, const Json&) {
    return {readPaletteItem(o), readNumber(o, "value")};
}

void play(const SetValueStep& s, standin::Host& host, const Step&) {
    actOnItem(host, "set the value of ", s.target, standin::setValueOf, s.value);
}

template <>
TickStep read<TickStep>(JsonObject& o, const Json&) {
    return {readPaletteItem(o), standin::readBool(o.get("on"), o.place("on"))};
}

void play(const TickStep& s, standin::Host& host, const Step&) {
    actOnItem(host, "tick ", s.target, standin::tickItem, s.on);
}

template <>
ChooseStep read<ChooseStep>(JsonObject& o, const Json&) {
    return {readPaletteItem(o), readString(o, "entry")};
}

void play(const ChooseStep& s, standin::Host& host, const Step&) {
    actOnItem(host, "choose in ", s.target, standin::chooseEntry, s.entry);
}

template <>
ClickStep read<ClickStep>(JsonObject& o, const Json&) {
    return {readPaletteItem(o)};
}

void play(const ClickStep& s, standin::Host& host, const Step&) {
    actOnItem(host, "click ", s.target, standin::clickItem);
}

template <>
UndoStep read<UndoStep>(JsonObject&, const Json&) {
    return {};
}

// This is the session's undo step, not standin::UndoStep. An empty undo history stops the session.
void play(const UndoStep&, standin::Host& host, const Step&) {
    if (!host.undo()) throw SessionError("there is nothing to undo");
}

template <>
RedoStep read<RedoStep>(JsonObject&, const Json&) {
    return {};
}

void play(const RedoStep&, standin::Host& host, const Step&) {
    if (!host.redo()) throw SessionError("there is nothing to redo");
}

template <>
SetTimeStep read<SetTimeStep>(JsonObject& o, const Json&) {
    return {readNumber(o, "time")};
}

void play(const SetTimeStep& s, standin::Host& host, const Step&) {
    host.setTime(s.seconds);
}

template <>
SetClockStep read<SetClockStep>(JsonObject& o, const Json&) {
    return {static_cast<std::uint32_t>(standin::readInteger(
        o.get("tickCount"), o.place("tickCount"), 0, std::numeric_limits<std::uint32_t>::max()))};
}

// Sets the clock outside any host entry, the same way setUpSession does.
void play(const SetClockStep& s, standin::Host&, const Step&) {
    standin::setTickCount(s.tickCount);
}

template <>
RenameStep read<RenameStep>(JsonObject& o, const Json&) {
    NameOrId layer = readLayer(o);
    return {layer, readString(o, "name")};
}

void play(const RenameStep& s, standin::Host& host, const Step&) {
    renameLayer(host.project(), s.layer, s.name);
}

template <>
AddLayerStep read<AddLayerStep>(JsonObject& o, const Json&) {
    // The layer object is kept as JSON for addLayer to read, and the index defaults to 1 when
    // absent.
    AddLayerStep step{o.get("layer"), 1};
    if (!step.layer.is_object()) {
        o.place("layer").fail("a layer as a scene file writes one", step.layer);
    }
    if (const Json* index = o.find("index")) {
        step.index = static_cast<int>(standin::readInteger(*index, o.place("index"), 1, kMaxId));
    }
    return step;
}

// The step's place is passed on so that errors inside the layer's JSON can name where it sits in
// the session.
void play(const AddLayerStep& s, standin::Host& host, const Step& step) {
    addLayer(host.project(), s, step.place);
}

template <>
DeleteLayerStep read<DeleteLayerStep>(JsonObject& o, const Json&) {
    return {readLayer(o)};
}

void play(const DeleteLayerStep& s, standin::Host& host, const Step&) {
    deleteLayer(host.project(), s.layer);
}

template <>
SetStreamStep read<SetStreamStep>(JsonObject& o, const Json&) {
    NameOrId layer = readLayer(o);
    return {layer, readString(o, "stream"), o.get("value")};
}

void play(const SetStreamStep& s, standin::Host& host, const Step& step) {
    setStream(host.project(), s, step.place);
}

template <>
ExpectStep read<ExpectStep>(JsonObject& o, const Json& object) {
    ExpectStep step;
    // At most one selector is allowed; with none, step.where keeps the value ExpectStep starts
    // with.
    int selectors = 0;
    if (const Json* layer = o.find("layer")) {
        step.where = ExpectStep::Where::layer;
        step.layer = readNameOrId(*layer, o.place("layer"), "a layer");
        ++selectors;
    }
    if (const Json* palette = o.find("palette")) {
        step.where = ExpectStep::Where::palette;
        step.name = standin::readString(*palette, o.place("palette"));
        // "item" is read only together with "palette"; otherwise it is a control key and does
        // nothing.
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
        // A negative tolerance is refused; the tolerance is passed on to jsonMismatch along with
        // the expected values.
        if (step.within < 0.0) o.place("within").fail("a tolerance of 0 or more", *within);
    }
    // Every other key is a value expected; none is left for finish() to refuse.
    static const std::set<std::string> kControl = {"do",   "layer", "palette",
                                                   "item", "menu",  "within"};
    step.expected = Json::object();
    // The keys are unique, so each is added at the end without looking for it first.
    auto& expectedKeys = step.expected.get_ref<Json::object_t&>();
    // Every key is looked up once, control keys included, so finish() finds all of them used. For
    // {"do": "expect", "palette": "P", "item": 2, "enabled": false} the expected values are
    // {"enabled": false}.
    for (const auto& [key, expected] : object.items()) {
        if (kControl.count(key) == 0) expectedKeys.emplace_back(key, expected);
        o.find(key);
    }
    // A step made only of control keys would expect nothing, so it is refused.
    if (step.expected.empty()) o.place().fail("at least one value to expect");
    return step;
}

void play(const ExpectStep& s, standin::Host& host, const Step& step) {
    // Each expectation builds a fresh result from the host as it stands at that step.
    const Json result = resultJson(host);
    const Json& actual = expectedPlace(host, s, result);
    // A mismatch is reported as the file, the step's path and kind, the place looked at, and the
    // mismatch text.
    if (auto mismatch = jsonMismatch(s.expected, actual, s.within)) {
        throw ExpectationError(describeStep(step) + ": " + describeWhere(s) + *mismatch);
    }
}

// A kind of step: its name, its reader and its player.
struct StepKind {
    // The value of "do" that selects this kind.
    const char* name;
    // Reads the kind's keys and wraps the kind in a StepAction.
    StepAction (*read)(JsonObject& o, const Json& object);
    // Plays the action, which must hold this kind for std::get to succeed.
    void (*play)(const StepAction& action, standin::Host& host, const Step& step);
};

// One kind for each alternative of StepAction, in its order.
template <typename... Kinds>
constexpr std::array<StepKind, sizeof...(Kinds)> stepKinds(
    std::type_identity<std::variant<Kinds...>>) {
    // The pack expansion keeps the variant's order, so entry i plays alternative i.
    return {StepKind{
        Kinds::kName,
        [](JsonObject& o, const Json& object) -> StepAction { return read<Kinds>(o, object); },
        [](const StepAction& action, standin::Host& host, const Step& step) {
            play(std::get<Kinds>(action), host, step);
        }}...};
}

// Built from StepAction itself, so each new alternative with a kName, a read and a play gets its
// entry here.
constexpr auto kStepKinds = stepKinds(std::type_identity<StepAction>{});

// The names of every kind, as a refusal lists them: one of "a", "b" or "c".
std::string stepKindNames() {
    std::string names = "one of ";
    for (size_t i = 0; i < kStepKinds.size(); ++i) {
        // A comma goes between names and " or " before the last, so two kinds give: one of "a" or
        // "b".
        if (i > 0) names += i + 1 == kStepKinds.size() ? " or " : ", ";
        names += std::string("\"") + kStepKinds[i].name + "\"";
    }
    return names;
}

}  // namespace

StepAction readStepAction(const std::string& kind, JsonObject& o, const Json& object) {
    for (const StepKind& known : kStepKinds) {
        // Names are compared exactly, so case matters.
        if (kind == known.name) return known.read(o, object);
    }
    // An unknown kind is refused at "do", and the message lists every known name.
    o.place("do").fail(stepKindNames(), Json(kind));
}

void playStepAction(standin::Host& host, const Step& step) {
    // The variant's index picks the table entry directly, because readStepAction built the action
    // from this same table.
    kStepKinds[step.action.index()].play(step.action, host, step);
}

std::string describeName(const NameOrId& name) {
    // Ids show as bare numbers and names in quotes, for example 12 or "Light 1".
    if (const auto* id = std::get_if<long long>(&name)) return std::to_string(*id);
    return "\"" + standin::shortText(std::get<std::string>(name)) + "\"";
}

std::string describeStep(const Step& step) {
    // Gives a prefix such as "s.json: steps[3] (click)", which step errors start with.
    return step.place.file + ": " + step.place.path + " (" + step.kind + ")";
}

}  // namespace strata::app
