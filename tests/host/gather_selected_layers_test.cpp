/*
 * Tests gatherSelectedLayers, isQualifyingLayerSelected and gatherSelectedLayerIdentities against
 * a scripted host loaded with the gather scene. The GatherTest fixture runs each call inside
 * entry(), which supplies a SuiteHandler. It turns an escaping HostError or SuiteError into an
 * optional code on a Gathered snapshot, which also copies whatever records the arrays held. Before
 * gathering, a test edits the scene's items and layers, sets the selection, the time or the active
 * item, or injects failing calls and refused suites. It then checks the records, the host's call
 * counts and the faults the host logged.
 */
#include "host/gather_selected_layers.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "careless_host.h"
#include "host/host_errors.h"
#include "host_fixture.h"
#include "host_scenes.h"
#include "kernel/centered_space.h"
#include "kernel/euler_angles.h"
#include "sound_values.h"

namespace strata {
namespace {

// Test-side mirror of GatherOptions, plus whether saved transforms are asked for. The field order
// lets the cases below write {only3D, cameras, lights, saved} positionally.
struct Options {
    bool only3D = true;
    bool cameras = false;
    bool lights = false;
    bool saved = false;
};

struct Gathered {
    // Starts at 99, which gatherSelectedLayers is not expected to return, so a snapshot still
    // showing 99 means an exception ended the call before its result was assigned.
    int result = 99;
    std::vector<SelectedLayer> layers;
    std::vector<SavedTransform> saved;
    // At most one of these two is set per gather, because either catch ends the attempt.
    std::optional<A_Err> hostError;
    std::optional<A_Err> suiteError;

    // Layer IDs in gathered order, so a test can check selection order and filtering with one
    // comparison.
    std::vector<AEGP_LayerIDVal> ids() const {
        std::vector<AEGP_LayerIDVal> out;
        for (const SelectedLayer& l : layers) {
            out.push_back(l.layerId);
        }
        return out;
    }
};

class GatherTest : public HostTest {
  protected:
    // Every test starts from kGatherScene. The IDs used below refer to it: item 10 is the 640x480
    // composition, layers are 1 to 8, and item 2 is a layer source.
    GatherTest() { load(kGatherScene); }

    // Width, height and aspect are passed as null here. The saved array is passed only when
    // o.saved is set, so the path that skips saved transforms runs in every other gather.
    Gathered gather(const Options& o = {}) {
        Gathered g;
        GrowArray<SelectedLayer> layers(0, 10);
        GrowArray<SavedTransform> saved(0, 10);
        try {
            entry([&](SuiteHandler& suites) {
                const GatherOptions options{
                    .only3D = o.only3D, .includeCameras = o.cameras, .includeLights = o.lights};
                g.result = gatherSelectedLayers(suites, kTestPlugin, layers, options, nullptr,
                                                nullptr, nullptr, o.saved ? &saved : nullptr);
            });
        } catch (const HostError& e) {
            g.hostError = e.code();
        } catch (const SuiteError& e) {
            g.suiteError = e.code();
        }
        // The copies are made after the try block, so records appended before a failure survive
        // into the snapshot. The failing-call test counts them as kept.
        g.layers.assign(layers.begin(), layers.end());
        g.saved.assign(saved.begin(), saved.end());
        return g;
    }

