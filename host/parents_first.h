#pragma once
// The order in which a run writes its gathered layers: a parent before any of its selected
// descendants, so that each child is placed against its parent's new placement; otherwise the
// tool's order.

#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "kernel/grow_array.h"

namespace strata {

struct WriteStep {
    int index = 0;               // into the gathered records
    bool parentChanged = false;  // a selected ancestor is written before this layer
};

// One step per record. A record whose ancestors include none of the others keeps its place;
// one that has a selected ancestor comes after it, and the ancestor is moved up to just before
// the first of its descendants. The chain above each record's parent is read from the host
// (no call for a record without a parent, or for a single record).
GrowArray<WriteStep> parentsFirst(SuiteHandler& suites, const GrowArray<SelectedLayer>& layers);

}  // namespace strata
