#include <benchmark/benchmark.h>

#include "kernel/euler_angles.h"

namespace strata {
namespace {

void matEulerRotationXyz(benchmark::State& state) {
    double a = 10.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(matEulerRotation(a, 20.0, 30.0, "xyz"));
        a += 1e-9;
    }
}
BENCHMARK(matEulerRotationXyz);

void eulerFromMatrixXyz(benchmark::State& state) {
    const Matrix4 m = matEulerRotation(10, 20, 30);
    for (auto _ : state) {
        benchmark::DoNotOptimize(eulerFromMatrix(m, "xyz"));
    }
}
BENCHMARK(eulerFromMatrixXyz);

// The search from a start; the squared distance at which it stops is the decomposition's.
void refineFrom(benchmark::State& state, const Matrix4& m, const Vector3& start) {
    for (auto _ : state) {
        Vector3 angles = start;
        refineEuler(m, angles, "xyz", 1e-6);
        benchmark::DoNotOptimize(angles);
    }
}

void refineEulerNearTheAnswer(benchmark::State& state) {
    refineFrom(state, matEulerRotation(10, 20, 30), {11, 19, 31});
}
BENCHMARK(refineEulerNearTheAnswer);

void refineEulerFromZeroFarFromTheAnswer(benchmark::State& state) {
    refineFrom(state, matEulerRotation(150, -60, 120), {0, 0, 0});
}
BENCHMARK(refineEulerFromZeroFarFromTheAnswer);

// The search stalls at gimbal lock and runs again from the closed-form angles.
void refineEulerStallAndRestart(benchmark::State& state) {
    refineFrom(state, matMultiply(matEulerRotation(0, 90, 0), matEulerRotation(0, 0, 30)),
               {0, 90, 0});
}
BENCHMARK(refineEulerStallAndRestart);

}  // namespace
}  // namespace strata
