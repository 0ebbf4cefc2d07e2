#pragma once
// The layers and cameras of the active composition as popup entries, independent of the
// selection. Entry names are "<index>. <name>"; the palettes find their choice again by name.

#include <optional>
#include <string>
#include <vector>

#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "kernel/grow_array.h"

namespace strata {

inline constexpr const char* kDefaultCameraName = "Default Camera";
// The synthetic camera stands this far in front of the composition's centre.
inline constexpr double kDefaultCameraDistance = 900.0;

// Which layers a list keeps, by kind; a layer of no known kind is always kept.
struct ListOptions {
    bool only3D = false;  // 2D layers are skipped
    bool includeVisual = false;
    bool includeCameras = false;
    bool includeLights = false;
};

// Clears entries, then one entry per layer of the active composition in index order that
// passes the options. A layer whose object type is none of the four (or could not be read)
// passes every kind filter. 0, or -1 when no composition is active (entries stay empty).
int listCompLayers(SuiteHandler& suites, AEGP_PluginID pluginId, GrowArray<SelectedLayer>& entries,
                   const ListOptions& options);

// The 3D cameras of the active composition or, when it has none, the one "Default Camera"
// entry. -1 and no entry when no composition is active.
int listCompCameras(SuiteHandler& suites, AEGP_PluginID pluginId,
                    GrowArray<SelectedLayer>& entries);

// What a popup shows, at the cost of no more calls than that: the names of the entries
// listCompLayers makes, in order; no identity or placement is read. 0, or -1 when no
// composition is active (names stay empty).
int listCompLayerNames(SuiteHandler& suites, std::vector<std::string>& names,
                       const ListOptions& options);

// The names of the entries listCompCameras makes ("Default Camera" alone when the composition
// has no 3D camera), read as listCompLayerNames reads them.
int listCompCameraNames(SuiteHandler& suites, std::vector<std::string>& names);

// The first entry of listCompLayers named text, as that list holds it; the names are read only
// up to that entry, and the placement of that entry alone. Nothing when no entry is named text
// or no composition is active.
std::optional<SelectedLayer> findCompLayer(SuiteHandler& suites, const ListOptions& options,
                                           const std::string& text);

// The first entry of listCompCameras named text, found as findCompLayer finds it.
std::optional<SelectedLayer> findCompCamera(SuiteHandler& suites, const std::string& text);

// The "Default Camera" entry: no layer, unrotated, at (0, 0, 900) in centred space.
SelectedLayer defaultCameraEntry();

}  // namespace strata
