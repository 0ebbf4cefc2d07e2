#pragma once
// A plug-in's palette drawn with cairo from the stand-in's dialog model, each item at its
// bounds: frames with their titles, labels, popups showing their active entry, spin edits with
// their text, check boxes and radio buttons with their state, push buttons, and disabled items
// greyed. The picture is the dialog's size, (0, 0) its top-left corner.

#include <cairo.h>

#include <filesystem>

#include "standin/shell/dialog_manager.h"

namespace strata::app {

void drawPalette(cairo_t* cr, const standin::Dialog& dialog);

// Writes the palette's picture, the dialog's size times the scale (PNG, or SVG by the file's
// name). PictureError, and no file made or changed, when it cannot be written.
void writePalettePicture(const std::filesystem::path& path, const standin::Dialog& dialog,
                         double scale = 1.0);

}  // namespace strata::app
