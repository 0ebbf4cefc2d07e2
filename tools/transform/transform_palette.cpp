/*
 * Builds and drives the Transform palette. `buildTransformPalette` creates the dialog and lays out
 * the Transform, Reset and State frames, storing in the file-wide `controls` the item references
 * that the handlers and the idle refresh read back. `refreshTransformPalette` refills the pivot
 * popup's names and enables the buttons according to the current selection. Each notify handler
 * runs through `runNotification`: Transform Apply reads the ticked rows into amounts and resolves
 * the pivot by its popup text, while Reset, Save and Restore pass their choices to their own
 * actions. `pivotList` and `savedStateList` outlive single calls; the saved states are shared
 * between Save and Restore.
 */
#include "tools/transform/transform_palette.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "host/comp_lists.h"
#include "host/gather_selected_layers.h"
#include "host/suite_handler.h"
#include "shell/notification.h"
#include "shell/palette_kit.h"
#include "shell/plugin_globals.h"
#include "tools/transform/pivot_popup.h"
#include "tools/transform/reset_layers.h"
#include "tools/transform/saved_state.h"
#include "tools/transform/transform_layers.h"

namespace strata {

namespace {

// One row per axis: a check box naming it, its field and the field's "+/-".
struct AxisRow {
    // A row's toggle is not kept here; scale toggles find their field through their identifier
    // instead.
    ADMItemRef checkBox = nullptr;
    ADMItemRef field = nullptr;
};
using AxisRows = AxisRow[3];

// Palette globals: the controls the handlers and the idle refresh read, the pivot popup's
// model and the saved state, kept while the plug-in is loaded.
struct TransformControls {
    ADMItemRef pivotPopup = nullptr;
    AxisRows translate;
    ADMItemRef rotationRadio = nullptr;
    AxisRows rotate;
    AxisRows scale;
    ADMItemRef transformApply = nullptr;
    ADMItemRef resetPosition = nullptr;
    ADMItemRef resetScale = nullptr;
    ADMItemRef resetRotation = nullptr;
    ADMItemRef resetAnchor = nullptr;
    ADMItemRef resetApply = nullptr;
    ADMItemRef saveState = nullptr;
    ADMItemRef restoreState = nullptr;
};
TransformControls controls;
// Refilled by the idle refresh for the popup; the Apply handler looks its pivot up afresh rather
// than reading from this list.
GrowArray<SelectedLayer> pivotList(0, 10);
// Filled by Save State and read by Restore State; its count decides whether Restore is enabled.
GrowArray<SavedState> savedStateList(0, 10);

// How the three rows of a group are laid out and set up.
struct RowGroup {
    const char* names[3];
    ADMInt32 fieldTop;  // of the first row; rows are 20 apart
    ADMFloat value;
    bool increments;      // small 10, large 100; otherwise the host's defaults
    int firstToggle;      // sign toggle k of the first row: identifier 100 + k
    bool inverseToggles;  // the scale rows' toggles invert instead of negating
};

// Fields at tops 50, 70 and 90; toggles 0 to 2.
constexpr RowGroup kTranslateRows = {.names = {"Translate X:", "Translate Y:", "Translate Z:"},
                                     .fieldTop = 50,
                                     .value = 20.0F,
                                     .increments = true,
                                     .firstToggle = 0,
                                     .inverseToggles = false};
// Fields at tops 140, 160 and 180; toggles 3 to 5.
constexpr RowGroup kRotateRows = {.names = {"Rotate X:", "Rotate Y:", "Rotate Z:"},
                                  .fieldTop = 140,
                                  .value = 20.0F,
                                  .increments = false,
                                  .firstToggle = 3,
                                  .inverseToggles = false};
// Fields at tops 208, 228 and 248; the 120 is a percentage that `readAmounts` turns into a factor
// of 1.2.
constexpr RowGroup kScaleRows = {.names = {"Scale X:", "Scale Y:", "Scale Z:"},
                                 .fieldTop = 208,
                                 .value = 120.0F,
                                 .increments = true,
                                 .firstToggle = 6,
                                 .inverseToggles = true};
constexpr ADMInt32 kRowStep = 20;
// The pivot popup offers the 3D layers of every kind.
constexpr ListOptions kPivotLayers = {
    .only3D = true, .includeVisual = true, .includeCameras = true, .includeLights = true};
constexpr const char* kToggleText = "+/-";
// Below this a scale field has no inverse worth showing.
constexpr double kSmallestInvertible = 0.001;

ADMItemRef addTextItem(SuiteHandler& suites, const char* type, const Bounds& bounds,
                       const char* text) {
    ADMItemRef item = addItem(suites, paletteDialog, kItemId, type, bounds);
    suites.admItem()->SetText(item, text);
    return item;
}

ADMItemRef addButton(SuiteHandler& suites, const Bounds& bounds, const char* text,
                     ADMItemNotifyProc notify) {
    ADMItemRef item = addItem(suites, paletteDialog, kPushButtonId, kADMTextPushButtonType, bounds);
    suites.admItem()->SetNotifyProc(item, notify);
    suites.admItem()->SetText(item, text);
    return item;
}

ADMItemRef addField(SuiteHandler& suites, const RowGroup& group, ADMInt32 top) {
    const ADMItemSuite8* items = suites.admItem();
    // Every field spans x 88 to 151 and is 20 high, whatever its group.
    ADMItemRef field =
        addItem(suites, paletteDialog, kItemId, kADMSpinEditType, {88, top, 151, top + 20});
    items->SetFloatValue(field, group.value);
    items->SetPrecision(field, 0);
    if (group.increments) {
        items->SetSmallIncrement(field, 10.0F);
        items->SetLargeIncrement(field, 100.0F);
    }
    return field;
}

void addToggle(SuiteHandler& suites, const RowGroup& group, int row, ADMItemRef field) {
    // Toggles sit 3 below their field's top and to its right; for example, the second scale row
    // has top 208 + 20 + 3 = 231 and k = 7, so identifier `kSignToggleBaseId` + 7.
    const ADMInt32 top = group.fieldTop + row * kRowStep + 3;
    const Bounds bounds{153, top, 173, top + 12};
    const int k = group.firstToggle + row;
    // Translate and rotate rows get the shared sign toggle; scale rows get their own static text
    // wired to `scaleToggleNotify`.
    if (!group.inverseToggles) {
        addSignToggle(suites, paletteDialog, k, bounds, field);
        return;
    }
    ADMItemRef toggle =
        addItem(suites, paletteDialog, kSignToggleBaseId + k, kADMTextStaticType, bounds);
    suites.admItem()->SetText(toggle, kToggleText);
    suites.admItem()->SetNotifyProc(toggle, scaleToggleNotify);
}

// The check boxes, then the fields, then the toggles.
void addRows(SuiteHandler& suites, const RowGroup& group, AxisRows& rows) {
    for (int i = 0; i < 3; ++i) {
        // Check boxes sit 2 below their field's top.
        const ADMInt32 top = group.fieldTop + i * kRowStep + 2;
        rows[i].checkBox =
            addTextItem(suites, kADMTextCheckBoxType, {10, top, 83, top + 20}, group.names[i]);
    }
    for (int i = 0; i < 3; ++i) {
        rows[i].field = addField(suites, group, group.fieldTop + i * kRowStep);
    }
    for (int i = 0; i < 3; ++i) {
        addToggle(suites, group, i, rows[i].field);
    }
}

void addTransformFrameControls(SuiteHandler& suites) {
    addTextItem(suites, kADMTextStaticType, {10, 22, 40, 42}, "Pivot:");
    controls.pivotPopup =
        addItem(suites, paletteDialog, kItemId, kADMPopupListType, {45, 20, 155, 40});
    addRows(suites, kTranslateRows, controls.translate);
    controls.rotationRadio =
        addTextItem(suites, kADMTextRadioButtonType, {10, 120, 73, 140}, "Rotation");
    // Orientation starts selected; only the Rotation radio is stored, and its state alone becomes
    // `useRotation`.
    suites.admItem()->SetBooleanValue(controls.rotationRadio, false);
    ADMItemRef orientationRadio =
        addTextItem(suites, kADMTextRadioButtonType, {73, 120, 146, 140}, "Orientation");
    suites.admItem()->SetBooleanValue(orientationRadio, true);
    addRows(suites, kRotateRows, controls.rotate);
    addRows(suites, kScaleRows, controls.scale);
    controls.transformApply = addButton(suites, {61, 277, 121, 296}, "Apply", transformApplyNotify);
}

void addControls(SuiteHandler& suites) {
    addTransformFrameControls(suites);
    controls.resetPosition =
        addTextItem(suites, kADMTextCheckBoxType, {10, 330, 66, 345}, "Position");
    controls.resetScale = addTextItem(suites, kADMTextCheckBoxType, {105, 330, 161, 345}, "Scale");
    controls.resetRotation =
        addTextItem(suites, kADMTextCheckBoxType, {10, 350, 66, 365}, "Rotation");
    controls.resetAnchor =
        addTextItem(suites, kADMTextCheckBoxType, {105, 350, 161, 365}, "Anchor");
    controls.resetApply = addButton(suites, {58, 368, 115, 387}, "Apply", resetApplyNotify);
    controls.saveState = addButton(suites, {51, 418, 131, 437}, "Save State", saveStateNotify);
    controls.restoreState =
        addButton(suites, {51, 443, 131, 462}, "Restore State", restoreStateNotify);
    // The three frames are added after the controls they enclose.
    addTextItem(suites, kADMFrameType, {5, 5, 176, 305}, "Transform");
    addTextItem(suites, kADMFrameType, {5, 315, 176, 395}, "Reset");
    addTextItem(suites, kADMFrameType, {5, 405, 176, 470}, "State");
}

bool isOn(SuiteHandler& suites, ADMItemRef item) {
    return suites.admItem()->GetBooleanValue(item) != 0;
}

// The amounts of the rows whose check boxes are on, each times the unit; off rows give rest.
Vector3 rowValues(SuiteHandler& suites, const AxisRows& rows, double unit, double rest) {
    // Unticked rows keep `rest`; a ticked scale row reading 120 with unit 0.01 gives 1.2, while an
    // unticked one stays 1.0, which leaves that axis unscaled.
    Vector3 v = vecFill(rest);
    for (int i = 0; i < 3; ++i) {
        if (isOn(suites, rows[i].checkBox)) {
            v[i] = static_cast<double>(suites.admItem()->GetFloatValue(rows[i].field)) * unit;
        }
    }
    return v;
}

TransformAmounts readAmounts(SuiteHandler& suites) {
    TransformAmounts amounts;
    amounts.translate = rowValues(suites, controls.translate, 1.0, 0.0);
    amounts.useRotation = isOn(suites, controls.rotationRadio);
    amounts.rotate = rowValues(suites, controls.rotate, 1.0, 0.0);
    // The 0.01 unit turns the scale percentages into factors.
    amounts.scaleBy = rowValues(suites, controls.scale, 0.01, 1.0);
    return amounts;
}

}  // namespace

A_Err buildTransformPalette(SuiteHandler& suites) {
    const int created = createPalette(suites, pluginText(kTextPluginName), paletteDialog);
    // Any result other than `kPaletteCreated` is returned as it is, with no controls added.
    if (created != kPaletteCreated) return created;
    addControls(suites);
    suites.dialog()->Update(paletteDialog);
    // Both Apply buttons start enabled only when there is an active layer; the query's error code
    // becomes the function's result.
    AEGP_LayerH active = nullptr;
    const A_Err result = suites.layer()->AEGP_GetActiveLayer(&active);
    suites.admItem()->Enable(controls.transformApply, active != nullptr);
    suites.admItem()->Enable(controls.resetApply, active != nullptr);
    return result;
}

void refreshTransformPalette(SuiteHandler& suites) {
    // Names only: the handler reads the chosen pivot afresh.
    std::vector<std::string> fresh;
    // The popup is refreshed only when the name listing returns 0; otherwise it keeps its entries.
    if (listCompLayerNames(suites, fresh, kPivotLayers) == 0) {
        refreshPivotPopup(suites, controls.pivotPopup, pivotList, fresh);
    }
    const bool selected = isQualifyingLayerSelected(suites, pluginId, {.only3D = true});
    const ADMItemSuite8* items = suites.admItem();
    items->Enable(controls.transformApply, selected);
    items->Enable(controls.resetApply, selected);
    items->Enable(controls.saveState, selected);
    // Restore also needs at least one saved state.
    items->Enable(controls.restoreState, selected && savedStateList.count() > 0);
}

void transformApplyNotify(ADMItemRef, ADMNotifierRef) noexcept {
    runNotification([](SuiteHandler& suites) {
        // Looked up afresh: pivotList is the idle refresh's to replace.
        const std::string text = popupText(suites, controls.pivotPopup);
        GrowArray<SelectedLayer> pivots(0, 10);
        if (std::optional<SelectedLayer> pivot = findCompLayer(suites, kPivotLayers, text)) {
            pivots.append(*pivot);
        }
        applyTransform(suites, pluginId, pivots, pivotIndexOf(pivots, text), readAmounts(suites));
    });
}

void resetApplyNotify(ADMItemRef, ADMNotifierRef) noexcept {
    runNotification([](SuiteHandler& suites) {
        ResetChoice choice;
        choice.anchor = isOn(suites, controls.resetAnchor);
        choice.position = isOn(suites, controls.resetPosition);
        choice.rotation = isOn(suites, controls.resetRotation);
        choice.scale = isOn(suites, controls.resetScale);
        applyReset(suites, pluginId, choice);
    });
}

void saveStateNotify(ADMItemRef, ADMNotifierRef) noexcept {
    runNotification([](SuiteHandler& suites) { saveState(suites, pluginId, savedStateList); });
}

void restoreStateNotify(ADMItemRef item, ADMNotifierRef) noexcept {
    runNotification([&](SuiteHandler& suites) {
        // Restore can change cameras and lights, which do not enable the button: a click that
        // reaches it while it is disabled does nothing.
        if (suites.admItem()->IsEnabled(item) == 0) return;
        restoreState(suites, pluginId, savedStateList);
    });
}

void scaleToggleNotify(ADMItemRef item, ADMNotifierRef notifier) noexcept {
    runNotification([&](SuiteHandler& suites) {
        const ADMItemSuite8* items = suites.admItem();
        // The default handling runs first; the inversion then follows only on a user change.
        items->DefaultNotify(item, notifier);
        if (!suites.notifier()->IsNotifierType(notifier, kADMUserChangedNotifier)) return;
        // The row comes from the identifier: `kSignToggleBaseId` + 7 minus the base minus 6 gives
        // row 1; anything outside 0 to 2 is ignored.
        const int row = items->GetID(item) - kSignToggleBaseId - kScaleRows.firstToggle;
        if (row < 0 || row > 2) return;
        ADMItemRef field = controls.scale[row].field;
        const double value = items->GetFloatValue(field);
        if (std::fabs(value) > kSmallestInvertible) {
            // The percentage of the inverse scale is 100 × 100 / value, so 200 becomes 50, 120
            // becomes about 83.33, and -50 becomes -200.
            items->SetFloatValue(field, static_cast<ADMFloat>(10000.0 / value));
        }
        // The field is activated even when its value was too small to invert.
        items->Activate(field, true);
    });
}

}  // namespace strata
