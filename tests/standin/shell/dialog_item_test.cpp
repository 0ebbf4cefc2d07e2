/*
 * Checks the dialog item model's rules for text and value. A spin edit keeps whatever text is
 * typed and takes its value from the number at its start, and setting its value rewrites the text
 * with the item's decimal places. Other kinds keep text and value apart. It also checks that item
 * kind names convert both ways.
 */
#include "standin/shell/dialog_item.h"

#include <gtest/gtest.h>

namespace strata::standin {
namespace {

TEST(DialogItem, SpinEditKeepsTypedTextAndTakesItsLeadingNumber) {
    DialogItem field = makeDialogItem(1, ItemKind::spinEdit);
    EXPECT_EQ(field.text, "0");

    setItemText(field, "400 px");
    EXPECT_EQ(field.text, "400 px");
    EXPECT_EQ(field.value, 400.0F);

    // Text that does not start with a number gives the value 0, while the text itself is kept as
    // typed.
    setItemText(field, "deep");
    EXPECT_EQ(field.text, "deep");
    EXPECT_EQ(field.value, 0.0F);
}

TEST(DialogItem, SettingTheValueRewritesTheTextWithTheDecimalPlaces) {
    DialogItem field = makeDialogItem(1, ItemKind::spinEdit);
    setItemValue(field, 250.0F);
    EXPECT_EQ(field.text, "250");
    setItemDecimalPlaces(field, 2);  // the field shows its value anew
    EXPECT_EQ(field.text, "250.00");
    // 10000 / 120 is 83.333..., which two decimal places show as 83.33.
    setItemValue(field, 10000.0F / 120.0F);
    EXPECT_EQ(field.text, "83.33");
    EXPECT_EQ(field.value, 10000.0F / 120.0F);  // the value itself is not rounded
}

TEST(DialogItem, OtherItemsKeepTextAndValueApart) {
    DialogItem label = makeDialogItem(1, ItemKind::staticText);
    setItemText(label, "12");
    setItemValue(label, 3.0F);
    EXPECT_EQ(label.text, "12");
    EXPECT_EQ(label.value, 3.0F);
}

TEST(DialogItem, TypeNamesRoundTripAndUnknownNamesAreRefused) {
    for (const ItemKind kind :
         {ItemKind::staticText, ItemKind::popupList, ItemKind::spinEdit, ItemKind::checkBox,
          ItemKind::radioButton, ItemKind::pushButton, ItemKind::frame}) {
        EXPECT_EQ(itemKindFromTypeName(itemTypeName(kind)), kind);
    }
    // Type names must match exactly: a shortened name, or the full name in other letter case, is
    // refused.
    EXPECT_EQ(itemKindFromTypeName("ADM Text Static"), std::nullopt);
    EXPECT_EQ(itemKindFromTypeName("adm text static type"), std::nullopt);
}

}  // namespace
}  // namespace strata::standin
