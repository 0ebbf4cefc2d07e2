#include "app/render/composition_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <vector>

#include "kernel/centered_space.h"
#include "kernel/matrix4.h"
#include "standin/project/camera_view.h"
#include "standin/project/layer_to_world.h"
#include "standin/project/stream_catalogue.h"

namespace strata::app {

namespace {

using standin::Item;
using standin::Layer;
using standin::PicturePoint;
using standin::Project;

struct Colour {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

constexpr Colour kBackground{0.13, 0.14, 0.16};
constexpr Colour kFrame{0.55, 0.57, 0.60};
constexpr Colour kInk{0.08, 0.08, 0.10};      // names written on a layer
constexpr Colour kCaption{0.86, 0.87, 0.89};  // names and captions on the background
constexpr Colour kViewCone{0.95, 0.85, 0.35};

// Light, distinct colours, one per layer by its id, so a layer keeps its colour from picture
// to picture.
constexpr std::array<Colour, 8> kLayerColours{{{0.96, 0.62, 0.55},
                                               {0.55, 0.78, 0.96},
                                               {0.62, 0.90, 0.62},
                                               {0.98, 0.85, 0.50},
                                               {0.80, 0.65, 0.95},
                                               {0.55, 0.92, 0.88},
                                               {0.97, 0.66, 0.85},
                                               {0.80, 0.84, 0.60}}};

// Nearer than this to the camera's plane, in pixels along its view, an outline is cut off: a
// point closer still would land too far out of the picture to draw.
constexpr double kNearPlane = 10.0;
// The default camera's distance in front of the composition's centre.
constexpr double kDefaultCameraDistance = 900.0;

Colour layerColour(const Layer& layer) {
    return kLayerColours[static_cast<unsigned>(layer.id) % kLayerColours.size()];
}

void setColour(cairo_t* cr, const Colour& colour, double alpha = 1.0) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

// Sizes follow the composition's height, so a picture reads the same at any size.
double textSize(const Item& comp) {
    return std::max(12.0, comp.height / 40.0);
}
double lineWidth(const Item& comp) {
    return std::max(1.0, comp.height / 360.0);
}
// The size of a text layer's letters: it has no source, so its text gives its box.
double textLayerSize(const Item& comp) {
    return std::max(16.0, comp.height / 12.0);
}

void useFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

void writeText(cairo_t* cr, double x, double y, const std::string& text) {
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

double timeOf(const Item& comp) {
    return comp.comp->time;
}

standin::Stream constantStream(const Vector3& value) {
    standin::Stream stream;
    stream.value = value;
    return stream;
}

// The default camera as a camera layer of no composition: at the centre, 900 pixels toward the
// viewer, unturned, so it looks along +z at the centre, with the zoom that shows 648 square
// pixels across at the composition's plane.
Layer defaultCameraLayer(const Item& comp) {
    Layer camera;
    camera.kind = AEGP_ObjectType_CAMERA;
    camera.threeD = true;
    const double a = standin::pixelAspectValue(comp.pixelAspect);
    const Vector3 centre{0.5 * comp.width, 0.5 * comp.height, 0.0};
    for (const standin::StreamInfo& info : standin::streamCatalogue()) {
        if (standin::hasStream(camera.kind, info.number)) {
            camera.streams[info.number] = constantStream(vecZero());
        }
    }
    camera.streams[AEGP_LayerStream_ANCHORPOINT] = constantStream(centre);
    camera.streams[AEGP_LayerStream_POSITION] =
        constantStream({centre.x, centre.y, -kDefaultCameraDistance});
    camera.streams[AEGP_LayerStream_ZOOM] =
        constantStream({defaultCameraZoom(comp.width, a), 0.0, 0.0});
    return camera;
}

// The four corners of what a layer shows, in composition space. A text layer has no source:
// its box is that of its text, the baseline on the layer's origin.
std::array<Vector3, 4> layerOutline(cairo_t* cr, const Project& project, const Item& comp,
                                    const Layer& layer) {
    if (layer.kind != AEGP_ObjectType_TEXT) return standin::layerCorners(project, comp, layer);
    useFont(cr, textLayerSize(comp));
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, standin::shownLayerName(project, layer).c_str(), &extents);
    const double left = extents.x_bearing;
    const double top = extents.y_bearing;
    const double right = left + std::max(extents.width, 1.0);
    const double bottom = top + std::max(extents.height, 1.0);
    const Matrix4 world = standin::layerToWorld(*comp.comp, layer, timeOf(comp));
    return {transformPoint({left, top, 0.0}, world), transformPoint({right, top, 0.0}, world),
            transformPoint({right, bottom, 0.0}, world),
            transformPoint({left, bottom, 0.0}, world)};
}

// A layer as it shows in the picture: its outline there, and its distance along the view.
struct Outline {
    const Layer* layer = nullptr;
    std::vector<PicturePoint> points;
    double depth = 0.0;
};

// The outline through the camera, cut off at the near plane; none when nothing of it is in
// front of the camera.
std::optional<Outline> projectedOutline(cairo_t* cr, const Project& project, const Item& comp,
                                        const Layer& camera, const Layer& layer) {
    const std::array<Vector3, 4> corners = layerOutline(cr, project, comp, layer);
    const Matrix4 view = matInverse(standin::layerToWorld(*comp.comp, camera, timeOf(comp)));
    std::vector<Vector3> kept;
    double depthSum = 0.0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector3& a = corners[i];
        const Vector3& b = corners[(i + 1) % corners.size()];
        const double za = transformPoint(a, view).z;
        const double zb = transformPoint(b, view).z;
        if (za >= kNearPlane) kept.push_back(a);
        if ((za >= kNearPlane) != (zb >= kNearPlane)) {
            kept.push_back(vecAdd(a, vecScale((za - kNearPlane) / (za - zb), vecSub(b, a))));
        }
    }
    Outline outline{&layer, {}, 0.0};
    for (const Vector3& point : kept) {
        if (const auto shown = standin::projectThroughCamera(comp, camera, point)) {
            outline.points.push_back(*shown);
            depthSum += transformPoint(point, view).z;
        }
    }
    if (outline.points.size() < 3) return std::nullopt;
    outline.depth = depthSum / static_cast<double>(outline.points.size());
    return outline;
}

// A 2D layer lies flat on the picture.
Outline flatOutline(const Project& project, const Item& comp, const Layer& layer) {
    Outline outline{&layer, {}, 0.0};
    for (const Vector3& corner : standin::layerCorners(project, comp, layer)) {
        outline.points.push_back({corner.x, corner.y});
    }
    return outline;
}

void drawOutline(cairo_t* cr, const Project& project, const Item& comp, const Outline& outline) {
    cairo_new_path(cr);
    for (const PicturePoint& point : outline.points) {
        cairo_line_to(cr, point.x, point.y);
    }
    cairo_close_path(cr);
    setColour(cr, layerColour(*outline.layer));
    cairo_fill_preserve(cr);
    setColour(cr, kInk, 0.6);
    cairo_set_line_width(cr, lineWidth(comp));
    cairo_stroke(cr);

    // The name inside the layer's top-left corner, along its top edge, edged in the layer's
    // colour so that it reads where it leaves the layer.
    const PicturePoint& corner = outline.points[0];
    const PicturePoint& next = outline.points[1];
    const double size = textSize(comp);
    cairo_save(cr);
    cairo_translate(cr, corner.x, corner.y);
    cairo_rotate(cr, std::atan2(next.y - corner.y, next.x - corner.x));
    useFont(cr, size);
    cairo_move_to(cr, 0.4 * size, 1.2 * size);
    cairo_text_path(cr, standin::shownLayerName(project, *outline.layer).c_str());
    setColour(cr, layerColour(*outline.layer));
    cairo_set_line_width(cr, 0.2 * size);
    cairo_stroke_preserve(cr);
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_restore(cr);
}

// 3D layers next to each other in the stack are drawn together, farther ones first.
void drawDepthSorted(cairo_t* cr, const Project& project, const Item& comp,
                     std::vector<Outline>& outlines) {
    std::stable_sort(outlines.begin(), outlines.end(),
                     [](const Outline& a, const Outline& b) { return a.depth > b.depth; });
    for (const Outline& outline : outlines)
        drawOutline(cr, project, comp, outline);
    outlines.clear();
}

// Edged in the background's colour, so that it reads over a layer too.
void drawCaption(cairo_t* cr, const Item& comp, const std::string& text) {
    const double size = textSize(comp);
    useFont(cr, size);
    cairo_move_to(cr, 0.8 * size, comp.height - 0.8 * size);
    cairo_text_path(cr, text.c_str());
    setColour(cr, kBackground);
    cairo_set_line_width(cr, 0.25 * size);
    cairo_stroke_preserve(cr);
    setColour(cr, kCaption);
    cairo_fill(cr);
}

void fillBackground(cairo_t* cr, const Item& comp) {
    cairo_rectangle(cr, 0.0, 0.0, comp.width, comp.height);
    setColour(cr, kBackground);
    cairo_fill(cr);
}

void drawCameraView(cairo_t* cr, const Project& project, const Item& comp,
                    const PictureCamera& camera) {
    fillBackground(cr, comp);
    // Bottom of the stack (the last layer) first.
    std::vector<Outline> run;
    const std::vector<Layer>& layers = comp.comp->layers;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (standin::isCameraOrLight(layer->kind)) continue;
        if (layer->threeD) {
            if (auto outline = projectedOutline(cr, project, comp, camera.layer, *layer)) {
                run.push_back(std::move(*outline));
            }
            continue;
        }
        drawDepthSorted(cr, project, comp, run);
        drawOutline(cr, project, comp, flatOutline(project, comp, *layer));
    }
    drawDepthSorted(cr, project, comp, run);

