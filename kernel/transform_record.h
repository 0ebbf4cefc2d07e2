#pragma once
// A placement held both as a matrix and as centre, translation, Euler rotation (degrees) and
// scale, kept in step lazily. Setting the matrix marks the values stale (matrixIsSource);
// setting a value marks the matrix stale (valuesChanged). At most one flag is set; with none,
// values and matrix agree. Getters bring their side up to date first: that is a cache, kept in
// the record's mutable members, so reading takes the record by const reference.
//
// For order "trs" and rotation order "xyz" the matrix is, about the centre c,
// T(-c) · S(scale) · R(rotation) · T(c) · T(translation): scaled, then turned, then moved.

#include <cstdint>

#include "kernel/matrix4.h"
#include "kernel/vector3.h"

namespace strata {

struct TransformRecord {
    Vector3 center{0.0, 0.0, 0.0};
    mutable Vector3 translation{0.0, 0.0, 0.0};
    mutable Vector3 rotation{0.0, 0.0, 0.0};
    mutable Vector3 scale{1.0, 1.0, 1.0};
    mutable std::int32_t matrixIsSource = 0;
    mutable Matrix4 matrix;
    mutable std::int32_t valuesChanged = 1;
    char order[4] = "trs";          // composition order, walked from the last letter
    char rotationOrder[4] = "xyz";  // Euler order of the rotation
    bool operator==(const TransformRecord&) const = default;
};

// A fresh record: no translation or rotation, scale 1, centre at the origin; at most three
// letters of each order are kept (null gives "trs" and "xyz"). The matrix is composed when
// first asked for.
TransformRecord xformInit(const char* order, const char* rotationOrder);
TransformRecord xformCopy(const TransformRecord& other);
// Values read straight off m in one pass: the translation is row 3 less the centre, the scale
// the lengths of rows 0..2 (a zero row counts as its unit axis with length 1) and the rotation
// eulerFromMatrix of the unit rows, which are not made perpendicular. No angle search, so an
// unsupported rotation order throws std::invalid_argument.
TransformRecord xformFromMatrix(const Matrix4& m, const Vector3& center, const char* order,
                                const char* rotationOrder);

// Value getters decompose the matrix first when it was set since.
Vector3 xformCenter(const TransformRecord& r);
Vector3 xformTranslation(const TransformRecord& r);
Vector3 xformRotation(const TransformRecord& r);
Vector3 xformScale(const TransformRecord& r);
// Composes the matrix first when a value was set since.
Matrix4 xformMatrix(const TransformRecord& r);

// Value setters decompose the matrix first when it was set since, so the other values are
// current, then store the value.
void xformSetCenter(TransformRecord& r, const Vector3& center);
void xformSetTranslation(TransformRecord& r, const Vector3& translation);
void xformSetRotation(TransformRecord& r, const Vector3& rotation);
void xformSetScale(TransformRecord& r, const Vector3& scale);
// Stores m; the values are decomposed only when one is asked for or set.
void xformSetMatrix(TransformRecord& r, const Matrix4& m);
// Equal to xformSetMatrix(r, m) followed by xformSetRotation(r, rotation). The decomposition
// in between would search for angles that the new rotation then replaces; when the centre is
// the origin and the translation is applied last (order "t.."), the decomposed translation is
// row 3 of m whatever the angles, so the search is skipped. Otherwise both calls are made.
void xformSetMatrixAndRotation(TransformRecord& r, const Matrix4& m, const Vector3& rotation);

}  // namespace strata
