/*
 * Builds and drives the Depth palette. buildDepthPalette lists the composition's cameras, creates
 * the dialog and lays out its controls, keeping their handles in file-level globals.
 * refreshDepthPalette then keeps the camera popup and the Apply button current. depthApplyNotify
 * reads the controls and passes their values to distributeDepth, finding the camera by the popup's
 * text rather than through cameraList.
 */
#include "tools/depth/depth_palette.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "host/comp_lists.h"
#include "host/gather_selected_layers.h"
#include "host/suite_handler.h"
#include "shell/field_text.h"
#include "shell/notification.h"
#include "shell/palette_kit.h"
#include "shell/plugin_globals.h"
#include "tools/depth/distribute_depth.h"

namespace strata {

namespace {

// Palette globals: the controls the handlers read, and the camera popup's model.
struct DepthControls {
    ADMItemRef cameraPopup = nullptr;
    ADMItemRef zOffsetField = nullptr;
    ADMItemRef stylePopup = nullptr;
    ADMItemRef preserveCheckBox = nullptr;
    // Stays null until addControls runs; refreshDepthPalette tests this handle to know whether the
    // controls exist.
    ADMItemRef applyButton = nullptr;
};
DepthControls controls;
// The camera popup's entries: rebuilt by buildDepthPalette and passed to refreshListPopup together
// with the fresh names.
GrowArray<SelectedLayer> cameraList(0, 10);

// Longest text read from a field; the buffer holds one extra char for the terminator.
constexpr ADMInt32 kFieldTextLimit = 255;

ADMItemRef addLabel(SuiteHandler& suites, const Bounds& bounds, const char* text) {
    ADMItemRef item = addItem(suites, paletteDialog, kItemId, kADMTextStaticType, bounds);
    suites.admItem()->SetText(item, text);
    return item;
}

void addControls(SuiteHandler& suites) {
    controls = {};  // none left from an earlier palette while this one is being built
    const ADMItemSuite8* items = suites.admItem();
    addLabel(suites, {5, 7, 45, 22}, "Camera:");
    controls.cameraPopup =
        addItem(suites, paletteDialog, kItemId, kADMPopupListType, {46, 5, 146, 25});
    fillPopup(suites, controls.cameraPopup, cameraList);
    // With no cameras, nothing is selected in the popup.
    if (cameraList.count() > 0) {
        selectPopupText(suites, controls.cameraPopup, cameraList.item(0).name);
    }

    addLabel(suites, {5, 34, 47, 50}, "Z Offset:");
    controls.zOffsetField =
        addItem(suites, paletteDialog, kItemId, kADMSpinEditType, {52, 30, 112, 50});
    // The offset starts at 250 and is shown with no decimals; the arrows step it by 10 or by 100.
    items->SetFloatValue(controls.zOffsetField, 250.0F);
    items->SetPrecision(controls.zOffsetField, 0);
    items->SetSmallIncrement(controls.zOffsetField, 10.0F);
    items->SetLargeIncrement(controls.zOffsetField, 100.0F);
    // The toggle is tied to the Z offset field, whose sign it flips.
    addSignToggle(suites, paletteDialog, 0, {114, 33, 134, 53}, controls.zOffsetField);

    addLabel(suites, {5, 57, 85, 73}, "Distribution Style:");
    controls.stylePopup =
        addItem(suites, paletteDialog, kItemId, kADMPopupListType, {88, 55, 268, 75});
    fillPopup(suites, controls.stylePopup,
              std::vector<std::string>(std::begin(kDepthStyleNames), std::end(kDepthStyleNames)));
    // The first style name is selected, so an untouched popup gives that style.
    selectPopupText(suites, controls.stylePopup, kDepthStyleNames[0]);

    controls.preserveCheckBox =
        addItem(suites, paletteDialog, kItemId, kADMTextCheckBoxType, {5, 80, 125, 96});
    items->SetText(controls.preserveCheckBox, "Preserve Screen Size");
    // Preserve Screen Size starts ticked.
    items->SetBooleanValue(controls.preserveCheckBox, true);

    controls.applyButton =
        addItem(suites, paletteDialog, kPushButtonId, kADMTextPushButtonType, {5, 101, 65, 120});
    items->SetNotifyProc(controls.applyButton, depthApplyNotify);
    items->SetText(controls.applyButton, "Apply");
}

std::string fieldText(SuiteHandler& suites, ADMItemRef field) {
    char text[kFieldTextLimit + 1] = "0";  // what stands when the text cannot be read
    suites.admItem()->GetText(field, text, kFieldTextLimit);
    // Forces a terminator even when GetText fills the whole buffer.
    text[kFieldTextLimit] = '\0';
    return text;
}

}  // namespace

A_Err buildDepthPalette(SuiteHandler& suites) {
    std::vector<std::string> cameras;
    listCompCameraNames(suites, cameras);
    // cameraList is rebuilt before the palette is created, because addControls fills the popup
    // from it.
    cameraList = namedEntries(cameras);
    const int created = createPalette(suites, pluginText(kTextPluginName), paletteDialog);
    // A palette that was not created returns that value as it stands, and no controls are added.
    if (created != kPaletteCreated) return created;
    addControls(suites);
    suites.dialog()->Update(paletteDialog);
    AEGP_LayerH active = nullptr;
    const A_Err result = suites.layer()->AEGP_GetActiveLayer(&active);
    // Apply starts enabled only when the host reports an active layer; the function returns that
    // query's result.
    suites.admItem()->Enable(controls.applyButton, active != nullptr);
    return result;
}

void refreshDepthPalette(SuiteHandler& suites) {
    // A palette whose building stopped part way (a dialog suite refused) has no items to refresh.
    if (controls.applyButton == nullptr) return;
    // Names only: the handler reads the chosen camera afresh.
    std::vector<std::string> fresh;
    // The popup is refreshed only when the listing reports 0; otherwise it keeps its entries.
    if (listCompCameraNames(suites, fresh) == 0) {
        refreshListPopup(suites, controls.cameraPopup, cameraList, fresh);
    }
    const bool selected = isQualifyingLayerSelected(suites, pluginId, {.only3D = true});
    // Apply needs a selected 3D layer and at least one name in the fresh camera list.
    suites.admItem()->Enable(controls.applyButton, selected && !fresh.empty());
}

void depthApplyNotify(ADMItemRef, ADMNotifierRef) noexcept {
    runNotification([](SuiteHandler& suites) {
        // Looked up afresh: the popup's own model is the idle refresh's to replace, so that the
        // refresh still sees when the cameras changed.
        const std::optional<SelectedLayer> camera =
            findCompCamera(suites, popupText(suites, controls.cameraPopup));
        // A popup name that matches no camera now leaves every layer untouched.
        if (!camera) return;
        const double zOffset = numberFromFieldText(fieldText(suites, controls.zOffsetField));
        // Text that does not give a finite number also stops the run.
        if (!std::isfinite(zOffset)) return;
        const bool preserve = suites.admItem()->GetBooleanValue(controls.preserveCheckBox) != 0;
        // The camera lives in the optional until the lambda ends, so the pointer stays valid
        // throughout distributeDepth.
        distributeDepth(suites, pluginId, &*camera, zOffset, popupText(suites, controls.stylePopup),
                        preserve);
    });
}

}  // namespace strata
