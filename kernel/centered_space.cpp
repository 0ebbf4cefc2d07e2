/*
 * Converts between host composition space and centred space, and projects centred points through a
 * camera. Point conversions shift by half the composition size, flip y and z, and scale x by the
 * pixel aspect. toCenteredSpace applies the same change to a whole matrix. projectToScreen inverts
 * the camera matrix to express a point in camera coordinates before the pinhole divide.
 */
#include "kernel/centered_space.h"

#include <initializer_list>

namespace strata {

Matrix4 toCenteredSpace(const Matrix4& hostMatrix, double compWidth, double compHeight,
                        double compPixelAspect) {
    Matrix4 m = hostMatrix;
    // Row 3 holds the translation, so subtracting half the size moves the origin to the
    // composition centre before the flips.
    m.m[3][0] -= 0.5 * compWidth;
    m.m[3][1] -= 0.5 * compHeight;
    // Conjugating by D = diag(1, -1, -1, 1) reverses y and z on both sides of the placement.
    for (double* element :
         {&m.m[3][1], &m.m[3][2], &m.m[0][1], &m.m[1][0], &m.m[0][2], &m.m[2][0]}) {
        *element = -*element;
    }
    return matMultiply(m, matScaling(compPixelAspect, 1.0, 1.0));
}

Vector3 centeredPointFromHost(const Vector3& hostPoint, double compWidth, double compHeight,
                              double compPixelAspect) {
    return {compPixelAspect * (hostPoint.x - 0.5 * compWidth), 0.5 * compHeight - hostPoint.y,
            -hostPoint.z};
}

Vector3 hostPointFromCentered(const Vector3& centeredPoint, double compWidth, double compHeight,
                              double compPixelAspect) {
    return {centeredPoint.x / compPixelAspect + 0.5 * compWidth, 0.5 * compHeight - centeredPoint.y,
            -centeredPoint.z};
}

Vector3 hostDifferenceFromCentered(const Vector3& difference, double compPixelAspect) {
    return {difference.x / compPixelAspect, -difference.y, -difference.z};
}

double defaultCameraZoom(double compWidth, double compPixelAspect) {
    return compWidth * compPixelAspect * 900.0 / 648.0;
}

double viewTanW(double compWidth, double compPixelAspect, double zoom) {
    return 0.5 * compPixelAspect * compWidth / zoom;
}

double viewTanH(double compHeight, double zoom) {
    return 0.5 * compHeight / zoom;
}

std::optional<ScreenOffset> projectToScreen(const Vector3& centeredPoint,
                                            const Matrix4& cameraMatrix, double zoom) {
    const Vector3 local = transformPoint(centeredPoint, matInverse(cameraMatrix));
    const double distance = -local.z;
    // Written as !(distance > 0) so a NaN distance is rejected too, along with points on or behind
    // the camera plane.
    if (!(distance > 0.0)) return std::nullopt;
    return ScreenOffset{local.x * zoom / distance, local.y * zoom / distance};
}

}  // namespace strata
