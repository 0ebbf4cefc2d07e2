#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "host/comp_lists.h"
#include "host/suite_handler.h"
#include "shell/plugin_globals.h"
#include "standin/host/host.h"
#include "standin/scene/scene_reader.h"
#include "standin/shell/shell_services.h"
#include "tools/align/apply_camera_fit.h"
#include "tools/align/apply_face.h"
#include "tools/align/apply_fit.h"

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

// The Strata Align plug-in started in a stand-in host holding the scene, its palette shown.
struct AlignBenchHost {
    standin::Host host;
    standin::ShellServices& shell = host.shell();

    explicit AlignBenchHost(int layers) {
        host.setProject(standin::readScene(cardsScene(layers), "bench.json"));
        paletteDialog = nullptr;
        entry([&] { KeyframerMain(host.basicSuite(), 0, 0, "", "", kPluginId, nullptr); });
        entry([&] { shell.chooseCommand("Strata Align"); });
    }

    template <typename F>
    void entry(F&& f) {
        host.runEntry("bench", std::forward<F>(f));
    }
};

enum Action { kFace, kFitByScaling, kFitByTranslating, kFitCamera };
const char* const kActionNames[] = {"Face", "Fit To View By Scaling", "Fit To View By Translating",
                                    "Fit Camera To Layer"};

void runAction(SuiteHandler& suites, Action action, const SelectedLayer& camera) {
    const FitMode mode = FitMode::FitToComp;
    switch (action) {
        case kFace:
            applyFace(suites, kPluginId, true, &camera);
            break;
        case kFitByScaling:
            applyFitByScaling(suites, kPluginId, true, &camera, mode);
            break;
        case kFitByTranslating:
            applyFitByTranslating(suites, kPluginId, true, &camera, mode);
            break;
        case kFitCamera:
            applyFitCameraToLayer(suites, kPluginId, true, &camera, mode);
            break;
    }
}

// One "Apply": gather the selection, compute on the records, write in one undo group. The
// camera is the face target and the camera fitted to. The undo between runs is not timed.
void alignApply(benchmark::State& state) {
    const auto layers = static_cast<int>(state.range(0));
    const auto action = static_cast<Action>(state.range(1));
    AlignBenchHost bench(layers);
    for (auto _ : state) {
        bench.entry([&] {
            SuiteHandler suites(bench.host.basicSuite());
            GrowArray<SelectedLayer> cameras(0, 10);
            listCompCameras(suites, kPluginId, cameras);
            runAction(suites, action, cameras.item(0));
        });
        state.PauseTiming();
        bench.host.undo();
        state.ResumeTiming();
    }
    state.SetLabel(kActionNames[action]);
    state.SetItemsProcessed(state.iterations() * layers);
}
BENCHMARK(alignApply)
    ->ArgsProduct({{10, 100, 1000}, {kFace, kFitByScaling, kFitByTranslating, kFitCamera}})
    ->Unit(benchmark::kMicrosecond);

// One idle call with the palette built: both layer lists rebuilt and compared with their
// popups, and the selection gathered to enable the four "Apply" buttons.
void alignPaletteIdleRefresh(benchmark::State& state) {
    const auto layers = static_cast<int>(state.range(0));
    AlignBenchHost bench(layers);
    for (auto _ : state) {
        bench.entry([&] { bench.shell.idle(); });
    }
    state.SetItemsProcessed(state.iterations() * layers);
}
BENCHMARK(alignPaletteIdleRefresh)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace strata
