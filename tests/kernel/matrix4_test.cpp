/*
 * Checks Matrix4. Products apply the left factor first, and the axes and translation are stored as
 * rows. It also checks the inverse with row pivoting on random regular matrices and on zero
 * diagonals, that only an exact zero pivot counts as singular, and that the rotation distance
 * reads only the 3×3 part.
 */
#include "kernel/matrix4.h"

#include <gtest/gtest.h>

#include <random>

#include "kernel/euler_angles.h"

namespace strata {
namespace {

TEST(Matrix4, ProductAppliesTheLeftFactorFirst) {
    const Matrix4 scaleThenMove = matMultiply(matScaling(2, 2, 2), matTranslation(1, 0, 0));
    // Scale first: (1,1,1) → (2,2,2) → (3,2,2). Move first: (1,1,1) → (2,1,1) → (4,2,2).
    EXPECT_EQ(transformPoint({1, 1, 1}, scaleThenMove), vecSet(3, 2, 2));
    const Matrix4 moveThenScale = matMultiply(matTranslation(1, 0, 0), matScaling(2, 2, 2));
    EXPECT_EQ(transformPoint({1, 1, 1}, moveThenScale), vecSet(4, 2, 2));
}

TEST(Matrix4, AxesAndTranslationAreRows) {
    // The translation is the first argument and goes to the fourth row; the three axes follow as
    // rows 0 to 2.
    const Matrix4 m = matFromAxes({7, 8, 9}, {1, 2, 3}, {4, 5, 6}, {-1, -2, -3});
    EXPECT_EQ(matAxis(m, 0), vecSet(1, 2, 3));
    EXPECT_EQ(matAxis(m, 2), vecSet(-1, -2, -3));
    EXPECT_EQ(matTranslationOf(m), vecSet(7, 8, 9));
    // An axis index outside 0 to 2 gives the zero vector.
    EXPECT_EQ(matAxis(m, 3), vecZero());
    EXPECT_EQ(matAxis(m, -1), vecZero());
    EXPECT_EQ(m.m[3][3], 1.0);
    EXPECT_EQ(m.m[0][3], 0.0);
}

// A random regular matrix: a scaled, turned and moved placement with some shear mixed in.
Matrix4 randomRegularMatrix(std::mt19937& random) {
    std::uniform_real_distribution<double> angle(-180.0, 180.0);
    std::uniform_real_distribution<double> size(0.5, 2.0);
    std::uniform_real_distribution<double> offset(-100.0, 100.0);
    std::uniform_real_distribution<double> shear(-0.5, 0.5);
    Matrix4 m = matMultiply(matScaling(size(random), size(random), size(random)),
                            matEulerRotation(angle(random), angle(random), angle(random)));
    // The added shears make the 3×3 part more than a scaled rotation, so the inverse cannot work
    // by transposing.
    m.m[0][1] += shear(random);
    m.m[2][0] += shear(random);
    return matMultiply(m, matTranslation(offset(random), offset(random), offset(random)));
}

void expectIdentity(const Matrix4& m, double tolerance) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            ASSERT_NEAR(m.m[r][c], r == c ? 1.0 : 0.0, tolerance) << "element " << r << c;
        }
    }
}

TEST(Matrix4, InverseTimesMatrixIsTheIdentity) {
    std::mt19937 random(4);
    for (int i = 0; i < 1000; ++i) {
        SCOPED_TRACE(i);
        const Matrix4 m = randomRegularMatrix(random);
        expectIdentity(matMultiply(matInverse(m), m), 1e-12);
    }
}

TEST(Matrix4, PivotingHandlesZerosOnTheDiagonal) {
    // Exchanging x and y leaves only zeros where the first two pivots would be.
    const Matrix4 swap = matFromAxes({3, 4, 5}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    expectIdentity(matMultiply(matInverse(swap), swap), 1e-15);
}

TEST(Matrix4, OnlyAnExactZeroPivotIsSingular) {
    const Matrix4 singular = matScaling(0, 1, 1);
    Matrix4 m = singular;
    // A singular matrix returns -1 and is left as it was, and matInverse then returns its input.
    EXPECT_EQ(matInvertInPlace(m), -1);
    EXPECT_EQ(m, singular);
    EXPECT_EQ(matInverse(singular), singular);

    Matrix4 tiny = matScaling(1e-300, 1, 1);
    // A pivot of 1e-300 is tiny but not zero, so it inverts to 1e300.
    EXPECT_EQ(matInvertInPlace(tiny), 0);
    EXPECT_DOUBLE_EQ(tiny.m[0][0], 1e300);
}

TEST(Matrix4, RotationDistanceReadsOnlyTheUpperLeftPart) {
    const Matrix4 a = matMultiply(matScaling(2, 1, 1), matTranslation(100, 0, 0));
    // The scale of 2 on x gives the distance of 1; the move by 100 is ignored.
    EXPECT_EQ(matRotationDistance(a, matIdentity()), 1.0);
}

}  // namespace
}  // namespace strata
