#include "host/comp_lists.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "careless_host.h"
#include "host/host_errors.h"
#include "host_fixture.h"
#include "host_scenes.h"
#include "kernel/centered_space.h"
#include "sound_values.h"

namespace strata {
namespace {

using Names = std::vector<std::string>;

// The defaults list 3D layers of every kind.
struct Filter {
    bool only3D = true;
    bool visual = true;
    bool cameras = true;
    bool lights = true;
};

struct Listed {
    // 99 is never a listing result, so it remains only when the call threw before returning.
    int result = 99;
    std::vector<SelectedLayer> entries;
    std::optional<A_Err> hostError;
    std::optional<A_Err> suiteError;

    Names names() const {
        Names out;
        for (const SelectedLayer& e : entries) {
            out.push_back(e.name);
        }
        return out;
    }
};

class CompListsTest : public HostTest {
  protected:
    CompListsTest() { load(kListScene); }

    // listCompLayers with the filter, or listCompCameras when none is given.
    Listed list(const std::optional<Filter>& filter = Filter{}) {
        Listed l;
        GrowArray<SelectedLayer> entries(0, 10);
        entries.append(SelectedLayer{});  // cleared whatever the result
        try {
            entry([&](SuiteHandler& suites) {
                // The Filter fields map onto the listing options in order: only3D, includeVisual,
                // includeCameras, includeLights.
                l.result = filter ? listCompLayers(suites, kTestPlugin, entries,
                                                   {.only3D = filter->only3D,
                                                    .includeVisual = filter->visual,
                                                    .includeCameras = filter->cameras,
                                                    .includeLights = filter->lights})
                                  : listCompCameras(suites, kTestPlugin, entries);
            });
        } catch (const HostError& e) {
            l.hostError = e.code();
        } catch (const SuiteError& e) {
            l.suiteError = e.code();
        }
        // Copied even after an exception, so a test can see how many entries were kept when a call
        // failed.
        l.entries.assign(entries.begin(), entries.end());
        return l;
    }

