/*
 * Draws a dialog's items with cairo as a static picture of a palette, in the dialog's own pixel
 * units. drawPalette fills the window, then hands each item to drawItem, which picks a drawing
 * routine by the item's kind. Each routine derives a Box from the item's bounds and draws its
 * outline, marks and text with the shared writeText. A disabled item is drawn in the greyed shades
 * throughout. writePalettePicture passes the scaled size to writePicture and scales the context,
 * so the layout stays in dialog units at any scale.
 */
#include "app/render/palette_picture.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "app/render/picture_file.h"
#include "standin/shell/popup_list.h"

namespace strata::app {

namespace {

using standin::DialogItem;
using standin::ItemKind;

// An RGB colour with no alpha: every shade here is painted opaque.
struct Shade {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

constexpr Shade kWindow{0.84, 0.84, 0.85};
constexpr Shade kField{1.0, 1.0, 1.0};
constexpr Shade kButton{0.93, 0.93, 0.94};
constexpr Shade kBorder{0.45, 0.45, 0.48};
constexpr Shade kText{0.07, 0.07, 0.08};
constexpr Shade kGreyedText{0.62, 0.62, 0.64};
constexpr Shade kGreyedBorder{0.70, 0.70, 0.72};
constexpr Shade kMark{0.16, 0.38, 0.75};  // ticks, radio dots and arrows

// Palettes lay out their items for a small, narrow interface font.
constexpr double kFontSize = 9.5;
constexpr const char* kFontFamily = "DejaVu Sans Condensed";
constexpr double kMarkSize = 11.0;  // a check box's square, a radio button's circle
constexpr double kPadding = 4.0;

struct Box {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    double middle() const { return top + 0.5 * height; }
    double right() const { return left + width; }
};

// Bounds with right before left or bottom above top give a width or height of zero rather than a
// negative one.
Box boxOf(const DialogItem& item) {
    return {static_cast<double>(item.bounds.left), static_cast<double>(item.bounds.top),
            static_cast<double>(std::max(item.bounds.right - item.bounds.left, 0)),
            static_cast<double>(std::max(item.bounds.bottom - item.bounds.top, 0))};
}

void setShade(cairo_t* cr, const Shade& shade) {
    cairo_set_source_rgb(cr, shade.r, shade.g, shade.b);
}

// A disabled item's text is drawn greyed; the same test picks borders and marks elsewhere.
const Shade& textShade(const DialogItem& item) {
    return item.enabled ? kText : kGreyedText;
}
const Shade& borderShade(const DialogItem& item) {
    return item.enabled ? kBorder : kGreyedBorder;
}

// Text from the left edge, centred on the middle line, cut at the right edge.
void writeText(cairo_t* cr, const DialogItem& item, const std::string& text, double left,
               double right, double middle, bool centred = false) {
    // Saving first lets the clip be dropped again at cairo_restore, so it only cuts this one piece
    // of text.
    cairo_save(cr);
    // The clip runs one font size above and below the middle line, so text that is too long is cut
    // at the right edge and never spills.
    cairo_rectangle(cr, left, middle - kFontSize, std::max(right - left, 0.0), 2.0 * kFontSize);
    cairo_clip(cr);
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kFontSize);
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, text.c_str(), &extents);
    // A centred line starts where its ink, not its origin, is centred: x_bearing is taken off
    // because the glyphs may start right of the origin.
    const double x = centred ? 0.5 * (left + right - extents.width) - extents.x_bearing : left;
    // Puts the centre of the ink box on the middle line: with y_bearing −7 and height 7, the
    // baseline lands at middle + 3.5, so the ink spans middle − 3.5 to middle + 3.5.
    cairo_move_to(cr, x, middle - extents.y_bearing - 0.5 * extents.height);
    setShade(cr, textShade(item));
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void outlinedRectangle(cairo_t* cr, const Box& box, const Shade& fill, const Shade& border) {
    // Inset by half a pixel so a 1-pixel line at unit scale covers whole pixels: a box at left 10,
    // width 20 is traced 10.5 to 29.5, and its stroke fills pixels 10 to 30.
    cairo_rectangle(cr, box.left + 0.5, box.top + 0.5, std::max(box.width - 1.0, 0.0),
                    std::max(box.height - 1.0, 0.0));
    setShade(cr, fill);
    cairo_fill_preserve(cr);
    setShade(cr, border);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// A small triangle pointing down (or up) centred at the point.
void arrow(cairo_t* cr, double x, double y, double size, bool down, const Shade& shade) {
    // The base sits half a size to one side of y and the tip half a size to the other, so the
    // triangle is size tall, 2 × size wide and centred on the point.
    const double tip = down ? 0.5 * size : -0.5 * size;
    cairo_move_to(cr, x - size, y - tip);
    cairo_line_to(cr, x + size, y - tip);
    cairo_line_to(cr, x, y + tip);
    cairo_close_path(cr);
    setShade(cr, shade);
    cairo_fill(cr);
}

void drawFrame(cairo_t* cr, const DialogItem& item, const Box& box) {
    cairo_rectangle(cr, box.left + 0.5, box.top + 0.5, std::max(box.width - 1.0, 0.0),
                    std::max(box.height - 1.0, 0.0));
    setShade(cr, borderShade(item));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (item.text.empty()) return;
    // The title breaks the top line.
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kFontSize);
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, item.text.c_str(), &extents);
    // The title starts two paddings in from the frame's left edge.
    const double left = box.left + 2.0 * kPadding;
    // A window-coloured strip one font size tall, centred on the top line and 2 pixels wider on
    // each side than the title's advance, erases the line behind the title.
    cairo_rectangle(cr, left - 2.0, box.top - 0.5 * kFontSize, extents.x_advance + 4.0, kFontSize);
    setShade(cr, kWindow);
    cairo_fill(cr);
    // The title's middle line is the frame's top edge, so the title straddles the line.
    writeText(cr, item, item.text, left, box.right() - kPadding, box.top);
}

void drawPopup(cairo_t* cr, const DialogItem& item, const Box& box) {
    outlinedRectangle(cr, box, kButton, borderShade(item));
    // With no entry selected the field shows no text.
    const standin::PopupEntry* selected = standin::selectedEntry(item);
    const double arrowX = box.right() - kPadding - 4.0;
    // The text stops one padding before the arrow's left edge: the arrow spans arrowX ± 4.
    writeText(cr, item, selected == nullptr ? "" : selected->text, box.left + kPadding,
              arrowX - kPadding - 4.0, box.middle());
    arrow(cr, arrowX, box.middle(), 4.0, true, item.enabled ? kMark : kGreyedBorder);
}

void drawSpinEdit(cairo_t* cr, const DialogItem& item, const Box& box) {
    outlinedRectangle(cr, box, item.enabled ? kField : kWindow, borderShade(item));
    const double arrowX = box.right() - kPadding - 3.0;
    writeText(cr, item, item.text, box.left + kPadding, arrowX - kPadding - 3.0, box.middle());
    const Shade& shade = item.enabled ? kMark : kGreyedBorder;
    // Two arrows of height 3 at ±3.5 from the middle span middle − 5 to −2 and +2 to +5, leaving a
    // 4-pixel gap between them.
    arrow(cr, arrowX, box.middle() - 3.5, 3.0, false, shade);
    arrow(cr, arrowX, box.middle() + 3.5, 3.0, true, shade);
}

void drawCheckBox(cairo_t* cr, const DialogItem& item, const Box& box) {
    const Box mark{box.left, box.middle() - 0.5 * kMarkSize, kMarkSize, kMarkSize};
    outlinedRectangle(cr, mark, item.enabled ? kField : kWindow, borderShade(item));
    if (item.on) {
        // The tick is one stroke from the square's left middle down to near its bottom and up to
        // its top right corner.
        cairo_move_to(cr, mark.left + 2.5, mark.middle());
        cairo_line_to(cr, mark.left + 4.5, mark.top + kMarkSize - 2.5);
        cairo_line_to(cr, mark.left + kMarkSize - 2.0, mark.top + 2.0);
        setShade(cr, item.enabled ? kMark : kGreyedBorder);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
    writeText(cr, item, item.text, mark.right() + kPadding, box.right(), box.middle());
}

void drawRadioButton(cairo_t* cr, const DialogItem& item, const Box& box) {
    const double radius = 0.5 * kMarkSize;
    const double x = box.left + radius;
    cairo_new_path(cr);  // no line from where the last text ended
    // The radius is half a pixel short so that the 1-pixel stroke stays inside the kMarkSize
    // square.
    cairo_arc(cr, x, box.middle(), radius - 0.5, 0.0, 2.0 * std::numbers::pi);
    setShade(cr, item.enabled ? kField : kWindow);
    cairo_fill_preserve(cr);
    setShade(cr, borderShade(item));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The dot needs no fresh path: cairo_stroke has just cleared the path and its current point.
    if (item.on) {
        cairo_arc(cr, x, box.middle(), 0.45 * radius, 0.0, 2.0 * std::numbers::pi);
        setShade(cr, item.enabled ? kMark : kGreyedBorder);
        cairo_fill(cr);
    }
    writeText(cr, item, item.text, box.left + kMarkSize + kPadding, box.right(), box.middle());
}

void drawPushButton(cairo_t* cr, const DialogItem& item, const Box& box) {
    // The corner radius is at most 4 and at most half the shorter side, so the corners never
    // overlap on a small button.
    const double r = std::min(4.0, 0.5 * std::min(box.width, box.height));
    const double left = box.left + 0.5;
    const double top = box.top + 0.5;
    const double right = box.right() - 0.5;
    const double bottom = box.top + box.height - 0.5;
    const double quarter = 0.5 * std::numbers::pi;
    // A new sub-path has no current point, so the first arc does not join a line from earlier
    // drawing; the four arcs then run clockwise from the top right corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, right - r, top + r, r, -quarter, 0.0);
    cairo_arc(cr, right - r, bottom - r, r, 0.0, quarter);
    cairo_arc(cr, left + r, bottom - r, r, quarter, 2.0 * quarter);
    cairo_arc(cr, left + r, top + r, r, 2.0 * quarter, 3.0 * quarter);
    cairo_close_path(cr);
    setShade(cr, item.enabled ? kButton : kWindow);
    cairo_fill_preserve(cr);
    setShade(cr, borderShade(item));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    writeText(cr, item, item.text, box.left + 2.0, box.right() - 2.0, box.middle(), true);
}

void drawItem(cairo_t* cr, const DialogItem& item) {
    const Box box = boxOf(item);
    // An item kind missing from the switch is not drawn.
    switch (item.kind) {
        case ItemKind::staticText:
            writeText(cr, item, item.text, box.left, box.right(), box.middle());
            break;
        case ItemKind::popupList:
            drawPopup(cr, item, box);
            break;
        case ItemKind::spinEdit:
            drawSpinEdit(cr, item, box);
            break;
        case ItemKind::checkBox:
            drawCheckBox(cr, item, box);
            break;
        case ItemKind::radioButton:
            drawRadioButton(cr, item, box);
            break;
        case ItemKind::pushButton:
            drawPushButton(cr, item, box);
            break;
        case ItemKind::frame:
            drawFrame(cr, item, box);
            break;
    }
}

}  // namespace

void drawPalette(cairo_t* cr, const standin::Dialog& dialog) {
    cairo_save(cr);
    // The window colour covers the dialog's full size first, so gaps between items show it.
    cairo_rectangle(cr, 0.0, 0.0, dialog.width, dialog.height);
    setShade(cr, kWindow);
    cairo_fill(cr);
    // Frames first, so the controls inside them stay on top.
    for (const DialogItem& item : dialog.items) {
        if (item.kind == ItemKind::frame) drawItem(cr, item);
    }
    for (const DialogItem& item : dialog.items) {
        if (item.kind != ItemKind::frame) drawItem(cr, item);
    }
    cairo_restore(cr);
}

void writePalettePicture(const std::filesystem::path& path, const standin::Dialog& dialog,
                         double scale) {
    // The picture's size is scaled here and the context scaled inside, so the drawing code keeps
    // working in dialog units.
    writePicture(path, scale * dialog.width, scale * dialog.height, [&](cairo_t* cr) {
        cairo_scale(cr, scale, scale);
        drawPalette(cr, dialog);
    });
}

}  // namespace strata::app
