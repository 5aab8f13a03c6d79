// The widget factory: image buttons from a frame prefix (tags, disabled
// looks, overlay buttons that still fire), labels and their tags, the
// name-and-value rows that replace what held their two tags and move the
// caller's position, the transient flash text and the tiled background.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace {

using engine::CCLabelBMFont;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCPoint;

// Adds nothing of its own, so the tests run the behaviour of KWGInterfaceBuilder itself.
class Builder : public KWGInterfaceBuilder {};

// True when the node is a sprite showing the named frame. A node of another kind and a name
// missing from the frame cache both give false, so a misspelt frame name fails a test instead of
// matching by accident.
bool showsFrame(CCNode* node, const std::string& frame) {
    auto* sprite = dynamic_cast<engine::CCSprite*>(node);
    engine::CCSpriteFrame* wanted =
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str());
    return sprite != nullptr && wanted != nullptr && sprite->isFrameDisplayed(wanted);
}

// A missing node or one that is no label gives "<no label>", so a failed comparison says what went
// wrong and nothing is read through a null pointer.
std::string textOf(CCNode* node) {
    auto* label = dynamic_cast<CCLabelBMFont*>(node);
    return label != nullptr ? label->getString() : std::string("<no label>");
}

class KVEInterfaceBuilderTest : public uitest::UiTest {
protected:
    Builder builder;
};

TEST_F(KVEInterfaceBuilderTest, ImageButtonTakesItsFramesFromThePrefix) {
    ASSERT_TRUE(hasFrame("btn_yes_normal.png"));
    uitest::TapListener listener;
    CCMenuItemSprite* on = builder.menuItem("btn_yes", &listener, menu_selector(uitest::TapListener::onTap), 5, true);
    EXPECT_EQ(5, on->getTag());
    EXPECT_TRUE(on->isEnabled());
    EXPECT_TRUE(showsFrame(on->getNormalImage(), "btn_yes_normal.png"));
    EXPECT_TRUE(showsFrame(on->getSelectedImage(), "btn_yes_pressed.png"));
    // An enabled button uses its normal picture for the disabled state too. The disabled frame
    // comes in when the button is made inactive, as below.
    EXPECT_TRUE(showsFrame(on->getDisabledImage(), "btn_yes_normal.png"));

    CCMenuItemSprite* off = builder.menuItem("btn_yes", &listener, menu_selector(uitest::TapListener::onTap), 0, false);
    EXPECT_EQ(-1, off->getTag()) << "tag 0 leaves the item untagged";
    EXPECT_FALSE(off->isEnabled());
    EXPECT_TRUE(showsFrame(off->getDisabledImage(), "btn_yes_disabled.png"));
    // activate() skips the touch handling and goes straight to the item, so this shows that the
    // item itself refuses to fire.
    off->activate();
    EXPECT_TRUE(listener.taps.empty()) << "a disabled button must not fire";
    on->activate();
    ASSERT_EQ(1u, listener.taps.size());
    // The listener records the sender, which must be the button that was activated.
    EXPECT_EQ(on, listener.taps[0]);
}

// For this kind of button false changes the picture and nothing else: the normal image shows the
// disabled frame, but the item stays enabled and still calls its listener. Callers that want it
// dead have to do more than pass false.
TEST_F(KVEInterfaceBuilderTest, InactiveOverlayButtonOnlyLooksDisabled) {
    uitest::TapListener listener;
    CCMenuItemSprite* item = builder.menuItemWithOverlay("btn_yes", "clear.png", &listener,
                                                         menu_selector(uitest::TapListener::onTap), false);
    EXPECT_TRUE(showsFrame(item->getNormalImage(), "btn_yes_disabled.png"));
    // The overlay is a child of the selected image, so it comes and goes with that image. Its
    // z-order of 10 places it above.
    ASSERT_EQ(1u, item->getSelectedImage()->getChildrenCount());
    auto* overlay = static_cast<CCNode*>(item->getSelectedImage()->getChildren()->objectAtIndex(0));
    EXPECT_TRUE(showsFrame(overlay, "clear.png"));
    EXPECT_EQ(10, overlay->getZOrder());
    item->activate();
    EXPECT_EQ(1u, listener.taps.size());
}

TEST_F(KVEInterfaceBuilderTest, FrameButtonDimsItsPressedAndDisabledImages) {
    // The frame name is given without ".png". No listener is needed, as this item is never
    // activated.
    CCMenuItemSprite* item = builder.menuItemFromFrame("btn_yes_normal", nullptr, nullptr, 3, true);
    EXPECT_EQ(3, item->getTag());
    EXPECT_TRUE(showsFrame(item->getDisabledImage(), "btn_yes_normal.png"));
    // The pressed and disabled looks come from opacity, about half and a quarter of 255, so one
    // frame serves all three states.
    EXPECT_EQ(128, static_cast<engine::CCSprite*>(item->getSelectedImage())->getOpacity());
    EXPECT_EQ(64, static_cast<engine::CCSprite*>(item->getDisabledImage())->getOpacity());
}

