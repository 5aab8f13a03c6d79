// The drop-down box of the menu bars in a running scene: its layout for each
// arrow placement, the owner's protocol of content, title, anchor and size,
// a choice picked from its content, and the backdrop that closes it.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCFrameSignature.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "ui/widgets/KWGDropdownWidget.h"

namespace {

using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCPoint;

// An owner as the list screens are: its buttons choose a sort key carried
// as a CCInteger and close the box.
class SortOwner : public engine::CCObject {
public:
    void onSortKey(engine::CCObject* sender) {
        auto* item = static_cast<engine::CCNode*>(sender);
        chosen.push_back(static_cast<engine::CCInteger*>(item->getUserObject())->getValue());
        dropdown->hide();
    }

    KWGDropdownWidget* dropdown = nullptr;
    std::vector<int> chosen;
};

class KWGDropdownWidgetTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dropdown = KWGDropdownWidget::create(windowSize(), KWGDropdownWidget::kArrowTopCentre);
        ASSERT_NE(dropdown, nullptr) << "the box's pictures are missing";
        owner.dropdown = dropdown;
    }

    // A column of two buttons carrying the sort keys 3 and 8.
    CCMenu* sortChoices() {
        CCMenu* menu = CCMenu::create(nullptr);
        for (int key : {3, 8}) {
            CCMenuItemSprite* item =
                CCMenuItemSprite::create(engine::CCSprite::createWithSpriteFrameName("btn_option_unchecked_normal.png"),
                                         nullptr, nullptr, &owner, menu_selector(SortOwner::onSortKey));
            item->setUserObject(engine::CCInteger::create(key));
            menu->addChildKeepZ(item);
        }
        menu->alignItemsVertically();
        menu->setPosition(CCPoint(0, 0));
        menu->setTouchPriority(-1024);
        return menu;
    }

    CCMenuItemSprite* choice(int index) {
        auto* menu = static_cast<CCMenu*>(dropdown->getContentNode());
        return uitest::childrenOf<CCMenuItemSprite>(menu).at(static_cast<size_t>(index));
    }

    void expectAt(engine::CCNode* node, float x, float y) {
        ASSERT_NE(node, nullptr);
        EXPECT_FLOAT_EQ(node->getPosition().x, x);
        EXPECT_FLOAT_EQ(node->getPosition().y, y);
    }

    // Opens the box and holds that its backdrop is centred on the 1024x768
    // window wherever the box's parent sits.
    void expectOpenBackdropOnTheWindow() {
        dropdown->show();
        frame();
        CCMenuItemSprite* backdrop = uitest::childrenOf<CCMenuItemSprite>(dropdown->getBackdrop()).at(0);
        const CCPoint centre = uitest::worldCentre(backdrop);
        EXPECT_NEAR(centre.x, 512, 0.5);
        EXPECT_NEAR(centre.y, 384, 0.5);
    }

    SortOwner owner;
    KWGDropdownWidget* dropdown = nullptr;
};

