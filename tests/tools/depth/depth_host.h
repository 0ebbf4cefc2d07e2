#pragma once
// The Strata Depth plug-in started in the stand-in host, as the host starts it: the module's own
// sources are linked in, KeyframerMain is called, and every call into the plug-in is one host
// entry, after which the host checks what it was left (suites held, undo groups open, handles kept,
// non-finite values written).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/comp_lists.h"
#include "kernel/vector3.h"
#include "shell/plugin_globals.h"
#include "standin/host/host.h"
#include "standin/os/os_control.h"
#include "standin/scene/scene_reader.h"
#include "standin/shell/shell_services.h"
#include "standin/shell/user_actions.h"
#include "tools/depth/distribute_depth.h"

extern "C" A_Err KeyframerMain(SPBasicSuite* basicSuite, A_long majorVersion, A_long minorVersion,
                               const A_char* fileName, const A_char* resName,
                               AEGP_PluginID pluginId, AEGP_GlobalRefcon* globalRefcon);

namespace strata {

inline constexpr AEGP_PluginID kDepthPluginId = 7;
inline constexpr A_long kCompId = 10;
inline constexpr AEGP_LayerIDVal kCameraId = 1;
inline constexpr const char* kCameraName = "1. Camera 1";
// The clock the random styles are seeded from.
inline constexpr DWORD kTickCount = 4242;

// One 3D footage layer: its source's size, where it stands and its scale.
struct Card {
    int width = 100;
    int height = 100;
    Vector3 position{320, 240, 0};
    Vector3 scale{100, 100, 100};
    Vector3 orientation{0, 0, 0};
    bool keyframedPosition = false;  // Position animated: two keyframes holding the position
    bool keyframedScale = false;     // the same for Scale
};

// Where a camera stands, what it looks at, and its zoom; by default 1000 pixels before the
// centre of a 640 x 480 picture, looking at it.
struct Viewpoint {
    Vector3 position{320, 240, -1000};
    Vector3 pointOfInterest{320, 240, 0};
    double zoom = 1000;
};

// A composition 480 pixels high (item 10, active): a camera when given (layer 1, "Camera 1",
// auto-oriented toward its point of interest), then the cards as layers 2, 3, ... (footage item
// 100 + n is layer n's source), all cards selected in layer order.
inline standin::Json depthScene(const std::vector<Card>& cards,
                                const std::optional<Viewpoint>& camera = Viewpoint{},
                                double pixelAspect = 1.0, int compWidth = 640) {
    using standin::Json;
    Json items = Json::array();
    Json layers = Json::array();
    Json selection = Json::array();
    if (camera) {
        const Vector3& p = camera->position;
        const Vector3& poi = camera->pointOfInterest;
        layers.push_back({{"id", kCameraId},
                          {"name", "Camera 1"},
                          {"kind", "camera"},
                          {"autoOrient", true},
                          {"anchor", {poi.x, poi.y, poi.z}},
                          {"position", {p.x, p.y, p.z}},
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
        // A held value as two keyframes, or the constant.
        const auto animated = [](const Json& value, bool keyframed) {
            return keyframed
                       ? Json{{"keyframes",
                               {{{"time", 0}, {"value", value}}, {{"time", 10}, {"value", value}}}}}
                       : value;
        };
        Json layer = {
            {"id", id},       {"name", ""},
            {"kind", "av"},   {"source", 100 + id},
            {"threeD", true}, {"orientation", {c.orientation.x, c.orientation.y, c.orientation.z}}};
        layer["position"] =
            animated({c.position.x, c.position.y, c.position.z}, c.keyframedPosition);
        layer["scale"] = animated({c.scale.x, c.scale.y, c.scale.z}, c.keyframedScale);
        layers.push_back(layer);
        selection.push_back({{"layer", id}});
    }
    items.push_back({{"id", kCompId},
                     {"type", "comp"},
                     {"name", "Main"},
                     {"width", compWidth},
                     {"height", 480},
                     {"pixelAspect", pixelAspect},
                     {"frameRate", 25},
                     {"time", 0},
                     {"selection", selection},
                     {"layers", layers}});
    return {{"format", "strata-scene/1"}, {"activeItem", kCompId}, {"items", items}};
}

class DepthHostTest : public testing::Test {
  protected:
    DepthHostTest() {
        // Each test starts the plug-in afresh, as a newly loaded module.
        basicSuite = nullptr;
        pluginId = 0;
        commandId = 0;
        paletteDialog = nullptr;
        standin::setTickCount(kTickCount);
    }

    ~DepthHostTest() override {
        for (const standin::Fault& f : host.faults()) {
            ADD_FAILURE() << "host fault in " << f.entry << ": " << f.kind << ": " << f.text;
        }
    }

    void load(const standin::Json& scene) {
        host.setProject(standin::readScene(scene, "depth.json"));
    }

    // One call into the plug-in.
    template <typename F>
    decltype(auto) entry(const std::string& name, F&& f) {
        return host.runEntry(name, std::forward<F>(f));
    }

    // Runs the depth tool as "Apply" would, away from the camera entry of that name; none
    // (nullopt) means no camera at all.
    void distribute(const std::optional<std::string>& cameraName, double zOffset,
                    const std::string& style, bool preserve = false) {
        entry("distributeDepth", [&] {
            SuiteHandler suites(host.basicSuite());
            GrowArray<SelectedLayer> cameras(0, 10);
            listCompCameras(suites, kDepthPluginId, cameras);
            const SelectedLayer* camera = nullptr;
            for (const SelectedLayer& c : cameras) {
                if (cameraName && *cameraName == c.name) camera = &c;
            }
            if (cameraName) {
                ASSERT_NE(camera, nullptr) << *cameraName;
            }
            distributeDepth(suites, kDepthPluginId, camera, zOffset, style, preserve);
        });
    }

    // The plug-in as the host starts it, its palette built and shown by the menu command.
    void startAndShowPalette() {
        entry("KeyframerMain", [&] {
            return KeyframerMain(host.basicSuite(), 0, 0, "", "", kDepthPluginId, nullptr);
        });
        entry("command", [&] { shell.chooseCommand("Strata Depth"); });
    }
    // What the user and the host do to the palette, each one host entry.
    void idle() {
        entry("idle", [&] { shell.idle(); });
    }
    void click(int item) {
        entry("click", [&] { standin::clickItem(shell, "Strata Depth", item); });
    }
    void type(int item, const std::string& text) {
        entry("type", [&] { standin::typeText(shell, "Strata Depth", item, text); });
    }
    void choose(int item, const std::string& text) {
        entry("choose", [&] { standin::chooseEntry(shell, "Strata Depth", item, text); });
    }
    const standin::Dialog& palette() const { return *shell.dialogs().findDialog("Strata Depth"); }
    const standin::DialogItem& paletteItem(int number) const {
        return palette().items.at(static_cast<std::size_t>(number - 1));
    }

    const standin::Layer& layer(AEGP_LayerIDVal id) const {
        return *standin::findLayer(host.project(), {kCompId, id});
    }
    Vector3 value(AEGP_LayerIDVal id, AEGP_LayerStream stream) const {
        return standin::streamValueAt(layer(id).streams.at(stream), 0.0, false);
    }
    Vector3 position(AEGP_LayerIDVal id) const { return value(id, AEGP_LayerStream_POSITION); }
    Vector3 scale(AEGP_LayerIDVal id) const { return value(id, AEGP_LayerStream_SCALE); }

    std::vector<std::string> alerts() const {
        std::vector<std::string> texts;
        for (const standin::Message& m : host.messages()) {
            if (m.kind == "alert") texts.push_back(m.text);
        }
        return texts;
    }

    standin::Host host;
    standin::ShellServices& shell = host.shell();
};

}  // namespace strata
