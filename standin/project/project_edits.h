#pragma once
// The changes a plug-in can make to the project, each recorded in the undo history. A change
// the host refuses leaves the project and the history as they were.

#include "standin/project/undo_history.h"

namespace strata::standin {

enum class EditResult {
    done,
    noSuchLayer,
    noSuchStream,  // the layer's kind has no such stream
    keyframed,     // the stream has keyframes: setting its value is refused
    notFinite,     // the value holds NaN or an infinity
    notAllowed,    // a flag the layer cannot have
};

// Makes the value the stream's constant value (the value before its expression). Only the
// numbers the stream has are looked at and kept: one-number streams keep y and z at 0.
EditResult setStreamValue(Project& project, UndoHistory& history, const LayerRef& ref,
                          AEGP_LayerStream number, const Vector3& value);

// Turns one flag on or off. Only auto-orient toward the point of interest is modelled, and only
// cameras and lights have it.
EditResult setLayerFlag(Project& project, UndoHistory& history, const LayerRef& ref,
                        AEGP_LayerFlags flag, bool on);

}  // namespace strata::standin
