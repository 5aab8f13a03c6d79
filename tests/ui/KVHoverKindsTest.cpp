// Hover kinds that need only game rows: the item list hover (title,
// subtitle, text and one row per list item, built once) and the talent
// hover of ship combat (name and effect text beside the icon, built once).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UiTestSupport.h"
#include "engine/CCArray.h"
#include "models/KVETalentModel.h"
#include "ui/hovers/KVHoverLateBindGenericArray.h"
#include "ui/hovers/KVHoverLateBindTalent.h"
#include "ui/lists/KVEGenericListItem.h"
#include "ui/widgets/KVELinearLayer.h"

namespace uitest {
namespace {

using engine::CCNode;

// Checks two hovers that build their content at the first show and keep it under tag 1. The item
// list is judged by counting labels and the talent hover by the geometry around its text stack.
// Each is then hidden, changed from outside and shown again: the content node must be the same
// one, while size or anchor are brought up to date.
class KVHoverKindsTest : public UiTest {};

TEST_F(KVHoverKindsTest, ItemListShowsItsTextsAndOneRowPerItem) {
    struct Case {
        std::string subtitle, text;
        int items;
        // The labels to expect are the title, the subtitle and text where given, and one for each
        // row: the last case gives 1 + 1 + 1 + 3 = 6.
        size_t labels;
    } cases[] = {
        {"", "", 0, 1},
        {"Prices rise", "", 2, 4},
        {"Prices rise", "Watch the lanes", 3, 6},
    };
    for (const Case& c : cases) {
        engine::CCArray* items = engine::CCArray::create();
        for (int i = 0; i < c.items; ++i) {
            items->addObject(KVEGenericListItem::create(0, "Row " + std::to_string(i), "icon_prop_fuel.png"));
        }
        // The label count below would come out too high if this entry produced a row with text.
        items->addObject(engine::CCArray::create());  // not a list item: no row
        KVHoverLateBindGenericArray* hover =
            KVHoverLateBindGenericArray::create(items, "Spice Glut", c.subtitle, c.text, 0);
        ASSERT_NE(hover, nullptr);
        show(hover);
        EXPECT_EQ(hover->getChildrenCount(), 0u);
        hover->setVisible(true);
        EXPECT_TRUE(showsLabelText(hover, "Spice Glut"));
        EXPECT_EQ(labelTextsUnder(hover).size(), c.labels) << c.subtitle << "/" << c.text;
        for (int i = 0; i < c.items; ++i) {
            EXPECT_TRUE(showsLabelText(hover, "Row " + std::to_string(i)));
        }
        CCNode* box = hover->getChildByTag(1);
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->getContentSize().width, 780);
        // The height grows with the rows but does not drop under 160, so the case without rows
        // still gets a full box.
        EXPECT_GE(box->getContentSize().height, 160);
        EXPECT_FLOAT_EQ(hover->getContentSize().height, box->getContentSize().height);
        hover->setVisible(false);
        // Zeroing the size while hidden shows that each show copies it from the box again, and not
        // just the show that builds it.
        hover->setContentSize(engine::CCSize(0, 0));
        hover->setVisible(true);
        EXPECT_EQ(hover->getChildByTag(1), box) << "built once";
        EXPECT_FLOAT_EQ(hover->getContentSize().height, box->getContentSize().height);
    }
}

TEST_F(KVHoverKindsTest, TalentHoverShowsNameAndEffectBesideTheIcon) {
    KVETalentModel* talent = KVETalentModel::create();
    talent->setTalentName("Evasive Burn");
    talent->setPngPath("talent_evasive_burn");
    KVHoverLateBindTalent* hover = KVHoverLateBindTalent::create(talent, 2, nullptr);
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->getGroupId(), 2);
    show(hover);
    hover->setVisible(true);
    EXPECT_TRUE(showsLabelText(hover, "Evasive Burn"));
    CCNode* content = hover->getChildByTag(1);
    ASSERT_NE(content, nullptr);
    auto* stack = findDescendant<KVELinearLayer>(content);
    ASSERT_NE(stack, nullptr);
    // The text height depends on the font, so it is read from the stack and the frame is checked
    // relative to it.
    const int height = stack->getTotalHeight();
    EXPECT_FLOAT_EQ(content->getContentSize().width, 640);
    // The frame is 20 above and 20 below the taller of the text and 120. A text of 70 gives a
    // frame of 160, one of 200 gives 240.
    EXPECT_FLOAT_EQ(content->getContentSize().height, std::max(height, 120) + 40);
    // The stack hangs from its top edge, so its y is the frame height less the upper margin of 20:
    // 140 for a text of 70, 220 for one of 200.
    EXPECT_FLOAT_EQ(stack->getPositionY(), std::max(height, 120) + 20);
    hover->setVisible(false);
    hover->setAnchorPoint(engine::CCPoint(1, 0));
    hover->setVisible(true);
    EXPECT_EQ(hover->getChildByTag(1), content) << "built once";
    EXPECT_TRUE(content->getAnchorPoint().equals(engine::CCPoint(1, 0)));
}

}  // namespace
}  // namespace uitest
