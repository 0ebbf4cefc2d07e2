/*
 * Serves the layer suite's entries on the current host's project. Each entry passes hostCall the
 * suite name of the call, a function that describes its arguments, and a body that does the work.
 * Bodies turn handles into layers and compositions with resolveLayer and resolveComp, write
 * results through the outputs returned by required, and call refuse with an error when an argument
 * does not fit. Layer handles are issued by layerHandle from a composition id and a layer id. Of
 * these entries, only setLayerFlag changes the project, and it does so through the project edits
 * and the host's history.
 */
#include "standin/suites/layer_suite.h"

#include "standin/project/host_time.h"
#include "standin/project/layer_to_world.h"
#include "standin/project/project_edits.h"
#include "standin/suites/call_arguments.h"
#include "standin/suites/handle_access.h"
#include "standin/suites/host_call.h"
#include "standin/suites/suite_text.h"

namespace strata::standin {

namespace {

std::string describeLayer(Host& host, AEGP_LayerH layer) {
    return describeHandle(host.handles(), layer, HandleKind::layer);
}

std::string describeComp(Host& host, AEGP_CompH comp) {
    return describeHandle(host.handles(), comp, HandleKind::comp);
}

// The layer when exactly one layer is selected in the active composition, else null.
A_Err getActiveLayer(AEGP_LayerH* layerH) {
    // The call has no arguments to describe, so its describer returns an empty string.
    return hostCall(
        "AEGP_GetActiveLayer", [](Host&) { return std::string(); },
        [&](Host& host) {
            AEGP_LayerH& out = required(layerH);
            // The output is cleared first, so each early return below leaves null: no active
            // composition, or more than one selected layer.
            out = nullptr;
            const Item* comp = activeComp(host.project());
            if (comp == nullptr) return;
            const AEGP_LayerIDVal* only = nullptr;
            for (const SelectionEntry& entry : comp->comp->selection) {
                // Selection entries of other types, such as masks, do not count. A selection of
                // layer 2 plus mask 2 therefore still yields layer 2.
                if (entry.type != AEGP_CollectionItemType_LAYER) continue;
                // A second layer entry means the selection is not exactly one layer, so the output
                // stays null.
                if (only != nullptr) return;
                only = &entry.layer;
            }
            // The handle is built from the active composition's id and the single selected layer's
            // id.
            if (only != nullptr) out = layerHandle(host, {comp->id, *only});
        });
}

A_Err getCompNumLayers(AEGP_CompH compH, A_long* numLayers) {
    return hostCall(
        "AEGP_GetCompNumLayers", [&](Host& host) { return describeComp(host, compH); },
        [&](Host& host) {
            // The count is the size of the composition's layer list, narrowed to A_long.
            required(numLayers) = static_cast<A_long>(resolveComp(host, compH).comp->layers.size());
        });
}

A_Err getCompLayerByIndex(AEGP_CompH compH, A_long layerIndex, AEGP_LayerH* layerH) {
    return hostCall(
        "AEGP_GetCompLayerByIndex",
        [&](Host& host) {
            return describeComp(host, compH) + ", index " + std::to_string(layerIndex);
        },
        [&](Host& host) {
            AEGP_LayerH& out = required(layerH);
            const Item& comp = resolveComp(host, compH);
            const auto& layers = comp.comp->layers;
            // Indexes are zero-based positions in the layer list. With three layers, 0 to 2 are
            // accepted, and both -1 and 3 are refused with A_Err_PARAMETER.
            if (layerIndex < 0 || static_cast<size_t>(layerIndex) >= layers.size()) {
                refuse(A_Err_PARAMETER);
            }
            // The handle names the layer by its id rather than by its position, so it keeps
            // pointing at the same layer if others are added or removed.
            out = layerHandle(host, {comp.id, layers[static_cast<size_t>(layerIndex)].id});
        });
}

// Either name may be skipped with a null buffer.
A_Err getLayerName(AEGP_LayerH layerH, A_char* layerName, A_char* sourceName) {
    return hostCall(
        "AEGP_GetLayerName", [&](Host& host) { return describeLayer(host, layerH); },
        [&](Host& host) {
            const LayerAccess access = resolveLayer(host, layerH);
            const Layer& layer = access.layer;
            // The source item is looked up only when the layer has one, and findItem may still
            // give null.
            const Item* source = layer.source ? findItem(host.project(), *layer.source) : nullptr;
            // copyName cuts the name to fit AEGP_MAX_LAYER_NAME_SIZE bytes, including the
            // terminating zero.
            if (layerName != nullptr) copyName(layer.name, layerName);
            // A layer with no source, or whose source item is not found, reports an empty source
            // name.
            if (sourceName != nullptr) copyName(source ? source->name : "", sourceName);
        });
}

A_Err getLayerSourceItem(AEGP_LayerH layerH, AEGP_ItemH* sourceItemH) {
    return hostCall(
        "AEGP_GetLayerSourceItem", [&](Host& host) { return describeLayer(host, layerH); },
        [&](Host& host) {
            AEGP_ItemH& out = required(sourceItemH);
            const Layer& layer = resolveLayer(host, layerH).layer;
            // A layer without a source gives a null item handle, not an error.
            out = layer.source ? itemHandle(host, *layer.source) : nullptr;
        });
}

A_Err getLayerIndex(AEGP_LayerH layerH, A_long* index) {
    return hostCall(
        "AEGP_GetLayerIndex", [&](Host& host) { return describeLayer(host, layerH); },
        [&](Host& host) {
            A_long& out = required(index);
            const LayerAccess access = resolveLayer(host, layerH);
            // layerIndex works out the layer's position from its id within the layer's
            // composition.
            out = layerIndex(access.comp(), access.layer.id);
        });
}

A_Err getLayerObjectType(AEGP_LayerH layerH, AEGP_ObjectType* objectType) {
    return hostCall(
        "AEGP_GetLayerObjectType", [&](Host& host) { return describeLayer(host, layerH); },
        [&](Host& host) {
            AEGP_ObjectType& out = required(objectType);
            out = resolveLayer(host, layerH).layer.kind;
        });
}

A_Err isLayer3D(AEGP_LayerH layerH, A_Boolean* is3D) {
    return hostCall(
        "AEGP_IsLayer3D", [&](Host& host) { return describeLayer(host, layerH); },
        [&](Host& host) {
            A_Boolean& out = required(is3D);
            // The layer's stored flag is mapped to exactly 1 or 0.
            out = resolveLayer(host, layerH).layer.threeD ? 1 : 0;
        });
}

A_Err getLayerId(AEGP_LayerH layerH, AEGP_LayerIDVal* layerId) {
    return hostCall(
        "AEGP_GetLayerID", [&](Host& host) { return describeLayer(host, layerH); },
        [&](Host& host) {
            AEGP_LayerIDVal& out = required(layerId);
            out = resolveLayer(host, layerH).layer.id;
        });
}

// Layers start with their composition, so layer time and composition time are the same.
A_Err getLayerCurrentTime(AEGP_LayerH layerH, AEGP_LTimeMode timeMode, A_Time* currentTime) {
    return hostCall(
        "AEGP_GetLayerCurrentTime",
        [&](Host& host) {
            return describeLayer(host, layerH) + ", time mode " + std::to_string(timeMode);
        },
        [&](Host& host) {
            A_Time& out = required(currentTime);
            const LayerAccess access = resolveLayer(host, layerH);
            // The handle is resolved before the mode is checked. Only layer time and composition
            // time are accepted, and any other mode is refused.
            if (timeMode != AEGP_LTimeMode_LayerTime && timeMode != AEGP_LTimeMode_CompTime) {
                refuse(A_Err_PARAMETER);
            }
            // Both accepted modes return the composition's current time, converted to the host's
            // A_Time form by hostTime.
            out = hostTime(access.comp().time);
        });
}

A_Err getLayerToWorldXform(AEGP_LayerH layerH, const A_Time* compTime, A_Matrix4* transform) {
    return hostCall(
        "AEGP_GetLayerToWorldXform",
        [&](Host& host) { return describeLayer(host, layerH) + ", " + describeTime(compTime); },
        [&](Host& host) {
            A_Matrix4& out = required(transform);
            const LayerAccess access = resolveLayer(host, layerH);
            // The time pointer must be given, and a time that secondsOf cannot turn into seconds
            // gives an empty result and is refused.
            const auto seconds = secondsOf(required(compTime));
            if (!seconds) refuse(A_Err_PARAMETER);
            const Matrix4 world = layerToWorld(access.comp(), access.layer, *seconds);
            // The matrix is copied element by element with the same row and column, without
            // transposing.
            for (int r = 0; r < 4; ++r) {
                for (int c = 0; c < 4; ++c) {
                    out.mat[r][c] = world.m[r][c];
                }
            }
        });
}

A_Err getLayerFlags(AEGP_LayerH layerH, AEGP_LayerFlags* flags) {
    return hostCall(
        "AEGP_GetLayerFlags", [&](Host& host) { return describeLayer(host, layerH); },
        [&](Host& host) {
            AEGP_LayerFlags& out = required(flags);
            out = resolveLayer(host, layerH).layer.flags;
        });
}

A_Err setLayerFlag(AEGP_LayerH layerH, AEGP_LayerFlags singleFlag, A_Boolean value) {
    return hostCall(
        "AEGP_SetLayerFlag",
        [&](Host& host) {
            return describeLayer(host, layerH) + ", flag " + std::to_string(singleFlag) +
                   (value ? ", on" : ", off");
        },
        [&](Host& host) {
            const LayerAccess access = resolveLayer(host, layerH);
            // The change goes through the project edits with the host's history, and the A_Boolean
            // is reduced to true when it is any non-zero value.
            const EditResult result = standin::setLayerFlag(host.project(), host.history(),
                                                            access.ref, singleFlag, value != 0);
            // Any edit result other than done is reported to the plug-in as A_Err_PARAMETER.
            if (result != EditResult::done) refuse(A_Err_PARAMETER);
        });
}

A_Err getLayerParent(AEGP_LayerH layerH, AEGP_LayerH* parentH) {
    return hostCall(
        "AEGP_GetLayerParent", [&](Host& host) { return describeLayer(host, layerH); },
        [&](Host& host) {
            AEGP_LayerH& out = required(parentH);
            const LayerAccess access = resolveLayer(host, layerH);
            // A parent is taken to be in the same composition, so its handle pairs this layer's
            // composition id with the parent's layer id.
            out = access.layer.parent ? layerHandle(host, {access.ref.comp, *access.layer.parent})
                                      : nullptr;
        });
}

// The entries are initialized by position, so their order must match the member order of
// AEGP_LayerSuite10.
const AEGP_LayerSuite10 kSuite = {
    getActiveLayer,     getCompNumLayers,    getCompLayerByIndex,  getLayerName,
    getLayerSourceItem, getLayerIndex,       getLayerObjectType,   isLayer3D,
    getLayerId,         getLayerCurrentTime, getLayerToWorldXform, getLayerFlags,
    setLayerFlag,       getLayerParent};

}  // namespace

// The table is a namespace-scope constant, so the returned reference stays valid for the whole
// run.
const AEGP_LayerSuite10& layerSuite10() {
    return kSuite;
}

}  // namespace strata::standin