    const double frame = lineWidth(comp);
    cairo_rectangle(cr, 0.5 * frame, 0.5 * frame, comp.width - frame, comp.height - frame);
    setColour(cr, kFrame);
    cairo_set_line_width(cr, frame);
    cairo_stroke(cr);
    drawCaption(cr, comp, "Through " + camera.name);
}

// The page of the top view: x across, depth (composition z) up, one scale for both so that
// distances compare.
class TopPage {
  public:
    TopPage(const TopViewArea& area, const Item& comp) {
        const double margin = 0.08;
        const double spanX = std::max(area.right - area.left, 1.0);
        const double spanZ = std::max(area.far - area.near, 1.0);
        scale_ = (1.0 - 2.0 * margin) *
                 std::min(comp.width / spanX, (comp.height - 3.0 * textSize(comp)) / spanZ);
        originX_ = 0.5 * comp.width - scale_ * 0.5 * (area.left + area.right);
        originY_ = 0.5 * comp.height + scale_ * 0.5 * (area.near + area.far);
    }
    double x(const Vector3& p) const { return originX_ + scale_ * p.x; }
    double y(const Vector3& p) const { return originY_ - scale_ * p.z; }
    double scale() const { return scale_; }

  private:
    double scale_ = 1.0;
    double originX_ = 0.0;
    double originY_ = 0.0;
};

// Names written so that none covers another: one that would is moved down, or up, a line at
// a time. Layers at one depth all end at one line.
class Labels {
  public:
    void place(cairo_t* cr, double x, double y, const std::string& text) {
        cairo_text_extents_t extents{};
        cairo_text_extents(cr, text.c_str(), &extents);
        const double line = 1.15 * std::max(extents.height, 1.0);
        constexpr int kTries = 24;
        double shifted = y;
        for (int i = 0; i < kTries; ++i) {
            // 0, +1, -1, +2, -2, ... lines
            const int step = (i + 1) / 2;
            shifted = y + ((i % 2 == 1) ? step : -step) * line;
            if (isFree(x + extents.x_bearing, shifted + extents.y_bearing, extents.width,
                       extents.height)) {
                break;
            }
        }
        taken_.push_back(
            {x + extents.x_bearing, shifted + extents.y_bearing, extents.width, extents.height});
        writeText(cr, x, shifted, text);
    }

