/*
 * Shared checks that a gathered layer record or a saved transform holds only numbers a tool can
 * compute on, however the host behaved: finite values, a positive pixel aspect and source sizes
 * that are not negative.
 */
#pragma once
// What every record must hold whatever the host failed to give: numbers a tool can compute on.

#include <gtest/gtest.h>

#include <cmath>

#include "host/selected_layer.h"

namespace strata {

inline bool isFiniteVector(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline void expectSound(const SelectedLayer& record) {
    const TransformRecord& t = record.transform;
    // Every entry of the matrix built from the transform must be finite, and so must the
    // translation, rotation and scale taken from it. A failure names the record's layer.
    const Matrix4 m = xformMatrix(t);
    for (const auto& row : m.m) {
        for (double x : row) {
            EXPECT_TRUE(std::isfinite(x)) << record.name;
        }
    }
    EXPECT_TRUE(isFiniteVector(xformTranslation(t)) && isFiniteVector(xformRotation(t)) &&
                isFiniteVector(xformScale(t)))
        << record.name;
    EXPECT_TRUE(isFiniteVector(record.centerOffset)) << record.name;
    EXPECT_TRUE(std::isfinite(record.pixelAspect) && record.pixelAspect > 0.0) << record.name;
    EXPECT_TRUE(record.sourceWidth >= 0.0 && record.sourceHeight >= 0.0) << record.name;
}

inline void expectSound(const SavedTransform& s) {
    EXPECT_TRUE(isFiniteVector(s.anchor) && isFiniteVector(s.position) &&
                isFiniteVector(s.rotation) && isFiniteVector(s.orientation) &&
                isFiniteVector(s.scale));
}

}  // namespace strata
