/*
 * Tests readSession. Each step's "do" name selects one alternative of StepAction, the scene path
 * is taken relative to the session file, and each malformed value is thrown as a FileError. The
 * message gives the session path, the JSON path within it, and what was expected, followed by what
 * was found where the value exists.
 */
#include "app/session_file.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace strata::app {
namespace {

using standin::Json;

// Splices the given steps array into an otherwise valid session read from "sessions/s.json".
Session sessionWithSteps(const std::string& steps) {
    return readSession(Json::parse(R"({"format": "strata-session/1", "scene": "scene.json",
                                       "plugins": ["Strata Depth"], "steps": )" +
                                   steps + "}"),
                       "sessions/s.json");
}

TEST(SessionFile, ReadsEveryKindOfStep) {
    const Session session = sessionWithSteps(R"([
        { "do": "select", "layers": [2, "Title", { "mask": 3 }] },
        { "do": "activate", "item": null },
        { "do": "idle", "times": 3 },
        { "do": "setValue", "palette": "Strata Depth", "item": 4, "value": 12.5 },
        { "do": "setClock", "tickCount": 4294967295 },
        { "do": "expect", "palette": "Strata Depth", "item": 9, "enabled": false, "within": 0.5 }
    ])");
    // The scene path is resolved against the folder of the session file.
    EXPECT_EQ(session.sceneFile, std::filesystem::path("sessions/scene.json"));
    ASSERT_EQ(session.steps.size(), 6U);
    const auto& select = std::get<SelectStep>(session.steps[0].action);
    ASSERT_EQ(select.targets.size(), 3U);
    // Layer targets may be ids or names, and an object with "mask" selects a mask.
    EXPECT_EQ(select.targets[1].layer, NameOrId{"Title"});
    EXPECT_EQ(select.targets[2].type, AEGP_CollectionItemType_MASK);
    // A null item reads as no item.
    EXPECT_FALSE(std::get<ActivateStep>(session.steps[1].action).item);
    EXPECT_EQ(std::get<IdleStep>(session.steps[2].action).times, 3);
    // 4294967295 is the largest allowed tick count and is kept whole.
    EXPECT_EQ(std::get<SetClockStep>(session.steps[4].action).tickCount, 4294967295U);
    const auto& expect = std::get<ExpectStep>(session.steps[5].action);
    EXPECT_EQ(expect.where, ExpectStep::Where::palette);
    EXPECT_EQ(expect.item, 9);
    EXPECT_EQ(expect.within, 0.5);
    // Only the values to check stay in expected. The palette, item and tolerance keys are read
    // into their own fields.
    EXPECT_EQ(expect.expected, Json::parse(R"({"enabled": false})"));
    // A step is described by the session path, its place in steps and its kind.
    EXPECT_EQ(describeStep(session.steps[5]), "sessions/s.json: steps[5] (expect)");
}

// Each name reads as its own kind, and a kind's own keys are all it takes.
TEST(SessionFile, EachNameReadsItsOwnKind) {
    const Session session = sessionWithSteps(R"([
        { "do": "select", "layers": [] },
        { "do": "activate", "item": "Comp" },
        { "do": "command", "name": "Strata Depth" },
        { "do": "menu" },
        { "do": "idle" },
        { "do": "type", "palette": "P", "item": 1, "text": "4" },
        { "do": "setValue", "palette": "P", "item": 1, "value": 4 },
        { "do": "tick", "palette": "P", "item": 1, "on": true },
        { "do": "choose", "palette": "P", "item": 1, "entry": "E" },
        { "do": "click", "palette": "P", "item": 1 },
        { "do": "undo" },
        { "do": "redo" },
        { "do": "setTime", "time": 1.5 },
        { "do": "setClock", "tickCount": 0 },
        { "do": "rename", "layer": 1, "name": "N" },
        { "do": "addLayer", "layer": {}, "index": 2 },
        { "do": "deleteLayer", "layer": "N" },
        { "do": "setStream", "layer": 1, "stream": "position", "value": [0, 0, 0] },
        { "do": "expect", "undo": [] }
    ])");
    // The steps list one of each kind in the variant's order, so each step's variant index equals
    // its position. A new kind needs a step here at its position.
    ASSERT_EQ(session.steps.size(), std::variant_size_v<StepAction>);
    for (size_t i = 0; i < session.steps.size(); ++i) {
        SCOPED_TRACE(session.steps[i].kind);
        EXPECT_EQ(session.steps[i].action.index(), i);
    }
    // The index is read as given, so 2 stays 2.
    EXPECT_EQ(std::get<AddLayerStep>(session.steps[15].action).index, 2);
    EXPECT_EQ(std::get<SetStreamStep>(session.steps[17].action).stream, "position");
}

