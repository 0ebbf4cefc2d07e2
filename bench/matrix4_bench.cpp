/*
 * Times matInverse on one fixed placement matrix made of a scaling, an Euler rotation and a
 * translation.
 */
#include <benchmark/benchmark.h>

#include "kernel/euler_angles.h"
#include "kernel/matrix4.h"

namespace strata {
namespace {

void matInverseOfAPlacement(benchmark::State& state) {
    // Built once before the loop, so only the inverse is timed.
    const Matrix4 m = matMultiply(matMultiply(matScaling(2, 3, 4), matEulerRotation(10, 20, 30)),
                                  matTranslation(5, 6, 7));
    for (auto _ : state) {
        benchmark::DoNotOptimize(matInverse(m));
    }
}
BENCHMARK(matInverseOfAPlacement);

}  // namespace
}  // namespace strata
