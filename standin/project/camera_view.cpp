#include "standin/project/camera_view.h"

#include "kernel/matrix4.h"
#include "standin/project/layer_to_world.h"

namespace strata::standin {

namespace {

// Nearer than this to the camera's plane a point has no place in the picture.
constexpr double kNearPlane = 1e-9;

double zoomOf(const Layer& camera, double seconds) {
    const Stream* zoom = findStream(camera, AEGP_LayerStream_ZOOM);
    return zoom == nullptr ? 0.0 : streamValueAt(*zoom, seconds, false).x;
}

}  // namespace

std::optional<PicturePoint> projectThroughCamera(const Item& comp, const Layer& camera,
                                                 const Vector3& worldPoint) {
    const Composition& c = *comp.comp;
    // Into the camera's own space: the inverse of where the camera is and how it is turned.
    const Matrix4 view = matInverse(layerToWorld(c, camera, c.time));
    const Vector3 seen = transformPoint(worldPoint, view);
    if (seen.z <= kNearPlane) return std::nullopt;
    const double zoom = zoomOf(camera, c.time);
    return PicturePoint{0.5 * comp.width + zoom * seen.x / seen.z,
                        0.5 * comp.height + zoom * seen.y / seen.z};
}

std::array<Vector3, 4> layerCorners(const Project& project, const Item& comp, const Layer& layer) {
    double width = comp.width;
    double height = comp.height;
    if (layer.source) {
        if (const Item* source = findItem(project, *layer.source)) {
            width = source->width;
            height = source->height;
        }
    }
    const Matrix4 world = layerToWorld(*comp.comp, layer, comp.comp->time);
    return {transformPoint({0.0, 0.0, 0.0}, world), transformPoint({width, 0.0, 0.0}, world),
            transformPoint({width, height, 0.0}, world), transformPoint({0.0, height, 0.0}, world)};
}

}  // namespace strata::standin
