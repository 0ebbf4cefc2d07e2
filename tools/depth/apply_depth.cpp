#include "tools/depth/apply_depth.h"

#include <cmath>

#include "host/stream_access.h"
#include "host/suite_handler.h"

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
    TransformRecord work = xformCopy(record.transform);
    return vecSub(xformTranslation(work), xformCenter(work));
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

bool finite(const AEGP_ThreeDVal& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

DepthOutcome applyDepth(const SPBasicSuite* basicSuite, AEGP_PluginID pluginId,
                        const SelectedLayer* camera, const SelectedLayer& layerRecord,
                        double compPixelAspect, double depthOffset, bool preserveScreenSize) {
    SuiteHandler suites(basicSuite);
    const DepthMove move = depthMove(camera, layerRecord, depthOffset);
    const double invAspect = 1.0 / compPixelAspect;

    const StreamHandle position(suites, pluginId, layerRecord.layer, AEGP_LayerStream_POSITION);
    const StreamHandle scale(suites, pluginId, layerRecord.layer, AEGP_LayerStream_SCALE);
    const A_Time time = layerCurrentTime(suites, layerRecord.layer);

    AEGP_StreamValue oldPosition{};
    AEGP_StreamValue oldScale{};  // stays empty without preserveScreenSize
    if (!position.read(time, oldPosition)) return DepthOutcome::NotRead;
    if (preserveScreenSize && !scale.read(time, oldScale)) return DepthOutcome::NotRead;

    AEGP_StreamValue newPosition = oldPosition;
    AEGP_ThreeDVal& p = newPosition.val.three_d;
    p = {p.x + move.shift.x * invAspect, p.y - move.shift.y, p.z - move.shift.z};
    AEGP_StreamValue newScale = oldScale;
    newScale.val.three_d.x *= move.ratio;
    newScale.val.three_d.y *= move.ratio;
    if (!finite(p) || (preserveScreenSize && !finite(newScale.val.three_d))) {
        return DepthOutcome::NotFinite;
    }

    if (position.write(newPosition) != A_Err_NONE) return DepthOutcome::Refused;
    if (preserveScreenSize && scale.write(newScale) != A_Err_NONE) {
        position.write(oldPosition);  // leave the layer as it was, not half moved
        return DepthOutcome::Refused;
    }
    return DepthOutcome::Changed;
}

}  // namespace strata
