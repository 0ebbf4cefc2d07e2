#pragma once
// The short table the demo shows for a stage: each layer of the composition that moved, turned
// or was scaled, with its Position, Orientation, rotation and Scale before and after, as the
// user sees them (values after expressions, at the composition's time).

#include <string>
#include <vector>

#include "standin/project/project.h"

namespace strata::app {

// The values of one layer as text ("345.6, 562.8, 367.5").
struct Pose {
    std::string position;
    std::string orientation;
    std::string rotation;  // X, Y and Z Rotation
    std::string scale;     // empty for a layer without Scale (a camera or light)
};

struct PoseChange {
    std::string layer;
    Pose before;
    Pose after;
};

struct PoseTable {
    std::vector<PoseChange> rows;
    bool showsOrientation = false;  // some layer's Orientation changed
};

// The layers of the composition (item id) in both projects whose pose differs.
PoseTable poseTable(const standin::Project& before, const standin::Project& after, A_long comp);

// As text for a terminal, one line before and one after for each layer; a line saying so when
// no layer changed.
std::string poseTableText(const PoseTable& table);

}  // namespace strata::app
