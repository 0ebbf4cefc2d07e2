#pragma once
// A composition drawn with cairo from the stand-in's project model, at its current time.
// Through a camera: the composition's frame, each 3D layer as its outline projected through the
// camera with its name, nearer layers over farther ones and what lies behind the camera left
// out, 2D layers flat in their place in the layer stack. From above: x across and depth up the
// page, the camera with its field of view and each 3D layer as a line at its depth, so that a
// spread in depth shows. Both pictures are the composition's size in composition pixels.

#include <cairo.h>

#include <string>

#include "standin/project/project.h"

namespace strata::app {

enum class CompositionView { camera, top };

// The name of the camera a composition without a camera layer is seen through: it stands 900
// pixels in front of the composition's centre, looking at it.
inline constexpr const char* kDefaultCameraName = "Default Camera";

// The camera a picture is taken through: a camera layer of the composition, or the default one.
struct PictureCamera {
    standin::Layer layer;
    std::string name;
};

// The composition's camera layer of that shown name; for an empty name its first camera layer.
// A composition with no camera layer is seen through the default camera (empty name, or that
// camera's name). Throws std::invalid_argument naming the cameras there are for any other name.
PictureCamera choosePictureCamera(const standin::Project& project, const standin::Item& comp,
                                  const std::string& name);

// What the top view shows, in composition space: from left to right in x, from near to far in
// z.
struct TopViewArea {
    double left = 0.0;
    double right = 0.0;
    double near = 0.0;
    double far = 0.0;
};

// The area that holds the composition's plane across its width, the camera and every 3D layer.
TopViewArea topViewArea(const standin::Project& project, const standin::Item& comp,
                        const PictureCamera& camera);
// The area that holds both, so that two top views of one composition can be laid side by side
// at one scale.
TopViewArea unite(const TopViewArea& a, const TopViewArea& b);

// Draws the composition into the rectangle (0, 0) to (width, height) of the context's user
// space, seen through the camera or from above; the top view shows the area given, or else the
// composition's own.
void drawComposition(cairo_t* cr, const standin::Project& project, const standin::Item& comp,
                     const PictureCamera& camera, CompositionView view,
                     const TopViewArea* area = nullptr);

}  // namespace strata::app