// Tag 0 means untagged when the width is 0, but is set as a real tag when a width is given. A tag
// other than 0, such as 7, is kept without a width as well.
TEST_F(KVEInterfaceBuilderTest, FormattedLabelTagsDependOnTheWidth) {
    EXPECT_EQ(-1, builder.labelWithFormat("%d", 4, 0, kKWGFontBody, 0)->getTag());
    EXPECT_EQ(0, builder.labelWithFormat("%d", 4, 0, kKWGFontBody, 200)->getTag());
    CCLabelBMFont* made = builder.labelWithFormat("x%d", 4, 7, kKWGFontBody, 0);
    EXPECT_EQ(7, made->getTag());
    EXPECT_EQ("x4", textOf(made));
    EXPECT_FLOAT_EQ(0, made->getAnchorPoint().x);
}

// Every row kind writes its value text the same way: name at the position,
// value offset to the right, at the row kind's z-order.
TEST_F(KVEInterfaceBuilderTest, RowsShowTheirValueAndMoveThePosition) {
    using Add = void (*)(Builder&, CCPoint&, CCNode*);
    // The expected texts show how each kind writes its numbers: location drops the fractions, so
    // (12.7, 3.2) reads "12,3", and bonus 3 and 2 read "3 +2". The location row supplies its own
    // name, while the others are given one.
    const struct {
        const char* kind;
        Add add;
        std::string name;
        std::string value;
        int zOrder;
    } cases[] = {
        {"value", [](Builder& b, CCPoint& p, CCNode* n) { b.addValueRow("Crew", 7, 40, p, 150, n); }, "Crew", "7", 0},
        {"location", [](Builder& b, CCPoint& p, CCNode* n) { b.addLocationRow(CCPoint(12.7f, 3.2f), 40, p, 150, n); },
         "Location", "12,3", 0},
        {"fraction", [](Builder& b, CCPoint& p, CCNode* n) { b.addFractionRow("Hull", 3, 5, 40, p, 150, n); }, "Hull",
         "3/5", 6},
        {"text", [](Builder& b, CCPoint& p, CCNode* n) { b.addTextRow("Name", "Vela", 40, p, 150, n); }, "Name", "Vela",
         0},
        {"percent", [](Builder& b, CCPoint& p, CCNode* n) { b.addPercentRow("Luck", 40, 40, p, 150, n); }, "Luck",
         "40%", 0},
        {"bonus", [](Builder& b, CCPoint& p, CCNode* n) { b.addBonusRow("Aim", 3, 2, 40, p, 150, n); }, "Aim", "3 +2",
         6},
        {"range", [](Builder& b, CCPoint& p, CCNode* n) { b.addRangeRow("Dmg", 1, 4, 40, p, 150, n); }, "Dmg", "1 - 4",
         6},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        CCNode* parent = CCNode::create();
        // Starts afresh for each kind, because the row moves the position it is given.
        CCPoint position(10, 100);
        each.add(builder, position, parent);
        // The position is changed in place by the offset, from 10 to 160, and y stays. A caller
        // that stacks rows must set x back and move y before the next one.
        EXPECT_FLOAT_EQ(160, position.x);
        EXPECT_FLOAT_EQ(100, position.y);
        CCNode* name = parent->getChildByTag(40);
        // The value takes the tag after the name's, so a row given 40 uses up 41 as well. Rows in
        // one parent need tags at least two apart.
        CCNode* value = parent->getChildByTag(41);
        ASSERT_NE(nullptr, name);
        ASSERT_NE(nullptr, value);
        EXPECT_EQ(each.name, textOf(name));
        EXPECT_EQ(each.value, textOf(value));
        EXPECT_FLOAT_EQ(10, name->getPositionX());
        EXPECT_FLOAT_EQ(160, value->getPositionX());
        EXPECT_EQ(each.zOrder, name->getZOrder());
        EXPECT_EQ(each.zOrder, value->getZOrder());
    }
}

