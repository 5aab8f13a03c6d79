// The hover popup: its box is built on the first show and sized from the
// labels, the comparison verdicts, and the row and bar builders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UiTestSupport.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "ui/hovers/KVHover.h"

namespace uitest {
namespace {

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

// Pieces are looked up by tag throughout, and many expected sizes are computed from the labels'
// own measured sizes rather than written as constants, so those checks keep holding when a font's
// metrics change.
class KVHoverTest : public UiTest {
protected:
    // Shows the hover (building its box) and returns the box.
    CCScale9Sprite* build(KVHover* h) {
        show(h);
        // A new hover starts hidden, so it must be made visible as well as put on screen before
        // its box can be fetched.
        h->setVisible(true);
        auto boxes = childrenOf<CCScale9Sprite>(h);
        // Null stands for no box as well as for more than one, so a hover that builds a second box
        // fails the caller's null check.
        return boxes.size() == 1 ? boxes[0] : nullptr;
    }
    // A missing child and a child of another type both give null, because dynamic_cast passes null
    // through. The parent itself must not be null.
    static CCLabelBMFont* labelOf(CCNode* parent, int tag) {
        return dynamic_cast<CCLabelBMFont*>(parent->getChildByTag(tag));
    }
    // A null node counts as not showing the frame, so callers need no check of their own. The
    // frame is fetched from the shared cache by name and must already be loaded there.
    static bool spriteShows(CCNode* node, const char* frame) {
        auto* sprite = dynamic_cast<engine::CCSprite*>(node);
        return sprite != nullptr &&
               sprite->isFrameDisplayed(engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame));
    }
};

TEST_F(KVHoverTest, CreatedHiddenUnbuiltAndAnchoredAtTheUpperLeft) {
    // The arguments are title, text, corner text, group id and footnote, as the getters below
    // confirm.
    KVHover* h = KVHover::create("Ship Hull", "Keeps the air in.", "x", 4, "note");
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(h->isBuilt());
    EXPECT_EQ(h->getChildrenCount(), 0u);
    EXPECT_TRUE(h->getAnchorPoint().equals(CCPoint(0, 1)));
    EXPECT_EQ(h->getGroupId(), 4);
    EXPECT_EQ(h->getTitle(), "Ship Hull");
    EXPECT_EQ(h->getCornerText(), "x");
    EXPECT_EQ(h->getFootnote(), "note");
}

TEST_F(KVHoverTest, BoxIsThirtyTwoWiderThanItsWidestLineAndAtLeastSixtyHigh) {
    KVHover* h = KVHover::create("Ship Hull", "Hull points.", "", 0, "");
    CCScale9Sprite* box = build(h);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(h->isBuilt());
    // The hover node keeps a size of zero even once built; only the box inside it carries a size.
    // Code that needs the popup's extent has to ask the box.
    EXPECT_TRUE(h->getContentSize().equals(CCSize(0, 0)));
    CCLabelBMFont* title = labelOf(box, kKVHoverTitleTag);
    CCLabelBMFont* body = labelOf(box, kKVHoverTextTag);
    CCLabelBMFont* corner = labelOf(box, kKVHoverCornerTag);
    ASSERT_TRUE(title && body && corner);
    // An empty footnote gets no label at all, while an empty corner text still gets one that is
    // hidden. The corner label has to exist because its width is part of the header sum below.
    EXPECT_EQ(box->getChildByTag(kKVHoverFootnoteTag), nullptr);
    EXPECT_FALSE(corner->isVisible());

    const CCSize t = title->getContentSize();
    const CCSize b = body->getContentSize();
    // The header line is title plus corner plus 52, and the box is the wider of header and body
    // plus 32. With a title of 80, an empty corner of width 0 and a body of 100, the header is 132
    // and the box 164; a body of 200 would make it 232.
    const float header = t.width + corner->getContentSize().width + 52;
    EXPECT_FLOAT_EQ(box->getContentSize().width, std::max(header, b.width) + 32);
    // A title and a body of 15 each give 15 + 15 + 20 = 50, so the floor of 60 applies; at 30 each
    // the sum of 80 is used.
    EXPECT_FLOAT_EQ(box->getContentSize().height, std::max(60.0f, t.height + b.height + 20));
    EXPECT_GE(box->getContentSize().height, 60);
    EXPECT_TRUE(body->getPosition().equals(CCPoint(16, 12)));
    // The title's y is the body's y of 12, plus the body's height, plus a gap of 4.
    EXPECT_TRUE(title->getPosition().equals(CCPoint(16, b.height + 16)));
    EXPECT_TRUE(box->getAnchorPoint().equals(CCPoint(0, 1)));
}

TEST_F(KVHoverTest, FootnoteLiftsBodyAndTitleByItsHeightPlusEight) {
    KVHover* h = KVHover::create("Gunnery", "Dice for attacking.", "", 0,
                                 "In ship combat, Gunnery is used as standard dice for Attacking.");
    CCScale9Sprite* box = build(h);
    ASSERT_NE(box, nullptr);
    CCLabelBMFont* footnote = labelOf(box, kKVHoverFootnoteTag);
    ASSERT_NE(footnote, nullptr);
    EXPECT_TRUE(footnote->getPosition().equals(CCPoint(16, 12)));
    // The footnote takes the place the body has without one, and everything above moves up by y0.
    // A footnote 20 high gives y0 = 28, so the body sits at 40, which is 8 above the footnote's
    // top at 32.
    const float y0 = footnote->getContentSize().height + 8;
    CCLabelBMFont* body = labelOf(box, kKVHoverTextTag);
    CCLabelBMFont* title = labelOf(box, kKVHoverTitleTag);
    EXPECT_FLOAT_EQ(body->getPositionY(), y0 + 12);
    EXPECT_FLOAT_EQ(title->getPositionY(), y0 + body->getContentSize().height + 16);
    // The lift is inside the max, so a footnote counts towards the minimum of 60 instead of being
    // added on top of it.
    EXPECT_FLOAT_EQ(box->getContentSize().height,
                    std::max(60.0f, y0 + title->getContentSize().height + body->getContentSize().height + 20));
}

TEST_F(KVHoverTest, LongCornerTextWidensTheBoxWhileStayingHidden) {
    KVHover* h = KVHover::create("Hull", "Short.", "A rather long corner note indeed", 0, "");
    CCScale9Sprite* box = build(h);
    ASSERT_NE(box, nullptr);
    CCLabelBMFont* corner = labelOf(box, kKVHoverCornerTag);
    CCLabelBMFont* body = labelOf(box, kKVHoverTextTag);
    const float header = labelOf(box, kKVHoverTitleTag)->getContentSize().width + corner->getContentSize().width + 52;
    // Were the body wider than the header, the box would take its width from the body and the next
    // check would say nothing about the corner text.
    ASSERT_GT(header, body->getContentSize().width);
    EXPECT_FLOAT_EQ(box->getContentSize().width, header + 32);
    // The corner label's x is the header width, which is 32 less than the box's width. Its y is 15
    // lower than the title's, body height plus 1 against body height plus 16.
    EXPECT_TRUE(corner->getPosition().equals(CCPoint(header, body->getContentSize().height + 1)));
    EXPECT_FALSE(corner->isVisible());
}

TEST_F(KVHoverTest, ShowingAgainKeepsTheBoxAndItsFirstAnchor) {
    KVHover* h = KVHover::create("Fuel", "Jumps left.", "", 0, "");
    CCScale9Sprite* box = build(h);
    ASSERT_NE(box, nullptr);
    h->setVisible(false);
    // The anchor changes while the hover is hidden. The second show must neither add a box nor
    // pass the new anchor on to the existing one, which keeps the (0, 1) of the first show.
    h->setAnchorPoint(CCPoint(1, 0));
    h->setVisible(true);
    auto boxes = childrenOf<CCScale9Sprite>(h);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], box);
    EXPECT_TRUE(box->getAnchorPoint().equals(CCPoint(0, 1)));
}

