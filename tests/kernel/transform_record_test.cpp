/*
 * Checks TransformRecord, which holds scale, rotation, translation and centre values. The flag
 * valuesChanged marks that the matrix must be composed again, and matrixIsSource marks a matrix
 * set directly whose values are not yet read back. xformMatrix composes on demand. Any value
 * getter or setter after xformSetMatrix first decomposes the matrix, searching for angles near the
 * held ones, while xformFromMatrix reads the angles in closed form. The tests cover composition
 * order, decomposition, windings, mirrors, round trips, and that xformSetMatrixAndRotation matches
 * its two separate calls.
 */
#include "kernel/transform_record.h"

#include <gtest/gtest.h>

#include <random>

#include "kernel/euler_angles.h"

namespace strata {
namespace {

void expectNear(const Vector3& actual, const Vector3& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The triple product of the three axis rows; a negative value means a mirrored matrix.
double determinant3(const Matrix4& m) {
    return vecDot(matAxis(m, 0), vecCross(matAxis(m, 1), matAxis(m, 2)));
}

Matrix4 placement(const Vector3& scale, const Vector3& rotation, const Vector3& translation) {
    // Scale, then rotation, then translation, since the left factor applies first.
    return matMultiply(matMultiply(matScaling(scale), matEulerRotation(rotation)),
                       matTranslation(translation));
}

TEST(TransformRecord, FreshRecordComposesToTheIdentity) {
    TransformRecord r = xformInit("trs", "xyz");
    // A fresh record starts flagged, so the first xformMatrix composes, and composing clears the
    // flag.
    EXPECT_EQ(r.valuesChanged, 1);
    EXPECT_EQ(r.matrixIsSource, 0);
    EXPECT_EQ(xformMatrix(r), matIdentity());
    EXPECT_EQ(r.valuesChanged, 0);
    // Letters past the first three of either string are ignored.
    EXPECT_EQ(xformInit("trsx", "xyzw"), xformInit("trs", "xyz"));
}

TEST(TransformRecord, ComposesScaleThenRotationThenTranslationAboutTheCentre) {
    TransformRecord r = xformInit("trs", "xyz");
    xformSetCenter(r, {1, 2, 3});
    xformSetScale(r, {2, 2, 2});
    xformSetRotation(r, {0, 0, 90});
    xformSetTranslation(r, {10, 0, 0});
    // (x - c) · S · R + c + t for x = (2, 2, 3): (1, 0, 0) -> (2, 0, 0) -> (0, 2, 0).
    expectNear(transformPoint({2, 2, 3}, xformMatrix(r)), {11, 4, 3}, 1e-6);
}

TEST(TransformRecord, SettingTheMatrixDefersTheDecomposition) {
    TransformRecord r = xformInit("trs", "xyz");
    const Matrix4 m = placement({2, 3, 4}, {10, 20, 30}, {5, 6, 7});
    xformSetMatrix(r, m);
    EXPECT_EQ(r.matrixIsSource, 1);
    EXPECT_EQ(r.valuesChanged, 0);
    EXPECT_EQ(xformMatrix(r), m);
    // Scale still holds its initial ones, so the values are not read until asked for.
    EXPECT_EQ(r.scale, vecFill(1.0));  // not yet decomposed

    // A getter decomposes and clears matrixIsSource without composing again, so xformMatrix still
    // returns the set matrix exactly.
    xformScale(r);
    EXPECT_EQ(r.matrixIsSource, 0);
    EXPECT_EQ(r.valuesChanged, 0);
    EXPECT_EQ(xformMatrix(r), m);  // in step: the matrix set is the matrix given back
}

TEST(TransformRecord, DecomposesToTheSearchedAnglesNearestTheHeldOnes) {
    struct Case {
        Vector3 angles;
        Vector3 expected;
        double tolerance;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10.014, 20.028, 29.992}, 0.0005},
        {{170, 20, -150}, {-10, 160, 30}, 0.1},
    };
    for (const Case& c : cases) {
        TransformRecord r = xformInit("trs", "xyz");
        xformSetMatrix(r, placement({2, 3, 4}, c.angles, {5, 6, 7}));
        expectNear(xformScale(r), {2, 3, 4}, 1e-12);
        expectNear(xformTranslation(r), {5, 6, 7}, 1e-12);
        expectNear(xformRotation(r), c.expected, c.tolerance);
    }
}

TEST(TransformRecord, HeldAnglesKeepTheirWinding) {
    TransformRecord r = xformInit("trs", "xyz");
    xformSetRotation(r, {370, 0, 0});
    // The composed matrix is that of 10 degrees, and decomposing near the held 370 keeps 370.
    xformSetMatrix(r, xformMatrix(r));
    expectNear(xformRotation(r), {370, 0, 0}, 1e-9);
}

TEST(TransformRecord, MirrorDecomposesToAPureRotation) {
    Matrix4 m = placement({2, 3, 4}, {10, 20, 30}, {5, 6, 7});
    for (int c = 0; c < 3; ++c) {
        // Negating the first row reverses the handedness.
        m.m[0][c] = -m.m[0][c];
    }
    TransformRecord r = xformInit("trs", "xyz");
    xformSetMatrix(r, m);
    expectNear(xformScale(r), {2, 3, 4}, 1e-12);
    // Setting a value makes the next matrix compose from the values, which hold a pure rotation
    // with positive scales.
    xformSetTranslation(r, xformTranslation(r));  // compose again from the values
    EXPECT_LT(determinant3(m), 0.0);
    EXPECT_GT(determinant3(xformMatrix(r)), 0.0);
}

TEST(TransformRecord, ValueSetAfterTheMatrixComposesFromDecomposedValues) {
    TransformRecord r = xformInit("trs", "xyz");
    xformSetMatrix(r, placement({2, 3, 4}, {10, 20, 30}, {5, 6, 7}));
    // The matrix is decomposed before the new rotation is set, so scale and translation come from
    // it.
    xformSetRotation(r, {0, 0, 90});
    EXPECT_EQ(r.valuesChanged, 1);
    expectNear(r.scale, {2, 3, 4}, 1e-12);
    expectNear(r.translation, {5, 6, 7}, 1e-12);
    const Matrix4 expected = placement({2, 3, 4}, {0, 0, 90}, {5, 6, 7});
    EXPECT_LT(matRotationDistance(xformMatrix(r), expected), 1e-24);
    expectNear(matTranslationOf(xformMatrix(r)), {5, 6, 7}, 1e-12);
}

TEST(TransformRecord, ComposeDecomposeComposeRoundTrips) {
    std::mt19937 random(6);
    std::uniform_real_distribution<double> angle(-180.0, 180.0);
    std::uniform_real_distribution<double> size(0.1, 10.0);
    std::uniform_real_distribution<double> offset(-2000.0, 2000.0);
    const auto vector = [&random](auto& d) { return vecSet(d(random), d(random), d(random)); };
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        TransformRecord r = xformInit("trs", "xyz");
        // Every third record gets a centre, which the translation slack below has to allow for.
        if (i % 3 == 1) xformSetCenter(r, vector(offset));
        xformSetScale(r, vector(size));
        xformSetRotation(r, vector(angle));
        xformSetTranslation(r, vector(offset));
        const TransformRecord original = r;
        const Matrix4 m = xformMatrix(r);

        TransformRecord back = xformInit("trs", "xyz");
        xformSetCenter(back, original.center);
        xformSetMatrix(back, m);
        expectNear(xformScale(back), original.scale, 1e-9);
        const Matrix4 turn = matEulerRotation(xformRotation(back));
        EXPECT_LT(matRotationDistance(turn, matEulerRotation(original.rotation)), 1e-6);
        // The angles are good to a rotation distance of 1e-6, about 1e-3 per element; with a
        // centre that error moves the translation by up to scale × |centre| × 1e-3 per row.
        const double slack = 1e-9 + 2.0 * 10.0 * vecLength(original.center) * 1e-3;
        expectNear(xformTranslation(back), original.translation, slack);

        // Setting the scale forces the matrix to be composed again from the decomposed values.
        xformSetScale(back, xformScale(back));
        const Matrix4 again = xformMatrix(back);
        // The tolerance is looser than for the angles because the scales up to 10 multiply the
        // angle error.
        EXPECT_LT(matRotationDistance(again, m), 1e-6 * 100.0);
        expectNear(matTranslationOf(again), matTranslationOf(m), slack);
    }
}