TEST_F(KVEInterfaceBuilderTest, RowWithTheSameTagReplacesTheOldOne) {
    CCNode* parent = CCNode::create();
    CCNode* bystander = CCNode::create();
    // Tag 42 is the first one beyond the row's pair, so this node would be lost if the clean-up
    // reached one tag too far.
    parent->addChild(bystander, 0, 42);
    CCPoint position(10, 100);
    builder.addValueRow("Crew", 7, 40, position, 150, parent);
    // The first row left x at 160, so it is set back to put the second row in the same place.
    position = CCPoint(10, 100);
    builder.addValueRow("Crew", 9, 40, position, 150, parent);
    // The bystander plus one name and one value; without the replacement there would be five.
    EXPECT_EQ(3u, parent->getChildrenCount());
    EXPECT_EQ("9", textOf(parent->getChildByTag(41)));
    EXPECT_EQ(bystander, parent->getChildByTag(42));
}

// A row tag of -1 means no tag, so earlier nodes carrying -1 must not be taken for an old row and
// removed. One node plus two rows of two labels makes five.
TEST_F(KVEInterfaceBuilderTest, UntaggedRowRemovesNothing) {
    CCNode* parent = CCNode::create();
    CCNode* untagged = CCNode::create();
    parent->addChildKeepZ(untagged);
    CCPoint position(0, 0);
    builder.addValueRow("A", 1, -1, position, 100, parent);
    builder.addValueRow("B", 2, -1, position, 100, parent);
    ASSERT_EQ(5u, parent->getChildrenCount());
    // Two rows of 100 each, with no reset in between, carry x from 0 to 200.
    EXPECT_FLOAT_EQ(200, position.x);
    for (CCNode* child : uitest::childrenOf<CCNode>(parent)) {
        // The value labels are untagged too. Simply adding one to -1 would have given them tag 0.
        EXPECT_EQ(-1, child->getTag());
    }
}

// Unlike the rows, this call leaves the caller's position as it was, so both labels land at x 30.
// Replacement by tag still applies, which is why one label remains.
TEST_F(KVEInterfaceBuilderTest, LabelAtLeavesThePositionAlone) {
    CCNode* parent = CCNode::create();
    CCPoint position(30, 40);
    builder.addLabelAt("first", 8, position, 99, parent);
    builder.addLabelAt("second", 8, position, 99, parent);
    ASSERT_EQ(1u, parent->getChildrenCount());
    EXPECT_EQ("second", textOf(parent->getChildByTag(8)));
    EXPECT_FLOAT_EQ(30, parent->getChildByTag(8)->getPositionX());
    EXPECT_FLOAT_EQ(30, position.x);
}

TEST_F(KVEInterfaceBuilderTest, FlashTextReplacesTheLastOneAndGoesAway) {
    CCNode* parent = CCNode::create();
    show(parent);
    builder.flashText("Saved", CCPoint(100, 100), kKWGFontBody, parent);
    builder.flashText("Saved again", CCPoint(100, 100), kKWGFontBody, parent);
    ASSERT_EQ(1u, parent->getChildrenCount());
    // All flash texts in a parent share this tag, which is how a new one finds and replaces the
    // last.
    CCNode* flash = parent->getChildByTag(kKVEFlashTextTag);
    EXPECT_EQ("Saved again", textOf(flash));
    EXPECT_EQ(1000, flash->getZOrder());
    advance(1.0f);
    // Still there after one second. By 2.5 seconds in total it has removed itself, so a caller
    // must not keep a pointer to it.
    EXPECT_EQ(flash, parent->getChildByTag(kKVEFlashTextTag));
    advance(1.5f);
    EXPECT_EQ(nullptr, parent->getChildByTag(kKVEFlashTextTag));
}

TEST_F(KVEInterfaceBuilderTest, TiledSpriteCoversTheAreaFromItsTopLeft) {
    ASSERT_TRUE(hasResource("tiles/scene_bg_grid.png"));
    engine::CCSprite* tiled = builder.tiledSprite("tiles/scene_bg_grid.png", 700, 500);
    // The texture rectangle takes the size of the area asked for, not that of the picture, and
    // this is what makes the picture repeat.
    const engine::CCRect rect = tiled->getTextureRect();
    EXPECT_FLOAT_EQ(700, rect.size.width);
    EXPECT_FLOAT_EQ(500, rect.size.height);
    // Anchored at the top left, so placing the sprite at a corner fills the area to the right and
    // down from there.
    EXPECT_FLOAT_EQ(0, tiled->getAnchorPoint().x);
    EXPECT_FLOAT_EQ(1, tiled->getAnchorPoint().y);
}

// The sprite is changed in place, so its parent and other holders keep the same node.
TEST_F(KVEInterfaceBuilderTest, SpriteImageSwapsToAnotherFrame) {
    engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName("btn_yes_normal.png");
    builder.setSpriteImage(sprite, "btn_no_normal.png", true);
    EXPECT_TRUE(showsFrame(sprite, "btn_no_normal.png"));
}

}  // namespace
