/*
 * Benchmarks the two composition-list queries that fill the palettes' layer and camera popups,
 * each run through runOnComposition at the arguments registered below.
 */
#include "host/comp_lists.h"

#include "standin_compositions.h"

namespace strata {
namespace {

// The pivot and face-target popups: every 3D layer of every kind.
void listCompLayersOfEveryKind(benchmark::State& state) {
    // Made once outside the lambda, so every call of the lambda lists into the same array.
    GrowArray<SelectedLayer> entries(0, 10);
    runOnComposition(state, [&](const SPBasicSuite* hostSuite) {
        SuiteHandler suites(hostSuite);
        listCompLayers(
            suites, 7, entries,
            {.only3D = true, .includeVisual = true, .includeCameras = true, .includeLights = true});
        // Passing the count to DoNotOptimize keeps the listing from being optimised away.
        benchmark::DoNotOptimize(entries.count());
    });
}
BENCHMARK(listCompLayersOfEveryKind)->Arg(100)->Arg(1000)->Arg(10000);

// The camera popups.
void listCompCamerasOfAComposition(benchmark::State& state) {
    GrowArray<SelectedLayer> entries(0, 10);
    runOnComposition(state, [&](const SPBasicSuite* hostSuite) {
        SuiteHandler suites(hostSuite);
        listCompCameras(suites, 7, entries);
        benchmark::DoNotOptimize(entries.count());
    });
}
BENCHMARK(listCompCamerasOfAComposition)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace strata
