#pragma once
// The stand-in host: the project, the suites it serves through the basic suite, the messages it
// showed and the checks it keeps on plug-ins (fault injection, call log, faults). Tests and the
// command-line host drive it as a user would (load a scene, activate, select, set the time,
// undo) and call plug-ins through runEntry, which makes this the host the suites work on and,
// when the entry returns, records what the plug-in failed to give back.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/aegp_collection_suite.h"
#include "platform/sp_basic_suite.h"
#include "standin/checks/call_log.h"
#include "standin/checks/fault.h"
#include "standin/checks/fault_injection.h"
#include "standin/host/message.h"
#include "standin/project/project.h"
#include "standin/project/undo_history.h"
#include "standin/scene/json_reader.h"
#include "standin/suites/current_host.h"
#include "standin/suites/handle_table.h"
#include "standin/suites/held_suites.h"
#include "standin/suites/suite_registry.h"

namespace strata::standin {

class Host {
  public:
    // An empty project; the basic suite serves the project suites.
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
    // Runs one host entry (the entry function, a hook, a notification): this host is the
    // current one while it runs; when the outermost entry returns, suites still held, undo
    // groups still open and handles never disposed are recorded as faults and cleared.
    template <typename Entry>
    decltype(auto) runEntry(const std::string& name, Entry&& entry) {
        EntryFrame frame(*this, name);
        return entry();
    }

    // What the host saw.
    const std::vector<Message>& messages() const { return messages_; }
    const CallLog& calls() const { return calls_; }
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
    std::vector<Fault> faults_;
    std::vector<Message> messages_;
    std::string entry_;  // the outermost entry running, or empty
};

}  // namespace strata::standin