TEST_F(KVHoverTest, ComparisonVerdicts) {
    // The flag picks between two scales that judge the same numbers differently: 5 against 5 is a
    // toss on dice, while 10 against 10 is razor-thin on percent, and 11 against 10 is razor-thin
    // on dice but a toss on percent.
    struct Case {
        int ours, theirs;
        bool dice;
        const char* icon;
        const char* prefix;
    };
    // The percent verdict can't rest on the difference alone: 7 against 4 and 13 against 10 are
    // both 3 apart, yet the first is blue and the second yellow. "Dominant; " is used for either
    // side, so the icon tells who is ahead. The rows with a single zero pin the one-sided verdict
    // where a plain ratio would divide by zero.
    const Case cases[] = {
        {9, 3, true, "icon_prop_compare_up_blue.png", "Dominant; "},
        {3, 9, true, "icon_prop_compare_down_red.png", "Dominant; "},
        {5, 5, true, "icon_prop_compare_toss.png", ""},
        {0, 0, true, "icon_prop_compare_toss.png", ""},
        {5, 2, true, "icon_prop_compare_up_yellow.png", ""},
        {11, 10, true, "icon_prop_compare_razor.png", "Razor-thin; "},
        {10, 11, true, "icon_prop_compare_razor.png", "Razor-thin; "},
        {2, 4, true, "icon_prop_compare_down_yellow.png", ""},
        {10, 10, false, "icon_prop_compare_razor.png", "Razor-thin; "},
        {11, 10, false, "icon_prop_compare_toss.png", "Risky; "},
        {0, 0, false, "icon_prop_compare_razor.png", "Razor-thin; "},
        {7, 4, false, "icon_prop_compare_up_blue.png", "Dominant; "},
        {13, 10, false, "icon_prop_compare_up_yellow.png", ""},
        {7, 10, false, "icon_prop_compare_down_yellow.png", ""},
        {1, 4, false, "icon_prop_compare_down_red.png", "Dominant; "},
        {5, 0, true, "icon_prop_compare_up_blue.png", "Dominant; "},
        {5, 0, false, "icon_prop_compare_up_blue.png", "Dominant; "},
        {0, 5, true, "icon_prop_compare_down_red.png", "Dominant; "},
        {0, 5, false, "icon_prop_compare_down_red.png", "Dominant; "},
    };
    for (const Case& c : cases) {
        const KVHoverComparison v = KVHover::compare(c.ours, c.theirs, c.dice);
        EXPECT_STREQ(v.icon, c.icon) << c.ours << " vs " << c.theirs << (c.dice ? " dice" : " percent");
        EXPECT_STREQ(v.prefix, c.prefix) << c.ours << " vs " << c.theirs << (c.dice ? " dice" : " percent");
    }
    // The phrase ends in "to" because the row's format string continues with the enemy's side of
    // the sentence.
    EXPECT_STREQ(KVHover::compare(4, 4, true).phrase, "is closely matched (0-25%, risky; tipped by one buff) to");
}

