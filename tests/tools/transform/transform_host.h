#pragma once
// The transform tool run in a stand-in host: each action is one host entry, after which the
// host checks what it was left (suites held, undo groups open, non-finite values written).
// Where layers are is read from the stand-in's own layer-to-world matrices.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "host/comp_lists.h"
#include "host/suite_handler.h"
#include "standin/host/host.h"
#include "standin/project/camera_view.h"
#include "standin/project/layer_to_world.h"
#include "standin/project/stream.h"
#include "standin/scene/scene_reader.h"
#include "tools/transform/pivot_popup.h"
#include "tools/transform/reset_layers.h"
#include "tools/transform/saved_state.h"
#include "tools/transform/transform_layers.h"

namespace strata {

inline constexpr AEGP_PluginID kTransformPluginId = 9;
inline constexpr A_long kCompId = 10;

// A 640 x 480 composition (item 10, active) whose layers are given as scene layers; footage
// item 1 (200 x 100) is their source.
inline standin::Json transformScene(const standin::Json& layers, double pixelAspect = 1.0) {
    using standin::Json;
    return {{"format", "strata-scene/1"},
            {"activeItem", kCompId},
            {"items",
             {{{"id", 1},
               {"type", "footage"},
               {"name", "Card.png"},
               {"width", 200},
               {"height", 100},
               {"pixelAspect", 1}},
              {{"id", kCompId},
               {"type", "comp"},
               {"name", "Main"},
               {"width", 640},
               {"height", 480},
               {"pixelAspect", pixelAspect},
               {"frameRate", 25},
               {"time", 0},
               {"layers", layers}}}}};
}

// A 3D card of footage item 1.
inline standin::Json card(int id, const Vector3& position, const standin::Json& more = {}) {
    standin::Json layer = {{"id", id},       {"name", "Card " + std::to_string(id)},
                           {"kind", "av"},   {"source", 1},
                           {"threeD", true}, {"position", {position.x, position.y, position.z}}};
    if (more.is_object()) layer.update(more);
    return layer;
}

class TransformHostTest : public testing::Test {
  protected:
    ~TransformHostTest() override {
        for (const standin::Fault& f : host.faults()) {
            ADD_FAILURE() << "host fault in " << f.entry << ": " << f.kind << ": " << f.text;
        }
    }

    void load(const standin::Json& scene) {
        host.setProject(standin::readScene(scene, "transform.json"));
    }

    // One call into the tool as a handler makes it, with its own suite handler.
    template <typename F>
    void entry(const std::string& name, F&& f) {
        host.runEntry(name, [&] {
            SuiteHandler suites(host.basicSuite());
            f(suites);
        });
    }

    // Transform about the pivot entry of that name ("Common Center" for none).
    void transform(const TransformAmounts& amounts, const std::string& pivot = kCommonCenterName) {
        entry("transform", [&](SuiteHandler& suites) {
            GrowArray<SelectedLayer> pivots(0, 10);
            listCompLayers(suites, kTransformPluginId, pivots,
                           {.only3D = true,
                            .includeVisual = true,
                            .includeCameras = true,
                            .includeLights = true});
            applyTransform(suites, kTransformPluginId, pivots, pivotIndexOf(pivots, pivot),
                           amounts);
        });
    }
    void reset(const ResetChoice& choice) {
        entry("reset", [&](SuiteHandler& s) { applyReset(s, kTransformPluginId, choice); });
    }
    void save() {
        entry("save", [&](SuiteHandler& s) { saveState(s, kTransformPluginId, saved); });
    }
    void restore() {
        entry("restore", [&](SuiteHandler& s) { restoreState(s, kTransformPluginId, saved); });
    }

    const standin::Item& comp() const { return *standin::findItem(host.project(), kCompId); }
    const standin::Layer& layer(AEGP_LayerIDVal id) const {
        return *standin::findLayer(host.project(), {kCompId, id});
    }
    Vector3 value(AEGP_LayerIDVal id, AEGP_LayerStream stream) const {
        return standin::streamValueAt(layer(id).streams.at(stream), 0.0, false);
    }
    Matrix4 world(AEGP_LayerIDVal id) const {
        return standin::layerToWorld(*comp().comp, layer(id), 0.0);
    }
    // Where the layer's anchor point is in the composition.
    Vector3 anchorPlace(AEGP_LayerIDVal id) const {
        return transformPoint(value(id, AEGP_LayerStream_ANCHORPOINT), world(id));
    }
    std::array<Vector3, 4> corners(AEGP_LayerIDVal id) const {
        return standin::layerCorners(host.project(), comp(), layer(id));
    }
    std::vector<std::string> alerts() const {
        std::vector<std::string> texts;
        for (const standin::Message& m : host.messages()) {
            if (m.kind == "alert") texts.push_back(m.text);
        }
        return texts;
    }

    standin::Host host;
    GrowArray<SavedState> saved{0, 10};
};

}  // namespace strata