TEST(SessionFile, BadStepsAreRefusedWithThePlaceAndWhatWasExpected) {
    struct Case {
        const char* steps;
        const char* message;
    };
    const Case cases[] = {
        {R"([{ "idle": 1 }])", "sessions/s.json: steps[0]: expected the key \"do\""},
        {R"([{ "do": "click", "palette": "Strata Depth", "item": 0 }])",
         "sessions/s.json: steps[0].item: expected a whole number from 1 to 10000, found 0"},
        {R"([{ "do": "tick", "palette": "Strata Depth", "item": 8, "on": 1 }])",
         "sessions/s.json: steps[0].on: expected true or false, found 1"},
        {R"([{ "do": "select", "layers": [2.5] }])",
         "sessions/s.json: steps[0].layers[0]: expected the id or the name of a layer, found 2.5"},
        {R"([{ "do": "select", "layers": [{ "layer": 1, "mask": 1 }] }])",
         "sessions/s.json: steps[0].layers[0]: expected exactly one of the keys \"layer\", "
         "\"mask\" or \"effect\""},
        {R"([{ "do": "expect", "within": 1 }])",
         "sessions/s.json: steps[0]: expected at least one value to expect"},
        {R"([{ "do": "expect", "menu": "A", "palette": "B", "checked": true }])",
         "sessions/s.json: steps[0]: expected at most one of the keys \"layer\", \"palette\" or "
         "\"menu\""},
        {R"([{ "do": "expect", "undo": [], "within": -1 }])",
         "sessions/s.json: steps[0].within: expected a tolerance of 0 or more, found -1"},
        {R"([{ "do": "idle", "times": 0 }])",
         "sessions/s.json: steps[0].times: expected a whole number from 1 to 100000, found 0"},
        {R"([{ "do": "menu", "times": 2 }])",
         "sessions/s.json: steps[0].times: expected no key \"times\" here (the keys are: do)"},
        {R"([{ "do": "jump" }])",
         "sessions/s.json: steps[0].do: expected one of \"select\", \"activate\", \"command\", "
         "\"menu\", \"idle\", \"type\", \"setValue\", \"tick\", \"choose\", \"click\", "
         "\"undo\", \"redo\", \"setTime\", \"setClock\", \"rename\", \"addLayer\", "
         "\"deleteLayer\", \"setStream\" or \"expect\", found \"jump\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // An accepted session fails the case, a FileError with a different message fails the
        // comparison, and any other exception escapes and fails the test.
        try {
            sessionWithSteps(c.steps);
            ADD_FAILURE() << "accepted";
        } catch (const standin::FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(SessionFile, TheTopLevelIsCheckedToo) {
    // Gives the error message of a refused session, or "accepted" when reading succeeds.
    const auto refuse = [](const char* text) {
        try {
            readSession(Json::parse(text), "s.json");
        } catch (const standin::FileError& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    // Only format version 1 is read.
    EXPECT_EQ(refuse(R"({"format": "strata-session/2", "scene": "a", "plugins": [], "steps": []})"),
              "s.json: format: expected \"strata-session/1\", found \"strata-session/2\"");
    EXPECT_EQ(refuse(R"({"format": "strata-session/1", "scene": 3, "plugins": [], "steps": []})"),
              "s.json: scene: expected the path of a scene file or a scene, found 3");
    // A plug-in named twice is refused at the place of its second mention.
    EXPECT_EQ(refuse(R"({"format": "strata-session/1", "scene": "a", "plugins": ["A", "A"],
                        "steps": []})"),
              "s.json: plugins[1]: expected a plug-in not named before, found \"A\"");
    // The top-level tick count must fit in 0 to 4294967295.
    EXPECT_EQ(refuse(R"({"format": "strata-session/1", "scene": "a", "plugins": [],
                        "steps": [], "tickCount": -1})"),
              "s.json: tickCount: expected a whole number from 0 to 4294967295, found -1");
}

}  // namespace
}  // namespace strata::app
