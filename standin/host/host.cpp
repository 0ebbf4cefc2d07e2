#include "standin/host/host.h"

#include <algorithm>
#include <utility>

#include "standin/checks/entry_checks.h"
#include "standin/host/action_error.h"
#include "standin/os/os_control.h"
#include "standin/project/host_time.h"
#include "standin/scene/scene_reader.h"
#include "standin/scene/scene_writer.h"
#include "standin/shell/shell_suite_tables.h"
#include "standin/suites/basic_suite.h"
#include "standin/suites/call_arguments.h"
#include "standin/suites/collection_suite.h"
#include "standin/suites/comp_suite.h"
#include "standin/suites/item_suite.h"
#include "standin/suites/layer_suite.h"
#include "standin/suites/stream_suite.h"
#include "standin/suites/utility_suite.h"

namespace strata::standin {

namespace {

// The host's version as the entry function is told it.
constexpr A_long kMajorVersion = 1;
constexpr A_long kMinorVersion = 0;

bool isSelectable(AEGP_CollectionItemType type) {
    return type == AEGP_CollectionItemType_LAYER || type == AEGP_CollectionItemType_MASK ||
           type == AEGP_CollectionItemType_EFFECT;
}

}  // namespace

// Each suite is registered under its name and one version, the shell's tables after the host's
// own. Message boxes are cleared here so that collectMessageBoxes after the first load sees only
// that load's boxes.
Host::Host() : basicSuite_(basicSuiteTable()), shell_(*this) {
    suites_.add(kAEGPLayerSuite, kAEGPLayerSuiteVersion10, &layerSuite10());
    suites_.add(kAEGPStreamSuite, kAEGPStreamSuiteVersion7, &streamSuite7());
    suites_.add(kAEGPCompSuite, kAEGPCompSuiteVersion9, &compSuite9());
    suites_.add(kAEGPItemSuite, kAEGPItemSuiteVersion7, &aegpItemSuite7());
    suites_.add(kAEGPCollectionSuite, kAEGPCollectionSuiteVersion2, &collectionSuite2());
    suites_.add(kAEGPUtilitySuite, kAEGPUtilitySuiteVersion7, &utilitySuite7());
    for (const ShellSuiteTable& table : shellSuiteTables()) {
        suites_.add(table.name, table.version, table.functions);
    }
    clearMessageBoxes();
}

A_Err Host::startPlugin(const std::string& entryName, AEGP_PluginInitFuncPrototype entryFunction,
                        AEGP_PluginID pluginId, const std::string& file) {
    AEGP_GlobalRefcon globalRefcon = nullptr;
    const A_Err result = runEntry(entryName, [&] {
        return entryFunction(basicSuite(), kMajorVersion, kMinorVersion, file.c_str(), file.c_str(),
                             pluginId, &globalRefcon);
    });
    // The refcon is stored even when the entry function failed: whatever it wrote there, or null.
    shell_.hooks().globalRefcons[pluginId] = globalRefcon;
    return result;
}

const LoadedPlugin& Host::loadPlugin(const std::string& name, const std::filesystem::path& path) {
    // Ids follow load order from 1: the third plug-in loaded gets id 3.
    LoadedPlugin plugin{name, static_cast<AEGP_PluginID>(plugins_.size() + 1), A_Err_NONE,
                        PluginModule::open(path)};
    plugin.entryResult =
        startPlugin("KeyframerMain of " + name, plugin.module->entry(), plugin.id, path.string());
    // Boxes shown during the entry function become messages before the next load.
    collectMessageBoxes();
    plugins_.push_back(std::move(plugin));
    return plugins_.back();
}

void Host::collectMessageBoxes() {
    for (const RecordedMessageBox& box : messageBoxes()) {
        addMessage({"messageBox", box.caption, box.text});
    }
    clearMessageBoxes();
}

void Host::loadScene(const std::filesystem::path& path) {
    setProject(loadSceneFile(path));
}

// A new project invalidates undo steps, stream handles and collections, so all are dropped with
// the old one.
void Host::setProject(Project project) {
    project_ = std::move(project);
    history_.clear();
    handles_.clear();
    collections_.clear();
}

void Host::saveScene(const std::filesystem::path& path) const {
    saveSceneFile(project_, path);
}

Json Host::sceneJson() const {
    return writeScene(project_);
}

void Host::activate(std::optional<A_long> itemId) {
    if (itemId && findItem(project_, *itemId) == nullptr) {
        throw ActionError("cannot activate item " + std::to_string(*itemId) +
                          ": the project has no such item");
    }
    project_.activeItem = itemId;
}

Item& Host::requireActiveComp(const char* action) {
    Item* comp = activeComp(project_);
    if (comp == nullptr) {
        throw ActionError(std::string("cannot ") + action + ": no composition is active");
    }
    return *comp;
}

void Host::select(const std::vector<SelectionEntry>& selection) {
    Item& comp = requireActiveComp("select");
    for (size_t i = 0; i < selection.size(); ++i) {
        const SelectionEntry& entry = selection[i];
        if (!isSelectable(entry.type)) {
            throw ActionError("cannot select things of collection type " +
                              std::to_string(entry.type) + ": only layers, masks and effects");
        }
        if (findLayer(*comp.comp, entry.layer) == nullptr) {
            throw ActionError("cannot select layer " + std::to_string(entry.layer) + ": \"" +
                              comp.name + "\" has no such layer");
        }
        // Only layer entries must be unique, by equality with an earlier entry. Selecting layers
        // {2, 5, 2} throws on the third entry.
        const bool again = entry.type == AEGP_CollectionItemType_LAYER &&
                           std::find(selection.begin(), selection.begin() + static_cast<long>(i),
                                     entry) != selection.begin() + static_cast<long>(i);
        if (again) {
            throw ActionError("cannot select layer " + std::to_string(entry.layer) + " twice");
        }
    }
    comp.comp->selection = selection;
}

void Host::selectLayers(const std::vector<AEGP_LayerIDVal>& layerIds) {
    std::vector<SelectionEntry> selection;
    selection.reserve(layerIds.size());
    for (const AEGP_LayerIDVal id : layerIds) {
        selection.push_back({AEGP_CollectionItemType_LAYER, id});
    }
    select(selection);
}

void Host::setTime(double seconds) {
    Item& comp = requireActiveComp("set the time");
    // Written as a negated range test so that a NaN time is refused too.
    if (!(seconds >= 0.0 && seconds <= kLatestTime)) {
        throw ActionError("cannot set the time to " + describeNumber(seconds) +
                          " s: times run from 0 to 35000 s");
    }
    comp.comp->time = seconds;
}

bool Host::undo() {
    if (history_.openGroups() > 0) throw ActionError("cannot undo while an undo group is open");
    return history_.undo(project_);
}

bool Host::redo() {
    if (history_.openGroups() > 0) throw ActionError("cannot redo while an undo group is open");
    return history_.redo(project_);
}

void Host::addMessage(Message message) {
    messages_.push_back(std::move(message));
}

void Host::addFault(const std::string& kind, const std::string& text) {
    // The fault is tagged with the outermost entry running, which is empty outside any entry.
    faults_.push_back({entry_, kind, text});
}

void Host::addShellFault(const std::string& text) {
    faults_.push_back({"", "shell", text});
}

std::string Host::pluginName(AEGP_PluginID plugin) const {
    for (const LoadedPlugin& loaded : plugins_) {
        if (loaded.id == plugin) return loaded.name;
    }
    // An id that no loaded plug-in has is named by its number.
    return "plug-in " + std::to_string(plugin);
}

// Each call is first counted for the running entry and then logged. Being noexcept, a failure
// while logging never reaches the plug-in's call.
void Host::logCall(const char* operation, std::string arguments, A_Err result) noexcept {
    try {
        callCounts_.count(operation);
        calls_.record({operation, std::move(arguments), result});
    } catch (...) {
        // Out of memory while logging: the call itself is done; the log misses it.
    }
}

void Host::forgetHandles() {
    handles_.retireAll();
    collections_.clear();
}

void Host::afterEntry() noexcept {
    try {
        // The checks come before the clean-up below, since releasing suites, closing groups and
        // retiring handles would hide what the plug-in left.
        const std::vector<Fault> found =
            faultsAfterEntry(entry_, heldSuites_.held(), history_, handles_.liveIssued());
        faults_.insert(faults_.end(), found.begin(), found.end());
    } catch (...) {
        // Out of memory while checking: the clean-up below still happens.
    }
    try {
        heldSuites_.clear();
        // Closes one open level per iteration until endGroup returns false.
        while (history_.endGroup()) {
        }
        // No stream handle or collection outlives the entry it was given in.
        forgetHandles();
    } catch (...) {
        // Out of memory while closing the group: it stays open and the next entry reports it.
    }
}

Host::EntryFrame::EntryFrame(Host& host, const std::string& name)
    : host_(host),
      binding_(host),
      outermost_(host.entry_.empty()),
      counted_(host.callCounts_, name.empty() ? "entry" : name) {
    // An empty name becomes "entry", both for the counts and for tagging faults.
    if (outermost_) host_.entry_ = name.empty() ? "entry" : name;
}

Host::EntryFrame::~EntryFrame() {
    // Nested frames end without checks, so what an inner entry leaves is judged when the outer one
    // returns.
    if (!outermost_) return;
    host_.afterEntry();
    host_.entry_.clear();
}

}  // namespace strata::standin
