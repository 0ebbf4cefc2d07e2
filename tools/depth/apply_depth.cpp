#include "tools/depth/apply_depth.h"

#include <cmath>
#include <optional>

#include "host/parent_frame.h"
#include "host/stream_access.h"
#include "kernel/centered_space.h"

namespace strata {

namespace {

// Closer than this to the camera, a layer keeps its scale.
constexpr double kMinRescaleDistance = 0.001;

struct DepthMove {
    Vector3 shift;  // in centred space
    double ratio;   // new distance over old
};

// The reference point of a record: where its origin lies in centred space.
Vector3 referencePoint(const SelectedLayer& record) {
    return vecSub(xformTranslation(record.transform), xformCenter(record.transform));
}

DepthMove depthMove(const SelectedLayer* camera, const SelectedLayer& layer, double depthOffset) {
    if (camera == nullptr) return {vecScale(depthOffset, {0.0, 0.0, -1.0}), 1.0};
    const Vector3 d = vecSub(referencePoint(layer), referencePoint(*camera));
    double distance = 0.0;
    const Vector3 u = vecNormalize(d, &distance);
    const double ratio =
        std::fabs(distance) < kMinRescaleDistance ? 1.0 : (distance + depthOffset) / distance;
    return {vecScale(depthOffset, u), ratio};
}

// The record with the change from `from` to `to` added to its value.
AEGP_StreamValue withChange(AEGP_StreamValue record, const AEGP_ThreeDVal& from,
                            const AEGP_ThreeDVal& to) {
    AEGP_ThreeDVal& v = record.val.three_d;
    v = {v.x + (to.x - from.x), v.y + (to.y - from.y), v.z + (to.z - from.z)};
    return record;
}

// Where the moved anchor goes in the host: the shown Position moved by the shift, or, placed
// through a parent, the Position that puts the anchor at its new world place.
AEGP_ThreeDVal movedPosition(const AEGP_ThreeDVal& shown, const SelectedLayer& layer,
                             const DepthMove& move, const ItemSize& comp,
                             const std::optional<Matrix4>& parent) {
    if (!parent) {
        return {shown.x + move.shift.x * (1.0 / comp.pixelAspect), shown.y - move.shift.y,
                shown.z - move.shift.z};
    }
    const Vector3 target = hostPointFromCentered(vecAdd(referencePoint(layer), move.shift),
                                                 comp.width, comp.height, comp.pixelAspect);
    const Vector3 p = positionInParent(target, *parent);
    return {p.x, p.y, p.z};
}

bool finite(const AEGP_ThreeDVal& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

DepthOutcome applyDepth(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer* camera,
                        const SelectedLayer& layerRecord, const ItemSize& comp, double depthOffset,
                        bool preserveScreenSize, bool parentChanged) {
    const DepthMove move = depthMove(camera, layerRecord, depthOffset);

    const StreamHandle position(suites, pluginId, layerRecord.layer, AEGP_LayerStream_POSITION);
    // Scale is opened only to be rescaled.
    std::optional<StreamHandle> scale;
    if (preserveScreenSize) {
        scale.emplace(suites, pluginId, layerRecord.layer, AEGP_LayerStream_SCALE);
    }
    const A_Time time = layerRecord.time;

    // What the user sees (after expressions) is moved and scaled; the same change goes onto the
    // value before expressions, which is what a write replaces.
    AEGP_StreamValue shownPosition{};
    AEGP_StreamValue oldPosition{};
    AEGP_StreamValue shownScale{};
    AEGP_StreamValue oldScale{};  // both stay empty without preserveScreenSize
    if (!position.read(time, shownPosition) || !position.readBeforeExpressions(time, oldPosition)) {
        return DepthOutcome::NotRead;
    }
    if (preserveScreenSize &&
        (!scale->read(time, shownScale) || !scale->readBeforeExpressions(time, oldScale))) {
        return DepthOutcome::NotRead;
    }

    const ParentFrame parent = parentFrameForWrite(suites, layerRecord.parent, time, parentChanged);
    if (!parent.readable) return DepthOutcome::NotRead;

    const AEGP_ThreeDVal& shown = shownPosition.val.three_d;
    const AEGP_ThreeDVal moved = movedPosition(shown, layerRecord, move, comp, parent.world);
    AEGP_StreamValue newPosition = withChange(oldPosition, shown, moved);
    const AEGP_ThreeDVal& size = shownScale.val.three_d;
    AEGP_StreamValue newScale =
        withChange(oldScale, size, {size.x * move.ratio, size.y * move.ratio, size.z});
    if (!finite(newPosition.val.three_d) || (preserveScreenSize && !finite(newScale.val.three_d))) {
        return DepthOutcome::NotFinite;
    }

    if (position.write(newPosition) != A_Err_NONE) return DepthOutcome::Refused;
    if (preserveScreenSize && scale->write(newScale) != A_Err_NONE) {
        position.write(oldPosition);  // leave the layer as it was, not half moved
        return DepthOutcome::Refused;
    }
    return DepthOutcome::Changed;
}

}  // namespace strata
