#pragma once
// A plug-in linked into the test, started in a stand-in host holding a composition of one
// camera and many selected 3D cards, its palette shown and refreshed once: the set-up of the
// tests that count the host calls of an idle refresh or an Apply against their floor.

#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>
#include <string>

#include "shell/plugin_globals.h"
#include "standin/host/host.h"
#include "standin/scene/scene_reader.h"
#include "standin/shell/shell_services.h"
#include "standin/shell/user_actions.h"

extern "C" A_Err KeyframerMain(SPBasicSuite* basicSuite, A_long majorVersion, A_long minorVersion,
                               const A_char* fileName, const A_char* resName,
                               AEGP_PluginID pluginId, AEGP_GlobalRefcon* globalRefcon);

namespace strata::test {

// The composition's layers: the camera (layer 1), then the cards, every one 3D and selected.
inline constexpr std::size_t kCards = 1000;
inline constexpr std::size_t kCameras = 1;
inline constexpr std::size_t kLayers = kCameras + kCards;

// A 1920 x 1080 composition: "Camera 1", then kCards 3D cards of varied sizes (each its own
// footage), places, scales and turns, all selected in layer order.
inline standin::Json callFloorScene() {
    using standin::Json;
    Json items = Json::array();
    Json layers = Json::array();
    Json selection = Json::array();
    layers.push_back({{"id", 1},
                      {"name", "Camera 1"},
                      {"kind", "camera"},
                      {"autoOrient", true},
                      {"anchor", {960, 540, 0}},
                      {"position", {960, 540, -2000}},
                      {"zoom", 2000}});
    for (std::size_t k = 0; k < kCards; ++k) {
        const int id = static_cast<int>(k) + 2;
        const int n = static_cast<int>(k);
        items.push_back({{"id", 100 + id},
                         {"type", "footage"},
                         {"name", "Card " + std::to_string(id)},
                         {"width", 100 + n % 50},
                         {"height", 80 + n % 30}});
        layers.push_back({{"id", id},
                          {"name", "Card " + std::to_string(id)},
                          {"kind", "av"},
                          {"source", 100 + id},
                          {"threeD", true},
                          {"position", {(n * 37) % 1920, (n * 53) % 1080, (n * 11) % 500}},
                          {"scale", {50 + n % 100, 50 + n % 70, 100}},
                          {"orientation", {n % 30, n % 45, 0}}});
        selection.push_back({{"layer", id}});
    }
    items.push_back({{"id", 10},
                     {"type", "comp"},
                     {"name", "Main"},
                     {"width", 1920},
                     {"height", 1080},
                     {"selection", selection},
                     {"layers", layers}});
    return {{"format", "strata-scene/1"}, {"activeItem", 10}, {"items", items}};
}

// Terms the floors share, in host calls.
// Finding the active composition: the active item, its type, its composition.
inline constexpr std::size_t kFindComp = 3;
// The composition's size as the tools take it: its pixel aspect and its dimensions.
inline constexpr std::size_t kCompSize = 2;
// The selection as a collection: made, counted, disposed.
inline constexpr std::size_t kSelection = 3;
// An undo group: started and ended.
inline constexpr std::size_t kUndoGroup = 2;
// What a tool computes from, read once for a selected layer: its selection item, its 3D switch
// and kind, its current time, its layer-to-world matrix, its parent (a layer is placed through
// its parent's frame), its source and the source's pixel aspect and dimensions, and the seven
// transform streams as shown.
inline constexpr std::size_t kLayerRecord = 1 + 2 + 1 + 1 + 1 + 3 + 7;
// One changed stream written: opened, its value before expressions read, set, disposed.
inline constexpr std::size_t kStreamWrite = 4;

class CallFloorHost {
  public:
    // The plug-in started afresh with the ID given, its palette shown by the menu command and
    // refreshed once (which fills its popups).
    CallFloorHost(const std::string& palette, AEGP_PluginID id) : palette_(palette) {
        basicSuite = nullptr;
        pluginId = 0;
        commandId = 0;
        paletteDialog = nullptr;
        host.setProject(standin::readScene(callFloorScene(), "call-floor.json"));
        host.calls().setWindow(0);  // counted, not described
        host.startPlugin("KeyframerMain", KeyframerMain, id, "");
        host.runEntry("command", [&] { host.shell().chooseCommand(palette_); });
        idle();
    }
    ~CallFloorHost() {
        for (const standin::Fault& f : host.faults()) {
            ADD_FAILURE() << "host fault in " << f.entry << ": " << f.kind << ": " << f.text;
        }
    }
    CallFloorHost(const CallFloorHost&) = delete;
    CallFloorHost& operator=(const CallFloorHost&) = delete;

    // The calls of one idle refresh.
    std::size_t idle() {
        host.callCounts().clear();
        host.runEntry("idle", [&] { host.shell().idle(); });
        return callsOfEntries("idle hook of ");
    }
    // The calls of one click on item n of the palette (a button's handler).
    std::size_t click(int item) {
        host.callCounts().clear();
        host.runEntry("click", [&] { standin::clickItem(host.shell(), palette_, item); });
        return callsOfEntries("item ");
    }
    void tick(int item, bool on) {
        host.runEntry("tick", [&] { standin::tickItem(host.shell(), palette_, item, on); });
    }

    standin::Host host;

  private:
    std::size_t callsOfEntries(const std::string& prefix) const {
        std::size_t calls = 0;
        for (const standin::EntryCalls& entry : host.callCounts().entries()) {
            if (entry.entry.rfind(prefix, 0) == 0) calls += entry.calls;
        }
        return calls;
    }

    std::string palette_;
};

// Fails unless calls is within limit times floor; the ratio shows in the test's output.
inline void expectWithin(std::size_t calls, std::size_t floor, double limit, const char* what) {
    const double ratio = static_cast<double>(calls) / static_cast<double>(floor);
    std::cout << what << ": " << calls << " calls, floor " << floor << ", ratio " << ratio << "\n";
    EXPECT_LE(ratio, limit) << what << ": " << calls << " calls against a floor of " << floor;
    EXPECT_GE(calls, floor) << what << ": fewer calls than the floor: the floor is wrong";
}

}  // namespace strata::test