TEST(TransformRecord, FromMatrixTakesAZeroAxisAsTheUnitAxis) {
    Matrix4 m = placement({2, 3, 4}, {0, 0, 0}, {5, 6, 7});
    // Zeroing this element zeroes the x axis, which is read as a unit axis, so scale x becomes 1.
    m.m[0][0] = 0.0;
    TransformRecord r = xformFromMatrix(m, vecZero(), "trs", "xyz");
    EXPECT_EQ(r.valuesChanged, 1);
    EXPECT_EQ(r.matrixIsSource, 0);
    EXPECT_EQ(r.scale, vecSet(1, 3, 4));
    EXPECT_EQ(r.translation, vecSet(5, 6, 7));
    EXPECT_EQ(r.rotation, vecZero());
    EXPECT_EQ(xformMatrix(r), placement({1, 3, 4}, {0, 0, 0}, {5, 6, 7}));
}

TEST(TransformRecord, FromMatrixReadsAnglesInClosedForm) {
    const Matrix4 m = placement({2, 3, 4}, {10, 20, 30}, {5, 6, 7});
    TransformRecord r = xformFromMatrix(m, {1, 1, 1}, "trs", "xyz");
    expectNear(r.rotation, {10, 20, 30}, 1e-9);
    expectNear(r.scale, {2, 3, 4}, 1e-12);
    // With centre (1,1,1), the translation read is the matrix's (5,6,7) less the centre: (4,5,6).
    EXPECT_EQ(r.translation, vecSet(4, 5, 6));
    // The closed form takes only the supported orders, so "yzx" throws.
    EXPECT_THROW(xformFromMatrix(m, vecZero(), "trs", "yzx"), std::invalid_argument);
}

