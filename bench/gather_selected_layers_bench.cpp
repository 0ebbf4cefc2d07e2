#include "host/gather_selected_layers.h"

#include "standin_compositions.h"

namespace strata {
namespace {

// The idle hooks' and the tools' call: the selected 3D visual layers.
void gatherSelectedLayersOfAllSelected(benchmark::State& state) {
    GrowArray<SelectedLayer> layers(0, 10);
    runOnComposition(state, [&](const SPBasicSuite* hostSuite) {
        SuiteHandler suites(hostSuite);
        gatherSelectedLayers(suites, 7, layers, {.only3D = true});
        benchmark::DoNotOptimize(layers.count());
    });
}
BENCHMARK(gatherSelectedLayersOfAllSelected)->Arg(100)->Arg(1000)->Arg(10000);

// "Save State": every kind, with the raw values.
void gatherSelectedLayersWithSavedTransforms(benchmark::State& state) {
    GrowArray<SelectedLayer> layers(0, 10);
    GrowArray<SavedTransform> saved(0, 10);
    runOnComposition(state, [&](const SPBasicSuite* hostSuite) {
        SuiteHandler suites(hostSuite);
        gatherSelectedLayers(suites, 7, layers,
                             {.only3D = true, .includeCameras = true, .includeLights = true},
                             nullptr, nullptr, nullptr, &saved);
        benchmark::DoNotOptimize(saved.count());
    });
}
BENCHMARK(gatherSelectedLayersWithSavedTransforms)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace strata
