/*
 * Fits the selected 3D layers to a camera's view with one of two geometry functions, fitByScaling
 * or fitByTranslating, passed around as a FitFunction. applyFit gathers the layers and builds a
 * group reference when they form a block. It orders the writes parents first, and for each layer
 * it reads the camera zoom, which is cached per time. It then computes a FitResult and hands it to
 * writeFitResult, all inside one undo group. writeFitResult reads Position, angles and Scale,
 * shows the new values through the parent's frame or as a centred difference, and writes only
 * finite values.
 */
#include "tools/align/apply_fit.h"

#include <optional>

#include "host/camera_zoom.h"
#include "host/gather_selected_layers.h"
#include "host/parent_frame.h"
#include "host/parents_first.h"
#include "host/stream_access.h"
#include "host/undo_group.h"
#include "kernel/centered_space.h"
#include "kernel/transform_record.h"
#include "tools/align/fit_to_view.h"
#include "tools/align/group_reference.h"
#include "tools/align/layer_streams.h"
#include "tools/align/rotation_streams.h"

namespace strata {

namespace {

using FitFunction = std::optional<FitResult> (*)(const SelectedLayer&, const SelectedLayer&,
                                                 const SelectedLayer&, bool, FitMode,
                                                 const FitView&);

// One layer fitted with the camera's zoom at the layer's time, read by the caller.
AlignOutcome fitWithZoom(FitFunction fit, SuiteHandler& suites, AEGP_PluginID pluginId,
                         const SelectedLayer& camera, const SelectedLayer& reference,
                         const SelectedLayer& layer, FitMode fitMode, const ItemSize& comp,
                         std::optional<double> zoom, bool useRotation, bool parentChanged) {
    // An unreadable zoom ends the layer as NoFit before any geometry runs.
    if (!zoom) return AlignOutcome::NoFit;
    // The block case is recognised by identity: applyFit passes the shared group record as
    // reference, while a single fit passes the layer itself.
    const bool throughGroup = &reference != &layer;
    const std::optional<FitResult> result = fit(camera, reference, layer, throughGroup, fitMode,
                                                {comp.width, comp.height, comp.pixelAspect, *zoom});
    if (!result) return AlignOutcome::NoFit;
    // P, the layer's current anchor in centred space, is the base of the W - P move in the
    // unparented branch.
    const Vector3 p = matTranslationOf(xformMatrix(layer.transform));
    return writeFitResult(suites, pluginId, layer, p, *result, comp, useRotation, layer.time,
                          parentChanged);
}

AlignOutcome fitLayer(FitFunction fit, SuiteHandler& suites, AEGP_PluginID pluginId,
                      const SelectedLayer& camera, const SelectedLayer& reference,
                      const SelectedLayer& layer, FitMode fitMode, double compWidth,
                      double compHeight, double compPixelAspect, bool useRotation,
                      bool parentChanged) {
    // Unlike applyFit, this single-layer path reads the zoom on every call.
    const std::optional<double> zoom =
        cameraZoom(suites, camera, layer.time, compWidth, compPixelAspect);
    return fitWithZoom(fit, suites, pluginId, camera, reference, layer, fitMode,
                       {compWidth, compHeight, compPixelAspect}, zoom, useRotation, parentChanged);
}

// Times match only when value and scale both match, so 1/2 and 2/4 count as different and the zoom
// is simply read again.
bool sameTime(const A_Time& a, const A_Time& b) {
    return a.value == b.value && a.scale == b.scale;
}

void applyFit(FitFunction fit, SuiteHandler& suites, AEGP_PluginID pluginId, bool useRotation,
              const SelectedLayer* camera, FitMode fitMode) {
    if (camera == nullptr) return;
    GrowArray<SelectedLayer> layers(0, 10);
    ItemSize comp;
    gatherSelectedLayers(suites, pluginId, layers, {.only3D = true}, &comp.width, &comp.height,
                         &comp.pixelAspect);
    if (layers.count() < 1) return;
    SelectedLayer group;
    // When this reports a block, every layer is fitted against the one group record rather than
    // against itself.
    const bool grouped = buildGroupReference(layers, group);
    const GrowArray<WriteStep> order = parentsFirst(suites, layers);
    Unchanged unchanged;
    {
        const UndoGroup undo(suites, kAlignUndoName);
        if (!undo.opened()) unchanged.noUndoStep = layers.count();
        // The camera's zoom is read once for every time the layers stand at (one, as they share
        // their composition's).
        std::optional<A_Time> zoomTime;
        // zoom stays empty when cameraZoom fails; fitWithZoom then reports NoFit for each layer at
        // that time.
        std::optional<double> zoom;
        for (int k = 0; undo.opened() && k < order.count(); ++k) {
            const SelectedLayer& layer = layers.item(order.item(k).index);
            // The zoom is re-read only when a layer's time differs from the one last read.
            if (!zoomTime || !sameTime(*zoomTime, layer.time)) {
                zoom = cameraZoom(suites, *camera, layer.time, comp.width, comp.pixelAspect);
                zoomTime = layer.time;
            }
            unchanged.count(fitWithZoom(fit, suites, pluginId, *camera, grouped ? group : layer,
                                        layer, fitMode, comp, zoom, useRotation,
                                        order.item(k).parentChanged));
        }
    }
    reportUnchanged(suites, pluginId, unchanged);
}

}  // namespace

AlignOutcome writeFitResult(SuiteHandler& suites, AEGP_PluginID pluginId,
                            const SelectedLayer& layer, const Vector3& p, const FitResult& fit,
                            const ItemSize& comp, bool useRotation, const A_Time& time,
                            bool parentChanged) {
    LayerStreams streams(suites, pluginId, layer, time);
    // The && chain stops at the first stream that fails, so nothing is shown unless all three were
    // read.
    const bool read = streams.read(AEGP_LayerStream_POSITION) && readAngles(streams, useRotation) &&
                      streams.read(AEGP_LayerStream_SCALE);
    if (!read) return AlignOutcome::NotRead;
    const ParentFrame frame = parentFrameForWrite(suites, layer.parent, time, parentChanged);
    if (!frame.readable) return AlignOutcome::NotRead;
    const std::optional<Matrix4>& parent = frame.world;
    // With a parent, W is converted to an absolute host point and then into the parent's frame.
    // The angles are re-expressed against the ones just read.
    if (parent) {
        const Vector3 w =
            hostPointFromCentered(fit.position, comp.width, comp.height, comp.pixelAspect);
        streams.show(AEGP_LayerStream_POSITION, positionInParent(w, *parent));
        showAngles(streams, useRotation,
                   anglesInParent(fit.angles, *parent, shownAngles(streams, useRotation)));
    } else {
        // Without a parent, only the centred difference W - P is converted, using the pixel
        // aspect, and added to the shown Position.
        const Vector3 move = hostDifferenceFromCentered(vecSub(fit.position, p), comp.pixelAspect);
        streams.show(AEGP_LayerStream_POSITION,
                     vecAdd(streams.shown(AEGP_LayerStream_POSITION), move));
        showAngles(streams, useRotation, fit.angles);
    }
    // Scale is multiplied component by component. Both fit functions leave the z factor at 1.
    const Vector3 s = streams.shown(AEGP_LayerStream_SCALE);
    streams.show(AEGP_LayerStream_SCALE,
                 {s.x * fit.factors.x, s.y * fit.factors.y, s.z * fit.factors.z});
    // Nothing is written when any shown value is non-finite.
    if (!streams.finite()) return AlignOutcome::NoFit;
    return streams.write() ? AlignOutcome::Changed : AlignOutcome::Refused;
}

AlignOutcome fitLayerByScaling(SuiteHandler& suites, AEGP_PluginID pluginId,
                               const SelectedLayer& camera, const SelectedLayer& reference,
                               const SelectedLayer& layer, FitMode fitMode, double compWidth,
                               double compHeight, double compPixelAspect, bool useRotation,
                               bool parentChanged) {
    // Thin wrapper that binds fitByScaling to the shared single-layer path.
    return fitLayer(fitByScaling, suites, pluginId, camera, reference, layer, fitMode, compWidth,
                    compHeight, compPixelAspect, useRotation, parentChanged);
}

AlignOutcome fitLayerByTranslating(SuiteHandler& suites, AEGP_PluginID pluginId,
                                   const SelectedLayer& camera, const SelectedLayer& reference,
                                   const SelectedLayer& layer, FitMode fitMode, double compWidth,
                                   double compHeight, double compPixelAspect, bool useRotation,
                                   bool parentChanged) {
    // Thin wrapper that binds fitByTranslating to the shared single-layer path.
    return fitLayer(fitByTranslating, suites, pluginId, camera, reference, layer, fitMode,
                    compWidth, compHeight, compPixelAspect, useRotation, parentChanged);
}

void applyFitByScaling(SuiteHandler& suites, AEGP_PluginID pluginId, bool useRotation,
                       const SelectedLayer* camera, FitMode fitMode) {
    // The selection-wide path with fitByScaling.
    applyFit(fitByScaling, suites, pluginId, useRotation, camera, fitMode);
}

void applyFitByTranslating(SuiteHandler& suites, AEGP_PluginID pluginId, bool useRotation,
                           const SelectedLayer* camera, FitMode fitMode) {
    // The selection-wide path with fitByTranslating.
    applyFit(fitByTranslating, suites, pluginId, useRotation, camera, fitMode);
}

}  // namespace strata