TEST_F(KWGDropdownWidgetTest, StartsHiddenWithTheDefaultBox) {
    EXPECT_FALSE(dropdown->isVisible());
    EXPECT_EQ(dropdown->getFlag(), 1);
    EXPECT_FLOAT_EQ(dropdown->getBox()->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(dropdown->getBox()->getContentSize().height, 108);
    expectAt(dropdown->getArrow(), 100, 103);
    EXPECT_EQ(dropdown->getTitleLabel(), nullptr);
    EXPECT_EQ(dropdown->getContentNode(), nullptr);
}

TEST_F(KWGDropdownWidgetTest, LaysOutTitleAndContentForTheBoxSize) {
    dropdown->setContent(engine::CCNode::create());
    dropdown->setTitle("Sort by:");
    dropdown->setBoxSize(280, 160);
    expectAt(dropdown->getArrow(), 140, 155);
    expectAt(dropdown->getTitleLabel(), 140, 118);
    expectAt(dropdown->getContentNode(), 140, 64);
    EXPECT_STREQ(dropdown->getTitleLabel()->getString(), "Sort by:");
    // A later size moves both again.
    dropdown->setBoxSize(300, 200);
    expectAt(dropdown->getTitleLabel(), 150, 158);
    expectAt(dropdown->getContentNode(), 150, 84);
}

TEST_F(KWGDropdownWidgetTest, ArrowPlacementByKind) {
    struct Case {
        int kind;
        float x, y, rotation, boxY;
    };
    // A 280 x 160 box.
    const Case cases[] = {
        {1, 17, 141, 0, 0},    {2, 140, 155, 0, 0},   {3, 263, 141, 0, 0}, {4, 261, 80, 90, 0},  {5, 17, 36, 180, 19},
        {6, 140, 36, 180, 19}, {7, 263, 36, 180, 19}, {8, 15, 80, 270, 0}, {12, 15, 80, 270, 0}, {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        KWGDropdownWidget* box = KWGDropdownWidget::create(windowSize(), c.kind);
        box->setTitle("Take Action");
        box->setBoxSize(280, 160);
        expectAt(box->getArrow(), c.x, c.y);
        EXPECT_FLOAT_EQ(box->getArrow()->getRotation(), c.rotation);
        expectAt(box->getBox(), 0, c.boxY);
        expectAt(box->getTitleLabel(), 140, 118 + c.boxY);
    }
}

// A box set narrower than its title is laid out wide enough for the title
// to read inside it, centred over the wider box with the arrow and the
// choices; a box wider than its title keeps the width it was set.
TEST_F(KWGDropdownWidgetTest, TheTitleReadsInsideANarrowBox) {
    dropdown->setContent(sortChoices());
    dropdown->setTitle("Take Action");
    dropdown->setBoxSize(104, 160);
    const float title = dropdown->getTitleLabel()->getContentSize().width;
    ASSERT_GT(title, 104);
    const int width = dropdown->getBoxWidth();
    EXPECT_GE(width, title + 2 * 10);
    EXPECT_FLOAT_EQ(dropdown->getBox()->getContentSize().width, static_cast<float>(width));
    expectAt(dropdown->getTitleLabel(), static_cast<float>(width / 2), 118);
    expectAt(dropdown->getArrow(), static_cast<float>(width / 2), 155);
    dropdown->setBoxSize(400, 160);
    EXPECT_EQ(dropdown->getBoxWidth(), 400);
    EXPECT_FLOAT_EQ(dropdown->getBox()->getContentSize().width, 400);
}

TEST_F(KWGDropdownWidgetTest, TheBackdropFollowsTheAnchorToCoverTheScreen) {
    dropdown->setAnchorPosition(700, 500);
    expectAt(dropdown, 700, 500);
    expectAt(dropdown->getBackdrop(), 512 - 700, 384 - 500);
    show(dropdown, 100);
    expectOpenBackdropOnTheWindow();
}

// On a panel set in from the window's corner, as a list's panel is, the
// open box's backdrop still lies on the whole window.
TEST_F(KWGDropdownWidgetTest, TheBackdropCoversTheWindowFromAPanelSetIn) {
    engine::CCNode* panel = engine::CCNode::create();
    panel->setPosition(CCPoint(20, 50));
    panel->addChildKeepZ(dropdown);
    dropdown->setAnchorPosition(300, 400);
    show(panel, 100);
    expectOpenBackdropOnTheWindow();
}

// The backdrop only takes taps: a box opened over a screen changes the
// frame where the box is drawn, not the whole screen under its backdrop,
// which a frame would otherwise draw whole.
TEST_F(KWGDropdownWidgetTest, OpeningChangesTheFrameAtTheBoxNotUnderTheBackdrop) {
    dropdown->setContent(sortChoices());
    dropdown->setAnchorPosition(600, 400);
    dropdown->setBoxSize(220, 200);
    show(dropdown, 100);
    frame();
    engine::CCNode* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    engine::CCFrameSignature closed;
    closed.addTree(scene);
    dropdown->show();
    frame();
    engine::CCFrameSignature open;
    open.addTree(scene);
    const engine::CCRect damage = open.damageSince(closed);
    const engine::CCRect box = dropdown->getBox()->boundingBox();
    EXPECT_GT(damage.size.width * damage.size.height, 0.0f) << "the box's opening left the frame as it was";
    EXPECT_LT(damage.size.width * damage.size.height, 0.25f * uitest::kDefaultWidth * uitest::kDefaultHeight)
        << "damage " << damage.origin.x << ", " << damage.origin.y << " " << damage.size.width << " x "
        << damage.size.height << " for a box of " << box.size.width << " x " << box.size.height;
}

TEST_F(KWGDropdownWidgetTest, AChoicePicksItsValueAndCloses) {
    dropdown->setContent(sortChoices());
    dropdown->setTitle("Sort by:");
    dropdown->setAnchorPosition(400, 300);
    dropdown->setBoxSize(220, 200);
    show(dropdown, 100);
    dropdown->show();
    frame();
    tap(uitest::worldCentre(choice(1)));
    EXPECT_EQ(owner.chosen, std::vector<int>{8});
    EXPECT_FALSE(dropdown->isVisible());
    // Opened again, the other choice.
    dropdown->show();
    tap(uitest::worldCentre(choice(0)));
    EXPECT_EQ(owner.chosen, (std::vector<int>{8, 3}));
}

TEST_F(KWGDropdownWidgetTest, ATapOutsideClosesAndReachesNothingBelow) {
    uitest::TapListener below;
    CCMenuItemSprite* button =
        CCMenuItemSprite::create(engine::CCSprite::createWithSpriteFrameName("btn_option_unchecked_normal.png"),
                                 nullptr, nullptr, &below, menu_selector(uitest::TapListener::onTap));
    CCMenu* screenMenu = CCMenu::create(button, nullptr);
    screenMenu->setPosition(CCPoint(100, 100));
    show(screenMenu, 0);
    dropdown->setContent(sortChoices());
    dropdown->setAnchorPosition(600, 400);
    show(dropdown, 100);
    dropdown->show();
    frame();
    tap(100, 100);
    EXPECT_FALSE(dropdown->isVisible());
    EXPECT_TRUE(below.taps.empty());
    EXPECT_TRUE(owner.chosen.empty());
    // Closed, it no longer stands in the way.
    tap(100, 100);
    EXPECT_EQ(below.taps.size(), 1u);
}

TEST_F(KWGDropdownWidgetTest, HoversNeitherPickNorClose) {
    dropdown->setContent(sortChoices());
    dropdown->setAnchorPosition(600, 400);
    show(dropdown, 100);
    dropdown->show();
    frame();
    hover(uitest::worldCentre(choice(0)));
    hover(50, 50);
    EXPECT_TRUE(dropdown->isVisible());
    EXPECT_TRUE(owner.chosen.empty());
}

TEST_F(KWGDropdownWidgetTest, NewContentAndTitleReplaceTheOld) {
    CCMenu* first = sortChoices();
    dropdown->setContent(first);
    dropdown->setTitle("Sort by:");
    engine::CCNode* second = engine::CCNode::create();
    dropdown->setContent(second);
    dropdown->setTitle("Filter by:");
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), dropdown);
    EXPECT_EQ(uitest::childrenOf<engine::CCLabelBMFont>(dropdown).size(), 1u);
    EXPECT_STREQ(dropdown->getTitleLabel()->getString(), "Filter by:");
}

}  // namespace
