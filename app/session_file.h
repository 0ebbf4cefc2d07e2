#pragma once
// Session files ("format": "strata-session/1"): a scene, the plug-ins to load, the tick count
// the clock starts at and the user's steps in order. Reading checks the whole file first, so a
// bad session is refused before anything runs; a FileError names the file, the path inside it
// (such as steps[3].item) and what was expected.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/aegp_collection_suite.h"
#include "standin/scene/json_reader.h"

namespace strata::app {

inline constexpr const char* kSessionFormat = "strata-session/1";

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
    std::vector<SelectTarget> targets;
};
struct ActivateStep {
    std::optional<NameOrId> item;
};  // none: no item is active
struct CommandStep {
    std::string name;
};
struct MenuStep {};
struct IdleStep {
    int times = 1;
};
struct TypeStep {
    PaletteItem target;
    std::string text;
};
struct SetValueStep {
    PaletteItem target;
    double value = 0.0;
};
struct TickStep {
    PaletteItem target;
    bool on = false;
};
struct ChooseStep {
    PaletteItem target;
    std::string entry;
};
struct ClickStep {
    PaletteItem target;
};
struct UndoStep {};
struct RedoStep {};
struct SetTimeStep {
    double seconds = 0.0;
};
struct SetClockStep {
    std::uint32_t tickCount = 0;
};
struct RenameStep {
    NameOrId layer;
    std::string name;
};
// The layer as a scene file writes one; it joins the active composition at the index.
struct AddLayerStep {
    standin::Json layer;
    int index = 1;
};
struct DeleteLayerStep {
    NameOrId layer;
};
// The stream as a scene file writes it, keyed as there ("position", "rotationY", ...).
struct SetStreamStep {
    NameOrId layer;
    std::string stream;
    standin::Json value;
};

// What the result would hold at this point of the session, checked against expected values.
struct ExpectStep {
    enum class Where { result, layer, palette, menu };
    Where where = Where::result;
    NameOrId layer;           // Where::layer: in the active composition
    std::string name;         // Where::palette or Where::menu
    std::optional<int> item;  // Where::palette: one of its items
    standin::Json expected;   // the keys to compare, and their values
    double within = 0.0;      // how far a number may be from the one expected
};

using StepAction =
    std::variant<SelectStep, ActivateStep, CommandStep, MenuStep, IdleStep, TypeStep, SetValueStep,
                 TickStep, ChooseStep, ClickStep, UndoStep, RedoStep, SetTimeStep, SetClockStep,
                 RenameStep, AddLayerStep, DeleteLayerStep, SetStreamStep, ExpectStep>;

struct Step {
    std::string kind;  // the step's "do"
    standin::JsonPlace place;
    StepAction action;
};

struct Session {
    std::string file;
    // A scene file (relative paths are taken from the session's folder) or a scene inline.
    std::optional<std::filesystem::path> sceneFile;
    standin::Json sceneInline;
    std::vector<std::string> plugins;
    std::uint32_t tickCount = 0;
    std::vector<Step> steps;
};

Session readSession(const standin::Json& session, const std::filesystem::path& file);
Session loadSessionFile(const std::filesystem::path& path);

// An id as it is, a name in quotes, for messages.
std::string describeName(const NameOrId& name);

// "step 3 (click)" and the like, for messages about a step.
std::string describeStep(const Step& step);

}  // namespace strata::app
