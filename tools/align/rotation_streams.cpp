/*
 * Maps the choice between Orientation and the three Rotation streams onto LayerStreams calls. The
 * three one-number Rotation streams are packed into one vector in x, y, z order.
 */
#include "tools/align/rotation_streams.h"

namespace strata {

bool readAngles(LayerStreams& streams, bool useRotation) {
    if (!useRotation) return streams.read(AEGP_LayerStream_ORIENTATION);
    // All three reads run before their results are combined, so every stream gets an entry even
    // after one read fails.
    const bool x = streams.read(AEGP_LayerStream_ROTATE_X);
    const bool y = streams.read(AEGP_LayerStream_ROTATE_Y);
    const bool z = streams.read(AEGP_LayerStream_ROTATION);
    return x && y && z;
}

Vector3 shownAngles(const LayerStreams& streams, bool useRotation) {
    if (!useRotation) return streams.shown(AEGP_LayerStream_ORIENTATION);
    return {streams.shown(AEGP_LayerStream_ROTATE_X).x, streams.shown(AEGP_LayerStream_ROTATE_Y).x,
            streams.shown(AEGP_LayerStream_ROTATION).x};
}

void showAngles(LayerStreams& streams, bool useRotation, const Vector3& angles) {
    if (!useRotation) {
        streams.show(AEGP_LayerStream_ORIENTATION, angles);
        return;
    }
    // Each Rotation stream holds one number, so only x of the vector is used.
    streams.show(AEGP_LayerStream_ROTATE_X, {angles.x, 0.0, 0.0});
    streams.show(AEGP_LayerStream_ROTATE_Y, {angles.y, 0.0, 0.0});
    streams.show(AEGP_LayerStream_ROTATION, {angles.z, 0.0, 0.0});
}

}  // namespace strata
