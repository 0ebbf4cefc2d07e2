/*
 * Tests the HTML page builder. One test checks that escapeHtml replaces all four markup
 * characters. The other builds a DemoPage with one run and one stage, then checks that its
 * pictures, table cells, palette, result link and a data-pictures marker appear in the page in
 * that order. It also checks that blank picture names give a page with no images that shows the
 * note instead.
 */
#include "app/demo/demo_page.h"

#include <gtest/gtest.h>

namespace strata::app {
namespace {

// Each of <, >, " and & becomes its entity, and the & in "Tom & Jerry" is escaped only once.
TEST(DemoPage, EscapesWhatWouldBeMarkup) {
    EXPECT_EQ(escapeHtml(R"(<b>"Tom & Jerry"</b>)"),
              "&lt;b&gt;&quot;Tom &amp; Jerry&quot;&lt;/b&gt;");
}

TEST(DemoPage, ShowsEachStagesPicturesTableAndPaletteInOrder) {
    PoseTable table;
    // One row: the layer name, then four strings for its pose before and four for its pose after.
    // The name holds markup, so the page must show it escaped.
    table.rows.push_back({"<Logo>",
                          {"1, 2, 3", "0, 0, 0", "0, 0, 0", "100, 100, 100"},
                          {"1, 2, 900", "0, 0, 0", "0, 0, 0", "90, 90, 100"}});
    const DemoPage page{
        "A scene",
        "Camera 1",
        {{"1. Strata Depth",
          "Spreads",
          {{"Spread", table, "d-1-before.png", "d-1-after.png", "d-1-palette.png", "Strata Depth"}},
          "depth.result.json"}},
        ""};
    const std::string html = demoPageHtml(page);
    // Each search starts where the previous part was found, so the parts must appear in this
    // order.
    size_t at = 0;
    for (const char* part :
         {"<h2>1. Strata Depth</h2>", "<img src=\"d-1-before.png\"", "<img src=\"d-1-after.png\"",
          "<td>&lt;Logo&gt;</td>", "<td>1, 2, 900</td>", "<img src=\"d-1-palette.png\"",
          "href=\"depth.result.json\"", "data-pictures"}) {
        const size_t found = html.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        at = found;
    }
    // A build without pictures shows the tables only, and says why.
    DemoPage bare = page;
    // Empty picture names must produce no <img> tag at all, while the note text must appear on the
    // page.
    bare.runs[0].stages[0].before = bare.runs[0].stages[0].after = "";
    bare.runs[0].stages[0].palette = "";
    bare.note = "No pictures";
    EXPECT_EQ(demoPageHtml(bare).find("<img"), std::string::npos);
    EXPECT_NE(demoPageHtml(bare).find("No pictures"), std::string::npos);
}

}  // namespace
}  // namespace strata::app
