#include "kernel/transform_record.h"

#include <cctype>

#include "kernel/euler_angles.h"

namespace strata {

namespace {

// Decomposed angles stop once the squared distance of the rotations is below this.
constexpr double kDecompositionTolerance = 1e-6;

void copyOrder(char (&target)[4], const char* order, const char* absent) {
    if (order == nullptr) order = absent;
    int i = 0;
    for (; i < 3 && order[i] != '\0'; ++i) {
        target[i] = order[i];
    }
    for (; i < 4; ++i) {
        target[i] = '\0';
    }
}

// m acting about the point p: T(-p) · m · T(p).
Matrix4 aboutPoint(const Matrix4& m, const Vector3& p) {
    return matMultiply(matMultiply(matTranslation(vecNegate(p)), m), matTranslation(p));
}

char stepLetter(const TransformRecord& r, int i) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(r.order[2 - i])));
}

// The rotation or scaling step of the letter about p; a letter that is neither adds nothing.
Matrix4 turnOrScaleAbout(const TransformRecord& r, char letter, const Vector3& p) {
    if (letter == 'r') return aboutPoint(matEulerRotation(r.rotation, r.rotationOrder), p);
    if (letter == 's') return aboutPoint(matScaling(r.scale), p);
    return matIdentity();
}

// Walks the order from its last letter; each rotation or scaling acts about where the centre
// has gone so far.
void compose(const TransformRecord& r) {
    Vector3 p = r.center;
    Matrix4 m;
    for (int i = 0; i < 3; ++i) {
        const char letter = stepLetter(r, i);
        const Matrix4 step =
            letter == 't' ? matTranslation(r.translation) : turnOrScaleAbout(r, letter, p);
        m = i == 0 ? step : matMultiply(m, step);
        p = transformPoint(r.center, m);
    }
    r.matrix = m;
    r.valuesChanged = 0;
}

// The lengths of the matrix's axes.
Vector3 axisLengths(const Matrix4& m) {
    return {vecLength(matAxis(m, 0)), vecLength(matAxis(m, 1)), vecLength(matAxis(m, 2))};
}

void rebuildAxis(Vector3 (&axes)[3], int k) {
    axes[k] = vecNormalize(vecCross(axes[(k + 1) % 3], axes[(k + 2) % 3]));
}

// The rotation left when the scale is divided out and the axes made orthonormal and
// right-handed: the axis of the smallest scale is rebuilt first, then the smaller of the other
// two, so the axis of the largest scale keeps its direction. A mirror comes out as a rotation.
Matrix4 rotationPart(const Matrix4& m, const Vector3& scale) {
    Vector3 axes[3] = {matAxis(m, 0), matAxis(m, 1), matAxis(m, 2)};
    for (int i = 0; i < 3; ++i) {
        if (scale[i] > 0.0) vecDivideInPlace(axes[i], scale[i]);
    }
    int k = 0;
    for (int i = 1; i < 3; ++i) {
        if (scale[i] < scale[k]) k = i;
    }
    rebuildAxis(axes, k);
    const int a = (k + 1) % 3;
    const int b = (k + 2) % 3;
    rebuildAxis(axes, scale[a] > scale[b] ? b : a);
    return matFromAxes(vecZero(), axes[0], axes[1], axes[2]);
}

// The translation that, composed with the record's rotation and scale, gives its matrix M:
// the walk splits the steps into A before the translation and B after it, and
// T = A⁻¹ · M · B⁻¹.
Vector3 walkTranslation(const TransformRecord& r) {
    Matrix4 e;
    Matrix4 before;
    Vector3 p = r.center;
    for (int i = 0; i < 3; ++i) {
        const char letter = stepLetter(r, i);
        if (letter == 't') {
            before = e;
            e = matIdentity();
            continue;
        }
        const Matrix4 step = turnOrScaleAbout(r, letter, p);
        e = i == 0 ? step : matMultiply(e, step);
        p = transformPoint(r.center, e);
    }
    const Matrix4 t = matMultiply(matMultiply(matInverse(before), r.matrix), matInverse(e));
    return matTranslationOf(t);
}

