/*
 * Gives a camera entry's zoom: the computed default for the entry with no layer, otherwise the
 * layer's Zoom stream, and nothing for any result that is not a positive finite number.
 */
#include "host/camera_zoom.h"

#include <cmath>

#include "host/stream_access.h"
#include "kernel/centered_space.h"

namespace strata {

std::optional<double> cameraZoom(SuiteHandler& suites, const SelectedLayer& camera,
                                 const A_Time& time, double compWidth, double compPixelAspect) {
    const double zoom =
        camera.layer == nullptr
            ? defaultCameraZoom(compWidth, compPixelAspect)
            : readNumberStream(suites, camera.layer, AEGP_LayerStream_ZOOM, time, 0.0);
    if (!std::isfinite(zoom) || zoom <= 0.0) return std::nullopt;
    return zoom;
}

}  // namespace strata
