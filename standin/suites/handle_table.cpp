/*
 * Maps handles to targets with two hash maps. targets_ maps each live handle's value to its
 * target, while interned_ maps a target back to its value for items, compositions and layers only.
 * Values come from one counter that only grows, so a retired value is never reissued and stays
 * unknown. Only issued kinds can be retired; interned kinds stay until clear.
 */
#include "standin/suites/handle_table.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace strata::standin {

namespace {

// With the counter starting at 0x10000 and stepping by 0x10, handles run 0x10000, 0x10010,
// 0x10020, and so on.
constexpr std::uintptr_t kHandleStep = 0x10;  // spaced like aligned addresses

bool isIssuedKind(HandleKind kind) {
    return kind == HandleKind::stream || kind == HandleKind::collection;
}

// Handles are numbers the plug-in never follows; no address is behind them.
void* asHandle(std::uintptr_t value) {
    return reinterpret_cast<void*>(value);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

std::size_t HandleTargetHash::operator()(const HandleTarget& target) const noexcept {
    // Folds each id into the hash of the kind; equal targets give equal hashes because operator==
    // compares the same four fields.
    std::size_t seed = std::hash<int>{}(static_cast<int>(target.kind));
    for (const long part : {static_cast<long>(target.item), static_cast<long>(target.layer),
                            static_cast<long>(target.stream)}) {
        seed ^= std::hash<long>{}(part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    }
    return seed;
}

void* HandleTable::intern(const HandleTarget& target) {
    const auto known = interned_.find(target);
    // A target already known returns its old value without advancing the counter.
    if (known != interned_.end()) return asHandle(known->second);
    const std::uintptr_t value = next_;
    next_ += kHandleStep;
    // Both directions are written, so find works from the value and a later intern finds the
    // target again.
    targets_[value] = target;
    interned_[target] = value;
    return asHandle(value);
}

void* HandleTable::issue(const HandleTarget& target) {
    const std::uintptr_t value = next_;
    next_ += kHandleStep;
    // No interned_ entry is written, so the same target requested twice gets two handles.
    targets_[value] = target;
    return asHandle(value);
}

bool HandleTable::retire(const void* handle, HandleKind kind) {
    // Interned kinds are never retired. find also rejects a handle of another kind, so a stream
    // handle cannot be retired as a collection.
    if (!isIssuedKind(kind) || !find(handle, kind)) return false;
    targets_.erase(reinterpret_cast<std::uintptr_t>(handle));
    return true;
}

std::optional<HandleTarget> HandleTable::find(const void* handle, HandleKind kind) const {
    const auto it = targets_.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == targets_.end() || it->second.kind != kind) return std::nullopt;
    return it->second;
}

std::vector<HandleTarget> HandleTable::liveIssued() const {
    std::vector<std::pair<std::uintptr_t, HandleTarget>> issued;
    for (const auto& [value, target] : targets_) {
        if (isIssuedKind(target.kind)) issued.emplace_back(value, target);
    }
    // targets_ is unordered, and values grow with each handle, so sorting by value restores issue
    // order.
    std::sort(issued.begin(), issued.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<HandleTarget> live;
    live.reserve(issued.size());
    for (const auto& entry : issued) {
        live.push_back(entry.second);
    }
    return live;
}

void HandleTable::retireAll() {
    // Interned handles are left alone, so item, composition and layer handles stay valid; next_ is
    // not reset, so no retired value comes back.
    std::erase_if(targets_, [](const auto& entry) { return isIssuedKind(entry.second.kind); });
}

void HandleTable::clear() {
    // next_ is kept, so a handle from before clear stays unknown after it rather than naming a new
    // target.
    targets_.clear();
    interned_.clear();
}

}  // namespace strata::standin
