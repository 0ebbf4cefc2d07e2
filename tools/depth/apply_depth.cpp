#include "tools/depth/apply_depth.h"

#include <cmath>
#include <optional>

#include "host/stream_access.h"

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

bool finite(const AEGP_ThreeDVal& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

DepthOutcome applyDepth(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer* camera,
                        const SelectedLayer& layerRecord, double compPixelAspect,
                        double depthOffset, bool preserveScreenSize) {
    const DepthMove move = depthMove(camera, layerRecord, depthOffset);
    const double invAspect = 1.0 / compPixelAspect;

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

    const AEGP_ThreeDVal& shown = shownPosition.val.three_d;
    const AEGP_ThreeDVal moved = {shown.x + move.shift.x * invAspect, shown.y - move.shift.y,
                                  shown.z - move.shift.z};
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
