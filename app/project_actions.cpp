/*
 * Applies a user's edits to the project between plug-in runs. Each action finds the active
 * composition, resolves a layer by id or by its shown name, and checks what the change needs
 * before it touches the layer list or a stream. findNamedItem resolves project items the same way.
 * Every refusal throws ActionError before anything has changed.
 */
#include "app/project_actions.h"

#include <algorithm>

#include "standin/host/action_error.h"
#include "standin/project/stream_catalogue.h"
#include "standin/scene/scene_reader.h"

namespace strata::app {

namespace {

using standin::ActionError;

// The name the user sees for the layer.

}  // namespace

standin::Item& activeComposition(standin::Project& project, const char* action) {
    standin::Item* comp = standin::activeComp(project);
    if (comp == nullptr) {
        throw ActionError(std::string("cannot ") + action + ": no composition is active");
    }
    return *comp;
}

standin::Layer& findNamedLayer(standin::Project& project, standin::Item& comp,
                               const NameOrId& layer) {
    std::vector<standin::Layer>& layers = comp.comp->layers;
    // An id is matched exactly. A name is matched against the name the user sees, so a layer with
    // no name of its own matches by its source's name.
    if (const auto* id = std::get_if<long long>(&layer)) {
        for (standin::Layer& candidate : layers) {
            if (candidate.id == *id) return candidate;
        }
        throw ActionError("the composition \"" + comp.name + "\" has no layer with id " +
                          std::to_string(*id));
    }
    const std::string& name = std::get<std::string>(layer);
    standin::Layer* found = nullptr;
    for (standin::Layer& candidate : layers) {
        if (standin::shownLayerName(project, candidate) != name) continue;
        // The whole list is searched, so a second layer with the same name refuses the lookup
        // rather than picking the first.
        if (found != nullptr) {
            throw ActionError("the composition \"" + comp.name + "\" has more than one layer " +
                              "named \"" + standin::shortText(name) + "\": name it by its id");
        }
        found = &candidate;
    }
    if (found == nullptr) {
        throw ActionError("the composition \"" + comp.name + "\" has no layer named \"" +
                          standin::shortText(name) + "\"");
    }
    return *found;
}

A_long findNamedItem(const standin::Project& project, const NameOrId& item) {
    // An id is passed through without a check; only a name is looked up.
    if (const auto* id = std::get_if<long long>(&item)) return static_cast<A_long>(*id);
    const std::string& name = std::get<std::string>(item);
    std::optional<A_long> found;
    for (const standin::Item& candidate : project.items) {
        if (candidate.name != name) continue;
        if (found) {
            throw ActionError("the project has more than one item named \"" +
                              standin::shortText(name) + "\": name it by its id");
        }
        found = candidate.id;
    }
    if (!found)
        throw ActionError("the project has no item named \"" + standin::shortText(name) + "\"");
    return *found;
}

void renameLayer(standin::Project& project, const NameOrId& layer, const std::string& name) {
    standin::Item& comp = activeComposition(project, "rename a layer");
    findNamedLayer(project, comp, layer).name = name;
}

void addLayer(standin::Project& project, const AddLayerStep& step,
              const standin::JsonPlace& place) {
    standin::Item& comp = activeComposition(project, "add a layer");
    // The layer is read from the step's JSON with place pointing at its "layer" key, so read
    // errors can say where in the session they are.
    standin::Layer layer = standin::readSceneLayer(step.layer, place.key("layer"), project, comp);
    // A duplicate id and a parent outside the composition are both refused before insertion, which
    // leaves the composition as it was.
    if (standin::findLayer(*comp.comp, layer.id) != nullptr) {
        throw ActionError("cannot add layer " + std::to_string(layer.id) + ": \"" + comp.name +
                          "\" has a layer with that id");
    }
    if (layer.parent && standin::findLayer(*comp.comp, *layer.parent) == nullptr) {
        throw ActionError("cannot add layer " + std::to_string(layer.id) + ": its parent " +
                          std::to_string(*layer.parent) + " is no layer of \"" + comp.name + "\"");
    }
    std::vector<standin::Layer>& layers = comp.comp->layers;
    // The 1-based index becomes a position clamped to the end. For example, index 1 inserts at the
    // top, and index 9 into 3 layers appends as the fourth.
    const size_t at = std::min(static_cast<size_t>(step.index - 1), layers.size());
    layers.insert(layers.begin() + static_cast<long>(at), std::move(layer));
}

void deleteLayer(standin::Project& project, const NameOrId& layer) {
    standin::Item& comp = activeComposition(project, "delete a layer");
    const AEGP_LayerIDVal id = findNamedLayer(project, comp, layer).id;
    std::vector<standin::Layer>& layers = comp.comp->layers;
    // Any child of the layer refuses the deletion before anything is erased.
    for (const standin::Layer& other : layers) {
        if (other.parent == id) {
            throw ActionError("cannot delete layer " + describeName(layer) +
                              ": it is the parent of " + "layer " + std::to_string(other.id));
        }
    }
    // The layer's selection entries go too, so the selection never names a missing layer.
    std::erase_if(layers, [&](const standin::Layer& l) { return l.id == id; });
    std::erase_if(comp.comp->selection,
                  [&](const standin::SelectionEntry& entry) { return entry.layer == id; });
}

void setStream(standin::Project& project, const SetStreamStep& step,
               const standin::JsonPlace& place) {
    standin::Item& comp = activeComposition(project, "set a stream");
    standin::Layer& layer = findNamedLayer(project, comp, step.layer);
    // The key is looked up in the stream catalogue, which gives the stream number. A key the
    // catalogue lacks and a layer without that stream give different errors.
    for (const standin::StreamInfo& info : standin::streamCatalogue()) {
        if (step.stream != info.key) continue;
        standin::Stream* stream = standin::findStream(layer, info.number);
        if (stream == nullptr) {
            throw ActionError("layer " + describeName(step.layer) + " has no stream \"" +
                              standin::shortText(step.stream) + "\"");
        }
        *stream = standin::readSceneStream(step.value, place.key("value"), info);
        return;
    }
    throw ActionError("there is no stream \"" + standin::shortText(step.stream) + "\"");
}

}  // namespace strata::app