    // Counts calls of the operation over the whole test. Callers take a before and after
    // difference to isolate one gather.
    std::size_t callsOf(const char* operation) const {
        return host.calls().callsOf(operation).size();
    }
};

// The active item is none, item 1, item 3 or composition 10. Only the composition gives result 0;
// every other case gives -1.
TEST_F(GatherTest, OnlyACompositionGivesAResultOfZeroAndTheCompOutputs) {
    struct Case {
        std::optional<A_long> active;
        int result;
    };
    const Case cases[] = {{std::nullopt, -1}, {1, -1}, {3, -1}, {10, 0}};
    for (const Case& c : cases) {
        host.activate(c.active);
        GrowArray<SelectedLayer> layers(0, 10);
        GrowArray<SavedTransform> saved(0, 10);
        layers.append(SelectedLayer{});  // cleared whatever the result
        saved.append(SavedTransform{});
        // The -7 sentinels show that width, height and aspect are left untouched when no
        // composition is active.
        double width = -7;
        double height = -7;
        double aspect = -7;
        int result = 99;
        entry([&](SuiteHandler& suites) {
            result = gatherSelectedLayers(
                suites, kTestPlugin, layers,
                {.only3D = true, .includeCameras = true, .includeLights = true}, &width, &height,
                &aspect, &saved);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(layers.count(), 0);
        EXPECT_EQ(saved.count(), 0);
        if (c.result == 0) {
            // 640 by 480 with aspect 1.0 are the composition's own values in the scene.
            EXPECT_EQ(width, 640);
            EXPECT_EQ(height, 480);
            EXPECT_EQ(aspect, 1.0);
        } else {
            EXPECT_EQ(width, -7);
            EXPECT_EQ(height, -7);
            EXPECT_EQ(aspect, -7);
        }
    }
    EXPECT_TRUE(host.faults().empty());
}

// The pixel aspect is a ratio. {9, 10} reads as 0.9, and {3, 0} reads as 3 over 1, giving 3.0.
TEST_F(GatherTest, OptionalOutputsAreWrittenOnlyWhenGivenAndAZeroDenominatorCountsAsOne) {
    standin::Item& comp = *standin::findItem(project(), 10);
    struct Case {
        standin::PixelAspect aspect;
        double expected;
    };
    const Case cases[] = {{{9, 10}, 0.9}, {{3, 0}, 3.0}, {{1, 1}, 1.0}};
    for (const Case& c : cases) {
        comp.pixelAspect = c.aspect;
        GrowArray<SelectedLayer> layers(0, 10);
        double aspect = -7;
        double width = -7;
        entry([&](SuiteHandler& suites) {
            // Height is null while width and aspect are given. This shows each optional output is
            // written on its own.
            gatherSelectedLayers(suites, kTestPlugin, layers, {.only3D = true}, &width, nullptr,
                                 &aspect);
        });
        EXPECT_EQ(aspect, c.expected);
        EXPECT_EQ(width, 640);
    }
    // The same rule for a layer's source.
    standin::findItem(project(), 2)->pixelAspect = {5, 0};
    // Layer 8's source is item 2, so its record picks up 5 over 0, read as 5.0.
    host.selectLayers({8});
    EXPECT_EQ(gather().layers.at(0).pixelAspect, 5.0);
}

TEST_F(GatherTest, TakesLayersInSelectionOrderAndSkipsMasksAndEffects) {
    // Layer 3 is selected before layer 2, so the expected order {3, 2} follows the selection
    // rather than the IDs. The mask and effect entries are dropped.
    host.select({{AEGP_CollectionItemType_LAYER, 3},
                 {AEGP_CollectionItemType_MASK, 2},
                 {AEGP_CollectionItemType_LAYER, 2},
                 {AEGP_CollectionItemType_EFFECT, 3}});
    const Gathered g = gather();
    EXPECT_EQ(g.result, 0);
    EXPECT_EQ(g.ids(), (std::vector<AEGP_LayerIDVal>{3, 2}));
    for (const SelectedLayer& l : g.layers) {
        EXPECT_TRUE(l.selected && l.is3D);
    }
    // A selection holding only a mask yields no records.
    host.select({{AEGP_CollectionItemType_MASK, 2}});
    EXPECT_EQ(gather().layers.size(), 0u);
    EXPECT_TRUE(host.faults().empty());
}

TEST_F(GatherTest, FiltersByDimensionAndKind) {
    // In this scene layer 1 is the camera, 6 is the light and 5 is the only 2D layer. The cases
    // show that only3D drops 5, cameras adds 1 and lights adds 6.
    host.selectLayers({1, 2, 3, 4, 5, 6, 7, 8});
    using Ids = std::vector<AEGP_LayerIDVal>;
    struct Case {
        Options options;
        Ids ids;
    };
    const Case cases[] = {
        {{true, false, false}, {2, 3, 4, 7, 8}},
        {{false, false, false}, {2, 3, 4, 5, 7, 8}},
        {{true, true, false}, {1, 2, 3, 4, 7, 8}},
        {{true, false, true}, {2, 3, 4, 6, 7, 8}},
        {{false, true, true}, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        const Gathered g = gather(c.options);
        EXPECT_EQ(g.ids(), c.ids);
    }
    // With no filter, all eight layers come back in ID order, so kinds[i] lines up with layer i+1.
    const Gathered all = gather({false, true, true});
    const LayerKind kinds[] = {LayerKind::Camera, LayerKind::Visual, LayerKind::Visual,
                               LayerKind::Visual, LayerKind::Visual, LayerKind::Light,
                               LayerKind::Visual, LayerKind::Visual};
    for (std::size_t i = 0; i < all.layers.size(); ++i) {
        EXPECT_EQ(all.layers[i].kind, kinds[i]) << all.layers[i].layerId;
        // Cameras and lights report as 3D as well; only layer 5 is 2D.
        EXPECT_EQ(all.layers[i].is3D, all.layers[i].layerId != 5);
    }
}

TEST_F(GatherTest, NamesAndSourceSizes) {
    host.selectLayers({1, 2, 4, 7, 8});
    // Cameras are included and lights are not, so the selected layers 1, 2, 4, 7 and 8 all come
    // back in that order.
    const Gathered g = gather({true, true, false});
    struct Expected {
        std::string name;
        double width;
        double height;
        double aspect;
    };
    const Expected expected[] = {
        {"Camera 1", 640, 480, 1},           // no source: the composition's size
        {"Logo.png", 100, 50, 1},            // no name of its own: the source's
        {"Title", 640, 480, 1},              // text has no source either
        {std::string(63, 'a'), 100, 50, 1},  // cut at 63 bytes
        {"Wide", 200, 100, 2},
    };
    // Asserting the count first keeps the loop from indexing past the expected table.
    ASSERT_EQ(g.layers.size(), std::size(expected));
    for (std::size_t i = 0; i < g.layers.size(); ++i) {
        EXPECT_EQ(g.layers[i].name, expected[i].name);
        EXPECT_EQ(g.layers[i].sourceWidth, expected[i].width);
        EXPECT_EQ(g.layers[i].sourceHeight, expected[i].height);
        EXPECT_EQ(g.layers[i].pixelAspect, expected[i].aspect);
    }
}

TEST_F(GatherTest, ALongNameIsNeverCutInsideACharacter) {
    // 61 bytes, then a three-byte character across the 63-byte limit.
    standin::findLayer(project(), {10, 7})->name = std::string(61, 'a') + "\xE2\x82\xAC" + "tail";
    host.selectLayers({7});
    // 61 bytes plus the three-byte character would need 64, which is over the 63-byte limit. The
    // whole character and everything after it are dropped, rather than keeping one or two of its
    // bytes.
    EXPECT_EQ(gather().layers.at(0).name, std::string(61, 'a'));
}

TEST_F(GatherTest, CenterOffsetAndRotationComeFromTheStreams) {
    host.selectLayers({2});
    Gathered g = gather();
    SelectedLayer& l = g.layers.at(0);
    // Layer 2's centre offset {40, 5, 0} is carried in the record's own field, while the
    // transform's centre stays at zero.
    EXPECT_EQ(l.centerOffset, (Vector3{40, 5, 0}));
    // X Rotation 30 plus Orientation x 10, whatever the matrix would decompose into.
    EXPECT_EQ(xformRotation(l.transform), (Vector3{40, 0, 0}));
    EXPECT_EQ(xformCenter(l.transform), (Vector3{0, 0, 0}));
}

TEST_F(GatherTest, TheRecordsTranslationIsTheAnchorsPlaceInTheComposition) {
    // Layer 3's Anchor Point has z 20; it is turned and scaled; its Position is keyframed.
    struct Case {
        double time;
        Vector3 hostPosition;
    };
    // Layer 3's Position z is keyframed: 100 at time 0 and 300 at time 1. The expected translation
    // is that host point moved into centred space for a 640x480 composition with square pixels.
    const Case cases[] = {{0.0, {400, 240, 100}}, {1.0, {400, 240, 300}}};
    host.selectLayers({3});
    for (const Case& c : cases) {
        host.setTime(c.time);
        Gathered g = gather();
        SelectedLayer& l = g.layers.at(0);
        const Vector3 expected = centeredPointFromHost(c.hostPosition, 640, 480, 1.0);
        const Vector3 t = xformTranslation(l.transform);
        EXPECT_NEAR(t.x, expected.x, 1e-9);
        EXPECT_NEAR(t.y, expected.y, 1e-9);
        EXPECT_NEAR(t.z, expected.z, 1e-9);
        // The offset is the anchor's z of 20 at both times, so it does not follow the keyframed
        // Position.
        EXPECT_EQ(l.centerOffset, (Vector3{0, 0, 20}));
    }
}

// The anchor's place computed from the host's own matrix, also in a composition with
// non-square pixels and for a parented layer.
TEST_F(GatherTest, TheAnchorLandsWhereTheHostPutsIt) {
    // Pixel aspect 0.9 and parenting layer 3 to layer 8 test the placement beyond the square,
    // unparented case.
    standin::findItem(project(), 10)->pixelAspect = {9, 10};
    standin::findLayer(project(), {10, 3})->parent = 8;
    host.selectLayers({2, 3, 7, 8});
    // Runs inside entry so the host's suites can be queried directly for each layer after
    // gathering.
    entry([&](SuiteHandler& suites) {
        GrowArray<SelectedLayer> layers(0, 10);
        GrowArray<SavedTransform> saved(0, 10);
        gatherSelectedLayers(suites, kTestPlugin, layers, {.only3D = true}, nullptr, nullptr,
                             nullptr, &saved);
        ASSERT_EQ(layers.count(), 4);
        for (int i = 0; i < layers.count(); ++i) {
            SelectedLayer& l = layers.item(i);
            // The time is read from the layer itself so the host matrix is taken at the same
            // moment the gather used.
            A_Time time{0, 1};
            A_Matrix4 world{};
            suites.layer()->AEGP_GetLayerCurrentTime(l.layer, AEGP_LTimeMode_CompTime, &time);
            suites.layer()->AEGP_GetLayerToWorldXform(l.layer, &time, &world);
            Matrix4 m;
            // Copies the host matrix into the kernel type element by element, keeping rows and
            // columns as they are.
            for (int r = 0; r < 4; ++r) {
                for (int k = 0; k < 4; ++k) {
                    m.m[r][k] = world.mat[r][k];
                }
            }
            // The saved anchor is in layer space, and the host's layer-to-world matrix carries it
            // into the composition. Saved entry i belongs to layer i because both arrays are
            // filled in the same order.
            const Vector3 anchorInComp = transformPoint(saved.item(i).anchor, m);
            const Vector3 expected = centeredPointFromHost(anchorInComp, 640, 480, 0.9);
            const Vector3 t = xformTranslation(l.transform);
            EXPECT_NEAR(vecLength(vecSub(t, expected)), 0.0, 1e-9) << l.layerId;
        }
    });
}

TEST_F(GatherTest, CamerasAndLightsArePlacedByTheirMatrixAlone) {
    // Layer 1 is the camera and 6 is the light; both are asked for.
    host.selectLayers({1, 6});
    Gathered g = gather({true, true, true});
    ASSERT_EQ(g.layers.size(), 2u);
    // Their Anchor Point is a point of interest: the records stand at their Position.
    const Vector3 positions[] = {{320, 240, -888.889}, {100, 100, -300}};
    for (std::size_t i = 0; i < 2; ++i) {
        SelectedLayer& l = g.layers[i];
        const Vector3 expected = centeredPointFromHost(positions[i], 640, 480, 1.0);
        EXPECT_NEAR(vecLength(vecSub(xformTranslation(l.transform), expected)), 0.0, 1e-9);
        // Unlike visual layers, neither gets a centre offset from its Anchor Point.
        EXPECT_EQ(l.centerOffset, (Vector3{0, 0, 0}));
    }
    // The camera looks at the centre, along its own -z.
    const Matrix4 camera = xformMatrix(g.layers[0].transform);
    EXPECT_NEAR(camera.m[2][2], 1.0, 1e-9);
}

TEST_F(GatherTest, SavedTransformsHoldTheRawValuesInTheSameOrder) {
    // At time 1, layer 3's keyframed Position has z 300, the same value the translation test
    // expects.
    host.setTime(1.0);
    host.selectLayers({3, 2, 6});
    // Saved transforms are asked for, so each gathered layer gets a raw record at the same index.
    const Gathered g = gather({true, true, true, true});
    ASSERT_EQ(g.saved.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(g.saved[i].layer, g.layers[i].layer);
        EXPECT_EQ(g.saved[i].layerId, g.layers[i].layerId);
    }
    const SavedTransform& s = g.saved[0];
    EXPECT_EQ(s.anchor, (Vector3{50, 25, 20}));
    EXPECT_EQ(s.position, (Vector3{400, 240, 300}));  // at the current time
    EXPECT_EQ(s.rotation, (Vector3{370, 35, 0}));     // after the expression
    EXPECT_EQ(s.orientation, (Vector3{0, 0, 15}));
    EXPECT_EQ(s.scale, (Vector3{150, 120, 80}));  // percent
    EXPECT_EQ(g.saved[2].anchor, (Vector3{320, 240, 0}));
    EXPECT_EQ(g.saved[2].position, (Vector3{100, 100, -300}));
}

// The rotation is set straight away instead of searched for and replaced: the record must end
// exactly as if the matrix had been decomposed and the rotation then replaced.
TEST_F(GatherTest, TheRecordEndsAsIfTheSearchedRotationWereReplaced) {
    // Layer 4 is parented to layer 3, and the composition has pixel aspect 0.9.
    standin::findItem(project(), 10)->pixelAspect = {9, 10};
    standin::findLayer(project(), {10, 4})->parent = 3;
    host.selectLayers({2, 3, 4, 7, 8});
    // Time 1.5 lies between Position keyframes, as well as the start.
    for (double time : {0.0, 1.5}) {
        host.setTime(time);
        entry([&](SuiteHandler& suites) {
            GrowArray<SelectedLayer> layers(0, 10);
            GrowArray<SavedTransform> saved(0, 10);
            gatherSelectedLayers(suites, kTestPlugin, layers, {.only3D = true}, nullptr, nullptr,
                                 nullptr, &saved);
            ASSERT_EQ(layers.count(), 5);
            for (int i = 0; i < layers.count(); ++i) {
                const SelectedLayer& l = layers.item(i);
                const SavedTransform& s = saved.item(i);
                A_Time t{0, 1};
                A_Matrix4 world{};
                suites.layer()->AEGP_GetLayerCurrentTime(l.layer, AEGP_LTimeMode_CompTime, &t);
                suites.layer()->AEGP_GetLayerToWorldXform(l.layer, &t, &world);
                Matrix4 hostMatrix;
                for (int r = 0; r < 4; ++r) {
                    for (int k = 0; k < 4; ++k) {
                        hostMatrix.m[r][k] = world.mat[r][k];
                    }
                }
                // The expected record is built independently of the gather. The host matrix is
                // moved into centred space with aspect 0.9, then pre-multiplied by a translation
                // to the anchor with its y and z negated.
                const Matrix4 screen = toCenteredSpace(hostMatrix, 640, 480, 0.9);
                const Matrix4 m =
                    matMultiply(matTranslation(s.anchor.x, -s.anchor.y, -s.anchor.z), screen);
                TransformRecord expected = xformInit("trs", "xyz");
                xformSetMatrix(expected, m);
                // For an unparented layer, the rotation is the Rotation streams plus Orientation,
                // axis by axis. For layer 3, {370, 35, 0} plus {0, 0, 15} gives {370, 35, 15}.
                xformSetRotation(expected, vecAdd(s.rotation, s.orientation));
                if (l.parent != nullptr) {
                    // Layer 4's parent turns it: its record holds its world rotation. The
                    // parent's uneven scale shears it, so that is the rotation nearest its unit
                    // axes: a hundredth of a degree either way on any angle brings none nearer.
                    const Matrix4 unit = matFromAxes(
                        vecZero(), vecNormalize(matAxis(hostMatrix, 0)),
                        vecNormalize(matAxis(hostMatrix, 1)), vecNormalize(matAxis(hostMatrix, 2)));
                    const Vector3 angles = xformRotation(l.transform);
                    // The distance is measured from the gathered angles' rotation to the matrix
                    // built from the host's normalized axes. The loop below then requires that a
                    // 0.01 degree nudge of any single angle never brings it closer.
                    const double nearest = matRotationDistance(matEulerRotation(angles), unit);
                    EXPECT_LT(nearest, 0.1) << "layer " << l.layerId;
                    for (int a = 0; a < 3; ++a) {
                        for (const double step : {-0.01, 0.01}) {
                            Vector3 other = angles;
                            other[a] += step;
                            EXPECT_GE(matRotationDistance(matEulerRotation(other), unit), nearest)
                                << "layer " << l.layerId << " angle " << a << " " << step;
                        }
                    }
                    // Once the angles pass that check, they are taken as expected, so the rest of
                    // the record can still be compared exactly.
                    xformSetRotation(expected, angles);
                }
                // Exact equality of the whole record: setting the rotation straight away must
                // produce the same record as decomposing the matrix and then replacing the
                // rotation.
                EXPECT_EQ(l.transform, expected) << "layer " << l.layerId << " at " << time;
            }
        });
    }
}

// A layer scaled to nothing on one axis or all of them still gives numbers to compute on.
TEST_F(GatherTest, ALayerScaledToNothingGivesASoundRecord) {
    // Zero scale on one axis, on two axes, then on all three.
    const Vector3 scales[] = {{0, 100, 100}, {100, 0, 100}, {0, 0, 100}, {0, 0, 0}};
    host.selectLayers({3});
    for (const Vector3& scale : scales) {
        standin::findLayer(project(), {10, 3})->streams.at(AEGP_LayerStream_SCALE).value = scale;
        Gathered g = gather();
        ASSERT_EQ(g.layers.size(), 1u);
        expectSound(g.layers[0]);
        // The rotation still comes from the streams, {370, 35, 0} plus {0, 0, 15}, even though the
        // matrix has collapsed.
        EXPECT_EQ(xformRotation(g.layers[0].transform), (Vector3{370, 35, 15}));
    }
}

TEST_F(GatherTest, AFailingRaisingCallEndsTheGatheringWithTheHostsCode) {
    // Layer 2, a mask, then layers 3 and 4: three records when nothing fails.
    host.select({{AEGP_CollectionItemType_LAYER, 2},
                 {AEGP_CollectionItemType_MASK, 2},
                 {AEGP_CollectionItemType_LAYER, 3},
                 {AEGP_CollectionItemType_LAYER, 4}});
    struct Case {
        const char* operation;
        int nth;
        std::size_t kept;  // records appended before the failure
    };
    // Here nth counts calls of that operation within one gather. For example, AEGP_IsLayer3D #2
    // fails on layer 3 after layer 2's record, so one is kept. AEGP_GetLayerName #3 fails on layer
    // 4, keeping two.
    const Case cases[] = {
        {"AEGP_GetCompFromItem", 1, 0},     {"AEGP_IsLayer3D", 2, 1},
        {"AEGP_GetLayerObjectType", 2, 1},  {"AEGP_GetLayerName", 3, 2},
        {"AEGP_GetLayerCurrentTime", 2, 1}, {"AEGP_GetLayerToWorldXform", 3, 2},
        {"AEGP_DisposeCollection", 1, 3},
    };
    // An arbitrary code, checked to come back unchanged in the HostError.
    const A_Err code = -4711;
    for (const Case& c : cases) {
        host.injection().clear();
        host.injection().failCall(c.operation, c.nth, code);
        const std::size_t faultsBefore = host.faults().size();
        const std::size_t disposedBefore = callsOf("AEGP_DisposeCollection");
        // Saved transforms are asked for so both arrays can be seen to stop at the same count.
        const Gathered g = gather({true, false, false, true});
        EXPECT_EQ(g.hostError, code) << c.operation;
        EXPECT_EQ(g.layers.size(), c.kept) << c.operation;
        EXPECT_EQ(g.saved.size(), c.kept) << c.operation;
        // Once the composition is fetched, the collection exists. It is disposed exactly once
        // after any later failure, even when the disposal call itself is the one that fails.
        const bool collectionMade = std::string(c.operation) != "AEGP_GetCompFromItem";
        EXPECT_EQ(callsOf("AEGP_DisposeCollection") - disposedBefore, collectionMade ? 1u : 0u)
            << c.operation;
        // No suite stays held; the collection is given back unless its disposal was refused.
        for (std::size_t i = faultsBefore; i < host.faults().size(); ++i) {
            // The only fault allowed is a held handle, and only in the case where disposal was
            // refused.
            EXPECT_EQ(host.faults()[i].kind, "handle held") << c.operation;
            EXPECT_EQ(c.operation, std::string("AEGP_DisposeCollection"));
        }
    }
}

TEST_F(GatherTest, OtherFailingCallsLetTheGatheringGoOnWithSoundValues) {
    serveCarelessSuites(host);
    // Layer 2, a mask, layer 3, then the light, layer 6.
    host.select({{AEGP_CollectionItemType_LAYER, 2},
                 {AEGP_CollectionItemType_MASK, 2},
                 {AEGP_CollectionItemType_LAYER, 3},
                 {AEGP_CollectionItemType_LAYER, 6}});
    using Ids = std::vector<AEGP_LayerIDVal>;
    // The three layers this selection gives when nothing fails; the mask is never taken.
    const Ids all{2, 3, 6};
    using Check = std::function<void(const Gathered&)>;
    struct Case {
        const char* operation;
        int nth;
        int result;
        Ids ids;
        Check check;
    };
    const auto sourceIsComp = [](const Gathered& g) {
        EXPECT_EQ(g.layers[0].sourceWidth, 640);
        EXPECT_EQ(g.layers[0].sourceHeight, 480);
    };
    // Failing the active item or its type gives -1 and nothing. Failing the composition's own
    // aspect or size still gives 0 and all layers. Failing the collection or its count gives 0 and
    // no layers.
    const Case cases[] = {
        {"AEGP_GetActiveItem", 1, -1, {}, nullptr},
        {"AEGP_GetItemType", 1, -1, {}, nullptr},
        {"AEGP_GetItemPixelAspectRatio", 1, 0, all, nullptr},
        {"AEGP_GetItemDimensions", 1, 0, all, nullptr},
        {"AEGP_GetNewCollectionFromCompSelection", 1, 0, {}, nullptr},
        {"AEGP_GetCollectionNumItems", 1, 0, {}, nullptr},
        // A failed fetch still names its layer: a visual layer is taken, a light is not.
        {"AEGP_GetCollectionItemByIndex", 1, 0, all, nullptr},
        {"AEGP_GetCollectionItemByIndex", 3, 0, all, nullptr},
        {"AEGP_GetCollectionItemByIndex", 4, 0, {2, 3}, nullptr},
        {"AEGP_GetLayerSourceItem", 1, 0, all, sourceIsComp},
        {"AEGP_GetLayerID", 1, 0, {0, 3, 6}, nullptr},
        {"AEGP_GetItemPixelAspectRatio", 2, 0, all,
         [](const Gathered& g) { EXPECT_EQ(g.layers[0].pixelAspect, 1.0); }},
        {"AEGP_GetItemDimensions", 2, 0, all,
         [](const Gathered& g) { EXPECT_EQ(g.layers[0].sourceWidth, 0.0); }},
        {"AEGP_GetLayerStreamValue", 1, 0, all,
         [](const Gathered& g) {
             EXPECT_EQ(g.saved[0].anchor, (Vector3{0, 0, 0}));
         }},
        {"AEGP_GetLayerStreamValue", 2, 0, all, nullptr},
        {"AEGP_GetLayerStreamValue", 3, 0, all, nullptr},
        {"AEGP_GetLayerStreamValue", 4, 0, all, nullptr},
        {"AEGP_GetLayerStreamValue", 5, 0, all, nullptr},
        {"AEGP_GetLayerStreamValue", 6, 0, all, nullptr},
        {"AEGP_GetLayerStreamValue", 7, 0, all,
         [](const Gathered& g) {
             EXPECT_EQ(g.saved[0].scale, (Vector3{100, 100, 100}));
         }},
        {"AEGP_GetLayerStreamValue", 21, 0, all, nullptr},  // the light's scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " #" + std::to_string(c.nth));
        host.injection().clear();
        host.injection().failCall(c.operation, c.nth, -1);
        const std::size_t disposedBefore = callsOf("AEGP_DisposeCollection");
        const std::size_t faultsBefore = host.faults().size();
        const Gathered g = gather({true, true, true, true});
        EXPECT_EQ(g.hostError, std::nullopt);
        EXPECT_EQ(g.result, c.result);
        EXPECT_EQ(g.ids(), c.ids);
        // Saved transforms stay one-for-one with layer records whatever fails.
        EXPECT_EQ(g.saved.size(), g.layers.size());
        for (const SelectedLayer& l : g.layers) {
            expectSound(l);
        }
        for (const SavedTransform& s : g.saved) {
            expectSound(s);
        }
        if (c.check) c.check(g);
        // A collection the host did not give is never used nor disposed; one it gave is.
        const bool collectionMade =
            c.result == 0 && std::string(c.operation) != "AEGP_GetNewCollectionFromCompSelection";
        EXPECT_EQ(callsOf("AEGP_DisposeCollection") - disposedBefore, collectionMade ? 1u : 0u);
        // No call may be made on a handle the host never handed out, such as a collection that was
        // not created.
        EXPECT_FALSE(anyCallOnUnknownHandle());
        EXPECT_EQ(host.faults().size(), faultsBefore);
    }
}

TEST_F(GatherTest, AFailedFetchTakesOnlyAVisualLayerWhoseKindCanBeRead) {
    serveCarelessSuites(host);
    // An AV layer, the camera, then a text layer. Fetch #n therefore fails on the nth of these.
    host.selectLayers({2, 1, 4});
    struct Case {
        int failedFetch;
        int failedKindRead;  // 0: none
        std::vector<AEGP_LayerIDVal> ids;
    };
    const Case cases[] = {
        {1, 0, {2, 1, 4}},  // an AV layer qualifies
        {2, 0, {2, 4}},     // a camera does not, even when cameras are asked for
        {3, 0, {2, 1, 4}},  // text qualifies
        {1, 1, {1, 4}},     // the kind cannot be read
    };
    for (const Case& c : cases) {
        host.injection().clear();
        host.injection().failCall("AEGP_GetCollectionItemByIndex", c.failedFetch, -1);
        if (c.failedKindRead > 0) {
            host.injection().failCall("AEGP_GetLayerObjectType", c.failedKindRead, -1);
        }
        // Cameras and lights are asked for, so only the failed fetch decides whether the camera is
        // taken.
        EXPECT_EQ(gather({true, true, true}).ids(), c.ids) << c.failedFetch;
    }
    EXPECT_TRUE(host.faults().empty());
}

TEST_F(GatherTest, ARefusedSuiteIsASuiteErrorAndNothingIsLeftHeld) {
    host.selectLayers({2, 3});
    const char* suites[] = {"AEGP Item Suite", "AEGP Comp Suite", "AEGP Collection Suite",
                            "AEGP Layer Suite", "AEGP Stream Suite"};
    for (const char* suite : suites) {
        host.injection().clear();
        // Each of the five suites is refused in turn. The gather must end with the same SuiteError
        // code, 512, every time.
        host.injection().refuseSuite(suite);
        const Gathered g = gather();
        EXPECT_EQ(g.suiteError, 512) << suite;
    }
    // Refusing a suite part way through must not leave any acquired suite held.
    EXPECT_TRUE(host.faults().empty());
}

}  // namespace
}  // namespace strata

namespace strata {
namespace {

// Selections of the gather scene: layers by ID, masks of a layer as negative IDs.
std::vector<standin::SelectionEntry> selectionOf(const std::vector<int>& ids) {
    // For example, {-2, 5} gives a mask entry on layer 2 and a layer entry for layer 5.
    std::vector<standin::SelectionEntry> out;
    for (const int id : ids) {
        out.push_back({id < 0 ? AEGP_CollectionItemType_MASK : AEGP_CollectionItemType_LAYER,
                       id < 0 ? -id : id});
    }
    return out;
}

// The probe must agree with a full gather on whether anything qualifies. It must stop reading the
// selection at the first qualifying item.
TEST_F(GatherTest, ASelectedLayerIsFoundAsGatheringFindsItStoppingAtTheFirst) {
    struct Case {
        std::vector<int> selection;
        Options options;
        std::size_t fetched;  // selection items read before the answer
    };
    const Case cases[] = {
        {{}, {}, 0},
        {{2, 3, 4}, {}, 1},
        {{-2, 5, 1, 6, 3}, {}, 5},       // a mask, a 2D layer, a camera, a light, then one
        {{-2, 5, 1, 6}, {}, 4},          // none of them
        {{5, 1}, {.only3D = false}, 1},  // a 2D visual layer counts
        {{1, 6}, {.cameras = true}, 1},  // so does a camera when cameras are gathered
        {{6, 1}, {.lights = false}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.selection));
        host.select(selectionOf(c.selection));
        const Gathered g = gather(c.options);
        // Counts are cleared after the full gather so only the probe's own calls are measured.
        host.callCounts().clear();
        bool found = false;
        entry([&](SuiteHandler& suites) {
            found = isQualifyingLayerSelected(suites, kTestPlugin,
                                              {.only3D = c.options.only3D,
                                               .includeCameras = c.options.cameras,
                                               .includeLights = c.options.lights});
        });
        EXPECT_EQ(found, !g.layers.empty());
        EXPECT_EQ(host.callCounts().callsOf("test entry", "AEGP_GetCollectionItemByIndex"),
                  c.fetched);
        // The probe never reads layer names.
        EXPECT_EQ(host.callCounts().callsOf("test entry", "AEGP_GetLayerName"), 0u);
    }
    // With no active item and default options, nothing qualifies.
    host.activate(std::nullopt);
    entry([&](SuiteHandler& suites) {
        EXPECT_FALSE(isQualifyingLayerSelected(suites, kTestPlugin, {}));
    });
}

TEST_F(GatherTest, IdentitiesAreTheGatheredLayersWithoutTheirPlacement) {
    host.setTime(1.0);
    // A visual layer, a mask, the 2D layer, another visual layer, the camera, the light and layer
    // 2, at time 1. This mix puts every filter to work.
    host.select(selectionOf({8, -2, 5, 3, 1, 6, 2}));
    for (const Options& o : {Options{}, Options{.cameras = true, .lights = true}}) {
        const Gathered g = gather(o);
        GrowArray<SelectedLayer> layers(0, 10);
        double width = 0;
        double height = 0;
        // Cleared after the full gather, so the placement counts below cover only the identity
        // call.
        host.callCounts().clear();
        entry([&](SuiteHandler& suites) {
            EXPECT_EQ(
                gatherSelectedLayerIdentities(
                    suites, kTestPlugin, layers,
                    {.only3D = o.only3D, .includeCameras = o.cameras, .includeLights = o.lights},
                    &width, &height),
                0);
        });
        EXPECT_EQ(width, 640);
        EXPECT_EQ(height, 480);
        ASSERT_EQ(layers.count(), static_cast<int>(g.layers.size()));
        for (int i = 0; i < layers.count(); ++i) {
            const SelectedLayer& full = g.layers[static_cast<std::size_t>(i)];
            const SelectedLayer& identity = layers.item(i);
            EXPECT_EQ(identity.layer, full.layer);
            EXPECT_EQ(identity.layerId, full.layerId);
            EXPECT_EQ(identity.kind, full.kind);
            EXPECT_EQ(identity.is3D, full.is3D);
            EXPECT_TRUE(identity.selected);
            // The time and source fields must match the full gather exactly, field by field.
            EXPECT_EQ(identity.time.value, full.time.value);
            EXPECT_EQ(identity.time.scale, full.time.scale);
            EXPECT_EQ(identity.sourceWidth, full.sourceWidth);
            EXPECT_EQ(identity.sourceHeight, full.sourceHeight);
            EXPECT_EQ(identity.pixelAspect, full.pixelAspect);
        }
        // Identities never read the world matrix, any stream value or the layer name.
        for (const char* placement :
             {"AEGP_GetLayerToWorldXform", "AEGP_GetLayerStreamValue", "AEGP_GetLayerName"}) {
            EXPECT_EQ(host.callCounts().callsOf("test entry", placement), 0u) << placement;
        }
    }
}

}  // namespace
}  // namespace strata
