#include <benchmark/benchmark.h>

#include "kernel/euler_angles.h"
#include "kernel/transform_record.h"

namespace strata {
namespace {

Matrix4 layerMatrix() {
    return matMultiply(matMultiply(matScaling(2, 3, 4), matEulerRotation(10, 20, 30)),
                       matTranslation(5, 6, 7));
}

// Set a matrix on a record holding (0, 0, 0) and read the values: scale, axes, angle search
// and translation walk.
void transformRecordDecomposition(benchmark::State& state) {
    const Matrix4 m = layerMatrix();
    for (auto _ : state) {
        TransformRecord r = xformInit("trs", "xyz");
        xformSetMatrix(r, m);
        benchmark::DoNotOptimize(xformRotation(r));
    }
}
BENCHMARK(transformRecordDecomposition);

// Reading a layer: the matrix and the host's angles at once, without the search.
void transformRecordSetMatrixAndRotation(benchmark::State& state) {
    const Matrix4 m = layerMatrix();
    for (auto _ : state) {
        TransformRecord r = xformInit("trs", "xyz");
        xformSetMatrixAndRotation(r, m, {10, 20, 30});
        benchmark::DoNotOptimize(xformTranslation(r));
    }
}
BENCHMARK(transformRecordSetMatrixAndRotation);

}  // namespace
}  // namespace strata