    Listed cameras() { return list(std::nullopt); }
};

// Layer 6's long name is cut to fit the 63-byte limit: "6. " plus 60 bytes.
const std::string kLongEntry = "6. " + std::string(60, 'b');  // 63 bytes

TEST_F(CompListsTest, EntriesAreNumberedByLayerIndexAndFilteredByKind) {
    struct Case {
        Filter filter;
        Names names;
    };
    // Fields in order are only3D, visual, cameras, lights. "1. Solid 1" is a 2D layer and appears
    // only when only3D is false. Numbers stay the layers' 1-based indexes even when earlier layers
    // are filtered out.
    const Case cases[] = {
        {{true, true, true, true},
         {"2. Camera 1", "3. Light 1", "4. Logo.png", "5. Camera 2", kLongEntry}},
        {{false, true, true, true},
         {"1. Solid 1", "2. Camera 1", "3. Light 1", "4. Logo.png", "5. Camera 2", kLongEntry}},
        {{true, false, true, true}, {"2. Camera 1", "3. Light 1", "5. Camera 2"}},
        {{true, false, true, false}, {"2. Camera 1", "5. Camera 2"}},
        {{true, true, false, false}, {"4. Logo.png", kLongEntry}},
        {{true, false, false, true}, {"3. Light 1"}},
        {{true, false, false, false}, {}},
    };
    for (const Case& c : cases) {
        const Listed l = list(c.filter);
        EXPECT_EQ(l.result, 0);
        EXPECT_EQ(l.names(), c.names);
        for (const SelectedLayer& e : l.entries) {
            // A listing never marks an entry as selected.
            EXPECT_FALSE(e.selected) << e.name;
        }
    }
    EXPECT_TRUE(host.faults().empty());
}

TEST_F(CompListsTest, AnEntryNameIsNeverCutInsideACharacter) {
    // "6. " and 58 bytes, then a two-byte character across the 63-byte limit.
    standin::findLayer(project(), {10, 6})->name = std::string(59, 'b') + "\xC3\xA9" + "tail";
    EXPECT_EQ(list().names().back(), "6. " + std::string(59, 'b'));
}

TEST_F(CompListsTest, CamerasAndLightsComeFromTheirMatrixAloneVisualLayersFromTheirAnchor) {
    Listed l = list();
    ASSERT_EQ(l.entries.size(), 5u);
    struct Expected {
        LayerKind kind;
        // Compared after conversion into centered space for the 640 x 480 composition at pixel
        // aspect 1.0.
        Vector3 hostPlace;  // where the record's origin stands, in host composition space
        Vector3 centerOffset;
    };
    const Expected expected[] = {
        {LayerKind::Camera, {320, 240, -888.889}, {0, 0, 0}},
        {LayerKind::Light, {100, 100, -300}, {0, 0, 0}},
        {LayerKind::Visual, {200, 100, 50}, {40, 5, 20}},  // the anchor lands on the Position
        {LayerKind::Camera, {0, 0, -500}, {0, 0, 0}},
        {LayerKind::Visual, {320, 240, 0}, {0, 0, 0}},
    };
    for (std::size_t i = 0; i < l.entries.size(); ++i) {
        SelectedLayer& e = l.entries[i];
        EXPECT_EQ(e.kind, expected[i].kind) << e.name;
        const Vector3 place = centeredPointFromHost(expected[i].hostPlace, 640, 480, 1.0);
        // A tolerance is used because the first camera stands at z -888.889, which is not exact.
        EXPECT_NEAR(vecLength(vecSub(xformTranslation(e.transform), place)), 0.0, 1e-9) << e.name;
        EXPECT_EQ(e.centerOffset, expected[i].centerOffset) << e.name;
        EXPECT_TRUE(e.is3D);
        // A visual layer carries its source's width (100). A camera or light carries the
        // composition's width (640).
        EXPECT_EQ(e.sourceWidth, e.kind == LayerKind::Visual ? 100 : 640) << e.name;
    }
    // The third entry, Logo.png, is turned 40 degrees about y.
    EXPECT_EQ(xformRotation(l.entries[2].transform), (Vector3{0, 40, 0}));
    // No stream of a camera or light is read: their Anchor Point is a point of interest.
    for (const standin::CallRecord& c : host.calls().callsOf("AEGP_GetLayerStreamValue")) {
        // Only layers 4 and 6, the two visual layers, have any stream read.
        EXPECT_TRUE(c.arguments.starts_with("comp 10 layer 4") ||
                    c.arguments.starts_with("comp 10 layer 6"))
            << c.arguments;
    }
}

TEST_F(CompListsTest, TheCameraListHoldsTheCamerasOrElseTheDefaultCamera) {
    EXPECT_EQ(cameras().names(), (Names{"2. Camera 1", "5. Camera 2"}));

    // Composition 20 has no camera layer, so the list holds one made-up default camera. It has no
    // layer handle, ID 0, no source size, and a translation of 900 along z, which also sits in row
    // 3, column 2 of its matrix.
    host.activate(20);
    Listed l = cameras();
    EXPECT_EQ(l.result, 0);
    ASSERT_EQ(l.entries.size(), 1u);
    SelectedLayer& d = l.entries[0];
    EXPECT_EQ(d.name, "Default Camera");
    EXPECT_EQ(d.kind, LayerKind::Camera);
    EXPECT_EQ(d.layer, nullptr);
    EXPECT_EQ(d.layerId, 0);
    EXPECT_TRUE(d.is3D);
    EXPECT_FALSE(d.selected);
    EXPECT_EQ(d.pixelAspect, 1.0);
    EXPECT_EQ(d.sourceWidth, 0.0);
    EXPECT_EQ(d.sourceHeight, 0.0);
    EXPECT_EQ(xformTranslation(d.transform), (Vector3{0, 0, 900}));
    EXPECT_EQ(xformRotation(d.transform), (Vector3{0, 0, 0}));
    EXPECT_EQ(xformMatrix(d.transform).m[3][2], 900.0);
}

TEST_F(CompListsTest, WithoutAnActiveCompositionBothListsAreEmpty) {
    // Checks both no active item and item 1, which is not a composition. Each listing returns -1
    // and clears even the entry list() placed in advance.
    for (const std::optional<A_long> active : {std::optional<A_long>{}, std::optional<A_long>{1}}) {
        host.activate(active);
        const Listed layers = list();
        const Listed cams = cameras();
        EXPECT_EQ(layers.result, -1);
        EXPECT_EQ(cams.result, -1);
        EXPECT_TRUE(layers.entries.empty());
        EXPECT_TRUE(cams.entries.empty());
    }
}

// A layer whose kind cannot be read passes every filter of the layer list, but it is no camera.
TEST_F(CompListsTest, ALayerOfUnknownKindIsNeverTakenForACamera) {
    serveCarelessSuites(host);  // a failed kind read leaves "camera" behind
    struct Case {
        int failedKindRead;  // the kinds of the 3D layers 2 to 6 are read in turn
        std::string unknown;
        Names layers;  // cameras and unknown kinds
        Names cameras;
    };
    // With the filter set to cameras only, the layer whose kind read failed still appears in the
    // layer list with kind None. The camera list leaves it out. Example: failing read 1 hides
    // Camera 1 from the cameras but keeps it in the layer list.
    const Case cases[] = {
        {1, "2. Camera 1", {"2. Camera 1", "5. Camera 2"}, {"5. Camera 2"}},
        {2,
         "3. Light 1",
         {"2. Camera 1", "3. Light 1", "5. Camera 2"},
         {"2. Camera 1", "5. Camera 2"}},
        {3,
         "4. Logo.png",
         {"2. Camera 1", "4. Logo.png", "5. Camera 2"},
         {"2. Camera 1", "5. Camera 2"}},
    };
    for (const Case& c : cases) {
        host.injection().clear();
        host.injection().failCall("AEGP_GetLayerObjectType", c.failedKindRead, -1);
        const Listed l = list(Filter{true, false, true, false});
        EXPECT_EQ(l.names(), c.layers);
        for (const SelectedLayer& e : l.entries) {
            // Kind None despite the careless host having left "camera" in the output.
            EXPECT_EQ(e.kind, e.name == c.unknown ? LayerKind::None : LayerKind::Camera);
        }
        host.injection().clear();
        host.injection().failCall("AEGP_GetLayerObjectType", c.failedKindRead, -1);
        EXPECT_EQ(cameras().names(), c.cameras);
    }
    // With its only camera unreadable, a composition still offers the default camera.
    std::vector<standin::Layer>& layers = standin::findItem(project(), 10)->comp->layers;
    // Index 4 is the fifth layer, Camera 2. The first kind read then fails on Camera 1, leaving no
    // readable camera.
    layers.erase(layers.begin() + 4);  // Camera 2
    host.injection().clear();
    host.injection().failCall("AEGP_GetLayerObjectType", 1, -1);
    EXPECT_EQ(cameras().names(), (Names{"Default Camera"}));
    EXPECT_TRUE(host.faults().empty());
}

TEST_F(CompListsTest, AFailingRaisingCallEndsTheListWithTheHostsCode) {
    struct Case {
        const char* operation;
        int nth;
        std::size_t kept;
    };
    // kept counts the entries made before the failing call. For example, with the third
    // AEGP_IsLayer3D call failing, layer 1 is 2D and skipped, layer 2 gives Camera 1, and the read
    // for layer 3 throws, so one entry remains.
    const Case cases[] = {
        {"AEGP_GetCompFromItem", 1, 0},      {"AEGP_IsLayer3D", 3, 1},
        {"AEGP_GetLayerName", 2, 1},         {"AEGP_GetLayerCurrentTime", 4, 3},
        {"AEGP_GetLayerToWorldXform", 5, 4},
    };
    // An arbitrary code, which must reach the HostError unchanged.
    const A_Err code = 321;
    for (const Case& c : cases) {
        host.injection().clear();
        host.injection().failCall(c.operation, c.nth, code);
        const Listed l = list();
        EXPECT_EQ(l.hostError, code) << c.operation;
        EXPECT_EQ(l.entries.size(), c.kept) << c.operation;
        host.injection().clear();
        // The camera list must also raise the code when the first call of the same operation
        // fails.
        host.injection().failCall(c.operation, 1, code);
        EXPECT_EQ(cameras().hostError, code) << c.operation;
    }
    EXPECT_TRUE(host.faults().empty());
}

// Under the careless suites, a non-raising failure either ends the listing or skips or defaults
// one value. A failed active-item or item-type read gives -1. A failed layer count gives 0 and no
// entries. Failed ID, source or dimension reads fall back to 0 or the composition's width.
TEST_F(CompListsTest, OtherFailingCallsLetTheListGoOnWithSoundValues) {
    serveCarelessSuites(host);
    const Names all{"2. Camera 1", "3. Light 1", "4. Logo.png", "5. Camera 2", kLongEntry};
    using Check = std::function<void(Listed&)>;
    struct Case {
        const char* operation;
        int nth;
        int result;
        Names names;
        Check check;
    };
    const Case cases[] = {
        {"AEGP_GetActiveItem", 1, -1, {}, nullptr},
        {"AEGP_GetItemType", 1, -1, {}, nullptr},
        {"AEGP_GetCompNumLayers", 1, 0, {}, nullptr},
        // A layer the host did not give is skipped, not taken for the one before.
        {"AEGP_GetCompLayerByIndex",
         3,
         0,
         {"2. Camera 1", "4. Logo.png", "5. Camera 2", kLongEntry},
         nullptr},
        {"AEGP_GetLayerSourceItem", 4, 0, all,
         [](Listed& l) { EXPECT_EQ(l.entries[2].sourceWidth, 640); }},
        {"AEGP_GetLayerID", 2, 0, all, [](Listed& l) { EXPECT_EQ(l.entries[0].layerId, 0); }},
        {"AEGP_GetItemPixelAspectRatio", 1, 0, all, nullptr},
        {"AEGP_GetItemDimensions", 1, 0, all, nullptr},
        {"AEGP_GetItemDimensions", 4, 0, all,
         [](Listed& l) { EXPECT_EQ(l.entries[2].sourceWidth, 0); }},
        {"AEGP_GetLayerStreamValue", 1, 0, all,
         [](Listed& l) {
             // With Logo.png's first stream read failed, the offset is 50, 25, 0 rather than its
             // anchor's 40, 5, 20.
             EXPECT_EQ(l.entries[2].centerOffset, (Vector3{50, 25, 0}));
         }},
        {"AEGP_GetLayerStreamValue", 7, 0, all, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " #" + std::to_string(c.nth));
        host.injection().clear();
        host.injection().failCall(c.operation, c.nth, -1);
        Listed l = list();
        EXPECT_EQ(l.hostError, std::nullopt);
        EXPECT_EQ(l.result, c.result);
        EXPECT_EQ(l.names(), c.names);
        for (const SelectedLayer& e : l.entries) {
            expectSound(e);
        }
        if (c.check) c.check(l);
        // No call may reach the host with a handle the careless host left behind after a failure.
        EXPECT_FALSE(anyCallOnUnknownHandle());
    }
    EXPECT_TRUE(host.faults().empty());
}

TEST_F(CompListsTest, ARefusedSuiteIsASuiteErrorAndNothingIsLeftHeld) {
    for (const char* suite :
         {"AEGP Item Suite", "AEGP Comp Suite", "AEGP Layer Suite", "AEGP Stream Suite"}) {
        host.injection().clear();
        host.injection().refuseSuite(suite);
        // Any refused suite ends the layer list with SuiteError 512. The camera list does not need
        // the Stream suite, so refusing only that suite leaves the camera list working.
        EXPECT_EQ(list().suiteError, 512) << suite;
        EXPECT_EQ(cameras().suiteError, suite == std::string("AEGP Stream Suite")
                                            ? std::nullopt
                                            : std::optional<A_Err>(512))
            << suite;
    }
    EXPECT_TRUE(host.faults().empty());
}

}  // namespace
}  // namespace strata

