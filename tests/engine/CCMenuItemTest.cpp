/*
 * Checks a menu item that keeps up to three images as its children and shows one of them according
 * to whether it is selected or disabled. The tests drive the item directly, without a menu or
 * touches, and read the result from the images' visibility, parent and tag. A hover popup is
 * handled apart from the images: it hangs under a node the caller chooses, and the item controls
 * its visibility. Activation calls the target, which records the sender.
 */
#include "engine/CCMenuItemSprite.h"

#include <gtest/gtest.h>

#include "TouchWidgetTestSupport.h"

namespace enginetest {
namespace {

using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

class CCMenuItemTest : public DirectorTest {
protected:
    // Builds a new node on every call, because a node can have just one parent and each image
    // becomes a child of its item.
    static CCNode* image(float w = 80, float h = 30) {
        CCNode* node = CCNode::create();
        node->setContentSize(CCSize(w, h));
        return node;
    }

    TapListener listener;
};

TEST_F(CCMenuItemTest, ItemTakesTheNormalImagesSizeAndAnchorsImagesAtTheCorner) {
    CCNode* normal = image(80, 30);
    CCMenuItemSprite* item = CCMenuItemSprite::create(normal, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(item->getContentSize().equals(CCSize(80, 30)));
    EXPECT_TRUE(item->getAnchorPoint().equals(CCPoint(0.5f, 0.5f)));
    // The image's anchor is moved to its lower left corner, so that at position (0, 0) it covers
    // the item's box exactly, whatever the item's own anchor is.
    EXPECT_TRUE(normal->getAnchorPoint().equals(CCPoint(0, 0)));
    EXPECT_EQ(normal->getParent(), item);
    // Images carry their role as a tag: 1 for the normal image, and 2 for the selected one, as
    // checked further down.
    EXPECT_EQ(normal->getTag(), 1);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(item->isSelected());
    EXPECT_FALSE(item->hasHover());
}

TEST_F(CCMenuItemTest, SelectionShowsTheSelectedImageOnlyWhenThereIsOne) {
    CCNode* normal = image();
    CCMenuItemSprite* plain = CCMenuItemSprite::create(normal, nullptr, nullptr, nullptr, nullptr);
    plain->selected();
    // With no selected image to show, hiding the normal one would leave the item blank.
    EXPECT_TRUE(normal->isVisible());

    CCNode* normal2 = image();
    CCNode* selected = image();
    CCMenuItemSprite* item = CCMenuItemSprite::createWithTwoImages(normal2, selected, nullptr, nullptr);
    // Creation already hides the spare image, before any change of state.
    EXPECT_FALSE(selected->isVisible());
    item->selected();
    EXPECT_TRUE(item->isSelected());
    EXPECT_FALSE(normal2->isVisible());
    EXPECT_TRUE(selected->isVisible());
    item->unselected();
    EXPECT_TRUE(normal2->isVisible());
    EXPECT_FALSE(selected->isVisible());
}

TEST_F(CCMenuItemTest, DisabledItemShowsItsDisabledImageOrLooksEnabled) {
    CCNode* normal = image();
    CCMenuItemSprite* bare = CCMenuItemSprite::create(normal, nullptr, nullptr, nullptr, nullptr);
    bare->setEnabled(false);
    // A disabled item without a disabled image keeps its normal one, so it cannot be told apart by
    // its look.
    EXPECT_TRUE(normal->isVisible());

    CCNode* normal2 = image();
    CCNode* selected = image();
    CCNode* disabled = image();
    CCMenuItemSprite* item = CCMenuItemSprite::create(normal2, selected, disabled, nullptr, nullptr);
    EXPECT_FALSE(disabled->isVisible());
    item->setEnabled(false);
    EXPECT_FALSE(normal2->isVisible());
    // Exactly one image may show: the disabled one replaces the normal one and does not bring up
    // the selected one.
    EXPECT_FALSE(selected->isVisible());
    EXPECT_TRUE(disabled->isVisible());
    item->setEnabled(true);
    EXPECT_TRUE(normal2->isVisible());
    EXPECT_FALSE(disabled->isVisible());
}

TEST_F(CCMenuItemTest, ImageReplacementAndTheNormalImageGuard) {
    CCNode* normal = image(80, 30);
    CCNode* oldSelected = image();
    CCMenuItemSprite* item = CCMenuItemSprite::create(normal, oldSelected, nullptr, nullptr, nullptr);

    // The normal image cannot take a second role.
    item->setSelectedImage(normal);
    item->setDisabledImage(normal);
    EXPECT_EQ(item->getSelectedImage(), oldSelected);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    // The count is still the normal image and the old selected one, so the refused calls added and
    // removed no child.
    EXPECT_EQ(item->getChildrenCount(), 2u);

    // Setting the current image again changes nothing either.
    item->setSelectedImage(oldSelected);
    // Removing the old image before comparing it with the new one would detach the very node being
    // set.
    EXPECT_EQ(oldSelected->getParent(), item);

    CCNode* newSelected = image();
    item->setSelectedImage(newSelected);
    // A replaced image leaves the item, and the new one takes over its role tag.
    EXPECT_EQ(oldSelected->getParent(), nullptr);
    EXPECT_EQ(newSelected->getParent(), item);
    EXPECT_EQ(newSelected->getTag(), 2);

    CCNode* newNormal = image(50, 20);
    item->setNormalImage(newNormal);
    EXPECT_EQ(normal->getParent(), nullptr);
    // The item's size follows its normal image, so a replacement also changes the area that rect()
    // reports.
    EXPECT_TRUE(item->getContentSize().equals(CCSize(50, 20)));
}

TEST_F(CCMenuItemTest, ActivationCallsTheTargetOnlyWhenEnabledWithASelector) {
    CCMenuItemSprite* item =
        CCMenuItemSprite::create(image(), nullptr, nullptr, &listener, menu_selector(TapListener::onTap));
    item->activate();
    ASSERT_EQ(listener.taps.size(), 1u);
    EXPECT_EQ(listener.taps[0], item);
    item->setEnabled(false);
    // The call must do nothing on a disabled item, so the count stays at the one tap recorded
    // before.
    item->activate();
    EXPECT_EQ(listener.taps.size(), 1u);

    CCMenuItemSprite* noSelector = CCMenuItemSprite::create(image(), nullptr, nullptr, &listener, nullptr);
    // A target without a selector is a valid setup. Activation has nothing to call and returns
    // without a tap.
    noSelector->activate();
    EXPECT_EQ(listener.taps.size(), 1u);
}

TEST_F(CCMenuItemTest, AttachHoverHidesItUnderTheParentAtZ105AndEnteringHidesItAgain) {
    CCNode* parent = CCNode::create();
    CCNode* hover = CCNode::create();
    hover->setTag(42);
    CCMenuItemSprite* item = CCMenuItemSprite::create(image(), nullptr, nullptr, nullptr, nullptr);
    item->attachHover(hover, parent);
    EXPECT_TRUE(item->hasHover());
    EXPECT_EQ(item->getHover(), hover);
    EXPECT_FALSE(hover->isVisible());
    EXPECT_EQ(hover->getParent(), parent);
    // The high z order draws the popup over siblings of lower order in its parent. Its tag stays
    // as the caller set it, unlike the tags of the images.
    EXPECT_EQ(hover->getZOrder(), 105);
    EXPECT_EQ(hover->getTag(), 42);

    // This imitates a popup still showing when its item returns to the stage. Entering must hide
    // it, as no touch is holding it up.
    hover->setVisible(true);
    item->onEnter();
    EXPECT_FALSE(hover->isVisible());
    item->onExit();
}

TEST_F(CCMenuItemTest, RectIsTheBoxAroundTheAnchorInParentCoordinates) {
    CCMenuItemSprite* item = CCMenuItemSprite::create(image(80, 30), nullptr, nullptr, nullptr, nullptr);
    item->setPosition(CCPoint(100, 50));
    const engine::CCRect rect = item->rect();
    // The position marks the anchor at the centre, so the corner is at 100 - 0.5 * 80 = 60 and 50
    // - 0.5 * 30 = 35.
    EXPECT_FLOAT_EQ(rect.origin.x, 60);
    EXPECT_FLOAT_EQ(rect.origin.y, 35);
    EXPECT_FLOAT_EQ(rect.size.width, 80);
    EXPECT_FLOAT_EQ(rect.size.height, 30);
}

TEST_F(CCMenuItemTest, ColourAndOpacityCascadeToTheImages) {
    // A plain node has no opacity, so this image has to be a CCNodeRGBA to receive the cascade.
    engine::CCNodeRGBA* normal = engine::CCNodeRGBA::create();
    CCMenuItemSprite* item = CCMenuItemSprite::create(normal, nullptr, nullptr, nullptr, nullptr);
    item->setOpacity(100);
    // The displayed value is the item's 100 scaled by the image's own full opacity, which leaves
    // 100.
    EXPECT_EQ(normal->getDisplayedOpacity(), 100);
}

}  // namespace
}  // namespace enginetest
