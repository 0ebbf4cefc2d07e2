#pragma once
// Scenes the host-side tests load, written as scene files are.

namespace strata {

// A 640 x 480 composition (item 10, active) with square pixels and, in index order:
// 1 a camera looking at the centre, 2 a 3D layer without a name of its own (Anchor Point
// (10, 20, 0), X Rotation 30, Orientation (10, 0, 0)), 3 a 3D layer with an Anchor Point z of
// 20, turned, scaled, its Position keyframed and its Y Rotation under an expression, 4 a 3D
// text layer, 5 a 2D layer, 6 a light whose point of interest is the centre, 7 a 3D layer with
// a 70-byte name, 8 a 3D layer from footage with pixel aspect 2.
// Item 1 is 100 x 50 footage, item 2 200 x 100 footage with pixel aspect 2, item 3 a folder.
inline const char* const kGatherScene = R"({
  "format": "strata-scene/1", "activeItem": 10,
  "items": [
    { "id": 1, "type": "footage", "name": "Logo.png", "width": 100, "height": 50 },
    { "id": 2, "type": "footage", "name": "Wide.png", "width": 200, "height": 100,
      "pixelAspect": [2, 1] },
    { "id": 3, "type": "folder", "name": "Folder" },
    { "id": 10, "type": "comp", "name": "Main", "width": 640, "height": 480,
      "selection": [],
      "layers": [
        { "id": 1, "name": "Camera 1", "kind": "camera", "autoOrient": true,
          "anchor": [320, 240, 0], "position": [320, 240, -888.889], "zoom": 888.889 },
        { "id": 2, "name": "", "kind": "av", "source": 1, "threeD": true,
          "anchor": [10, 20, 0], "position": [100, 200, 0],
          "rotationX": 30, "orientation": [10, 0, 0] },
        { "id": 3, "name": "Right", "kind": "av", "source": 1, "threeD": true,
          "anchor": [50, 25, 20], "scale": [150, 120, 80], "orientation": [0, 0, 15],
          "position": { "keyframes": [ { "time": 0, "value": [400, 240, 100] },
                                       { "time": 2, "value": [400, 240, 500] } ] },
          "rotationX": 370, "rotationY": { "value": 30, "expression": { "add": 5 } } },
        { "id": 4, "name": "Title", "kind": "text", "threeD": true, "rotationZ": -45 },
        { "id": 5, "name": "Flat", "kind": "av", "source": 1 },
        { "id": 6, "name": "Light 1", "kind": "light", "autoOrient": true,
          "anchor": [320, 240, 0], "position": [100, 100, -300] },
        { "id": 7, "name": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
          "kind": "av", "source": 1, "threeD": true, "scale": [-100, 100, 100] },
        { "id": 8, "name": "Wide", "kind": "av", "source": 2, "threeD": true,
          "rotationY": -120, "orientation": [0, 200, 0] }
      ] } ] })";

}  // namespace strata

namespace strata {

// Item 10 (active, 640 x 480): 1 a 2D solid, 2 a camera, 3 a light, 4 a 3D layer without a
// name of its own, 5 a second camera, 6 a 3D layer whose "6. " entry runs past 63 bytes.
// Item 20 (400 x 300, pixel aspect 2) has no camera: 1 a 3D solid. Item 1 is 100 x 50 footage.
inline const char* const kListScene = R"({
  "format": "strata-scene/1", "activeItem": 10,
  "items": [
    { "id": 1, "type": "footage", "name": "Logo.png", "width": 100, "height": 50 },
    { "id": 10, "type": "comp", "name": "Main", "width": 640, "height": 480,
      "layers": [
        { "id": 1, "name": "Solid 1", "kind": "av", "source": 1 },
        { "id": 2, "name": "Camera 1", "kind": "camera", "autoOrient": true,
          "anchor": [320, 240, 0], "position": [320, 240, -888.889], "zoom": 888.889 },
        { "id": 3, "name": "Light 1", "kind": "light", "autoOrient": true,
          "anchor": [320, 240, 0], "position": [100, 100, -300] },
        { "id": 4, "name": "", "kind": "av", "source": 1, "threeD": true,
          "anchor": [10, 20, 20], "position": [200, 100, 50], "rotationY": 30,
          "orientation": [0, 10, 0] },
        { "id": 5, "name": "Camera 2", "kind": "camera", "position": [0, 0, -500],
          "zoom": { "keyframes": [ { "time": 0, "value": 500 }, { "time": 2, "value": 900 } ] } },
        { "id": 6, "name": "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
          "kind": "av", "source": 1, "threeD": true }
      ] },
    { "id": 20, "type": "comp", "name": "Empty of cameras", "width": 400, "height": 300,
      "pixelAspect": [2, 1],
      "layers": [ { "id": 1, "name": "Solid", "kind": "av", "source": 1, "threeD": true } ] }
  ] })";

}  // namespace strata