namespace strata {
namespace {

// The calls of the entry "test entry" to one function, since the counts were cleared.
std::size_t callsTo(const standin::Host& host, const char* function) {
    // Counts only calls made from the entry named "test entry", since the counts were last
    // cleared.
    return host.callCounts().callsOf("test entry", function);
}

TEST_F(CompListsTest, NamesOnlyListsHoldWhatTheFullListsShowAndReadNoPlacement) {
    // Without an active composition there is nothing to list.
    host.activate(std::nullopt);
    entry([&](SuiteHandler& suites) {
        // The stale name shows that the list is cleared even when the result is -1.
        std::vector<std::string> names{"stale"};
        EXPECT_EQ(listCompLayerNames(suites, names, {}), -1);
        EXPECT_TRUE(names.empty());
        names = {"stale"};
        EXPECT_EQ(listCompCameraNames(suites, names), -1);
        EXPECT_TRUE(names.empty());
    });
    const std::optional<Filter> filters[] = {Filter{true, true, true, true},
                                             Filter{false, true, true, true},
                                             Filter{true, false, true, false}, std::nullopt};
    // Composition 10 has cameras and composition 20 has only the default camera. Both are checked
    // with each filter and with the camera list.
    for (const A_long comp : {10, 20}) {
        host.activate(comp);
        for (const std::optional<Filter>& filter : filters) {
            SCOPED_TRACE(testing::Message() << "comp " << comp << (filter ? "" : ", cameras"));
            const Listed full = filter ? list(filter) : cameras();
            std::vector<std::string> names{"stale"};
            // Cleared after the full listing, so only calls from the names-only listing are
            // counted.
            host.callCounts().clear();
            entry([&](SuiteHandler& suites) {
                const int result = filter ? listCompLayerNames(suites, names,
                                                               {.only3D = filter->only3D,
                                                                .includeVisual = filter->visual,
                                                                .includeCameras = filter->cameras,
                                                                .includeLights = filter->lights})
                                          : listCompCameraNames(suites, names);
                EXPECT_EQ(result, 0);
            });
            EXPECT_EQ(names, full.names());
            for (const char* placement :
                 {"AEGP_GetLayerCurrentTime", "AEGP_GetLayerToWorldXform",
                  "AEGP_GetLayerStreamValue", "AEGP_GetLayerSourceItem", "AEGP_GetLayerID"}) {
                EXPECT_EQ(callsTo(host, placement), 0u) << placement;
            }
        }
    }
}

TEST_F(CompListsTest, AnEntryFoundByNameIsTheFullListsRecordReadFromItsLayerAlone) {
    // Read at 1 second, so Camera 2's keyed values differ from their values at time 0.
    host.setTime(1.0);  // Camera 2's zoom and placement are read at the current time
    const Listed full = list(Filter{false, true, true, true});
    ASSERT_EQ(full.entries.size(), 6u);
    for (const SelectedLayer& expected : full.entries) {
        SCOPED_TRACE(expected.name);
        std::optional<SelectedLayer> found;
        host.callCounts().clear();
        entry([&](SuiteHandler& suites) {
            found = findCompLayer(
                suites, {.includeVisual = true, .includeCameras = true, .includeLights = true},
                expected.name);
        });
        ASSERT_TRUE(found.has_value());
        // Exactly one index lookup shows the layer was reached through the number in its name, not
        // by walking the list.
        EXPECT_EQ(callsTo(host, "AEGP_GetCompLayerByIndex"), 1u);
        EXPECT_EQ(found->layer, expected.layer);
        EXPECT_EQ(found->layerId, expected.layerId);
        EXPECT_EQ(found->kind, expected.kind);
        EXPECT_EQ(found->is3D, expected.is3D);
        EXPECT_EQ(found->centerOffset, expected.centerOffset);
        EXPECT_EQ(xformMatrix(found->transform), xformMatrix(expected.transform));
        EXPECT_EQ(xformRotation(found->transform), xformRotation(expected.transform));
        EXPECT_EQ(found->sourceWidth, expected.sourceWidth);
        EXPECT_EQ(found->pixelAspect, expected.pixelAspect);
        EXPECT_EQ(found->time.value, expected.time.value);
        EXPECT_EQ(found->time.scale, expected.time.scale);
    }
    // Names no entry bears, or that the filter or the kind leaves out.
    const struct {
        // These names fail for different reasons. Some are malformed ("02.", a missing number, an
        // empty name, no number before the dot, a cut name). Some have an index out of range (0 or
        // 7). Some are real layers that are not cameras, for findCompCamera. "Default Camera"
        // fails in composition 10 because that composition has cameras of its own.
        const char* text;
        bool cameraOnly;
    } missing[] = {{"Default Camera", false},
                   {"Common Center", false},
                   {"02. Camera 1", false},
                   {"2. Camera", false},
                   {"7. Solid 1", false},
                   {"0. Solid 1", false},
                   {"", false},
                   {". Solid 1", false},
                   {"1. Solid 1", true},
                   {"3. Light 1", true},
                   {"Default Camera", true}};
    for (const auto& m : missing) {
        SCOPED_TRACE(m.text);
        entry([&](SuiteHandler& suites) {
            EXPECT_FALSE(m.cameraOnly ? findCompCamera(suites, m.text).has_value()
                                      : findCompLayer(
                                            suites, {.only3D = true, .includeVisual = true}, m.text)
                                            .has_value());
        });
    }
    entry([&](SuiteHandler& suites) {
        // A 2D layer is left out by a list of 3D layers.
        EXPECT_FALSE(findCompLayer(suites, {.only3D = true, .includeVisual = true}, "1. Solid 1")
                         .has_value());
        const std::optional<SelectedLayer> camera = findCompCamera(suites, "5. Camera 2");
        ASSERT_TRUE(camera.has_value());
        // The camera's name "5. Camera 2" leads to layer ID 5.
        EXPECT_EQ(camera->layerId, 5);
    });
}

TEST_F(CompListsTest, TheDefaultCameraIsFoundOnlyWhereTheListHoldsIt) {
    // Composition 20 lists the default camera, so it can be found by its name. With no active
    // composition, neither finder finds anything.
    host.activate(20);
    entry([&](SuiteHandler& suites) {
        const std::optional<SelectedLayer> found = findCompCamera(suites, kDefaultCameraName);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->layer, nullptr);
        EXPECT_EQ(xformTranslation(found->transform), (Vector3{0, 0, 900}));
    });
    host.activate(std::nullopt);
    entry([&](SuiteHandler& suites) {
        EXPECT_FALSE(findCompCamera(suites, kDefaultCameraName).has_value());
        EXPECT_FALSE(findCompLayer(suites, {}, "1. Solid 1").has_value());
    });
}

}  // namespace
}  // namespace strata
