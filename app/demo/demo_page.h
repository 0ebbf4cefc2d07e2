#pragma once
// The demo's index.html: each run in order, each stage with its pictures before and after
// (through the camera and from above), its table and the palette as the user left it, and the
// run's result file. A line at the end says whether every picture could be shown; the page
// also notes that count on its body as data-pictures="shown of all", for a browser test.

#include <string>
#include <vector>

#include "app/demo/pose_table.h"

namespace strata::app {

// Pictures are file names in the page's folder; empty when the build draws none.
struct StagePage {
    std::string title;
    PoseTable table;
    std::string before;
    std::string after;
    std::string palette;
    std::string paletteName;
};

struct RunPage {
    std::string heading;
    std::string summary;
    std::vector<StagePage> stages;
    std::string resultFile;
};

struct DemoPage {
    std::string sceneSummary;
    std::string cameraName;
    std::vector<RunPage> runs;
    std::string note;  // said under the introduction when not empty
};

std::string demoPageHtml(const DemoPage& page);

// Text with &, <, > and " written as HTML entities.
std::string escapeHtml(const std::string& text);

}  // namespace strata::app
