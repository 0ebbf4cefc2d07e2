/*
 * Fits a camera to the selected layer or block of layers: the camera is moved and turned to the
 * fit, its Anchor Point is set to the point it is to look at, and a single layer is rescaled.
 * applyFitCameraToLayer gathers the selected 3D layers, uses a group reference when
 * buildGroupReference reports one, runs the fit inside one undo step and reports what was left
 * unchanged. fitCameraToLayer computes the fit and reads every stream before writing any. It then
 * clears auto-orientation, writes the camera and then the layer, and puts back the earlier writes
 * when a later one is refused. AutoOrient keeps the flag's state between turnOff and putBack.
 */
#include "tools/align/apply_camera_fit.h"

#include <optional>

#include "host/camera_zoom.h"
#include "host/gather_selected_layers.h"
#include "host/parent_frame.h"
#include "host/stream_access.h"
#include "host/undo_group.h"
#include "kernel/centered_space.h"
#include "kernel/transform_record.h"
#include "tools/align/camera_fit.h"
#include "tools/align/group_reference.h"
#include "tools/align/layer_streams.h"
#include "tools/align/rotation_streams.h"

namespace strata {

namespace {

// The camera's auto-orientation toward its point of interest, turned off while the fit is
// written and back on when the fit is refused.
class AutoOrient {
  public:
    // If the flags cannot be read, on_ stays false and turnOff does nothing.
    AutoOrient(SuiteHandler& suites, AEGP_LayerH camera) : layer_(suites.layer()), camera_(camera) {
        AEGP_LayerFlags flags = AEGP_LayerFlag_NONE;
        if (layer_->AEGP_GetLayerFlags(camera, &flags) == A_Err_NONE) {
            on_ = (flags & AEGP_LayerFlag_AUTO_ORIENT_TO_POI) != 0;
        }
    }
    bool turnOff() {
        if (!on_) return true;
        // cleared_ is true only when this object changed the flag, so putBack never turns on a
        // flag that was off.
        cleared_ = layer_->AEGP_SetLayerFlag(camera_, AEGP_LayerFlag_AUTO_ORIENT_TO_POI, false) ==
                   A_Err_NONE;
        return cleared_;
    }
    void putBack() {
        if (cleared_) layer_->AEGP_SetLayerFlag(camera_, AEGP_LayerFlag_AUTO_ORIENT_TO_POI, true);
        // Reset so that a second putBack does nothing.
        cleared_ = false;
    }

