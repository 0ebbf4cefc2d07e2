#pragma once
// The Strata Align palette: the "Rotation" / "Orientation" pair, the face target, the camera
// and the fit mode, and one "Apply" per tool in its frame.

#include "host/suite_handler.h"
#include "platform/adm_types.h"

namespace strata {

// Builds the palette on the first menu command; the result is createPalette's.
A_Err buildAlignPalette(SuiteHandler& suites);
// Keeps both layer popups and the four "Apply" buttons in step with the active composition.
void refreshAlignPalette(SuiteHandler& suites);

// The four "Apply" buttons: each reads the palette and runs its tool.
void faceApplyNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept;
void fitByScalingApplyNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept;
void fitByTranslatingApplyNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept;
void fitCameraApplyNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept;

// The message shown when Fit Camera To Layer is asked to move the "Default Camera".
inline constexpr const char* kDefaultCameraCaption = "Attention !";
inline constexpr const char* kDefaultCameraMessage =
    "You cannot move the default camera. Please add a camera to the Comp and try again.";

}  // namespace strata
