#pragma once
// Compositions of many layers in the stand-in host, for the benchmarks of gathering and lists.
// The stand-in logs every call; the host is built afresh now and then (outside the timing) so
// that the log does not grow without end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "standin/host/host.h"
#include "standin/scene/scene_reader.h"

namespace strata {

// A 1920 x 1080 composition of n layers, all selected: mostly turned and scaled 3D layers from
// footage, with a camera every tenth layer, a light every tenth after it and a 2D layer every
// seventh.
inline standin::Project compositionOfLayers(int n) {
    standin::Json layers = standin::Json::array();
    standin::Json selection = standin::Json::array();
    for (int i = 1; i <= n; ++i) {
        const double d = i;
        standin::Json layer = {{"id", i}, {"name", "Layer " + std::to_string(i)}};
        if (i % 10 == 0) {
            layer["kind"] = "camera";
            layer["position"] = {960 + d, 540, -1500};
        } else if (i % 10 == 1) {
            layer["kind"] = "light";
            layer["position"] = {d, 100, -300};
        } else {
            layer["kind"] = "av";
            layer["source"] = 1;
            layer["threeD"] = i % 7 != 0;
            layer["anchor"] = {10 + d, 20, d};
            layer["position"] = {d, 2 * d, 3 * d};
            layer["scale"] = {100 + d, 90, 80};
            layer["rotationX"] = 3 * d;
            layer["rotationY"] = -2 * d;
            layer["rotationZ"] = d;
            layer["orientation"] = {d, 0, 360 - d};
        }
        layers.push_back(layer);
        selection.push_back({{"layer", i}});
    }
    const standin::Json scene = {
        {"format", "strata-scene/1"},
        {"activeItem", 10},
        {"items",
         {{{"id", 1}, {"type", "footage"}, {"name", "Plate.png"}, {"width", 400}, {"height", 300}},
          {{"id", 10},
           {"type", "comp"},
           {"name", "Main"},
           {"width", 1920},
           {"height", 1080},
           {"layers", layers},
           {"selection", selection}}}}};
    return standin::readScene(scene, "bench.json");
}

// Runs call() as one host entry per iteration on a composition of state.range(0) layers.
template <typename Call>
void runOnComposition(benchmark::State& state, Call&& call) {
    const standin::Project project = compositionOfLayers(static_cast<int>(state.range(0)));
    // Keeps the call log to a few hundred thousand records.
    const long renewEvery = std::max<long>(1, 20000 / state.range(0));
    std::unique_ptr<standin::Host> host;
    long runs = 0;
    for (auto _ : state) {
        if (runs++ % renewEvery == 0) {
            state.PauseTiming();
            host = std::make_unique<standin::Host>();
            host->setProject(project);
            state.ResumeTiming();
        }
        host->runEntry("bench", [&] { call(host->basicSuite()); });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace strata
