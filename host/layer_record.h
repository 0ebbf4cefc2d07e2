#pragma once
// Reading one layer's record: the block that gathering, the layer and camera lists and every
// tool list share. The host is asked in one order (source item, ID, 3D switch, object type,
// name, placement) and the filter is applied as soon as it can decide, so a skipped layer costs
// no further call.

#include "host/active_comp.h"
#include "host/selected_layer.h"

namespace strata {

// Which layers a reader keeps, and how it names a layer's kind.
struct LayerFilter {
    bool only3D = false;
    bool includeVisual = true;
    bool includeCameras = false;
    bool includeLights = false;
    // Lists: an object type that cannot be read, or is none of the four, is LayerKind::None,
    // which every filter keeps. Otherwise a failed read raises HostError and every type but
    // camera and light is visual.
    bool unknownKindPasses = false;
};

// Resets record and fills it for the layer; false (and no further host call) as soon as the
// filter skips it. A source that cannot be read counts as the composition, an ID that cannot
// be read as 0. record.name is the layer's display name (its own, else its source's) as the
// host gave it, uncut: the caller makes its name from it. The 3D switch, the name and the
// placement raise HostError when they cannot be read; the placement goes to saved when given.
bool readLayerRecord(SuiteHandler& suites, const ActiveComp& comp, AEGP_LayerH layer,
                     const LayerFilter& filter, SelectedLayer& record,
                     SavedTransform* saved = nullptr);

// The layer's source item, or the composition's when it has none or it cannot be read.
AEGP_ItemH layerSourceOrComp(SuiteHandler& suites, AEGP_LayerH layer, const ActiveComp& comp);
// The layer's ID, 0 when it cannot be read.
AEGP_LayerIDVal readLayerId(SuiteHandler& suites, AEGP_LayerH layer);

// Reads only what decides whether the filter keeps the layer, in readLayerRecord's order: the
// 3D switch, then the object type. false as soon as the filter skips it; raises HostError as
// readLayerRecord does. No identity, name or placement is read.
bool readLayerKind(SuiteHandler& suites, AEGP_LayerH layer, const LayerFilter& filter,
                   LayerKind& kind, bool& is3D);
// The same into a reset record, which then names the layer.
bool readLayerKind(SuiteHandler& suites, AEGP_LayerH layer, const LayerFilter& filter,
                   SelectedLayer& record);

// The layer's display name as the host gives it, uncut: its own, else its source's. Raises
// HostError when it cannot be read.
std::string readDisplayName(SuiteHandler& suites, AEGP_LayerH layer);

// readLayerKind, then the display name of a kept layer: what a popup shows of it.
bool readLayerName(SuiteHandler& suites, AEGP_LayerH layer, const LayerFilter& filter,
                   SelectedLayer& record);

// LayerKind of a host object type as gathering takes it: light and camera as such, every other
// type Visual.
LayerKind gatheredKind(AEGP_ObjectType type);

}  // namespace strata
