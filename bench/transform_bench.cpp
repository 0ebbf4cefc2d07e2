#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "host/comp_lists.h"
#include "shell/plugin_globals.h"
#include "standin/host/host.h"
#include "standin/scene/scene_reader.h"
#include "standin/shell/shell_services.h"
#include "tools/transform/pivot_popup.h"
#include "tools/transform/transform_layers.h"

extern "C" A_Err KeyframerMain(SPBasicSuite* basicSuite, A_long majorVersion, A_long minorVersion,
                               const A_char* fileName, const A_char* resName,
                               AEGP_PluginID pluginId, AEGP_GlobalRefcon* globalRefcon);

namespace strata {
namespace {

constexpr AEGP_PluginID kPluginId = 9;

// A 1920 x 1080 composition with a camera (layer 1) and n 3D cards of varied sizes, places and
// turns, all selected.
standin::Json cardsScene(int n) {
    using standin::Json;
    Json layers = Json::array();
    Json selection = Json::array();
    layers.push_back({{"id", 1},
                      {"name", "Camera 1"},
                      {"kind", "camera"},
                      {"autoOrient", true},
                      {"anchor", {960, 540, 0}},
                      {"position", {960, 540, -2000}},
                      {"zoom", 2000}});
    for (int k = 0; k < n; ++k) {
        const int id = k + 2;
        layers.push_back({{"id", id},
                          {"name", "Card " + std::to_string(id)},
                          {"kind", "av"},
                          {"source", 1},
                          {"threeD", true},
                          {"position", {(k * 37) % 1920, (k * 53) % 1080, (k * 11) % 500}},
                          {"scale", {50 + k % 100, 50 + k % 70, 100}},
                          {"orientation", {k % 30, k % 45, 0}}});
        selection.push_back({{"layer", id}});
    }
    return {{"format", "strata-scene/1"},
            {"activeItem", 10},
            {"items",
             {{{"id", 1}, {"type", "footage"}, {"name", "Card"}, {"width", 400}, {"height", 300}},
              {{"id", 10},
               {"type", "comp"},
               {"name", "Main"},
               {"width", 1920},
               {"height", 1080},
               {"selection", selection},
               {"layers", layers}}}}};
}

// The Strata Transform plug-in started in a stand-in host holding the scene, its palette shown.
struct TransformBenchHost {
    standin::Host host;
    standin::ShellServices& shell = host.shell();

    explicit TransformBenchHost(int layers) {
        host.setProject(standin::readScene(cardsScene(layers), "bench.json"));
        paletteDialog = nullptr;
        entry([&] { KeyframerMain(host.basicSuite(), 0, 0, "", "", kPluginId, nullptr); });
        entry([&] { shell.chooseCommand("Strata Transform"); });
    }

    template <typename F>
    void entry(F&& f) {
        host.runEntry("bench", std::forward<F>(f));
    }
};

// One Transform "Apply" as its handler runs it: the pivot list, then every selected layer
// moved, turned and scaled about the common centre in one undo group. The undo between runs is
// not timed.
void transformApplyRun(benchmark::State& state) {
    const auto layers = static_cast<int>(state.range(0));
    TransformBenchHost bench(layers);
    TransformAmounts amounts;
    amounts.translate = {10, -20, 30};
    amounts.rotate = {5, 10, 15};
    amounts.scaleBy = {1.2, 1.2, 1.2};
    for (auto _ : state) {
        bench.entry([&] {
            SuiteHandler suites(bench.host.basicSuite());
            GrowArray<SelectedLayer> pivots(0, 10);
            listCompLayers(suites, kPluginId, pivots,
                           {.only3D = true,
                            .includeVisual = true,
                            .includeCameras = true,
                            .includeLights = true});
            applyTransform(suites, kPluginId, pivots, pivotIndexOf(pivots, kCommonCenterName),
                           amounts);
        });
        state.PauseTiming();
        bench.host.undo();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * layers);
}
BENCHMARK(transformApplyRun)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One idle call with the palette built: the pivot list rebuilt and compared with the popup's,
// and the selection gathered to enable the four buttons.
void paletteIdleRefresh(benchmark::State& state) {
    const auto layers = static_cast<int>(state.range(0));
    TransformBenchHost bench(layers);
    bench.entry([&] { bench.shell.idle(); });  // the first call fills the popup
    for (auto _ : state) {
        bench.entry([&] { bench.shell.idle(); });
    }
    state.SetItemsProcessed(state.iterations() * layers);
}
BENCHMARK(paletteIdleRefresh)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace strata
