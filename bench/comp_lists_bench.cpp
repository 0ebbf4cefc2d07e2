#include "host/comp_lists.h"

#include "standin_compositions.h"

namespace strata {
namespace {

// The pivot and face-target popups: every 3D layer of every kind.
void listCompLayersOfEveryKind(benchmark::State& state) {
    GrowArray<SelectedLayer> entries(0, 10);
    runOnComposition(state, [&](const SPBasicSuite* basicSuite) {
        listCompLayers(basicSuite, 7, entries, true, true, true, true);
        benchmark::DoNotOptimize(entries.count());
    });
}
BENCHMARK(listCompLayersOfEveryKind)->Arg(100)->Arg(1000)->Arg(10000);

// The camera popups.
void listCompCamerasOfAComposition(benchmark::State& state) {
    GrowArray<SelectedLayer> entries(0, 10);
    runOnComposition(state, [&](const SPBasicSuite* basicSuite) {
        listCompCameras(basicSuite, 7, entries);
        benchmark::DoNotOptimize(entries.count());
    });
}
BENCHMARK(listCompCamerasOfAComposition)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace strata