TEST_F(KVHoverTest, CompareRowWritesTheSentenceAndPlacesBothIcons) {
    KVHover* h = KVHover::create("", "", "", 0, "");
    // The first %s takes the verdict's prefix and the second its phrase. 9 against 3 on the dice
    // scale is the table's blue "Dominant; " case, so text and icon can both be predicted.
    CCNode* row = h->addCompareRow("%sOur accuracy %s our enemy's defense.", 7, "fonts/kvx_body_small_white.fnt", 2,
                                   "icon_prop_shield.png", 9, 3, 500, true);
    ASSERT_NE(row, nullptr);
    CCLabelBMFont* label = labelOf(row, 7);
    ASSERT_NE(label, nullptr);
    // Of the two spaces before "our", one comes from the format and the other ends the phrase
    // itself.
    EXPECT_EQ(std::string(label->getString()),
              "Dominant; Our accuracy outclass (+25-35% bonuses to all actions)  our enemy's defense.");
    EXPECT_FLOAT_EQ(label->getPositionX(), 105);
    CCNode* background = row->getChildByTag(100);
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->getPosition().equals(CCPoint(5, 0)));
    // The background is 15 wider than the 500 asked for, and the row takes its size from the
    // background.
    EXPECT_FLOAT_EQ(background->getContentSize().width, 515);
    EXPECT_TRUE(row->getContentSize().equals(background->getContentSize()));
    // The height is cut to a whole number before halving, so a row 31 high puts both icons at y 15
    // and not 15.5.
    const int half = static_cast<int>(row->getContentSize().height) / 2;
    EXPECT_TRUE(spriteShows(row->getChildByTag(201), "icon_prop_compare_up_blue.png"));
    EXPECT_TRUE(row->getChildByTag(201)->getPosition().equals(CCPoint(15, half)));
    EXPECT_TRUE(spriteShows(row->getChildByTag(200), "icon_prop_shield.png"));
    EXPECT_TRUE(row->getChildByTag(200)->getPosition().equals(CCPoint(53, half)));
}

