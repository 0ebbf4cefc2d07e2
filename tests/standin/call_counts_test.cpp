/*
 * Tests the per-entry call counter. Calls are charged to the innermost entry running, or to
 * "outside any entry" when none is, and each enter adds one run. Entries are listed in the order
 * they were first seen. The tests also check that function names are keyed by text rather than by
 * pointer, that clear keeps the running entry, and that the host's counter agrees with its call
 * log.
 */
#include "standin/checks/call_counts.h"

#include "standin_fixture.h"

namespace strata::standin {
namespace {

using CallCountsTest = StandinTest;

TEST(CallCounts, CountsEachCallForTheInnermostEntryRunning) {
    CallCounts counts;
    counts.count("AcquireSuite");  // before any entry
    counts.enter("idle hook of A");
    counts.count("AEGP_GetLayerName");
    counts.enter("item 9 of 'A'");
    counts.count("AEGP_GetLayerName");
    counts.count("AEGP_SetStreamValue");
    counts.leave();
    // After leaving the inner entry, calls are charged to the outer one again.
    counts.count("AEGP_GetLayerName");
    counts.leave();
    counts.enter("idle hook of A");
    counts.leave();

    EXPECT_EQ(counts.callsOf("outside any entry"), 1u);
    const EntryCalls* idle = counts.find("idle hook of A");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->runs, 2u);
    // Two calls, not four: the inner entry's calls are not added to the entry around it.
    EXPECT_EQ(idle->calls, 2u);
    EXPECT_EQ(counts.callsOf("idle hook of A", "AEGP_GetLayerName"), 2u);
    EXPECT_EQ(counts.callsOf("item 9 of 'A'"), 2u);
    EXPECT_EQ(counts.callsOf("item 9 of 'A'", "AEGP_SetStreamValue"), 1u);
    EXPECT_EQ(counts.callsOf("item 9 of 'A'", "AEGP_GetLayerID"), 0u);
    EXPECT_EQ(counts.callsOf("never ran"), 0u);
    // Three records: outside any entry, idle hook of A, and item 9 of 'A'; the second idle run
    // reuses its record.
    ASSERT_EQ(counts.entries().size(), 3u);
    EXPECT_EQ(counts.entries()[1].entry, "idle hook of A");  // in the order first seen
}

TEST(CallCounts, NamesHeldTwiceAddUpAndClearingKeepsTheRunningEntry) {
    CallCounts counts;
    const char first[] = "AEGP_GetLayerID";
    const char second[] = "AEGP_GetLayerID";  // the same name in another constant
    counts.enter("outer");
    counts.count(first);
    counts.count(second);
    // Two separate arrays with equal text add up under one key.
    EXPECT_EQ(CallCounts::byFunction(*counts.find("outer")).at("AEGP_GetLayerID"), 2u);
    counts.clear();
    counts.count(first);
    counts.leave();
    EXPECT_EQ(counts.callsOf("outer"), 1u);
    // clear drops the run already counted, yet the next call still goes to "outer" because that
    // entry is still running.
    EXPECT_EQ(counts.find("outer")->runs, 0u);
}

TEST_F(CallCountsTest, TheHostCountsEveryCallOfAnEntryItRuns) {
    entry([&](SuiteHandler& suites) { layerAt(suites, 1); });
    const EntryCalls* test = host.callCounts().find("test entry");
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->runs, 1u);
    // Every call the log recorded in this test happened inside the one entry.
    EXPECT_EQ(test->calls, host.calls().count());
    EXPECT_EQ(host.callCounts().callsOf("test entry", "AEGP_GetCompLayerByIndex"), 1u);
    // The suite handler releases every suite it acquired, so the two counts match.
    EXPECT_EQ(host.callCounts().callsOf("test entry", "AcquireSuite"),
              host.callCounts().callsOf("test entry", "ReleaseSuite"));
}

}  // namespace
}  // namespace strata::standin
