/*
 * Keeps two stacks of named steps and replays their recorded values onto a Project. record either
 * appends to the open group or commits a one-change step, and each commit empties the redo stack.
 * undo pops the newest step, writes its before values in reverse order and moves it to the redo
 * stack. redo writes the after values in recorded order and moves the step back.
 */
#include "standin/project/undo_history.h"

#include <stdexcept>
#include <utility>

namespace strata::standin {

namespace {

void setStream(Project& project, const LayerRef& ref, AEGP_LayerStream number,
               const Vector3& value) {
    Layer* layer = findLayer(project, ref);
    // A layer or stream that cannot be found is skipped, so replaying a step never fails on a
    // removed layer.
    Stream* stream = layer == nullptr ? nullptr : findStream(*layer, number);
    if (stream != nullptr) stream->value = value;
}

void setFlags(Project& project, const LayerRef& ref, AEGP_LayerFlags flags) {
    Layer* layer = findLayer(project, ref);
    if (layer != nullptr) layer->flags = flags;
}

void apply(Project& project, const Change& change, bool forward) {
    if (const auto* s = std::get_if<StreamChange>(&change)) {
        setStream(project, s->layer, s->stream, forward ? s->after : s->before);
    } else {
        const auto& f = std::get<FlagChange>(change);
        setFlags(project, f.layer, forward ? f.after : f.before);
    }
}

}  // namespace

void UndoHistory::startGroup(const std::string& name) {
    // Only the outermost start resets open_, so inner groups' names are dropped and their changes
    // join the outer step.
    if (depth_++ == 0) open_ = UndoStep{name, {}};
}

bool UndoHistory::endGroup() {
    if (depth_ == 0) return false;
    if (--depth_ > 0) return true;
    UndoStep step = std::exchange(open_, UndoStep{});
    // An empty group commits nothing, so the redo stack survives it.
    if (!step.changes.empty()) commit(std::move(step));
    return true;
}

const std::string& UndoHistory::openGroupName() const {
    return open_.name;
}

void UndoHistory::record(const Change& change, const std::string& aloneName) {
    if (depth_ > 0) {
        open_.changes.push_back(change);
    } else {
        commit(UndoStep{aloneName, {change}});
    }
}

void UndoHistory::commit(UndoStep step) {
    done_.push_back(std::move(step));
    undone_.clear();
}

bool UndoHistory::undo(Project& project) {
    if (depth_ > 0) throw std::logic_error("cannot undo while an undo group is open");
    if (done_.empty()) return false;
    UndoStep step = std::move(done_.back());
    done_.pop_back();
    // Reverse order matters when one step changed the same stream twice: applying the befores last
    // to first leaves the value from before the first change.
    for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change) {
        apply(project, *change, false);
    }
    undone_.push_back(std::move(step));
    return true;
}

bool UndoHistory::redo(Project& project) {
    if (depth_ > 0) throw std::logic_error("cannot redo while an undo group is open");
    if (undone_.empty()) return false;
    UndoStep step = std::move(undone_.back());
    undone_.pop_back();
    for (const Change& change : step.changes) {
        apply(project, change, true);
    }
    done_.push_back(std::move(step));
    return true;
}

void UndoHistory::clear() {
    *this = UndoHistory{};
}

}  // namespace strata::standin
