#pragma once
// The Strata Align tools in the stand-in host, with the module's own sources linked in: every
// call into the plug-in is one host entry, after which the host checks what it was left (suites
// held, undo groups open, non-finite values written).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/comp_lists.h"
#include "host/suite_handler.h"
#include "kernel/vector3.h"
#include "shell/plugin_globals.h"
#include "standin/host/host.h"
#include "standin/project/camera_view.h"
#include "standin/project/layer_to_world.h"
#include "standin/scene/scene_reader.h"

extern "C" A_Err KeyframerMain(SPBasicSuite* basicSuite, A_long majorVersion, A_long minorVersion,
                               const A_char* fileName, const A_char* resName,
                               AEGP_PluginID pluginId, AEGP_GlobalRefcon* globalRefcon);

namespace strata {

inline constexpr AEGP_PluginID kAlignPluginId = 9;
inline constexpr A_long kCompId = 10;
inline constexpr AEGP_LayerIDVal kCameraId = 1;
inline constexpr const char* kCameraName = "1. Camera 1";

// One 3D footage layer: its source's size and its transform, in host units.
struct Card {
    int width = 320;
    int height = 240;
    Vector3 position{320, 240, 0};
    Vector3 rotation{0, 0, 0};  // X, Y and Z Rotation
    Vector3 orientation{0, 0, 0};
    Vector3 scale{100, 100, 100};
    std::optional<Vector3> anchor = std::nullopt;  // the source's centre when none
    bool keyframedScale = false;  // Scale animated: two keyframes holding the scale
};

// Where the camera stands, what it looks at, and its zoom.
struct Viewpoint {
    Vector3 position{320, 240, -1000};
    Vector3 pointOfInterest{320, 240, 0};
    double zoom = 1000;
};

// A 640 x 480 composition (item 10, active): the camera when given (layer 1, "Camera 1",
// auto-oriented), then the cards as layers 2, 3, ... (footage item 100 + n is layer n's
// source), all cards selected in layer order.
inline standin::Json alignScene(const std::vector<Card>& cards,
                                const std::optional<Viewpoint>& camera = Viewpoint{}) {
    using standin::Json;
    const auto triple = [](const Vector3& v) { return Json{v.x, v.y, v.z}; };
    Json items = Json::array();
    Json layers = Json::array();
    Json selection = Json::array();
    if (camera) {
        layers.push_back({{"id", kCameraId},
                          {"name", "Camera 1"},
                          {"kind", "camera"},
                          {"autoOrient", true},
                          {"anchor", triple(camera->pointOfInterest)},
                          {"position", triple(camera->position)},
                          {"zoom", camera->zoom}});
    }
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const Card& c = cards[k];
        const int id = static_cast<int>(k) + 2;
        items.push_back({{"id", 100 + id},
                         {"type", "footage"},
                         {"name", "Card " + std::to_string(id)},
                         {"width", c.width},
                         {"height", c.height},
                         {"pixelAspect", 1}});
        Json layer = {{"id", id},
                      {"name", ""},
                      {"kind", "av"},
                      {"source", 100 + id},
                      {"threeD", true},
                      {"position", triple(c.position)},
                      {"rotationX", c.rotation.x},
                      {"rotationY", c.rotation.y},
                      {"rotationZ", c.rotation.z},
                      {"orientation", triple(c.orientation)}};
        layer["scale"] = c.keyframedScale ? Json{{"keyframes",
                                                  {{{"time", 0}, {"value", triple(c.scale)}},
                                                   {{"time", 10}, {"value", triple(c.scale)}}}}}
                                          : triple(c.scale);
        if (c.anchor) layer["anchor"] = triple(*c.anchor);
        layers.push_back(layer);
        selection.push_back({{"layer", id}});
    }
    items.push_back({{"id", kCompId},
                     {"type", "comp"},
                     {"name", "Main"},
                     {"width", 640},
                     {"height", 480},
                     {"pixelAspect", 1},
                     {"frameRate", 25},
                     {"time", 0},
                     {"selection", selection},
                     {"layers", layers}});
    return {{"format", "strata-scene/1"}, {"activeItem", kCompId}, {"items", items}};
}

class AlignHostTest : public testing::Test {
  protected:
    AlignHostTest() {
        // Each test starts the plug-in afresh, as a newly loaded module.
        basicSuite = nullptr;
        pluginId = 0;
        commandId = 0;
        paletteDialog = nullptr;
    }

    ~AlignHostTest() override {
        for (const standin::Fault& f : host.faults()) {
            ADD_FAILURE() << "host fault in " << f.entry << ": " << f.kind << ": " << f.text;
        }
    }

    void load(const standin::Json& scene) {
        host.setProject(standin::readScene(scene, "align.json"));
    }

    // One call into the plug-in.
    template <typename F>
    decltype(auto) entry(const std::string& name, F&& f) {
        return host.runEntry(name, std::forward<F>(f));
    }

    // The entry of that name in a list built as the palette builds it.
    std::optional<SelectedLayer> cameraEntry(SuiteHandler& suites, const std::string& name) {
        GrowArray<SelectedLayer> cameras(0, 10);
        listCompCameras(suites, kAlignPluginId, cameras);
        for (const SelectedLayer& c : cameras) {
            if (c.name == name) return c;
        }
        return std::nullopt;
    }
    std::optional<SelectedLayer> targetEntry(SuiteHandler& suites, const std::string& name) {
        GrowArray<SelectedLayer> targets(0, 10);
        listCompLayers(
            suites, kAlignPluginId, targets,
            {.only3D = true, .includeVisual = true, .includeCameras = true, .includeLights = true});
        for (const SelectedLayer& t : targets) {
            if (t.name == name) return t;
        }
        return std::nullopt;
    }

    // Runs a tool as its "Apply" would, with the entry of that name.
    template <typename Tool>
    void runWithCamera(const std::string& name, Tool tool) {
        entry("apply", [&] {
            SuiteHandler suites(host.basicSuite());
            const std::optional<SelectedLayer> camera = cameraEntry(suites, name);
            ASSERT_TRUE(camera.has_value()) << name;
            tool(suites, &*camera);
        });
    }

    const standin::Item& comp() const { return *standin::findItem(host.project(), kCompId); }
    const standin::Layer& layer(AEGP_LayerIDVal id) const {
        return *standin::findLayer(host.project(), {kCompId, id});
    }
    Vector3 value(AEGP_LayerIDVal id, AEGP_LayerStream stream) const {
        return standin::streamValueAt(layer(id).streams.at(stream), 0.0, false);
    }
    Matrix4 world(AEGP_LayerIDVal id) const {
        return standin::layerToWorld(*comp().comp, layer(id), comp().comp->time);
    }

    // Where the layer's corners show through the camera layer.
    std::vector<standin::PicturePoint> picture(AEGP_LayerIDVal id) const {
        std::vector<standin::PicturePoint> points;
        for (const Vector3& corner : standin::layerCorners(host.project(), comp(), layer(id))) {
            const auto seen = standin::projectThroughCamera(comp(), layer(kCameraId), corner);
            EXPECT_TRUE(seen.has_value());
            points.push_back(seen.value_or(standin::PicturePoint{}));
        }
        return points;
    }

    std::vector<std::string> alerts() const {
        std::vector<std::string> texts;
        for (const standin::Message& m : host.messages()) {
            if (m.kind == "alert") texts.push_back(m.text);
        }
        return texts;
    }

    standin::Host host;
};

}  // namespace strata
