#pragma once
// A plug-in module's sources started in a stand-in host holding a composition of n selected 3D
// cards, its palette shown: the set-up every tool benchmark times its actions against.

#include <string>
#include <utility>

#include "shell/plugin_globals.h"
#include "standin/host/host.h"
#include "standin/scene/scene_reader.h"
#include "standin/shell/shell_services.h"

extern "C" A_Err KeyframerMain(SPBasicSuite* basicSuite, A_long majorVersion, A_long minorVersion,
                               const A_char* fileName, const A_char* resName,
                               AEGP_PluginID pluginId, AEGP_GlobalRefcon* globalRefcon);

namespace strata {

// A 1920 x 1080 composition with a camera (layer 1) and n 3D cards of varied sizes, places and
// turns, all selected.
inline standin::Json cardsScene(int n) {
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

// The plug-in linked into the benchmark, started with the ID given and its palette shown.
struct PluginBenchHost {
    standin::Host host;
    standin::ShellServices& shell = host.shell();

    PluginBenchHost(const char* pluginName, AEGP_PluginID pluginId, int layers) {
        host.setProject(standin::readScene(cardsScene(layers), "bench.json"));
        paletteDialog = nullptr;
        entry([&] { KeyframerMain(host.basicSuite(), 0, 0, "", "", pluginId, nullptr); });
        entry([&] { shell.chooseCommand(pluginName); });
    }

    template <typename F>
    void entry(F&& f) {
        host.runEntry("bench", std::forward<F>(f));
    }
};

}  // namespace strata
