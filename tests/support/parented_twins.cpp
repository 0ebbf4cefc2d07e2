/*
 * Checks that a tool places layers the same way whether or not they sit under parents. For each
 * parent case, withParents adds a chain of parent layers and rewrites the layer's Position so its
 * anchor keeps its world place. The tool runs, each layer's world placement is recorded, and one
 * undo must restore the scene. unparentedTwin then bakes the layer's world matrix into its own
 * transform with no parent. The tool runs again, and expectSamePlacement compares anchors and axis
 * directions between the two runs. Scenes are edited as Json and read into a Project wherever
 * world matrices are needed.
 */
#include "parented_twins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kernel/euler_angles.h"
#include "standin/project/layer_to_world.h"
#include "standin/project/stream.h"

namespace strata {

namespace {

using standin::Json;

// Tolerances for comparing the two runs: anchor coordinates in composition units, and axis
// directions in degrees.
constexpr double kPositionTolerance = 1e-6;
constexpr double kAngleToleranceDegrees = 0.06;
// The number of degrees in one radian, 180 divided by pi.
constexpr double kDegreesPerRadian = 57.29577951308232;

Json triple(const Vector3& v) {
    return Json{v.x, v.y, v.z};
}

// The first composition item in the scene; this throws if there is none.
Json& compOf(Json& scene) {
    for (Json& item : scene["items"]) {
        if (item["type"] == "comp") return item;
    }
    throw std::runtime_error("the scene has no composition");
}

const standin::Item& compOf(const standin::Project& project) {
    for (const standin::Item& item : project.items) {
        if (item.comp) return item;
    }
    throw std::runtime_error("the project has no composition");
}

Json& layerOf(Json& comp, AEGP_LayerIDVal id) {
    for (Json& layer : comp["layers"]) {
        if (layer["id"] == id) return layer;
    }
    throw std::runtime_error("the composition has no layer " + std::to_string(id));
}

// The first footage item, used as the source of every parent layer that is added.
A_long firstFootage(const Json& scene) {
    for (const Json& item : scene["items"]) {
        if (item["type"] == "footage") return item["id"].get<A_long>();
    }
    throw std::runtime_error("the scene has no footage");
}

// The layer's world matrix at the composition's current time.
Matrix4 worldOf(const standin::Project& project, AEGP_LayerIDVal id) {
    const standin::Item& comp = compOf(project);
    return standin::layerToWorld(*comp.comp, *standin::findLayer(*comp.comp, id), comp.comp->time);
}

Vector3 valueOf(const standin::Project& project, AEGP_LayerIDVal id, AEGP_LayerStream stream) {
    const standin::Item& comp = compOf(project);
    const standin::Layer& layer = *standin::findLayer(*comp.comp, id);
    // The value after expressions (false), at the composition's current time.
    return standin::streamValueAt(layer.streams.at(stream), comp.comp->time, false);
}

double angleBetween(const Vector3& a, const Vector3& b) {
    // The axes are unit vectors, so their dot product is the cosine. Clamping keeps acos in its
    // domain when rounding pushes the product just past 1.
    return std::acos(std::clamp(vecDot(a, b), -1.0, 1.0)) * kDegreesPerRadian;
}

}  // namespace

std::vector<ParentCase> parentCases() {
    // Parents are listed outermost first, and the last one is the innermost parent the layer hangs
    // from. The trailing true sets parentSelected.
    return {
        {"parent turned 90 degrees in Z", {{{"position", {400, 260, 30}}, {"rotationZ", 90}}}},
        {"parent scaled 50 %", {{{"position", {250, 180, 40}}, {"scale", {50, 50, 50}}}}},
        {"parent turned in all three axes",
         {{{"position", {340, 220, 60}},
           {"rotationX", 25},
           {"rotationY", -35},
           {"rotationZ", 50},
           {"orientation", {10, 15, -20}}}}},
        {"two levels of parents",
         {{{"position", {200, 150, 0}}, {"rotationZ", 30}, {"scale", {80, 80, 80}}},
          {{"position", {100, 60, 20}}, {"rotationY", 40}, {"rotationX", -15}}}},
        {"a layer selected before its also-selected parent",
         {{{"position", {360, 250, 10}}, {"orientation", {20, 0, -45}}}},
         true},
    };
}

Json withParents(const Json& scene, AEGP_LayerIDVal layer, const ParentCase& parentCase) {
    // The layer's Position before parenting, which is the world place its anchor must keep.
    const Vector3 place =
        valueOf(standin::readScene(scene, "scene.json"), layer, AEGP_LayerStream_POSITION);
    Json out = scene;
    Json& comp = compOf(out);
    const A_long source = firstFootage(scene);
    AEGP_LayerIDVal id = kFirstParentId;
    for (const Json& transform : parentCase.parents) {
        Json parent = {{"id", id},       {"name", "Parent " + std::to_string(id)},
                       {"kind", "av"},   {"source", source},
                       {"threeD", true}, {"anchor", {0, 0, 0}}};
        // The case's transform overrides the defaults, such as the zero anchor.
        parent.update(transform);
        // Each parent after the first is the child of the one before it, forming a chain.
        if (id > kFirstParentId) parent["parent"] = id - 1;
        comp["layers"].push_back(parent);
        ++id;
    }
    const AEGP_LayerIDVal innermost = id - 1;
    layerOf(comp, layer)["parent"] = innermost;
    // The innermost parent's selection entry goes after the layer's, so the layer is selected
    // first.
    if (parentCase.parentSelected) comp["selection"].push_back({{"layer", innermost}});
    // The anchor stays where it was: Position is its place in the innermost parent's frame.
    const Matrix4 parentWorld = worldOf(standin::readScene(out, "parented.json"), innermost);
    // For example, under a parent that only moves by (400, 260, 30), a place of (500, 300, 30)
    // becomes a Position of (100, 40, 0).
    layerOf(comp, layer)["position"] = triple(transformPoint(place, matInverse(parentWorld)));
    return out;
}

Json unparentedTwin(const Json& scene, AEGP_LayerIDVal layer) {
    const standin::Project project = standin::readScene(scene, "parented.json");
    const Matrix4 world = worldOf(project, layer);
    const Vector3 anchor = valueOf(project, layer, AEGP_LayerStream_ANCHORPOINT);
    Vector3 scale;
    Vector3 axes[3];
    for (int i = 0; i < 3; ++i) {
        // Each column of the world matrix is split into its unit direction and its length, which
        // becomes that axis's scale.
        axes[i] = vecNormalize(matAxis(world, i), &scale[i]);
    }
    // The rotation alone, built from the unit axes with zero translation, gives the orientation
    // angles.
    const Vector3 angles = eulerFromMatrix(matFromAxes(vecZero(), axes[0], axes[1], axes[2]));
    Json out = scene;
    Json& twin = layerOf(compOf(out), layer);
    twin.erase("parent");
    if (twin["kind"] == "camera" || twin["kind"] == "light") {
        // Placed by its origin and axes alone; its Point of Interest no longer turns it.
        twin["position"] = triple(matTranslationOf(world));
        // Auto-orient is turned off so that a Point of Interest cannot override the baked
        // orientation.
        twin["autoOrient"] = false;
    } else {
        twin["anchor"] = triple(anchor);
        twin["position"] = triple(transformPoint(anchor, world));
        // Scale is written as a percentage: an axis length of 0.5 becomes 50.
        twin["scale"] = triple(vecScale(100.0, scale));
    }
    // All rotation is carried in Orientation, so the three Rotation streams are zeroed.
    twin["orientation"] = triple(angles);
    twin["rotationX"] = 0;
    twin["rotationY"] = 0;
    twin["rotationZ"] = 0;
    return out;
}

WorldPlacement worldPlacement(const standin::Project& project, AEGP_LayerIDVal layer) {
    const standin::Item& comp = compOf(project);
    const standin::Layer& l = *standin::findLayer(*comp.comp, layer);
    const Matrix4 world = worldOf(project, layer);
    WorldPlacement p;
    // For a camera or light, the anchor is its origin. For other layers, it is the Anchor Point
    // carried into the world.
    p.anchor = standin::isCameraOrLight(l.kind)
                   ? matTranslationOf(world)
                   : transformPoint(valueOf(project, layer, AEGP_LayerStream_ANCHORPOINT), world);
    for (int i = 0; i < 3; ++i) {
        // The axes are normalized, so only direction is compared here; scale shows up in the
        // anchor places instead.
        p.axes[static_cast<std::size_t>(i)] = vecNormalize(matAxis(world, i));
    }
    return p;
}

double largestAxisAngle(const WorldPlacement& a, const WorldPlacement& b) {
    double largest = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
        largest = std::max(largest, angleBetween(a.axes[i], b.axes[i]));
    }
    return largest;
}