TEST(TransformRecord, SetMatrixAndRotationEqualsTheTwoCalls) {
    std::mt19937 random(8);
    // Angles up to ±400 include windings past a full turn, which the held angles must keep.
    std::uniform_real_distribution<double> angle(-400.0, 400.0);
    std::uniform_real_distribution<double> size(0.1, 10.0);
    std::uniform_real_distribution<double> offset(-2000.0, 2000.0);
    const auto vector = [&random](auto& d) { return vecSet(d(random), d(random), d(random)); };
    struct Start {
        const char* order;
        Vector3 center;
    };
    // The first is every record of the tools; the other two take the search.
    const Start starts[] = {{"trs", {0, 0, 0}}, {"trs", {10, -5, 3}}, {"rts", {0, 0, 0}}};
    for (const Start& start : starts) {
        for (int i = 0; i < 50; ++i) {
            TransformRecord r = xformInit(start.order, "xyz");
            xformSetCenter(r, start.center);
            xformSetRotation(r, vector(angle));
            const Matrix4 m = placement(vector(size), vector(angle), vector(offset));
            const Vector3 rotation = vector(angle);

            // Both paths start from the same record, with the same held rotation that guides the
            // search.
            TransformRecord twoCalls = r;
            xformSetMatrix(twoCalls, m);
            xformSetRotation(twoCalls, rotation);
            xformSetMatrixAndRotation(r, m, rotation);
            // The whole record must match, including both flags, not only the matrix.
            EXPECT_EQ(r, twoCalls) << start.order << " case " << i;
        }
    }
}

}  // namespace
}  // namespace strata
