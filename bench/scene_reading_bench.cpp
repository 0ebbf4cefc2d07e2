// Reading scene files: the time per layer stays flat from 1000 to 50000 layers, whether the
// layers stand side by side or each is the child of the one before; the time per key of one
// object stays flat from 10000 to 1000000 keys.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "standin/scene/json_file.h"
#include "standin/scene/scene_reader.h"

namespace strata::standin {
namespace {

// A scene of one composition whose layers are all selected, each with a few streams set.
std::string sceneText(int layers, bool chained) {
    std::string text = R"({"format":"strata-scene/1","activeItem":2,"items":[)"
                       R"({"id":1,"type":"solid","name":"S","width":100,"height":100},)"
                       R"({"id":2,"type":"comp","name":"C","width":640,"height":480,"layers":[)";
    for (int id = 1; id <= layers; ++id) {
        const std::string n = std::to_string(id);
        text += (id > 1 ? ",{" : "{") + std::string(R"("id":)") + n + R"(,"name":"Layer )" + n +
                R"(","kind":"av","source":1,"threeD":true,)" +
                (chained && id > 1 ? R"("parent":)" + std::to_string(id - 1) + "," : "") +
                R"("position":{"keyframes":[{"time":0,"value":[1,2,3]},)"
                R"({"time":2,"value":[4,5,6]}]},"rotationY":{"value":30,"expression":{"add":5}}})";
    }
    text += R"(],"selection":[)";
    for (int id = 1; id <= layers; ++id) {
        text += (id > 1 ? R"(,{"layer":)" : R"({"layer":)") + std::to_string(id) + "}";
    }
    return text + "]}]}";
}

void readSceneFile(benchmark::State& state, bool chained) {
    const int layers = static_cast<int>(state.range(0));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "strata-scene-reading-bench.json";
    std::ofstream(path, std::ios::binary) << sceneText(layers, chained);
    for (auto _ : state) {
        benchmark::DoNotOptimize(loadSceneFile(path));
    }
    state.SetItemsProcessed(state.iterations() * layers);
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(readSceneFile, side_by_side, false)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readSceneFile, chained, true)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

void parseObjectOfManyKeys(benchmark::State& state) {
    const auto keys = static_cast<int>(state.range(0));
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        text += (i > 0 ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    }
    text += "}";
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseJsonText(text, "keys.json"));
    }
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(parseObjectOfManyKeys)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strata::standin