// Values from the matrix. The angle search starts at the angles the record holds, so they keep
// their winding (370 stays near 370).
void decompose(const TransformRecord& r) {
    r.scale = axisLengths(r.matrix);
    refineEuler(rotationPart(r.matrix, r.scale), r.rotation, r.rotationOrder,
                kDecompositionTolerance);
    r.translation = walkTranslation(r);
    r.matrixIsSource = 0;
}

void bringValuesUpToDate(const TransformRecord& r) {
    if (r.matrixIsSource != 0) decompose(r);
}

// With the centre at the origin every step of the walk is linear, so A⁻¹ · M keeps M's row 3;
// with the translation last, B is the identity.
bool translationIgnoresRotation(const TransformRecord& r) {
    return r.center == vecZero() && stepLetter(r, 2) == 't';
}

}  // namespace

TransformRecord xformInit(const char* order, const char* rotationOrder) {
    TransformRecord r;
    copyOrder(r.order, order, "trs");
    copyOrder(r.rotationOrder, rotationOrder, "xyz");
    return r;
}

TransformRecord xformCopy(const TransformRecord& other) {
    return other;
}

TransformRecord xformFromMatrix(const Matrix4& m, const Vector3& center, const char* order,
                                const char* rotationOrder) {
    TransformRecord r = xformInit(order, rotationOrder);
    r.center = center;
    r.translation = vecSub(matTranslationOf(m), center);
    Vector3 axes[3];
    for (int i = 0; i < 3; ++i) {
        axes[i] = matAxis(m, i);
        r.scale[i] = vecLength(axes[i]);
        if (r.scale[i] != 0.0) {
            axes[i] = vecDivide(axes[i], r.scale[i]);
        } else {
            axes[i] = vecZero();
            axes[i][i] = 1.0;
            r.scale[i] = 1.0;
        }
    }
    r.rotation =
        eulerFromMatrix(matFromAxes(vecZero(), axes[0], axes[1], axes[2]), r.rotationOrder);
    return r;
}

Vector3 xformCenter(const TransformRecord& r) {
    bringValuesUpToDate(r);
    return r.center;
}

Vector3 xformTranslation(const TransformRecord& r) {
    bringValuesUpToDate(r);
    return r.translation;
}

Vector3 xformRotation(const TransformRecord& r) {
    bringValuesUpToDate(r);
    return r.rotation;
}

Vector3 xformScale(const TransformRecord& r) {
    bringValuesUpToDate(r);
    return r.scale;
}

Matrix4 xformMatrix(const TransformRecord& r) {
    if (r.valuesChanged != 0) compose(r);
    return r.matrix;
}

void xformSetCenter(TransformRecord& r, const Vector3& center) {
    bringValuesUpToDate(r);
    r.center = center;
    r.valuesChanged = 1;
}

void xformSetTranslation(TransformRecord& r, const Vector3& translation) {
    bringValuesUpToDate(r);
    r.translation = translation;
    r.valuesChanged = 1;
}

void xformSetRotation(TransformRecord& r, const Vector3& rotation) {
    bringValuesUpToDate(r);
    r.rotation = rotation;
    r.valuesChanged = 1;
}

void xformSetScale(TransformRecord& r, const Vector3& scale) {
    bringValuesUpToDate(r);
    r.scale = scale;
    r.valuesChanged = 1;
}

void xformSetMatrix(TransformRecord& r, const Matrix4& m) {
    r.matrix = m;
    r.valuesChanged = 0;
    r.matrixIsSource = 1;
}

void xformSetMatrixAndRotation(TransformRecord& r, const Matrix4& m, const Vector3& rotation) {
    xformSetMatrix(r, m);
    if (!translationIgnoresRotation(r)) {
        xformSetRotation(r, rotation);
        return;
    }
    r.scale = axisLengths(r.matrix);
    r.rotation = rotation;
    r.translation = walkTranslation(r);
    r.matrixIsSource = 0;
    r.valuesChanged = 1;
}

}  // namespace strata
