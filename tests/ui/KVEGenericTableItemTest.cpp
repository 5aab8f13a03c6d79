// The plain row descriptions of tables and explanation lists.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "ui/lists/KVEGenericListItem.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace uitest {
namespace {

// Under the director, so the autoreleased items are drained.
class KVEGenericTableItemTest : public UiTest {};

// A fresh item starts disabled, so code that builds a usable row has to call setDisabled(0)
// itself.
TEST_F(KVEGenericTableItemTest, FreshItemIsDisabledWithEverythingElseEmpty) {
    KVEGenericTableItem* item = KVEGenericTableItem::create();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getDisabled(), 1);
    const int ints[] = {item->getType(),   item->getItemId(), item->getRefId(),  item->getTalentId(),
                        item->getCount(),  item->getValue1(), item->getValue2(), item->getValue3(),
                        item->getValue4(), item->getValue5(), item->getValue6(), item->getValue7()};
    // One loop covers all the number fields, so a new one belongs in the array above to be checked
    // too.
    for (int value : ints) EXPECT_EQ(value, 0);
    const std::string texts[] = {item->getTitle(),      item->getText(),       item->getCornerText(),
                                 item->getDetailText(), item->getImageName(),  item->getExtraText1(),
                                 item->getExtraText2(), item->getExtraText3(), item->getExtraText4(),
                                 item->getExtraText5()};
    for (const std::string& text : texts) EXPECT_TRUE(text.empty());
}

TEST_F(KVEGenericTableItemTest, SettersKeepTheirOwnCopiesAndFieldsStaySeparate) {
    KVEGenericTableItem* item = KVEGenericTableItem::create();
    std::string title = "Learn a rumor";
    item->setTitle(title);
    // Changing the caller's string after the call must not reach the item, which would happen if
    // it kept a reference.
    title = "changed";
    EXPECT_EQ(item->getTitle(), "Learn a rumor");

    item->setExtraText3("three");
    item->setValue4(4);
    item->setValue7(-7);
    item->setDisabled(0);
    EXPECT_EQ(item->getExtraText3(), "three");
    // The neighbours of the field that was set stay empty, which catches a setter that writes to
    // the wrong one of these similar fields.
    EXPECT_TRUE(item->getExtraText2().empty() && item->getExtraText4().empty());
    EXPECT_EQ(item->getValue4(), 4);
    EXPECT_EQ(item->getValue7(), -7);
    EXPECT_EQ(item->getValue3(), 0);
    EXPECT_EQ(item->getDisabled(), 0);

    // Calling init() again wipes a used item back to its fresh state, including disabled going
    // from 0 to 1. Fill an item after init(), not before.
    EXPECT_TRUE(item->init());
    EXPECT_EQ(item->getDisabled(), 1);
    EXPECT_EQ(item->getValue4(), 0);
    EXPECT_TRUE(item->getTitle().empty());
}

// The values go in as type, text and image name. As with the table item, a later init() discards
// them: the type falls from 1 to 0 and both strings become empty.
TEST_F(KVEGenericTableItemTest, ListItemHoldsExactlyItsThreeValues) {
    KVEGenericListItem* item = KVEGenericListItem::create(1, "+10% Hull", "icon_prop_hull.png");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getType(), 1);
    EXPECT_EQ(item->getText(), "+10% Hull");
    EXPECT_EQ(item->getImageName(), "icon_prop_hull.png");
    EXPECT_TRUE(item->init());
    EXPECT_EQ(item->getType(), 0);
    EXPECT_TRUE(item->getText().empty() && item->getImageName().empty());
}

}  // namespace
}  // namespace uitest
