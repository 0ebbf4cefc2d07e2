/*
 * Tests the popup-list helpers that act on a DialogItem's entries. Entries are inserted and
 * removed by index, the selection is kept as the handle of the active entry, and separators can
 * never be selected. Because the selection is a handle, it stays on its entry when others are
 * inserted before it. It is cleared when its entry is removed or turned into a separator.
 */
#include "standin/shell/popup_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strata::standin {
namespace {

struct PopupListTest : testing::Test {
    DialogItem popup = makeDialogItem(1, ItemKind::popupList);
    // Each insert takes the next handle from 100 upwards, so every entry in a test has a distinct
    // handle.
    ObjectHandle nextHandle = 100;

    ObjectHandle insert(int index, const std::string& text) {
        const ObjectHandle handle = nextHandle++;
        EXPECT_TRUE(insertEntry(popup, index, handle));
        // insertEntry places only the handle; the text is written afterwards through the index
        // that was just used.
        popup.entries[static_cast<std::size_t>(index)].text = text;
        return handle;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const PopupEntry& e : popup.entries) {
            all.push_back(e.text);
        }
        return all;
    }
    std::string selected() const {
        const PopupEntry* entry = selectedEntry(popup);
        return entry == nullptr ? "<none>" : entry->text;
    }
};

TEST_F(PopupListTest, EntriesKeepTheOrderOfTheirInsertionIndices) {
    insert(0, "b");
    insert(0, "a");
    // An index equal to the current size appends. Trace: b; then a, b; then a, b, d; then a, b, c,
    // d.
    insert(2, "d");
    insert(2, "c");
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "c", "d"}));
    // With four entries, 5 lies past the append position and -1 is negative, so both are refused.
    EXPECT_FALSE(insertEntry(popup, 5, 999));
    EXPECT_FALSE(insertEntry(popup, -1, 999));

    EXPECT_TRUE(removeEntry(popup, 1));
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "c", "d"}));
    // After the removal only three entries remain, so index 3 is out of range and nothing changes.
    EXPECT_FALSE(removeEntry(popup, 3));
    EXPECT_EQ(texts().size(), 3U);
}

TEST_F(PopupListTest, SelectByTextPicksTheFirstExactMatchOnly) {
    const ObjectHandle separator = insert(0, "");
    makeSeparator(popup, separator, true);
    insert(1, "1. Camera");
    const ObjectHandle second = insert(2, "1. Camera");
    insert(3, "2. Camera");

    // Empty text matches only the separator, which is skipped, so the call fails and nothing is
    // selected.
    EXPECT_FALSE(selectEntryByText(popup, ""));  // a separator is never selected
    EXPECT_EQ(selected(), "<none>");
    EXPECT_TRUE(selectEntryByText(popup, "1. Camera"));
    // Two entries read "1. Camera"; the first one, at index 1, wins over the handle inserted
    // second.
    EXPECT_EQ(entryIndex(popup, popup.activeEntry), 1);
    EXPECT_NE(popup.activeEntry, second);

    // Matching is exact: a case change or a trailing space finds nothing.
    EXPECT_FALSE(selectEntryByText(popup, "1. camera"));
    EXPECT_FALSE(selectEntryByText(popup, "1. Camera "));
    EXPECT_EQ(entryIndex(popup, popup.activeEntry), 1);  // no match changes nothing
}

TEST_F(PopupListTest, TheSelectionFollowsItsEntryAndGoesWithIt) {
    insert(0, "a");
    const ObjectHandle b = insert(1, "b");
    selectEntry(popup, b, true);
    insert(0, "first");  // indices shift; the selection stays on its entry
    EXPECT_EQ(selected(), "b");

    selectEntry(popup, popup.entries[0].handle, false);  // not the selected one: no change
    EXPECT_EQ(selected(), "b");
    // After "first" was inserted the entries read first, a, b, so index 2 is the selected b, and
    // removing it clears the selection.
    EXPECT_TRUE(removeEntry(popup, 2));
    EXPECT_EQ(selected(), "<none>");

    const ObjectHandle a = popup.entries[1].handle;
    selectEntry(popup, a, true);
    // Turning the selected entry into a separator drops the selection.
    makeSeparator(popup, a, true);
    EXPECT_EQ(selected(), "<none>");
}

}  // namespace
}  // namespace strata::standin
