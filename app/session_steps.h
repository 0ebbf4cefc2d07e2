#pragma once
// The kinds of step a session holds. Each kind is a struct of what it holds and its name (the
// step's "do"); session_steps.cpp gives each its reader, from the step's object in the session
// file, and its player, which does on the host what the user would. The table of kinds there
// is made from StepAction: reading finds a kind by its name, playing by the step's action.
//
// A new kind: its struct here, its place in StepAction, its read and play in session_steps.cpp.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/aegp_collection_suite.h"
#include "standin/scene/json_reader.h"

namespace strata::standin {
class Host;
}  // namespace strata::standin

namespace strata::app {

// A layer or item named by its id or by its name.
using NameOrId = std::variant<long long, std::string>;

// One thing to select: a layer, or a mask or effect of a layer.
struct SelectTarget {
    AEGP_CollectionItemType type = AEGP_CollectionItemType_LAYER;
    NameOrId layer;
};

struct PaletteItem {
    std::string palette;
    int item = 0;
};

struct SelectStep {
    static constexpr const char* kName = "select";
    std::vector<SelectTarget> targets;
};
struct ActivateStep {
    static constexpr const char* kName = "activate";
    std::optional<NameOrId> item;  // none: no item is active
};
struct CommandStep {
    static constexpr const char* kName = "command";
    std::string name;
};
struct MenuStep {
    static constexpr const char* kName = "menu";
};
struct IdleStep {
    static constexpr const char* kName = "idle";
    int times = 1;
};
struct TypeStep {
    static constexpr const char* kName = "type";
    PaletteItem target;
    std::string text;
};
struct SetValueStep {
    static constexpr const char* kName = "setValue";
    PaletteItem target;
    double value = 0.0;
};
struct TickStep {
    static constexpr const char* kName = "tick";
    PaletteItem target;
    bool on = false;
};
struct ChooseStep {
    static constexpr const char* kName = "choose";
    PaletteItem target;
    std::string entry;
};
struct ClickStep {
    static constexpr const char* kName = "click";
    PaletteItem target;
};
struct UndoStep {
    static constexpr const char* kName = "undo";
};
struct RedoStep {
    static constexpr const char* kName = "redo";
};
struct SetTimeStep {
    static constexpr const char* kName = "setTime";
    double seconds = 0.0;
};
struct SetClockStep {
    static constexpr const char* kName = "setClock";
    std::uint32_t tickCount = 0;
};
struct RenameStep {
    static constexpr const char* kName = "rename";
    NameOrId layer;
    std::string name;
};
// The layer as a scene file writes one; it joins the active composition at the index.
struct AddLayerStep {
    static constexpr const char* kName = "addLayer";
    standin::Json layer;
    int index = 1;
};
struct DeleteLayerStep {
    static constexpr const char* kName = "deleteLayer";
    NameOrId layer;
};
// The stream as a scene file writes it, keyed as there ("position", "rotationY", ...).
struct SetStreamStep {
    static constexpr const char* kName = "setStream";
    NameOrId layer;
    std::string stream;
    standin::Json value;
};
// What the result would hold at this point of the session, checked against expected values.
struct ExpectStep {
    static constexpr const char* kName = "expect";
    enum class Where { result, layer, palette, menu };
    Where where = Where::result;
    NameOrId layer;           // Where::layer: in the active composition
    std::string name;         // Where::palette or Where::menu
    std::optional<int> item;  // Where::palette: one of its items
    standin::Json expected;   // the keys to compare, and their values
    double within = 0.0;      // how far a number may be from the one expected
};

// Every kind of step, in the order a refusal of an unknown one lists them.
using StepAction =
    std::variant<SelectStep, ActivateStep, CommandStep, MenuStep, IdleStep, TypeStep, SetValueStep,
                 TickStep, ChooseStep, ClickStep, UndoStep, RedoStep, SetTimeStep, SetClockStep,
                 RenameStep, AddLayerStep, DeleteLayerStep, SetStreamStep, ExpectStep>;

struct Step {
    std::string kind;  // the step's "do"
    standin::JsonPlace place;
    StepAction action;
};

// The step of the kind named, read from its object; FileError at "do" for a name no kind has.
StepAction readStepAction(const std::string& kind, standin::JsonObject& o,
                          const standin::Json& object);

// Plays the step's action on the host.
void playStepAction(standin::Host& host, const Step& step);

// An id as it is, a name in quotes, for messages.
std::string describeName(const NameOrId& name);

// "step 3 (click)" and the like, for messages about a step.
std::string describeStep(const Step& step);

}  // namespace strata::app
