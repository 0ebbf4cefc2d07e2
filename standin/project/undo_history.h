#pragma once
// Undo steps. Start and end calls nest; the outermost group collects every stream and flag
// change into one named step. A change made outside any group is a step of its own. A new
// step clears what could be redone. Undo and redo restore the exact values recorded.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "standin/project/project.h"

namespace strata::standin {

struct StreamChange {
    LayerRef layer;
    AEGP_LayerStream stream = 0;
    Vector3 before;
    Vector3 after;
    bool operator==(const StreamChange&) const = default;
};

struct FlagChange {
    LayerRef layer;
    AEGP_LayerFlags before = 0;
    AEGP_LayerFlags after = 0;
    bool operator==(const FlagChange&) const = default;
};

using Change = std::variant<StreamChange, FlagChange>;

struct UndoStep {
    std::string name;
    std::vector<Change> changes;  // in the order they were made
    bool operator==(const UndoStep&) const = default;
};

class UndoHistory {
  public:
    // Opens a group; only the outermost group's name names the step.
    void startGroup(const std::string& name);
    // Closes the innermost group; the outermost one becomes a step unless nothing changed in
    // it. False when no group is open.
    bool endGroup();
    int openGroups() const { return depth_; }
    // The name of the outermost open group, or empty.
    const std::string& openGroupName() const;

    // Records a change already made to the project; ungrouped, it is a step named aloneName.
    void record(const Change& change, const std::string& aloneName);

    // False when there is nothing to undo or redo; std::logic_error while a group is open.
    // Changes to layers that no longer exist are passed over.
    bool undo(Project& project);
    bool redo(Project& project);

    const std::vector<UndoStep>& undoSteps() const { return done_; }    // oldest first
    const std::vector<UndoStep>& redoSteps() const { return undone_; }  // next redo last

    void clear();

  private:
    void commit(UndoStep step);

    std::vector<UndoStep> done_;
    std::vector<UndoStep> undone_;
    UndoStep open_;
    int depth_ = 0;
};

}  // namespace strata::standin
