#include "host/camera_zoom.h"

#include <cmath>
#include <limits>
#include <optional>

#include "careless_host.h"
#include "host/comp_lists.h"
#include "host_fixture.h"
#include "host_scenes.h"

namespace strata {
namespace {

class CameraZoomTest : public HostTest {
  protected:
    CameraZoomTest() { load(kListScene); }

    // The zoom of the camera at the 0-based layer index, at the layer's current time.
    std::optional<double> zoomOfLayer(A_long index) {
        std::optional<double> zoom;
        entry([&](SuiteHandler& suites) {
            GrowArray<SelectedLayer> entries(0, 10);
            listCompCameras(suites, kTestPlugin, entries);
            for (const SelectedLayer& camera : entries) {
                AEGP_LayerH layer = nullptr;
                AEGP_ItemH item = nullptr;
                AEGP_CompH comp = nullptr;
                suites.item()->AEGP_GetActiveItem(&item);
                suites.comp()->AEGP_GetCompFromItem(item, &comp);
                suites.layer()->AEGP_GetCompLayerByIndex(comp, index, &layer);
                if (camera.layer != layer) continue;
                A_Time time{0, 1};
                suites.layer()->AEGP_GetLayerCurrentTime(layer, AEGP_LTimeMode_CompTime, &time);
                zoom = cameraZoom(suites, camera, time, 640, 1.0);
            }
        });
        return zoom;
    }

    standin::Stream& zoomStream(AEGP_LayerIDVal id) {
        return standin::findLayer(project(), {10, id})->streams.at(AEGP_LayerStream_ZOOM);
    }
};

TEST_F(CameraZoomTest, ACameraLayersZoomIsItsZoomStreamAtTheTime) {
    EXPECT_NEAR(*zoomOfLayer(1), 888.889, 1e-9);
    EXPECT_EQ(zoomOfLayer(4), 500.0);
    host.setTime(1.0);
    EXPECT_EQ(zoomOfLayer(4), 700.0);  // keyframed: 500 at 0 s, 900 at 2 s
    zoomStream(2).expression = Vector3{-100, 0, 0};
    EXPECT_NEAR(*zoomOfLayer(1), 788.889, 1e-9);  // after the expression
}

TEST_F(CameraZoomTest, TheDefaultCamerasZoomComesFromTheCompositionsWidth) {
    struct Case {
        double width;
        double aspect;
        double zoom;
    };
    const Case cases[] = {
        {640, 1.0, 640.0 * 900.0 / 648.0},  // 888.88...
        {720, 0.9, 900.0},                  // exactly: its view is the composition
        {648, 1.0, 900.0},
    };
    const SelectedLayer camera = defaultCameraEntry();
    for (const Case& c : cases) {
        entry([&](SuiteHandler& suites) {
            EXPECT_EQ(cameraZoom(suites, camera, {0, 1}, c.width, c.aspect), c.zoom) << c.width;
        });
    }
    EXPECT_TRUE(host.calls().calls().empty());  // nothing is read from the host
}

// A zoom that is not a positive number gives no view size or distance: the camera has no
// zoom, and a tool that needs one leaves its layers as they are.
TEST_F(CameraZoomTest, AZeroNegativeOrUnreadableZoomIsNoZoom) {
    serveCarelessSuites(host);  // a failed read leaves NaN behind
    struct Case {
        double zoom;
        bool failRead;
    };
    const Case cases[] = {{0.0, false}, {-50.0, false}, {1.0, false}, {900.0, true}};
    for (const Case& c : cases) {
        host.injection().clear();
        zoomStream(2).value = {c.zoom, 0, 0};
        if (c.failRead) host.injection().failCall("AEGP_GetLayerStreamValue", 1, -1);
        const std::optional<double> zoom = zoomOfLayer(1);
        if (c.zoom > 0.0 && !c.failRead) {
            EXPECT_EQ(zoom, c.zoom);
        } else {
            EXPECT_EQ(zoom, std::nullopt) << c.zoom;
        }
    }
    const SelectedLayer camera = defaultCameraEntry();
    entry([&](SuiteHandler& suites) {
        EXPECT_EQ(cameraZoom(suites, camera, {0, 1}, 0.0, 1.0), std::nullopt);
        EXPECT_EQ(cameraZoom(suites, camera, {0, 1}, 640.0, 0.0), std::nullopt);
        EXPECT_EQ(cameraZoom(suites, camera, {0, 1}, std::numeric_limits<double>::infinity(), 1.0),
                  std::nullopt);
    });
}

}  // namespace
}  // namespace strata
