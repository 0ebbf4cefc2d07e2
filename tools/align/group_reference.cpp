/*
 * Turns several selected layers into one block that can be fitted as a single layer, then carries
 * the block's fit back to each member. buildGroupReference measures every layer's source corners
 * in the first layer's unscaled frame and fills a record sized to the resulting box. A fit
 * computed for that record is passed, together with the same record, to expressThroughGroup once
 * for each member. The helpers build layer matrices in centred space, where y and z angles are
 * negated, the centre offset enters with y flipped, and x is divided by the pixel aspect.
 */
#include "tools/align/group_reference.h"

#include "kernel/bounding_box3.h"
#include "kernel/euler_angles.h"
#include "kernel/transform_record.h"

namespace strata {

namespace {

// Gathered records hold the host's angles; the placement in centred space turns the other way
// about y and z.
Vector3 centredAngles(const Vector3& r) {
    // Negating twice gives back the input, so this one function turns host angles into centred
    // form and back again.
    return {r.x, -r.y, -r.z};
}

// A record's transform with its rotation given in centred form, and, unless kept, scale 1.
TransformRecord centredFrame(const TransformRecord& transform, bool keepScale) {
    TransformRecord frame = xformCopy(transform);
    xformSetRotation(frame, centredAngles(xformRotation(frame)));
    if (!keepScale) xformSetScale(frame, {1.0, 1.0, 1.0});
    return frame;
}

Matrix4 centreToAnchor(const Vector3& c) {
    return matTranslation(c.x, -c.y, c.z);
}

Matrix4 squarePixels(double pixelAspect) {
    // With a pixel aspect of 2, an x of 100 becomes 50; buildGroupReference multiplies x back by
    // the aspect before it writes a translation.
    return matScaling(1.0 / pixelAspect, 1.0, 1.0);
}

// The layer's own frame from its source's centre, in centred space, scaled as the layer is.
Matrix4 scaledFrame(const SelectedLayer& layer) {
    const Matrix4 m =
        matMultiply(matMultiply(centreToAnchor(layer.centerOffset), xformMatrix(layer.transform)),
                    squarePixels(layer.pixelAspect));
    // Unlike centredFrame, this keeps the record's scale. The matrix is split into translation,
    // rotation and scale so that its rotation can be turned into centred form, and the matrix is
    // then rebuilt.
    TransformRecord d = xformFromMatrix(m, vecZero(), "trs", "xyz");
    xformSetRotation(d, centredAngles(xformRotation(d)));
    return xformMatrix(d);
}

void includeCorners(const SelectedLayer& layer, const Matrix4& toFirst, BoundingBox3& box) {
    const Matrix4 m = matMultiply(scaledFrame(layer), toFirst);
    // The source rectangle is centred on the origin: a 1920 by 1080 source gives corners at ±960
    // in x and ±540 in y, with z 0.
    const double w = 0.5 * layer.sourceWidth;
    const double h = 0.5 * layer.sourceHeight;
    for (const Vector3& p :
         {Vector3{-w, -h, 0.0}, Vector3{w, -h, 0.0}, Vector3{w, h, 0.0}, Vector3{-w, h, 0.0}}) {
        boxInclude(box, transformPoint(p, m));
    }
}

}  // namespace

bool buildGroupReference(const GrowArray<SelectedLayer>& layers, SelectedLayer& group) {
    // With one layer or none, group is left untouched.
    if (layers.count() <= 1) return false;
    const SelectedLayer& first = layers.item(0);
    TransformRecord frame = centredFrame(first.transform, false);
    const Matrix4 m0 =
        matMultiply(matMultiply(centreToAnchor(first.centerOffset), xformMatrix(frame)),
                    squarePixels(first.pixelAspect));
    // Each corner goes through its own layer's scaled frame and then through this inverse, which
    // lands it in the first layer's unscaled frame; the first layer's own corners therefore still
    // carry its scale.
    const Matrix4 toFirst = matInverse(m0);
    BoundingBox3 box;
    // The box is reset before any corner is included, so it holds only these layers.
    boxReset(box);
    for (const SelectedLayer& layer : layers) {
        includeCorners(layer, toFirst, box);
    }

    group.pixelAspect = first.pixelAspect;
    group.transform = frame;
    const Vector3 centre = boxCenter(box);
    // The middle of the box in x and y, at its largest z, is carried back into centred space
    // through the first layer's frame.
    const Vector3 anchor = transformPoint({centre.x, centre.y, boxMax(box).z}, m0);
    // Undoes the division by pixel aspect that squarePixels applied to x.
    xformSetTranslation(group.transform, {group.pixelAspect * anchor.x, anchor.y, anchor.z});
    group.centerOffset = {0.0, 0.0, 0.0};
    group.sourceWidth = boxMax(box).x - boxMin(box).x;
    group.sourceHeight = boxMax(box).y - boxMin(box).y;
    return true;
}

FitResult expressThroughGroup(const SelectedLayer& layer, const SelectedLayer& reference,
                              const FitResult& groupResult) {
    TransformRecord g = centredFrame(layer.transform, false);
    const Matrix4 m1 = matMultiply(xformMatrix(g), squarePixels(layer.pixelAspect));
    const Matrix4 m2 = matInverse(matMultiply(
        matMultiply(centreToAnchor(reference.centerOffset), xformMatrix(reference.transform)),
        squarePixels(reference.pixelAspect)));
    const FitResult& f = groupResult;
    // Matrices apply left to right, as in includeCorners. The layer's unscaled frame is first
    // taken into the reference's own frame, then the group's new scale, rotation and position
    // follow, so the layer keeps its place inside the block.
    Matrix4 x = matMultiply(m1, m2);
    x = matMultiply(x, matScaling(f.factors));
    x = matMultiply(x, matEulerRotation(centredAngles(f.angles), "xyz"));
    x = matMultiply(x, matTranslation(f.position));
    TransformRecord n = xformFromMatrix(x, vecZero(), "trs", "xyz");
    // The angles go back to host form through the same negation.
    return {xformTranslation(n), centredAngles(xformRotation(n)), xformScale(n)};
}

}  // namespace strata
