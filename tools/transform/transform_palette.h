#pragma once
// The Strata Transform palette: the Transform frame (pivot popup, translate, rotate and scale
// rows with their "+/-" toggles, the Rotation / Orientation pair, "Apply"), the Reset frame
// (four check boxes, "Apply") and the State frame ("Save State", "Restore State").

#include "host/suite_handler.h"
#include "platform/adm_types.h"
#include "platform/aegp_types.h"

namespace strata {

// Builds the palette on the first menu command; the result is the active-layer query's.
A_Err buildTransformPalette(SuiteHandler& suites);
// Keeps the pivot popup and the four buttons in step with the active composition.
void refreshTransformPalette(SuiteHandler& suites);

// The handlers: each reads the palette and runs its action.
void transformApplyNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept;
void resetApplyNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept;
void saveStateNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept;
void restoreStateNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept;
// The "+/-" of a scale field: a user click turns the percentage into that of the inverse
// scale (200 becomes 50), leaving a value within 0.001 of 0 as it is, and activates the field.
void scaleToggleNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept;

}  // namespace strata