  private:
    struct Area {
        double x, y, width, height;
    };

    bool isFree(double x, double y, double width, double height) const {
        return std::none_of(taken_.begin(), taken_.end(), [&](const Area& a) {
            return x < a.x + a.width && a.x < x + width && y < a.y + a.height && a.y < y + height;
        });
    }

    std::vector<Area> taken_;
};

bool inSpace(const Layer& layer) {
    return layer.threeD && !standin::isCameraOrLight(layer.kind);
}

Vector3 eyeOf(const Item& comp, const PictureCamera& camera) {
    return transformPoint(vecZero(), standin::layerToWorld(*comp.comp, camera.layer, timeOf(comp)));
}

TopViewArea areaOf(cairo_t* cr, const Project& project, const Item& comp, const Vector3& eye) {
    // The composition's plane across its width, the camera and every layer in space.
    TopViewArea area{std::min(0.0, eye.x), std::max(static_cast<double>(comp.width), eye.x),
                     std::min(0.0, eye.z), std::max(0.0, eye.z)};
    for (const Layer& layer : comp.comp->layers) {
        if (!inSpace(layer)) continue;
        for (const Vector3& corner : layerOutline(cr, project, comp, layer)) {
            area.left = std::min(area.left, corner.x);
            area.right = std::max(area.right, corner.x);
            area.near = std::min(area.near, corner.z);
            area.far = std::max(area.far, corner.z);
        }
    }
    return area;
}

// The camera's field of view across: two rays through the picture's left and right edges,
// long enough to leave the page.
void drawViewCone(cairo_t* cr, const Item& comp, const TopPage& page, const Matrix4& cameraWorld,
                  double zoom) {
    const Vector3 eye = transformPoint(vecZero(), cameraWorld);
    const double reach = 4.0 * (comp.width + comp.height) / page.scale() / std::max(zoom, 1e-9);
    const double halfWidth = 0.5 * comp.width;
    const Vector3 leftEdge = transformPoint({-halfWidth, 0.0, zoom}, cameraWorld);
    const Vector3 rightEdge = transformPoint({halfWidth, 0.0, zoom}, cameraWorld);
    const Vector3 farLeft = vecAdd(eye, vecScale(reach, vecSub(leftEdge, eye)));
    const Vector3 farRight = vecAdd(eye, vecScale(reach, vecSub(rightEdge, eye)));
    cairo_new_path(cr);
    cairo_move_to(cr, page.x(eye), page.y(eye));
    cairo_line_to(cr, page.x(farLeft), page.y(farLeft));
    cairo_line_to(cr, page.x(farRight), page.y(farRight));
    cairo_close_path(cr);
    setColour(cr, kViewCone, 0.10);
    cairo_fill_preserve(cr);
    setColour(cr, kViewCone, 0.7);
    cairo_set_line_width(cr, lineWidth(comp));
    cairo_stroke(cr);
}

void drawTopView(cairo_t* cr, const Project& project, const Item& comp, const PictureCamera& camera,
                 const TopViewArea* area) {
    fillBackground(cr, comp);
    const Matrix4 cameraWorld = standin::layerToWorld(*comp.comp, camera.layer, timeOf(comp));
    const Vector3 eye = transformPoint(vecZero(), cameraWorld);
    const TopPage page(area != nullptr ? *area : areaOf(cr, project, comp, eye), comp);
    Labels labels;
    const double size = textSize(comp);
    const double line = lineWidth(comp);

    cairo_save(cr);
    cairo_rectangle(cr, 0.0, 0.0, comp.width, comp.height);
    cairo_clip(cr);
    const standin::Stream* zoom = standin::findStream(camera.layer, AEGP_LayerStream_ZOOM);
    drawViewCone(cr, comp, page, cameraWorld,
                 zoom == nullptr ? 0.0 : standin::streamValueAt(*zoom, timeOf(comp), false).x);

    // The composition's plane, where layers stand before any tool moves them.
    const std::array<double, 2> dash{2.0 * line, 2.0 * line};
    cairo_set_dash(cr, dash.data(), static_cast<int>(dash.size()), 0.0);
    cairo_move_to(cr, page.x({0.0, 0.0, 0.0}), page.y({0.0, 0.0, 0.0}));
    cairo_line_to(cr, page.x({static_cast<double>(comp.width), 0.0, 0.0}), page.y({0.0, 0.0, 0.0}));
    setColour(cr, kFrame);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    useFont(cr, 0.8 * size);
    labels.place(cr, page.x({static_cast<double>(comp.width), 0.0, 0.0}) + 0.4 * size,
                 page.y({0.0, 0.0, 0.0}) + 0.3 * size, "z = 0");

    for (const Layer& layer : comp.comp->layers) {
        if (!inSpace(layer)) continue;
        const std::array<Vector3, 4> corners = layerOutline(cr, project, comp, layer);
        cairo_new_path(cr);
        double labelX = page.x(corners[0]);
        double labelY = page.y(corners[0]);
        for (const Vector3& corner : corners) {
            cairo_line_to(cr, page.x(corner), page.y(corner));
            if (page.x(corner) > labelX) {
                labelX = page.x(corner);
                labelY = page.y(corner);
            }
        }
        cairo_close_path(cr);
        setColour(cr, layerColour(layer));
        cairo_set_line_width(cr, 1.5 * line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        useFont(cr, size);
        setColour(cr, kCaption);
        labels.place(cr, labelX + 0.4 * size, labelY + 0.35 * size,
                     standin::shownLayerName(project, layer));
    }

    cairo_new_path(cr);  // no line from where the last name ended
    cairo_arc(cr, page.x(eye), page.y(eye), 0.4 * size, 0.0, 2.0 * std::numbers::pi);
    setColour(cr, kViewCone);
    cairo_fill(cr);
    useFont(cr, size);
    setColour(cr, kCaption);
    labels.place(cr, page.x(eye) + 0.7 * size, page.y(eye) + 0.35 * size, camera.name);
    cairo_restore(cr);
    drawCaption(cr, comp, "From above: x across, depth up");
}

}  // namespace

PictureCamera choosePictureCamera(const Project& project, const Item& comp,
                                  const std::string& name) {
    std::string names;
    for (const Layer& layer : comp.comp->layers) {
        if (layer.kind != AEGP_ObjectType_CAMERA) continue;
        const std::string shown = standin::shownLayerName(project, layer);
        if (name.empty() || shown == name) return {layer, shown};
        names += (names.empty() ? "" : ", ") + ("\"" + shown + "\"");
    }
    if (names.empty() && (name.empty() || name == kDefaultCameraName)) {
        return {defaultCameraLayer(comp), kDefaultCameraName};
    }
    throw std::invalid_argument(
        "the composition \"" + comp.name + "\" has no camera named \"" + name +
        "\" (its cameras: " +
        (names.empty() ? std::string("none but the \"") + kDefaultCameraName + "\"" : names) + ")");
}

TopViewArea topViewArea(const Project& project, const Item& comp, const PictureCamera& camera) {
    // Text is measured on a context of its own.
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1), &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()),
                                                          &cairo_destroy);
    return areaOf(cr.get(), project, comp, eyeOf(comp, camera));
}

TopViewArea unite(const TopViewArea& a, const TopViewArea& b) {
    return {std::min(a.left, b.left), std::max(a.right, b.right), std::min(a.near, b.near),
            std::max(a.far, b.far)};
}

void drawComposition(cairo_t* cr, const Project& project, const Item& comp,
                     const PictureCamera& camera, CompositionView view, const TopViewArea* area) {
    cairo_save(cr);
    if (view == CompositionView::camera) {
        drawCameraView(cr, project, comp, camera);
    } else {
        drawTopView(cr, project, comp, camera, area);
    }
    cairo_restore(cr);
}

}  // namespace strata::app
