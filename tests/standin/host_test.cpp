/*
 * Tests how the host runs a plug-in entry and what it checks when the outermost entry ends. Suites
 * acquired more often than released, undo groups left open and stream handles never disposed
 * become faults recorded under the entry's name. The host then cleans them up, so the next entry
 * starts clean. Nested entries are not checked on their own. User actions the project cannot take
 * throw ActionError with a message, and a bad scene file throws FileError while leaving the
 * project as it was.
 */
#include "standin/host/host.h"

#include <fstream>

#include "host/undo_group.h"
#include "standin/host/action_error.h"
#include "standin_fixture.h"

namespace strata::standin {
namespace {

using HostEntryTest = StandinTest;

// Keeps only each fault's kind, in order, so a whole fault list can be compared at once.
std::vector<std::string> kinds(const std::vector<Fault>& faults) {
    std::vector<std::string> result;
    result.reserve(faults.size());
    for (const Fault& fault : faults) {
        result.push_back(fault.kind);
    }
    return result;
}

TEST_F(HostEntryTest, AfterAnEntryWhatThePluginKeptIsRecordedAndGivenBack) {
    host.runEntry("Strata Depth idle", [&] {
        const void* table = nullptr;
        // Never released, so this suite is reported as held too.
        host.basicSuite()->AcquireSuite("AEGP Utility Suite", 7, &table);
        const auto* utility = static_cast<const AEGP_UtilitySuite7*>(table);
        const void* streamsTable = nullptr;
        host.basicSuite()->AcquireSuite("AEGP Stream Suite", 7, &streamsTable);
        // Acquired twice and released once: one hold of the stream suite is left.
        host.basicSuite()->AcquireSuite("AEGP Stream Suite", 7, &streamsTable);
        host.basicSuite()->ReleaseSuite("AEGP Stream Suite", 7);
        utility->AEGP_StartUndoGroup("StrataDepth");
        // Two levels stay open, reported once under the outer group's name.
        utility->AEGP_StartUndoGroup("Inner");
        // A change in the group, a stream handle never disposed.
        AEGP_StreamRefH handle = nullptr;
        const auto* streams = static_cast<const AEGP_StreamSuite7*>(streamsTable);
        // This handler is used only to find the layer; it gives back what it acquires, so it adds
        // no fault.
        SuiteHandler suites(host.basicSuite());
        streams->AEGP_GetNewLayerStream(7, layerAt(suites, 1), AEGP_LayerStream_ROTATE_X, &handle);
        AEGP_StreamValue value{handle, {}};
        value.val.one_d = 5.0;
        streams->AEGP_SetStreamValue(7, handle, &value);
    });
    EXPECT_EQ(kinds(host.faults()), (std::vector<std::string>{"suite held", "suite held",
                                                              "undo group open", "handle held"}));
    for (const Fault& fault : host.faults()) {
        EXPECT_EQ(fault.entry, "Strata Depth idle");
    }
    EXPECT_EQ(host.faults()[0].text,
              "\"AEGP Stream Suite\" 7 was acquired 1 time(s) more than it was released");
    EXPECT_EQ(host.faults()[2].text, "the undo group \"StrataDepth\" is still open (2 level(s))");
    EXPECT_EQ(host.faults()[3].text,
              "the stream handle on X Rotation of comp 10 layer 2 was never disposed");

    // The host closed the group: its change is one undo step, and the next entry starts clean.
    EXPECT_EQ(host.history().openGroups(), 0);
    // The host closed both levels, leaving one undo step named after the outer group.
    ASSERT_EQ(host.history().undoSteps().size(), 1u);
    EXPECT_EQ(host.history().undoSteps()[0].name, "StrataDepth");
    entry([](SuiteHandler& suites) { suites.utility(); });
    // The clean entry adds nothing to the four faults kept from before.
    EXPECT_EQ(host.faults().size(), 4u);
}

TEST_F(HostEntryTest, OnlyTheOutermostEntryIsChecked) {
    host.runEntry("command hook", [&] {
        SuiteHandler outer(host.basicSuite());
        UndoGroup group(outer, "StrataAlign");
        // The inner entry ends while the undo group is still open, but it is not checked.
        host.runEntry("notification", [] {});
        EXPECT_TRUE(host.faults().empty());
    });
    // The UndoGroup closed at the end of the outer lambda, before the outer entry's check.
    EXPECT_TRUE(host.faults().empty());
}

TEST_F(HostEntryTest, ImpossibleUserActionsAreRefusedWithAMessage) {
    struct Case {
        const char* what;
        std::function<void(Host&)> action;
        const char* message;
    };
    const Case cases[] = {
        {"activate", [](Host& h) { h.activate(5); },
         "cannot activate item 5: the project has no such item"},
        {"select",
         [](Host& h) {
             // Layer 9 is not in the active composition "Main", so the whole selection is refused.
             h.selectLayers({2, 9});
         },
         "cannot select layer 9: \"Main\" has no such layer"},
        {"select twice",
         [](Host& h) {
             h.selectLayers({2, 2});
         },
         "cannot select layer 2 twice"},
        {"time", [](Host& h) { h.setTime(-1.5); },
         "cannot set the time to -1.5 s: times run from 0 to 35000 s"},
        {"stream",
         [](Host& h) {
             h.select({{AEGP_CollectionItemType_STREAM, 2}});
         },
         "cannot select things of collection type 4: only layers, masks and effects"},
        {"no comp",
         [](Host& h) {
             // After activating item 1, no composition is active, so the layer selection has
             // nowhere to apply.
             h.activate(1);
             h.selectLayers({2});
         },
         "cannot select: no composition is active"},
    };
    for (const Case& c : cases) {
        try {
            c.action(host);
            ADD_FAILURE() << c.what;
        } catch (const ActionError& e) {
            // rfind at position 0 checks that the message starts with the expected text; more may
            // follow.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    host.runEntry("plug-in", [&] {
        SuiteHandler suites(host.basicSuite());
        UndoGroup group(suites, "StrataAlign");
        // Undo is refused while the plug-in's undo group is open.
        EXPECT_THROW(host.undo(), ActionError);
    });
}

TEST_F(HostEntryTest, ABadSceneLeavesTheProjectAsItWas) {
    const Project before = host.project();
    const std::filesystem::path bad = std::filesystem::path(::testing::TempDir()) / "bad.json";
    // An item with only an id is rejected by the loader.
    std::ofstream(bad) << R"({ "format": "strata-scene/1", "items": [ { "id": 1 } ] })";
    EXPECT_THROW(host.loadScene(bad), FileError);
    // Project equality shows that a failed load changes nothing.
    EXPECT_EQ(host.project(), before);
}

}  // namespace
}  // namespace strata::standin
