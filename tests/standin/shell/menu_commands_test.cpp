/*
 * Tests the registry that hands out menu commands and places them in menus. Commands come from
 * newCommand and are placed with insert under a menu number and a position. The tests read them
 * back through entries(), find and the per-command state. Entries are ordered first by menu number
 * and then by position within the menu. Bad commands, texts, menus or positions are refused with
 * A_Err_PARAMETER.
 */
#include "standin/shell/menu_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strata::standin {
namespace {

// Gathers the entry texts in the order entries() reports them, which is the order the menus show
// them in.
std::vector<std::string> texts(const MenuCommands& menus) {
    std::vector<std::string> all;
    for (const MenuEntry& e : menus.entries()) {
        all.push_back(e.text);
    }
    return all;
}

TEST(MenuCommands, SortedPositionKeepsTheMenuSortedByName) {
    MenuCommands menus;
    // "strata Align" must land after "Smoother" and before "Strata Depth", so the sorted position
    // compares names without regard to letter case.
    for (const char* name : {"Strata Transform", "Exponential Scale", "strata Align",
                             "Strata Depth", "Wiggler", "Smoother"}) {
        ASSERT_EQ(
            menus.insert(menus.newCommand(), name, AEGP_Menu_KF_ASSIST, AEGP_MENU_INSERT_SORTED),
            A_Err_NONE);
    }
    EXPECT_EQ(texts(menus),
              (std::vector<std::string>{"Exponential Scale", "Smoother", "strata Align",
                                        "Strata Depth", "Strata Transform", "Wiggler"}));
}

TEST(MenuCommands, OtherPositionsAndMenus) {
    MenuCommands menus;
    const auto add = [&](const char* name, AEGP_MenuID menu, A_long position) {
        return menus.insert(menus.newCommand(), name, menu, position);
    };
    // Trace for menu 9: bottom gives b, c; top gives a, b, c; position 2 is an index within the
    // menu, giving a, b, after b, c; 99 is past the end and goes last.
    EXPECT_EQ(add("b", 9, AEGP_MENU_INSERT_AT_BOTTOM), A_Err_NONE);
    EXPECT_EQ(add("c", 9, AEGP_MENU_INSERT_AT_BOTTOM), A_Err_NONE);
    EXPECT_EQ(add("a", 9, AEGP_MENU_INSERT_AT_TOP), A_Err_NONE);
    EXPECT_EQ(add("after b", 9, 2), A_Err_NONE);
    EXPECT_EQ(add("far", 9, 99), A_Err_NONE);  // past the end: at the bottom
    // Inserted last but listed first, because menu 7 sorts before menu 9 whatever the insertion
    // order.
    EXPECT_EQ(add("window", 7, AEGP_MENU_INSERT_SORTED), A_Err_NONE);  // menus in number order
    EXPECT_EQ(texts(menus), (std::vector<std::string>{"window", "a", "b", "after b", "c", "far"}));
    EXPECT_EQ(menus.find("after b")->menu, 9);
    // find compares the whole text exactly, letter case included.
    EXPECT_EQ(menus.find("After b"), nullptr);
}

TEST(MenuCommands, RefusesWhatTheHostCannotAdd) {
    MenuCommands menus;
    const AEGP_Command command = menus.newCommand();
    // A number that newCommand has not handed out yet is refused, like an empty text, menu 0, or
    // position -3, which lies below the accepted -2.
    EXPECT_EQ(menus.insert(command + 1, "never handed out", 9, -2), A_Err_PARAMETER);
    EXPECT_EQ(menus.insert(command, "", 9, -2), A_Err_PARAMETER);
    EXPECT_EQ(menus.insert(command, "x", 0, -2), A_Err_PARAMETER);
    EXPECT_EQ(menus.insert(command, "x", 9, -3), A_Err_PARAMETER);
    EXPECT_EQ(menus.insert(command, "x", 9, -2), A_Err_NONE);
    // A command that already has an entry cannot be inserted a second time, even under another
    // text.
    EXPECT_EQ(menus.insert(command, "again", 9, -2), A_Err_PARAMETER);
    EXPECT_EQ(menus.remove(command), A_Err_NONE);
    // A second remove finds nothing to remove and fails, and the refused inserts above never added
    // anything.
    EXPECT_EQ(menus.remove(command), A_Err_PARAMETER);
    EXPECT_TRUE(menus.entries().empty());
}

TEST(MenuCommands, EnableAndCheckMarkBelongToTheCommand) {
    MenuCommands menus;
    const AEGP_Command command = menus.newCommand();
    ASSERT_EQ(menus.insert(command, "Strata Depth", 9, -2), A_Err_NONE);
    // A fresh entry starts out enabled and unchecked.
    EXPECT_TRUE(menus.state(command)->enabled);
    EXPECT_FALSE(menus.state(command)->checked);

    EXPECT_EQ(menus.setEnabled(command, false), A_Err_NONE);
    EXPECT_EQ(menus.setChecked(command, true), A_Err_NONE);
    EXPECT_FALSE(menus.state(command)->enabled);
    EXPECT_TRUE(menus.state(command)->checked);

    // Both setters refuse 0 and numbers that were never handed out.
    EXPECT_EQ(menus.setEnabled(0, true), A_Err_PARAMETER);
    EXPECT_EQ(menus.setChecked(command + 1, true), A_Err_PARAMETER);
}

TEST(MenuCommands, CommandsAreUniqueAndZeroCanBeForced) {
    MenuCommands menus;
    const AEGP_Command first = menus.newCommand();
    EXPECT_NE(first, 0);
    EXPECT_NE(menus.newCommand(), first);
    // Forces the next number to 0 to show that 0 is never a usable command; after that, newCommand
    // moves on to a non-zero number again.
    menus.setNextCommand(0);
    const AEGP_Command none = menus.newCommand();
    EXPECT_EQ(none, 0);
    EXPECT_EQ(menus.state(none), nullptr);  // 0 names no command
    EXPECT_EQ(menus.insert(none, "Strata Depth", 9, -2), A_Err_PARAMETER);
    EXPECT_NE(menus.newCommand(), 0);
}

}  // namespace
}  // namespace strata::standin
