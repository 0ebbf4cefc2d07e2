#pragma once
// The stand-in host: the project, the suites it serves through the basic suite, its shell
// services (menus, hooks, the dialog manager), the plug-ins it loaded, the messages it showed
// and the checks it keeps on plug-ins (fault injection, call log, faults). strata-host, every
// test and every benchmark drive this one object as a user would (load a scene, start a
// plug-in, choose a menu command, click a palette item, undo) and call plug-ins through
// runEntry, which makes this the current host (current_host.h) and, when the entry returns,
// records what the plug-in failed to give back.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/aegp_collection_suite.h"
#include "platform/sp_basic_suite.h"
#include "standin/checks/call_counts.h"
#include "standin/checks/call_log.h"
#include "standin/checks/fault.h"
#include "standin/checks/fault_injection.h"
#include "standin/host/loaded_plugin.h"
#include "standin/host/message.h"
#include "standin/project/project.h"
#include "standin/project/undo_history.h"
#include "standin/scene/json_reader.h"
#include "standin/shell/shell_services.h"
#include "standin/suites/current_host.h"
#include "standin/suites/handle_table.h"
#include "standin/suites/held_suites.h"
#include "standin/suites/suite_registry.h"

namespace strata::standin {

class Host {
  public:
    // An empty project; the basic suite serves the project suites and the shell suites.
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The project, as a user sets it up. Loading replaces the project and forgets the undo
    // history; a bad file (FileError) leaves everything as it was.
    void loadScene(const std::filesystem::path& path);
    void setProject(Project project);
    void saveScene(const std::filesystem::path& path) const;
    Json sceneJson() const;
    const Project& project() const { return project_; }

    // User actions; ActionError when the action is impossible.
    void activate(std::optional<A_long> itemId);
    // Replaces the active composition's selection.
    void select(const std::vector<SelectionEntry>& selection);
    void selectLayers(const std::vector<AEGP_LayerIDVal>& layerIds);
    // Moves the active composition's current time.
    void setTime(double seconds);
    // False when there is nothing to undo or redo.
    bool undo();
    bool redo();
    const UndoHistory& history() const { return history_; }

    // The basic suite a plug-in is handed at start.
    SPBasicSuite* basicSuite() { return &basicSuite_; }
    // Runs one host entry (the entry function, a hook, a notification, a user action that
    // calls plug-ins): this host is the current one while it runs; when the outermost entry
    // returns, suites still held, undo groups still open and handles never disposed are
    // recorded as faults and cleared.
    template <typename Entry>
    decltype(auto) runEntry(const std::string& name, Entry&& entry) {
        EntryFrame frame(*this, name);
        return std::forward<Entry>(entry)();
    }

    // Plug-ins. startPlugin calls an entry function as the host calls a module's, as the host
    // entry `entryName`, and keeps the global reference it sets for the plug-in's hooks.
    A_Err startPlugin(const std::string& entryName, AEGP_PluginInitFuncPrototype entryFunction,
                      AEGP_PluginID pluginId, const std::string& file);
    // Opens the module (ModuleError when the host refuses it) and starts it with a new
    // plug-in ID, as the entry "KeyframerMain of <name>".
    const LoadedPlugin& loadPlugin(const std::string& name, const std::filesystem::path& path);
    const std::vector<LoadedPlugin>& plugins() const { return plugins_; }
    // Menus, hooks and the dialog manager; what the user does to them runs through these
    // (inside runEntry, so that what a plug-in leaves behind is checked).
    ShellServices& shell() { return shell_; }
    const ShellServices& shell() const { return shell_; }
    // Message boxes the plug-ins showed since the last call join the messages. The operating
    // system keeps them apart from the alerts, so within one action they follow them.
    void collectMessageBoxes();

    // What the host saw.
    const std::vector<Message>& messages() const { return messages_; }
    const CallLog& calls() const { return calls_; }
    CallLog& calls() { return calls_; }
    // Calls by entry and function, and each entry's time.
    const CallCounts& callCounts() const { return callCounts_; }
    CallCounts& callCounts() { return callCounts_; }
    // The name the plug-in was loaded under, or "plug-in <id>".
    std::string pluginName(AEGP_PluginID plugin) const;
    const std::vector<Fault>& faults() const { return faults_; }
    FaultInjection& injection() { return injection_; }
    // The suites served; further suites join with one add each.
    SuiteRegistry& suites() { return suites_; }

    // For the suite implementations, which reach the host through currentHost().
    Project& project() { return project_; }
    UndoHistory& history() { return history_; }
    HandleTable& handles() { return handles_; }
    const HandleTable& handles() const { return handles_; }
    HeldSuites& heldSuites() { return heldSuites_; }
    std::map<const void*, std::vector<AEGP_CollectionItemV2>>& collections() {
        return collections_;
    }
    void addMessage(Message message);
    void addFault(const std::string& kind, const std::string& text);
    // Misuse of the dialog manager its C functions cannot report (they return nothing) and
    // exceptions that escaped a plug-in's procedure: kind "shell", with no entry named.
    void addShellFault(const std::string& text);
    void logCall(const char* operation, std::string arguments, A_Err result) noexcept;

  private:
    class EntryFrame {
      public:
        EntryFrame(Host& host, const std::string& name);
        ~EntryFrame();
        EntryFrame(const EntryFrame&) = delete;
        EntryFrame& operator=(const EntryFrame&) = delete;

      private:
        Host& host_;
        CurrentHostBinding binding_;
        bool outermost_;
        CountedEntry counted_;
    };

    void afterEntry() noexcept;
    void forgetHandles();
    Item& requireActiveComp(const char* action);

    Project project_;
    UndoHistory history_;
    SuiteRegistry suites_;
    SPBasicSuite basicSuite_;
    HeldSuites heldSuites_;
    HandleTable handles_;
    std::map<const void*, std::vector<AEGP_CollectionItemV2>> collections_;
    FaultInjection injection_;
    CallLog calls_;
    CallCounts callCounts_;
    std::vector<Fault> faults_;
    std::vector<Message> messages_;
    ShellServices shell_;
    std::vector<LoadedPlugin> plugins_;
    std::string entry_;  // the outermost entry running, or empty
};

}  // namespace strata::standin
