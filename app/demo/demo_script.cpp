/*
 * Holds the demo's fixed content: a summary of the scene and three runs, each with an id, a tool,
 * a built-in session name, a user-facing summary and its stages. demoRunSession reads the run's
 * built-in session text and replaces its scene with the built-in scene.json inline. The demo
 * therefore reads nothing from disk.
 */
#include "app/demo/demo_script.h"

#include "app/demo/demo_files.h"
#include "standin/scene/json_file.h"

namespace strata::app {

// This text is fixed here and is not read from scene.json.
std::string demoSceneSummary() {
    return "A 1920 x 1080 composition, \"Demo\", seen through \"Camera 1\": six 3D layers of "
           "different sizes at z = 0, among them a text layer (\"Motion Title\") and a layer "
           "parented to another (\"Badge\", child of \"Photo\").";
}

// A stage's number is the count of session steps played by its end. "Face Card to the camera"
// stops after six steps, and a stage with 0 plays the rest.
std::vector<DemoRun> demoScript() {
    return {
        {"depth",
         "Strata Depth",
         "depth.json",
         "Five layers are selected in the order Motion Title, Logo, Photo, Card, Ground. In the "
         "Strata Depth palette the Z Offset is set to 1500, the style to \"Even Spread - "
         "Selection Order\" and \"Preserve Screen Size\" is ticked; Apply spreads the layers "
         "evenly from 0 to 1500 pixels behind the composition's plane, each scaled so that it "
         "keeps its size through the camera. Through the camera nothing seems to move; from "
         "above the layers now stand one behind another. Badge goes with its parent.",
         {{"Spread the layers in depth", 0}}},
        {"align",
         "Strata Align",
         "align.json",
         "Card starts turned away (X Rotation -20, Y Rotation 50). With Card selected, "
         "\"Rotation\" chosen and Camera 1 as the face target, Face's Apply turns Card's "
         "rotations so that it faces the camera. Then Photo is selected and Fit To View By "
         "Scaling, in the mode \"Fit To Comp\", brings it before the camera and scales it so "
         "that it fills the camera's view. Badge goes with its parent.",
         {{"Face Card to the camera", 6}, {"Fit Photo to the view", 0}}},
        {"transform",
         "Strata Transform",
         "transform.json",
         "Motion Title, Logo and Card are selected and their state is kept with Save State. "
         "With Photo as the pivot and Rotate Y ticked at 40, Apply turns the three of them "
         "together 40 degrees about Photo: from above they swing round it, each keeping its "
         "place in the group. Restore State then puts every one back as it was saved.",
         {{"Turn a group about a pivot", 9}, {"Restore State", 0}}},
    };
}

Session demoRunSession(const DemoRun& run) {
    const std::string path = demoFilePath(run.session);
    Session session = readSession(standin::parseJsonText(demoFileText(run.session), path), path);
    // Dropping the scene file forces the session to use the inline built-in scene. demoFileText
    // throws out_of_range for a name that is not built in.
    session.sceneFile.reset();
    session.sceneInline =
        standin::parseJsonText(demoFileText("scene.json"), demoFilePath("scene.json"));
    return session;
}

}  // namespace strata::app
