/*
 * Renders the demo page as one HTML string. demoPageHtml writes the head with kStyle, the scene
 * summary and the optional note. For each run it adds a section: stageHtml for each stage (figures
 * plus tableHtml), then a link to the run's result file. The page ends with the paragraph that
 * kPictureCheck fills in. Text taken from the page records passes through escapeHtml, while the
 * style and script are fixed strings.
 */
#include "app/demo/demo_page.h"

namespace strata::app {

namespace {

// A row of class before gets a top border that separates one layer from the next. In an after row,
// every cell from the second one on is bold.
const char* const kStyle = R"(
body { font-family: sans-serif; margin: 2em auto; max-width: 1400px; padding: 0 1em;
       color: #1d1f23; background: #f4f4f6; }
h1 { margin-bottom: 0.2em; }
section { margin: 2.5em 0; }
figure { margin: 1em 0; }
figure img { max-width: 100%; border: 1px solid #888; }
figcaption { color: #555; font-size: 0.9em; }
table { border-collapse: collapse; font-size: 0.9em; margin: 1em 0; }
th, td { padding: 0.2em 0.8em; text-align: left; }
th { border-bottom: 1px solid #888; }
tr.before td { border-top: 1px solid #ccc; }
tr.after td:nth-child(n+2) { font-weight: bold; }
.palette img { border: 1px solid #888; }
.note { color: #8a3b00; }
)";

// On load, counts the images that finished loading with a nonzero natural width, then writes the
// outcome into the element with id "pictures". With 6 images and 5 shown, it reads "1 of 6
// pictures could not be shown." The body's data-pictures is then "5 of 6".
const char* const kPictureCheck = R"(<script>
window.addEventListener('load', function () {
  var pictures = document.images, shown = 0;
  for (var i = 0; i < pictures.length; ++i) {
    if (pictures[i].complete && pictures[i].naturalWidth > 0) ++shown;
  }
  document.getElementById('pictures').textContent = shown === pictures.length
      ? 'All ' + shown + ' pictures shown.'
      : (pictures.length - shown) + ' of ' + pictures.length + ' pictures could not be shown.';
  document.body.setAttribute('data-pictures', shown + ' of ' + pictures.length);
});
</script>
)";

// Only the text is escaped, so tag must be a fixed element name.
std::string cell(const std::string& tag, const std::string& text) {
    return "<" + tag + ">" + escapeHtml(text) + "</" + tag + ">";
}

// The Orientation cell is added to the header and to each row under the same condition, which
// keeps the columns aligned. Each change gives two rows, and the layer name appears only on the
// first.
std::string tableHtml(const PoseTable& table) {
    if (table.rows.empty()) return "<p>No layer moved, turned or was scaled.</p>\n";
    std::string html = "<table>\n<tr>" + cell("th", "Layer") + cell("th", "") +
                       cell("th", "Position") +
                       (table.showsOrientation ? cell("th", "Orientation") : "") +
                       cell("th", "Rotation x, y, z") + cell("th", "Scale") + "</tr>\n";
    for (const PoseChange& row : table.rows) {
        for (const bool after : {false, true}) {
            const Pose& pose = after ? row.after : row.before;
            html += std::string("<tr class=\"") + (after ? "after" : "before") + "\">" +
                    cell("td", after ? "" : row.layer) + cell("td", after ? "after" : "before") +
                    cell("td", pose.position) +
                    (table.showsOrientation ? cell("td", pose.orientation) : "") +
                    cell("td", pose.rotation) + cell("td", pose.scale) + "</tr>\n";
        }
    }
    return html + "</table>\n";
}

// An empty file name yields no figure at all, which is how stages without pictures drop their
// images. The class attribute is written only when cls is given.
std::string figure(const std::string& file, const std::string& caption,
                   const std::string& cls = "") {
    if (file.empty()) return "";
    return "<figure" + (cls.empty() ? "" : " class=\"" + cls + "\"") + "><img src=\"" +
           escapeHtml(file) + "\" alt=\"" + escapeHtml(caption) + "\"><figcaption>" +
           escapeHtml(caption) + "</figcaption></figure>\n";
}

// The before and after captions share one description of the two views. The palette figure
// disappears when the stage has no palette file.
std::string stageHtml(const StagePage& stage, const std::string& cameraName) {
    const std::string views = " through " + cameraName + " (left) and from above (right)";
    return "<h3>" + escapeHtml(stage.title) + "</h3>\n" + figure(stage.before, "Before:" + views) +
           figure(stage.after, "After:" + views) + tableHtml(stage.table) +
           figure(stage.palette, "The " + stage.paletteName + " palette as the user left it",
                  "palette");
}

}  // namespace

// Single quotes pass through unchanged. Every attribute this page writes is quoted with double
// quotes, which are escaped.
std::string escapeHtml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string demoPageHtml(const DemoPage& page) {
    std::string html = std::string("<!doctype html>\n<html lang=\"en\">\n<head>\n") +
                       "<meta charset=\"utf-8\">\n<title>Strata demo</title>\n<style>" + kStyle +
                       "</style>\n</head>\n<body>\n<h1>Strata demo</h1>\n<p>" +
                       escapeHtml(page.sceneSummary) + "</p>\n";
    if (!page.note.empty()) html += "<p class=\"note\">" + escapeHtml(page.note) + "</p>\n";
    for (const RunPage& run : page.runs) {
        html += "<section>\n<h2>" + escapeHtml(run.heading) + "</h2>\n<p>" +
                escapeHtml(run.summary) + "</p>\n";
        for (const StagePage& stage : run.stages)
            html += stageHtml(stage, page.cameraName);
        // The link is relative, so it resolves in the folder that holds index.html.
        html += "<p>What the session left, as a result file: <a href=\"" +
                escapeHtml(run.resultFile) + "\">" + escapeHtml(run.resultFile) +
                "</a></p>\n</section>\n";
    }
    // The empty paragraph must come before the script, because the script looks up that element by
    // id.
    return html + "<p id=\"pictures\"></p>\n" + kPictureCheck + "</body>\n</html>\n";
}

}  // namespace strata::app