TEST_F(KVHoverTest, HeaderTextAreaCentresItsTextAndIsNeverLowerThan26) {
    KVHover* h = KVHover::create("", "", "", 0, "");
    // Here the fourth argument is 9, which gives the centred header form; the plain row below
    // passes 1. The text centre is at 400 / 2 = 200, while the row itself is 20 wider than the
    // width passed in.
    CCNode* row = h->addTextArea("Weapons", 3, "fonts/kvx_body_small_white.fnt", 9, "", 400);
    CCLabelBMFont* label = labelOf(row, 3);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->getAnchorPoint().equals(CCPoint(0.5f, 0.5f)));
    EXPECT_FLOAT_EQ(label->getPositionX(), 200);
    // This makes sure the minimum is what gets tested: a label 20 high would need only 24, so the
    // row's 26 must come from the floor.
    ASSERT_LT(label->getContentSize().height + 4, 26);
    EXPECT_TRUE(row->getContentSize().equals(CCSize(420, 26)));

    CCNode* plain = h->addTextArea("Weapons", 3, "fonts/kvx_body_small_white.fnt", 1, "", 400);
    // A plain row adds 20 to the text height and drops the fraction, so 20.5 becomes 40. Its text
    // starts at 12 instead of being centred.
    EXPECT_FLOAT_EQ(plain->getContentSize().height, static_cast<int>(labelOf(plain, 3)->getContentSize().height + 20));
    EXPECT_FLOAT_EQ(labelOf(plain, 3)->getPositionX(), 12);
}

TEST_F(KVHoverTest, TextAreaIconIsScaledToAQuarterOfTheWidthAndIndentsTheText) {
    KVHover* h = KVHover::create("", "", "", 0, "");
    // A 64-point icon in a 200-wide row may take only 50 points.
    CCNode* row = h->addTextArea("Mass", 3, "fonts/kvx_body_small_white.fnt", 1, "icon_prop_mass.png", 200);
    CCNode* icon = row->getChildByTag(200);
    ASSERT_NE(icon, nullptr);
    // The content size ignores scaling, so the width seen on screen is that size times the scale.
    const float shown = icon->getContentSize().width * icon->getScale();
    EXPECT_FLOAT_EQ(shown, 50);
    // The text moves right by the shown icon width plus 12, on top of its usual 12: 50 + 12 + 12 =
    // 74.
    EXPECT_FLOAT_EQ(labelOf(row, 3)->getPositionX(), static_cast<int>(shown + 12) + 12);
    EXPECT_FLOAT_EQ(icon->getPositionX(), 10);
}

TEST_F(KVHoverTest, MakeLabelTagsByWidth) {
    KVHover* h = KVHover::create("", "", "", 0, "");
    const char* font = "fonts/kvx_body_small_white.fnt";
    // A tag of 0 survives only when a width is given; without one it turns into -1. Other tags are
    // kept either way, as the 5 shows.
    EXPECT_EQ(h->makeLabel("a", 0, font, 100)->getTag(), 0);
    EXPECT_EQ(h->makeLabel("a", -1, font, 100)->getTag(), -1);
    EXPECT_EQ(h->makeLabel("a", 0, font, 0)->getTag(), -1);
    EXPECT_EQ(h->makeLabel("a", 5, font, 0)->getTag(), 5);
    EXPECT_TRUE(h->makeLabel("a", 5, font, 0)->getAnchorPoint().equals(CCPoint(0, 0)));
}

TEST_F(KVHoverTest, ProgressBarFillsOverflowAndPercent) {
    KVHover* h = KVHover::create("", "", "", 0, "");
    const float width = 346;  // bar length 200
    CCNode* parent = CCNode::create();

    // The pieces are tagged from the base tag 10: fill +3, overflow +4, percent +5 and head +6.
    // Callers that place several bars in one parent must space their base tags so these don't
    // collide.
    CCLabelBMFont* title = h->addProgressBar("HP (", 10, "", 1, parent, CCPoint(0, 0), width, 150, 100, true, true);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::string(title->getString()), "HP (150/100)");
    ASSERT_NE(parent->getChildByTag(13), nullptr);
    // A fill is its length plus 18. The full bar is 200 + 18 = 218, and the 50 percent above the
    // maximum is 100 + 18 = 118 in a piece of its own.
    EXPECT_FLOAT_EQ(parent->getChildByTag(13)->getContentSize().width, 218);
    ASSERT_NE(parent->getChildByTag(14), nullptr);
    EXPECT_FLOAT_EQ(parent->getChildByTag(14)->getContentSize().width, 118);
    // Past the maximum the head follows the overflow piece and not the fill: 180 + 118 - 25 = 273.
    EXPECT_FLOAT_EQ(parent->getChildByTag(16)->getPositionX(), 180 + 118 - 25);
    EXPECT_EQ(std::string(labelOf(parent, 15)->getString()), "150%");

    // Drawing again replaces the pieces; a bar at 0 has no fill at all.
    h->addProgressBar("HP (", 10, "", 1, parent, CCPoint(0, 0), width, 0, 100, true, false);
    // Parent and base tag are the same as before, so pieces left over from the 150 percent bar
    // would be found here.
    EXPECT_EQ(parent->getChildByTag(13), nullptr);
    EXPECT_EQ(parent->getChildByTag(14), nullptr);
    EXPECT_EQ(parent->getChildByTag(16), nullptr);
    EXPECT_EQ(std::string(labelOf(parent, 15)->getString()), "0%");

    // A small value still shows a stub of 5 and a head at its end.
    h->addProgressBar("Morale (", 10, "", 0, parent, CCPoint(0, 0), width, 1, 100, false, true);
    // 1 percent of 200 is 2, which is raised to the minimum of 5, and 5 + 18 = 23.
    EXPECT_FLOAT_EQ(parent->getChildByTag(13)->getContentSize().width, 23);
    EXPECT_FLOAT_EQ(parent->getChildByTag(16)->getPositionX(), 180 + 5 - 25);
    // With the numbers turned off the title is left exactly as passed, open bracket included.
    EXPECT_EQ(std::string(labelOf(parent, 10)->getString()), "Morale (");

    // No maximum: "0%" lower down, and no undefined ratio.
    h->addProgressBar("Shields (", 10, "", 0, parent, CCPoint(0, 0), width, 3, 0, true, false);
    EXPECT_EQ(std::string(labelOf(parent, 15)->getString()), "0%");
    EXPECT_FLOAT_EQ(labelOf(parent, 15)->getPositionY(), 8);
    // A value of 3 without a maximum still draws the stub, unlike the value of 0 above, which
    // draws nothing.
    EXPECT_FLOAT_EQ(parent->getChildByTag(13)->getContentSize().width, 23);
}

