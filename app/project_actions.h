#pragma once
// What a user does to the project between plug-in runs: rename, add and delete layers and set a
// stream's value. These are set-up edits, not undo steps. Layers are found in the active
// composition by id or by the name the user sees (the layer's own, or else its source's). Each
// raises standin::ActionError, saying what was wrong, and then has changed nothing.

#include "app/session_file.h"
#include "standin/project/project.h"

namespace strata::app {

// The active composition; ActionError when none is active.
standin::Item& activeComposition(standin::Project& project, const char* action);
// The layer of the composition named by the id or the name.
standin::Layer& findNamedLayer(standin::Project& project, standin::Item& comp,
                               const NameOrId& layer);
// The item with the id or the name.
A_long findNamedItem(const standin::Project& project, const NameOrId& item);

void renameLayer(standin::Project& project, const NameOrId& layer, const std::string& name);
// The layer joins the active composition at the index (1 is the top; past the end, the end).
void addLayer(standin::Project& project, const AddLayerStep& step, const standin::JsonPlace& place);
// A layer that is another's parent cannot go: the child would jump.
void deleteLayer(standin::Project& project, const NameOrId& layer);
void setStream(standin::Project& project, const SetStreamStep& step,
               const standin::JsonPlace& place);

}  // namespace strata::app
