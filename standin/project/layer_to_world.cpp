/*
 * Builds the row-vector matrices that place a layer in composition space. layerLocalMatrix picks
 * the AV recipe or the camera-and-light recipe by kind, reading stream values after expressions at
 * the given time. layerToWorld then multiplies the parents' local matrices onto it, up the chain.
 */
#include "standin/project/layer_to_world.h"

#include "kernel/euler_angles.h"

namespace strata::standin {

namespace {

// Below this length a direction counts as none (coinciding points, a vertical line of sight).
constexpr double kNoDirection = 1e-12;

Vector3 valueOf(const Layer& layer, AEGP_LayerStream number, double seconds) {
    const Stream* stream = findStream(layer, number);
    // A stream the layer does not have reads as a default Vector3.
    return stream == nullptr ? Vector3{} : streamValueAt(*stream, seconds, false);
}

double angleOf(const Layer& layer, AEGP_LayerStream number, double seconds) {
    return valueOf(layer, number, seconds).x;
}

Matrix4 avLocalMatrix(const Layer& layer, double seconds) {
    Vector3 anchor = valueOf(layer, AEGP_LayerStream_ANCHORPOINT, seconds);
    // Scale is stored in percent, so 100 becomes a factor of 1.
    Vector3 scale = vecScale(0.01, valueOf(layer, AEGP_LayerStream_SCALE, seconds));
    Vector3 position = valueOf(layer, AEGP_LayerStream_POSITION, seconds);
    const double rz = angleOf(layer, AEGP_LayerStream_ROTATION, seconds);
    Matrix4 rotation;
    if (layer.threeD) {
        rotation = matMultiply(
            matEulerRotation(angleOf(layer, AEGP_LayerStream_ROTATE_X, seconds),
                             angleOf(layer, AEGP_LayerStream_ROTATE_Y, seconds), rz, "xyz"),
            matEulerRotation(valueOf(layer, AEGP_LayerStream_ORIENTATION, seconds), "xyz"));
    } else {
        // A 2D layer has no depth: the z of anchor and position is dropped, and z scale is 1 so
        // that nothing is flattened.
        anchor.z = 0.0;
        scale.z = 1.0;
        position.z = 0.0;
        rotation = matEulerRotation(0.0, 0.0, rz, "xyz");
    }
    // With row vectors the product applies left to right: move the anchor to the origin, scale,
    // rotate, then move to the position.
    Matrix4 m = matMultiply(matTranslation(vecNegate(anchor)), matScaling(scale));
    m = matMultiply(m, rotation);
    return matMultiply(m, matTranslation(position));
}

Matrix4 cameraOrLightLocalMatrix(const Layer& layer, double seconds) {
    const Vector3 position = valueOf(layer, AEGP_LayerStream_POSITION, seconds);
    Matrix4 m =
        matMultiply(matEulerRotation(angleOf(layer, AEGP_LayerStream_ROTATE_X, seconds),
                                     angleOf(layer, AEGP_LayerStream_ROTATE_Y, seconds),
                                     angleOf(layer, AEGP_LayerStream_ROTATION, seconds), "xyz"),
                    matEulerRotation(valueOf(layer, AEGP_LayerStream_ORIENTATION, seconds), "xyz"));
    if ((layer.flags & AEGP_LayerFlag_AUTO_ORIENT_TO_POI) != 0) {
        // For cameras and lights the anchor point stream holds the point of interest.
        const Vector3 poi = valueOf(layer, AEGP_LayerStream_ANCHORPOINT, seconds);
        m = matMultiply(m, pointOfInterestRotation(position, poi));
    }
    return matMultiply(m, matTranslation(position));
}

}  // namespace

Matrix4 pointOfInterestRotation(const Vector3& position, const Vector3& pointOfInterest) {
    double distance = 0.0;
    const Vector3 f = vecNormalize(vecSub(pointOfInterest, position), &distance);
    // Coinciding points give no direction, so there is no aiming.
    if (distance <= kNoDirection) return matIdentity();
    double sideLength = 0.0;
    Vector3 x = vecNormalize(vecCross({0.0, 1.0, 0.0}, f), &sideLength);
    // Looking straight up or down makes (0, 1, 0) parallel to f, so the cross product vanishes and
    // x falls back to (1, 0, 0).
    if (sideLength <= kNoDirection) x = {1.0, 0.0, 0.0};
    const Vector3 y = vecCross(f, x);
    return matFromAxes(vecZero(), x, y, f);
}

Matrix4 layerLocalMatrix(const Layer& layer, double seconds) {
    return isCameraOrLight(layer.kind) ? cameraOrLightLocalMatrix(layer, seconds)
                                       : avLocalMatrix(layer, seconds);
}

Matrix4 layerToWorld(const Composition& comp, const Layer& layer, double seconds) {
    Matrix4 world = layerLocalMatrix(layer, seconds);
    const Layer* current = &layer;
    for (size_t step = 0; step < comp.layers.size() && current->parent; ++step) {
        current = findLayer(comp, *current->parent);
        // A parent id with no layer ends the chain there, and the world matrix stays as far as it
        // got.
        if (current == nullptr) break;
        world = matMultiply(world, layerLocalMatrix(*current, seconds));
    }
    return world;
}

}  // namespace strata::standin