// The percent stands clear of the bar's fill however full it is: a full
// bar's rounded end ran into the "1" of "100%" (a crew fighter's hover).
TEST_F(KVHoverTest, ThePercentStandsClearOfTheFill) {
    KVHover* h = KVHover::create("", "", "", 0, "");
    // The values cover a full bar, two overflows, one of them beyond twice the maximum, a nearly
    // full bar and the minimum stub.
    const struct { float current, maximum; } bars[] = {{100, 100}, {150, 100}, {250, 100}, {99, 100}, {1, 100}};
    for (const auto& bar : bars) {
        SCOPED_TRACE(std::to_string(bar.current) + " of " + std::to_string(bar.maximum));
        CCNode* row = h->addProgressRow("HP (", 40, "", 1, 320, true, bar.current, bar.maximum);
        // Label and fills are children of the same row, so their bounding boxes share one
        // coordinate system and can be compared directly.
        const float percentLeft = labelOf(row, 45)->boundingBox().getMinX();
        for (int fill : {43, 44}) {
            // The overflow piece exists only above the maximum, so a missing fill is no failure.
            if (CCNode* drawn = row->getChildByTag(fill)) {
                EXPECT_GE(percentLeft, drawn->boundingBox().getMaxX() + 2) << "fill " << fill;
            }
        }
    }
}

TEST_F(KVHoverTest, ProgressRowAndIconLabelSizes) {
    KVHover* h = KVHover::create("", "", "", 0, "");
    CCNode* row = h->addProgressRow("HP (", 40, "", 1, 320, true, 5, 10);
    // The row is 180 wider than the 320 passed in.
    EXPECT_TRUE(row->getContentSize().equals(CCSize(500, 30)));
    // The row and the title label inside it both carry tag 40: a lookup on the row finds the
    // label, a lookup on the row's parent finds the row.
    EXPECT_EQ(row->getTag(), 40);
    EXPECT_EQ(std::string(labelOf(row, 40)->getString()), "HP (5/10)");

    CCNode* pair = h->addIconLabel("Fuel", 20, "icon_prop_fuel.png", CCPoint(0, 0), true, 0.5f);
    // The icon's tag is the label's tag plus 1.
    CCNode* icon = pair->getChildByTag(21);
    CCLabelBMFont* label = labelOf(pair, 20);
    ASSERT_TRUE(icon && label);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
    const CCSize iconSize = icon->getContentSize();
    // The label starts 4 after the scaled icon, at half the scaled height. A 64 by 64 icon at
    // scale 0.5 puts it at (36, 16).
    EXPECT_TRUE(label->getPosition().equals(CCPoint(iconSize.width * 0.5f + 4, iconSize.height * 0.25f)));
    EXPECT_FLOAT_EQ(pair->getContentSize().width, label->getContentSize().width + 0.5f * iconSize.width + 4);
}

}  // namespace
}  // namespace uitest
