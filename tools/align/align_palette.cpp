/*
 * Builds the Strata Align palette and runs its four tools. buildAlignPalette fills the camera
 * list, creates the dialog and lays out the controls. refreshAlignPalette keeps the two layer
 * popups current and enables the Apply buttons only while a 3D layer is selected. Each Apply
 * handler runs inside runNotification, reads the radio, the popups and the fit mode, looks the
 * chosen layer up again by name, and calls applyFace or one of three fit tools. The controls and
 * the two layer lists are file-level state that addControls and the refresh set, and that the
 * handlers read.
 */
#include "tools/align/align_palette.h"

#include <optional>
#include <string>
#include <vector>

#include "host/comp_lists.h"
#include "host/gather_selected_layers.h"
#include "platform/os_functions.h"
#include "shell/notification.h"
#include "shell/palette_kit.h"
#include "shell/plugin_globals.h"
#include "tools/align/apply_camera_fit.h"
#include "tools/align/apply_face.h"
#include "tools/align/apply_fit.h"

namespace strata {

namespace {

// Palette globals: the controls the handlers and the idle refresh use, and the two layer
// popups' models.
struct AlignControls {
    // useRotation reads only this radio; the "Orientation" radio starts on and is not stored.
    ADMItemRef rotationRadio = nullptr;
    ADMItemRef faceTargetPopup = nullptr;
    ADMItemRef cameraPopup = nullptr;
    ADMItemRef fitModePopup = nullptr;
    // Filled by addApply in the order face, scaling, translating, camera; the refresh enables or
    // disables all of them together.
    std::vector<ADMItemRef> applyButtons;
};
AlignControls controls;
// Models behind the two layer popups; the handlers never read them and look layers up by the
// popup's text instead.
GrowArray<SelectedLayer> faceTargetList(0, 10);
GrowArray<SelectedLayer> cameraList(0, 10);

ADMItemRef addText(SuiteHandler& suites, const char* type, const Bounds& bounds, const char* text) {
    ADMItemRef item = addItem(suites, paletteDialog, kItemId, type, bounds);
    suites.admItem()->SetText(item, text);
    return item;
}

ADMItemRef addRadio(SuiteHandler& suites, const Bounds& bounds, const char* text, bool on) {
    ADMItemRef item = addText(suites, kADMTextRadioButtonType, bounds, text);
    suites.admItem()->SetBooleanValue(item, on);
    return item;
}

// A popup filled from a layer list, its first name selected when it has one.
ADMItemRef addListPopup(SuiteHandler& suites, const Bounds& bounds,
                        const GrowArray<SelectedLayer>& list) {
    ADMItemRef popup = addItem(suites, paletteDialog, kItemId, kADMPopupListType, bounds);
    fillPopup(suites, popup, list);
    // With an empty list, the popup is left with nothing selected.
    if (list.count() > 0) selectPopupText(suites, popup, list.item(0).name);
    return popup;
}

void addApply(SuiteHandler& suites, const Bounds& bounds, ADMItemNotifyProc handler) {
    ADMItemRef button =
        addItem(suites, paletteDialog, kPushButtonId, kADMTextPushButtonType, bounds);
    suites.admItem()->SetNotifyProc(button, handler);
    suites.admItem()->SetText(button, "Apply");
    suites.dialog()->Update(paletteDialog);
    controls.applyButtons.push_back(button);
}

void addControls(SuiteHandler& suites) {
    // Resets the stored refs, including the applyButtons vector, so building again does not keep
    // buttons from an earlier dialog.
    controls = AlignControls{};
    controls.rotationRadio = addRadio(suites, boundsOf(15, 5, 70, 20), "Rotation", false);
    addRadio(suites, boundsOf(110, 5, 70, 20), "Orientation", true);
    addText(suites, kADMTextStaticType, boundsOf(10, 47, 25, 20), "Face:");
    controls.faceTargetPopup = addListPopup(suites, boundsOf(40, 45, 160, 20), faceTargetList);
    addApply(suites, boundsOf(55, 70, 100, 19), faceApplyNotify);
    addText(suites, kADMTextStaticType, boundsOf(10, 117, 40, 15), "Camera:");
    controls.cameraPopup = addListPopup(suites, boundsOf(51, 115, 140, 20), cameraList);
    addText(suites, kADMTextStaticType, boundsOf(10, 142, 40, 15), "Fitting:");
    controls.fitModePopup =
        addItem(suites, paletteDialog, kItemId, kADMPopupListType, boundsOf(51, 140, 140, 20));
    fillPopup(suites, controls.fitModePopup,
              std::vector<std::string>(std::begin(kFitModeNames), std::end(kFitModeNames)));
    // The fit mode starts at the first name; runFit maps the popup text back through
    // fitModeFromName.
    selectPopupText(suites, controls.fitModePopup, kFitModeNames[0]);
    addApply(suites, boundsOf(55, 180, 100, 19), fitByScalingApplyNotify);
    addApply(suites, boundsOf(55, 235, 100, 19), fitByTranslatingApplyNotify);
    addApply(suites, boundsOf(55, 290, 100, 19), fitCameraApplyNotify);
    addText(suites, kADMFrameType, boundsOf(5, 30, 200, 70), "Face");
    addText(suites, kADMFrameType, boundsOf(5, 165, 200, 45), "Fit To View By Scaling");
    addText(suites, kADMFrameType, boundsOf(5, 220, 200, 45), "Fit To View By Translating");
    addText(suites, kADMFrameType, boundsOf(5, 275, 200, 45), "Fit Camera To Layer");
}

// The face target popup lists every 3D layer: visual layers, cameras and lights.
constexpr ListOptions kFaceTargets = {
    .only3D = true, .includeVisual = true, .includeCameras = true, .includeLights = true};

bool useRotation(SuiteHandler& suites) {
    return suites.admItem()->GetBooleanValue(controls.rotationRadio) != 0;
}

using FitTool = void (*)(SuiteHandler&, AEGP_PluginID, bool, const SelectedLayer*, FitMode);

// What every fit button does; the camera fit refuses the "Default Camera" first.
void runFit(SuiteHandler& suites, FitTool tool, bool refuseDefaultCamera) {
    // Both choices are read before the camera lookup, so they reflect the palette when the button
    // was pressed.
    const bool rotation = useRotation(suites);
    const FitMode mode = fitModeFromName(popupText(suites, controls.fitModePopup));
    // Looked up afresh: the popups' own models are the idle refresh's to replace, so that it
    // still sees when the layers changed.
    const std::optional<SelectedLayer> camera =
        findCompCamera(suites, popupText(suites, controls.cameraPopup));
    // All three fit tools need a camera: an empty or unknown name ends the run here, with no
    // alert.
    if (!camera) return;
    // Only the camera fit asks this, comparing the name exactly with kDefaultCameraName.
    if (refuseDefaultCamera && camera->name == kDefaultCameraName) {
        MessageBoxA(GetForegroundWindow(), kDefaultCameraMessage, kDefaultCameraCaption, MB_OK);
        return;
    }
    // &*camera points into the local optional, which lives only until runFit returns.
    tool(suites, pluginId, rotation, &*camera, mode);
}

}  // namespace

// cameraList is filled before the palette exists, so addListPopup can fill the camera popup at
// once; faceTargetList is filled only by the refresh.
A_Err buildAlignPalette(SuiteHandler& suites) {
    std::vector<std::string> cameras;
    listCompCameraNames(suites, cameras);
    cameraList = namedEntries(cameras);
    const int created = createPalette(suites, pluginText(kTextPluginName), paletteDialog);
    // Any result other than kPaletteCreated is returned without adding controls.
    if (created != kPaletteCreated) return created;
    addControls(suites);
    return created;
}

void refreshAlignPalette(SuiteHandler& suites) {
    // Names only: the handlers read the chosen layers afresh.
    std::vector<std::string> cameras;
    // A non-zero result from the lister leaves the popup and its model as they were.
    if (listCompCameraNames(suites, cameras) == 0) {
        refreshListPopup(suites, controls.cameraPopup, cameraList, cameras);
    }
    std::vector<std::string> targets;
    if (listCompLayerNames(suites, targets, kFaceTargets) == 0) {
        refreshListPopup(suites, controls.faceTargetPopup, faceTargetList, targets);
    }
    // The buttons follow the layer selection, not the popups: with no selected 3D layer, all four
    // are disabled, the face button included.
    const bool selected = isQualifyingLayerSelected(suites, pluginId, {.only3D = true});
    for (ADMItemRef button : controls.applyButtons) {
        suites.admItem()->Enable(button, selected);
    }
}

void faceApplyNotify(ADMItemRef, ADMNotifierRef) noexcept {
    runNotification([](SuiteHandler& suites) {
        const bool rotation = useRotation(suites);
        const std::optional<SelectedLayer> target =
            findCompLayer(suites, kFaceTargets, popupText(suites, controls.faceTargetPopup));
        // An unknown target name passes nullptr and leaves the outcome to applyFace; unlike
        // runFit, this does not stop early.
        applyFace(suites, pluginId, rotation, target ? &*target : nullptr);
    });
}

void fitByScalingApplyNotify(ADMItemRef, ADMNotifierRef) noexcept {
    // The three fit buttons differ only in the tool they call and the default-camera flag.
    runNotification([](SuiteHandler& suites) { runFit(suites, applyFitByScaling, false); });
}

void fitByTranslatingApplyNotify(ADMItemRef, ADMNotifierRef) noexcept {
    runNotification([](SuiteHandler& suites) { runFit(suites, applyFitByTranslating, false); });
}

void fitCameraApplyNotify(ADMItemRef, ADMNotifierRef) noexcept {
    runNotification([](SuiteHandler& suites) { runFit(suites, applyFitCameraToLayer, true); });
}

}  // namespace strata
