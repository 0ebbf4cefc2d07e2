#pragma once
// The Strata Depth palette: camera popup, Z offset with its "+/-" toggle, distribution style,
// "Preserve Screen Size" and "Apply".

#include "host/suite_handler.h"
#include "platform/adm_types.h"
#include "platform/aegp_types.h"

namespace strata {

// Builds the palette on the first menu command; the result is the active-layer query's.
A_Err buildDepthPalette(SuiteHandler& suites);
// Keeps the camera popup and the "Apply" button in step with the active composition.
void refreshDepthPalette(SuiteHandler& suites);
// "Apply": reads the palette and runs the depth tool.
void depthApplyNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept;

}  // namespace strata
