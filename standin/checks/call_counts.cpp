/*
 * Keeps per-entry call counts and times. Entries live in a vector in the order first seen, and an
 * index map finds them by name. A stack of running entries decides which entry count() charges and
 * how much time leave() adds. clear() rebuilds the vector and map but keeps the stack, pointing
 * each running frame at a fresh zeroed entry of its name.
 */
#include "standin/checks/call_counts.h"

#include <utility>

namespace strata::standin {

namespace {

constexpr const char* kOutside = "outside any entry";

}  // namespace

// Returns the entry's index, appending a zeroed entry the first time a name is seen. Indexes stay
// valid because entries are only appended until clear.
std::size_t CallCounts::indexOf(const std::string& entry) {
    const auto found = indexByName_.find(entry);
    if (found != indexByName_.end()) return found->second;
    EntryCalls added;
    added.entry = entry;
    entries_.push_back(std::move(added));
    indexByName_.emplace(entry, entries_.size() - 1);
    return entries_.size() - 1;
}

void CallCounts::enter(const std::string& entry) {
    const std::size_t index = indexOf(entry);
    ++entries_[index].runs;
    running_.push_back({index, std::chrono::steady_clock::now()});
}

// A leave with nothing running is ignored, so the stack cannot underflow.
void CallCounts::leave() noexcept {
    if (running_.empty()) return;
    const Running done = running_.back();
    running_.pop_back();
    entries_[done.index].time += std::chrono::steady_clock::now() - done.started;
}

void CallCounts::count(const char* function) {
    // With nothing running, the call goes to kOutside, which is created on its first use.
    const std::size_t index = running_.empty() ? indexOf(kOutside) : running_.back().index;
    EntryCalls& entry = entries_[index];
    ++entry.calls;
    ++entry.functions[function];
}

const EntryCalls* CallCounts::find(const std::string& entry) const {
    const auto found = indexByName_.find(entry);
    return found == indexByName_.end() ? nullptr : &entries_[found->second];
}

std::size_t CallCounts::callsOf(const std::string& entry) const {
    const EntryCalls* found = find(entry);
    return found == nullptr ? 0 : found->calls;
}

std::size_t CallCounts::callsOf(const std::string& entry, const std::string& function) const {
    const EntryCalls* found = find(entry);
    if (found == nullptr) return 0;
    // Looked up through byFunction, so the count is the sum over every constant that holds that
    // name.
    const auto functions = byFunction(*found);
    const auto it = functions.find(function);
    return it == functions.end() ? 0 : it->second;
}

std::map<std::string, std::size_t> CallCounts::byFunction(const EntryCalls& entry) {
    // Two constants may hold one name: their counts add up.
    std::map<std::string, std::size_t> out;
    for (const auto& [function, n] : entry.functions) {
        out[function] += n;
    }
    return out;
}

void CallCounts::clear() {
    // Entries still running go on counting, from zero, under their own names.
    std::vector<std::string> names;
    for (const Running& r : running_) {
        names.push_back(entries_[r.index].entry);
    }
    entries_.clear();
    indexByName_.clear();
    for (std::size_t i = 0; i < running_.size(); ++i) {
        running_[i].index = indexOf(names[i]);
    }
}

}  // namespace strata::standin
