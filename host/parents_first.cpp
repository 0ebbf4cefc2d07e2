#include "host/parents_first.h"

#include <vector>

#include "host/parent_frame.h"

namespace strata {

namespace {

// No chain of parents is longer than this; a longer one would be a cycle, which a host does
// not allow.
constexpr int kMaxChain = 10000;

int indexOf(const GrowArray<SelectedLayer>& layers, AEGP_LayerH layer) {
    for (int i = 0; i < layers.count(); ++i) {
        if (layers.item(i).layer == layer) return i;
    }
    return -1;
}

// The records among a record's ancestors, nearest first.
std::vector<int> selectedAncestors(SuiteHandler& suites, const GrowArray<SelectedLayer>& layers,
                                   const SelectedLayer& record) {
    std::vector<int> found;
    AEGP_LayerH ancestor = record.parent;
    for (int step = 0; ancestor != nullptr && step < kMaxChain; ++step) {
        const int i = indexOf(layers, ancestor);
        if (i >= 0) found.push_back(i);
        ancestor = readLayerParent(suites, ancestor);
    }
    return found;
}

// Appends i after its selected ancestors, farthest first, each once.
void emit(int i, const std::vector<std::vector<int>>& ancestors, std::vector<bool>& emitted,
          GrowArray<WriteStep>& order) {
    if (emitted[static_cast<std::size_t>(i)]) return;
    emitted[static_cast<std::size_t>(i)] = true;
    const std::vector<int>& above = ancestors[static_cast<std::size_t>(i)];
    for (auto a = above.rbegin(); a != above.rend(); ++a) {
        emit(*a, ancestors, emitted, order);
    }
    order.append({i, !above.empty()});
}

}  // namespace

GrowArray<WriteStep> parentsFirst(SuiteHandler& suites, const GrowArray<SelectedLayer>& layers) {
    const int n = layers.count();
    std::vector<std::vector<int>> ancestors(static_cast<std::size_t>(n));
    for (int i = 0; n > 1 && i < n; ++i) {
        ancestors[static_cast<std::size_t>(i)] = selectedAncestors(suites, layers, layers.item(i));
    }
    std::vector<bool> emitted(static_cast<std::size_t>(n), false);
    GrowArray<WriteStep> order(0, 10);
    for (int i = 0; i < n; ++i) {
        emit(i, ancestors, emitted, order);
    }
    return order;
}

}  // namespace strata
