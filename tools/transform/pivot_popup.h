#pragma once
// The "Pivot:" popup: "Common Center", a separator, then one entry per layer of the pivot list,
// rebuilt while idle when the composition's layers change, and read by name.

#include <string>
#include <vector>

#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "kernel/grow_array.h"
#include "platform/adm_types.h"

namespace strata {

inline constexpr const char* kCommonCenterName = "Common Center";

// When the fresh list's names differ from the kept list's, or the popup does not hold the two
// fixed entries and one per kept layer (as when it was never filled), removes the entries the
// popup has, keeps the fresh list, inserts the fixed entries and the layers' names, and selects
// the entry that was selected when a layer still has its name, otherwise "Common Center".
void refreshPivotPopup(SuiteHandler& suites, ADMItemRef popup, GrowArray<SelectedLayer>& kept,
                       const GrowArray<SelectedLayer>& fresh);

// The same from a fresh list of names alone; the kept entries then hold the names only.
void refreshPivotPopup(SuiteHandler& suites, ADMItemRef popup, GrowArray<SelectedLayer>& kept,
                       const std::vector<std::string>& fresh);

// The index of the first entry of the list named text exactly; -1 when none is ("Common
// Center", the separator, or a layer that is gone).
int pivotIndexOf(const GrowArray<SelectedLayer>& pivots, const std::string& text);

}  // namespace strata