void expectSamePlacement(const WorldPlacement& actual, const WorldPlacement& twin,
                         const std::string& what) {
    EXPECT_NEAR(actual.anchor.x, twin.anchor.x, kPositionTolerance) << what;
    EXPECT_NEAR(actual.anchor.y, twin.anchor.y, kPositionTolerance) << what;
    EXPECT_NEAR(actual.anchor.z, twin.anchor.z, kPositionTolerance) << what;
    EXPECT_LE(largestAxisAngle(actual, twin), kAngleToleranceDegrees) << what;
}

void expectPlacedLikeTwins(standin::Host& host, const Json& scene, AEGP_LayerIDVal layer,
                           const std::vector<AEGP_LayerIDVal>& others,
                           const std::function<void()>& runTool) {
    for (const ParentCase& parentCase : parentCases()) {
        SCOPED_TRACE(parentCase.name);
        // Parents are compared too: the twin scene keeps them, and only the chosen layer loses its
        // parent.
        std::vector<AEGP_LayerIDVal> ids = others;
        ids.push_back(layer);
        for (std::size_t k = 0; k < parentCase.parents.size(); ++k) {
            ids.push_back(kFirstParentId + static_cast<AEGP_LayerIDVal>(k));
        }
        const Json parented = withParents(scene, layer, parentCase);
        host.setProject(standin::readScene(parented, "parented.json"));
        const standin::Project before = host.project();
        runTool();
        // A tool that changes nothing would pass the comparison trivially, so a change is
        // required.
        EXPECT_FALSE(host.project() == before) << "the tool changed nothing";
        std::vector<WorldPlacement> placed;
        for (AEGP_LayerIDVal id : ids) {
            placed.push_back(worldPlacement(host.project(), id));
        }
        EXPECT_TRUE(host.undo());
        EXPECT_TRUE(host.project() == before) << "one undo did not restore the scene";

        // The twin is built from the parented scene, so both runs start from the same world
        // placements.
        host.setProject(standin::readScene(unparentedTwin(parented, layer), "twin.json"));
        runTool();
        for (std::size_t k = 0; k < ids.size(); ++k) {
            // placed[k] comes from the parented run and is compared with the same layer after the
            // twin run.
            expectSamePlacement(placed[k], worldPlacement(host.project(), ids[k]),
                                "layer " + std::to_string(ids[k]));
        }
    }
}

}  // namespace strata
