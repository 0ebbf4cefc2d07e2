/*
 * Builds the host states the checks drive a module in, each a name and a setup function that loads
 * a scene from JSON into a standin Host and then selects layers by id. Every scene has two source
 * items, a solid and a footage item, plus one 640 by 480 composition holding the layers, usually
 * made the active item. smallHostStates gives the fixed user-facing cases, hostStates appends the
 * 1000-layer case, and extremeStates draws finite values from a seeded std::mt19937_64, so the
 * same seed and count rebuild the same scenes.
 */
#include "app/validate/host_states.h"

#include <random>
#include <utility>

#include "standin/scene/scene_reader.h"

namespace strata::app {

namespace {

using standin::Host;
using standin::Json;

// The composition's id, used for activeItem; kFootageId names the footage item, which one state
// makes active in its place.
constexpr int kCompId = 10;
constexpr int kFootageId = 2;

Json sourceItems() {
    return Json::array(
        {{{"id", 1}, {"type", "solid"}, {"name", "Solid"}, {"width", 200}, {"height", 100}},
         {{"id", kFootageId},
          {"type", "footage"},
          {"name", "Logo.png"},
          {"width", 400},
          {"height", 200}}});
}

// An av layer gets the solid (item 1) as its source and is made 3D; the streams are copied in
// afterwards, so they can override any of these keys.
Json layer(int id, const char* kind, Json streams = Json::object()) {
    Json made = {
        {"id", id}, {"name", std::string(kind) + " " + std::to_string(id)}, {"kind", kind}};
    if (std::string(kind) == "av") {
        made["source"] = 1;
        made["threeD"] = true;
    }
    for (auto& [key, value] : streams.items())
        made[key] = value;
    return made;
}

Json cameraLayer(int id) {
    return layer(
        id, "camera",
        {{"position", {320, 240, -888.889}}, {"anchor", {320, 240, 0}}, {"zoom", 888.889}});
}

// With active false the scene has no activeItem at all, which gives the no-active-item state.
Json scene(Json layers, bool active = true) {
    Json comp = {{"id", kCompId},   {"type", "comp"}, {"name", "Main"},
                 {"width", 640},    {"height", 480},  {"pixelAspect", 1},
                 {"frameRate", 25}, {"time", 0},      {"layers", std::move(layers)}};
    Json items = sourceItems();
    items.push_back(std::move(comp));
    Json made = {{"format", standin::kSceneFormat}, {"items", std::move(items)}};
    if (active) made["activeItem"] = kCompId;
    return made;
}

// Loads the scene and selects the layers with the ids.
std::function<void(Host&)> sceneWith(Json made, std::vector<AEGP_LayerIDVal> selected) {
    // The scene and the ids are moved into the closure, so every call rebuilds the project from
    // the same JSON; an empty id list skips selectLayers.
    return [made = std::move(made), selected = std::move(selected)](Host& host) {
        host.setProject(standin::readScene(made, "validate scene"));
        if (!selected.empty()) host.selectLayers(selected);
    };
}

// Layer 1 is a camera and layers 2 to layers+1 are 3D av layers spread over the frame; id 5, for
// example, sits at (35, 65, 100).
Json cameraAndLayers(int layers) {
    Json made = Json::array({cameraLayer(1)});
    for (int id = 2; id <= layers + 1; ++id) {
        made.push_back(
            layer(id, "av", {{"position", {id * 7 % 640, id * 13 % 480, id % 50 * 20}}}));
    }
    return made;
}

std::vector<AEGP_LayerIDVal> idsFrom(int first, int last) {
    std::vector<AEGP_LayerIDVal> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

}  // namespace

std::vector<HostState> smallHostStates() {
    // Starts from an empty composition without an activeItem, then makes the footage item active.
    Json footageActive = scene(Json::array(), false);
    footageActive["activeItem"] = kFootageId;
    Json camerasAndLights =
        Json::array({cameraLayer(1), layer(2, "light", {{"position", {100, 100, -300}}}),
                     cameraLayer(3), layer(4, "av")});
    return {
        {"no project", [](Host& host) { host.setProject({}); }},
        {"no active item", sceneWith(scene(cameraAndLayers(3), false), {})},
        {"footage active", sceneWith(footageActive, {})},
        {"empty composition", sceneWith(scene(Json::array()), {})},
        {"nothing selected", sceneWith(scene(cameraAndLayers(3)), {})},
        {"cameras and lights selected", sceneWith(scene(camerasAndLights), {1, 2, 3})},
        {"layers selected", sceneWith(scene(cameraAndLayers(3)), {2, 3, 4})},
    };
}

std::vector<HostState> hostStates() {
    std::vector<HostState> states = smallHostStates();
    // cameraAndLayers(999) gives ids 1 to 1000, the camera and 999 av layers, and all of them are
    // selected.
    states.push_back({"1000 layers", sceneWith(scene(cameraAndLayers(999)), idsFrom(1, 1000))});
    return states;
}

std::vector<HostState> extremeStates(std::uint64_t seed, int count) {
    const std::vector<double> extremes = {1e300,   -1e300, 0.0,   -1.0, 1e-300,
                                          -1e-300, 90.0,   -90.0, 1e15, 3.0};
    std::mt19937_64 random(seed);
    // Each pick takes random() modulo the list size, so the order of the calls below fixes every
    // scene for a given seed.
    const auto pick = [&] { return extremes[random() % extremes.size()]; };
    const auto triple = [&] { return Json::array({pick(), pick(), pick()}); };
    std::vector<HostState> states;
    for (int n = 0; n < count; ++n) {
        const Json position = triple();  // shared: coincident layers and cameras
        Json layers = Json::array();
        // One draw chooses whether the camera's zoom is the tiny or the huge value.
        layers.push_back(layer(1, "camera",
                               {{"position", position},
                                {"anchor", triple()},
                                {"zoom", random() % 2 == 0 ? 1e-300 : 1e300},
                                {"orientation", {90, 0, 0}}}));
        for (int id = 2; id <= 6; ++id) {
            // Even ids 2, 4 and 6 share the camera's position; odd ids 3 and 5 get their own
            // random triple.
            layers.push_back(layer(id, "av",
                                   {{"position", id % 2 == 0 ? position : triple()},
                                    {"anchor", triple()},
                                    {"scale", triple()},
                                    {"orientation", {90, pick(), 0}},
                                    {"rotationX", 90},
                                    {"rotationY", pick()},
                                    {"rotationZ", pick()}}));
        }
        // States are numbered from 1, and all six layers, the camera included, are selected.
        states.push_back({"extreme values " + std::to_string(n + 1),
                          sceneWith(scene(std::move(layers)), idsFrom(1, 6))});
    }
    return states;
}

}  // namespace strata::app
