#pragma once
// The handles the host gives plug-ins. A handle is an opaque number that names its target
// (an item, a composition, a layer, a stream of a layer, a selection collection) by ids, never
// by address: a handle whose target is gone is refused with an error instead of being followed.
// Items, compositions and layers have one handle each for as long as the host runs; streams and
// collections get a new handle per request, live until the plug-in disposes of it. Finding a
// handle's target and a target's handle take constant time.

#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/aegp_types.h"

namespace strata::standin {

enum class HandleKind { item, comp, layer, stream, collection };

struct HandleTarget {
    HandleKind kind = HandleKind::item;
    A_long item = 0;              // the item, or the composition item of a layer or stream
    AEGP_LayerIDVal layer = 0;    // layers and streams
    AEGP_LayerStream stream = 0;  // streams
    bool operator==(const HandleTarget&) const = default;
    bool operator<(const HandleTarget& other) const {
        return std::tie(kind, item, layer, stream) <
               std::tie(other.kind, other.item, other.layer, other.stream);
    }
};

struct HandleTargetHash {
    std::size_t operator()(const HandleTarget& target) const noexcept;
};

class HandleTable {
  public:
    // The one handle of an item, composition or layer: the same target, the same handle.
    void* intern(const HandleTarget& target);
    // A new handle for a stream or a collection, live until retired.
    void* issue(const HandleTarget& target);
    // Retires a live issued handle of the kind; false when there is none.
    bool retire(const void* handle, HandleKind kind);
    // The target of a known handle of the kind, or none.
    std::optional<HandleTarget> find(const void* handle, HandleKind kind) const;
    // Issued handles not yet retired, in the order they were issued.
    std::vector<HandleTarget> liveIssued() const;
    void retireAll();
    void clear();

  private:
    std::unordered_map<std::uintptr_t, HandleTarget> targets_;
    std::unordered_map<HandleTarget, std::uintptr_t, HandleTargetHash> interned_;
    std::uintptr_t next_ = 0x10000;
};

}  // namespace strata::standin
