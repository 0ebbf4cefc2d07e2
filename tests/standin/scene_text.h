#pragma once
// Scenes for the stand-in's tests, written as scene files are.

#include <string>

#include "standin/scene/scene_reader.h"

namespace strata::standin {

inline Project sceneFrom(const std::string& text) {
    return readScene(Json::parse(text), "test.json");
}

// A 640 x 480 composition (item 10, active) holding a camera (1) looking at the centre, two 3D
// solids (2, 3, selected with a mask of 2) and a 2D text layer (4); footage item 1 is 100 x 50.
inline const char* const kTestScene = R"({
  "format": "strata-scene/1", "activeItem": 10,
  "items": [
    { "id": 1, "type": "footage", "name": "Logo.png", "width": 100, "height": 50 },
    { "id": 10, "type": "comp", "name": "Main", "width": 640, "height": 480,
      "selection": [ { "layer": 2 }, { "mask": 2 }, { "layer": 3 } ],
      "layers": [
        { "id": 1, "name": "Camera 1", "kind": "camera", "autoOrient": true,
          "position": [320, 240, -888.889], "zoom": 888.889 },
        { "id": 2, "name": "", "kind": "av", "source": 1, "threeD": true,
          "position": [100, 200, 0] },
        { "id": 3, "name": "Right", "kind": "av", "source": 1, "threeD": true,
          "position": { "keyframes": [ { "time": 0, "value": [400, 240, 0] },
                                       { "time": 2, "value": [400, 240, 500] } ] },
          "rotationY": { "value": 30, "expression": { "add": 5 } } },
        { "id": 4, "name": "Title", "kind": "text" }
      ] } ] })";

}  // namespace strata::standin