  private:
    const AEGP_LayerSuite10* layer_;
    AEGP_LayerH camera_;
    bool on_ = false;
    bool cleared_ = false;
};

Vector3 translationOf(const SelectedLayer& record) {
    return matTranslationOf(xformMatrix(record.transform));
}

// The point the camera is to look at: the layer's Position taken to world space through the
// layer's parent, then into the frame of the camera's parent. Without parents, the Position;
// nothing when a parent's matrix cannot be read.
std::optional<Vector3> pointOfInterest(SuiteHandler& suites, const Vector3& layerPosition,
                                       AEGP_LayerH layerParent, AEGP_LayerH cameraParent,
                                       const A_Time& time) {
    Vector3 p = layerPosition;
    if (layerParent != nullptr) {
        const std::optional<Matrix4> world = readLayerToWorld(suites, layerParent, time);
        if (!world) return std::nullopt;
        // pointInWorld takes the point from the layer parent's frame to world; positionInParent
        // below takes it into the camera parent's frame.
        p = pointInWorld(p, *world);
    }
    if (cameraParent != nullptr) {
        const std::optional<Matrix4> world = readLayerToWorld(suites, cameraParent, time);
        if (!world) return std::nullopt;
        p = positionInParent(p, *world);
    }
    return p;
}

}  // namespace

AlignOutcome fitCameraToLayer(SuiteHandler& suites, AEGP_PluginID pluginId,
                              const SelectedLayer& camera, const SelectedLayer& reference,
                              bool grouped, FitMode fitMode, double compWidth, double compHeight,
                              double compPixelAspect, bool useRotation) {
    if (camera.layer == nullptr) return AlignOutcome::Changed;
    const A_Time time = reference.time;
    const std::optional<double> zoom = cameraZoom(suites, camera, time, compWidth, compPixelAspect);
    // A camera whose zoom cannot be found has nothing to fit to, so the result is NoFit.
    if (!zoom) return AlignOutcome::NoFit;
    const std::optional<CameraFit> fit =
        fitCamera(reference, grouped, fitMode, {compWidth, compHeight, compPixelAspect, *zoom});
    if (!fit) return AlignOutcome::NoFit;

    // Everything read before anything is written.
    LayerStreams cameraStreams(suites, pluginId, camera, time);
    LayerStreams layerStreams(suites, pluginId, reference, time);
    // readAngles covers Rotation or Orientation, following useRotation. The layer's Scale is read
    // only when there is no group, since only then is it rescaled.
    const bool read = cameraStreams.read(AEGP_LayerStream_POSITION) &&
                      cameraStreams.read(AEGP_LayerStream_ANCHORPOINT) &&
                      readAngles(cameraStreams, useRotation) &&
                      layerStreams.read(AEGP_LayerStream_POSITION) &&
                      (grouped || layerStreams.read(AEGP_LayerStream_SCALE));
    if (!read) return AlignOutcome::NotRead;
    const AEGP_LayerH cameraParent = readLayerParent(suites, camera.layer);
    const ParentFrame parent = parentFrameForWrite(suites, cameraParent, time, false);
    if (!parent.readable) return AlignOutcome::NotRead;
    const std::optional<Matrix4>& frame = parent.world;
    // With a parent world matrix, the fit's centred position goes to host space and then into the
    // parent's frame.
    if (frame) {
        const Vector3 w =
            hostPointFromCentered(fit->position, compWidth, compHeight, compPixelAspect);
        cameraStreams.show(AEGP_LayerStream_POSITION, positionInParent(w, *frame));
        showAngles(cameraStreams, useRotation,
                   anglesInParent(fit->angles, *frame, shownAngles(cameraStreams, useRotation)));
    } else {
        // Without one, only the change is applied. A fit at (0,0,-800) and a current translation
        // of (0,0,-1000) give a centred move of (0,0,200), which is converted and added to the
        // shown Position.
        const Vector3 move = hostDifferenceFromCentered(
            vecSub(fit->position, translationOf(camera)), compPixelAspect);
        cameraStreams.show(AEGP_LayerStream_POSITION,
                           vecAdd(cameraStreams.shown(AEGP_LayerStream_POSITION), move));
        showAngles(cameraStreams, useRotation, fit->angles);
    }
    const std::optional<Vector3> lookAt =
        pointOfInterest(suites, layerStreams.shown(AEGP_LayerStream_POSITION), reference.parent,
                        cameraParent, time);
    if (!lookAt) return AlignOutcome::NotRead;
    cameraStreams.show(AEGP_LayerStream_ANCHORPOINT, *lookAt);
    if (!grouped) {
        const Vector3 s = layerStreams.shown(AEGP_LayerStream_SCALE);
        // Only x and y are scaled: fx 2 and fy 1.5 turn (100,100,100) into (200,150,100).
        layerStreams.show(AEGP_LayerStream_SCALE, {s.x * fit->fx, s.y * fit->fy, s.z});
    }
    // Checked before any write, so a non-finite value never reaches the host.
    if (!cameraStreams.finite() || !layerStreams.finite()) return AlignOutcome::NoFit;

    // Writes go in the order flag, camera, layer; each refusal puts back what came before it, in
    // reverse order.
    AutoOrient autoOrient(suites, camera.layer);
    if (!autoOrient.turnOff()) return AlignOutcome::Refused;
    if (!cameraStreams.write()) {
        autoOrient.putBack();
        return AlignOutcome::Refused;
    }
    if (!layerStreams.write()) {
        // The camera's values are put back before its auto-orientation, undoing the camera write
        // when the layer's is refused.
        cameraStreams.putBack();
        autoOrient.putBack();
        return AlignOutcome::Refused;
    }
    return AlignOutcome::Changed;
}

void applyFitCameraToLayer(SuiteHandler& suites, AEGP_PluginID pluginId, bool useRotation,
                           const SelectedLayer* camera, FitMode fitMode) {
    if (camera == nullptr) return;
    GrowArray<SelectedLayer> layers(0, 10);
    double compWidth = 0.0;
    double compHeight = 0.0;
    double compPixelAspect = 1.0;
    gatherSelectedLayers(suites, pluginId, layers, {.only3D = true}, &compWidth, &compHeight,
                         &compPixelAspect);
    // With no selected 3D layer, nothing runs and no alert is shown.
    if (layers.count() < 1) return;
    SelectedLayer group;
    const bool grouped = buildGroupReference(layers, group);
    if (grouped) {
        // The block's streams are its first layer's, as read when it was gathered.
        group.layer = layers.item(0).layer;
        group.parent = layers.item(0).parent;
        group.time = layers.item(0).time;
        group.shown = layers.item(0).shown;
    }
    Unchanged unchanged;
    {
        const UndoGroup undo(suites, kAlignUndoName);
        // A refused undo group counts once and skips the fit, so nothing is written outside an
        // undo step.
        if (!undo.opened()) unchanged.noUndoStep = 1;
        if (undo.opened()) {
            unchanged.count(fitCameraToLayer(suites, pluginId, *camera,
                                             grouped ? group : layers.item(0), grouped, fitMode,
                                             compWidth, compHeight, compPixelAspect, useRotation));
        }
    }
    // true makes the message speak of the camera rather than of layers.
    reportUnchanged(suites, pluginId, unchanged, true);
}

}  // namespace strata
