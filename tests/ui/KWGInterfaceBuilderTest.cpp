// The panel builder: framed text areas and their icons, the strength
// comparison's verdicts (an even nothing-against-nothing included), label
// pairs, versus banners, row backgrounds, button bars, list panels and their
// frames, and the labelled-row and credit-tray builders that replace their
// tagged parts when built again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCArray.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCControlSlider.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "rules/GameFormat.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/lists/KVEGridView.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"
#include "ui/hovers/KVHover.h"
#include "ui/widgets/KVECheckbox.h"
#include "platform/KeyCodeTable.h"

namespace {

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

// Builds the panel parts one by one through an empty subclass, so the calls run
// KWGInterfaceBuilder's own code. Most tests make a part, fetch its pieces by tag or by type and
// compare texts, sizes and places with numbers worked out from the arguments. Parts that move are
// first put on the screen with show, and then advance lets time pass. Several tests build twice on
// one parent to show that the tagged pieces are replaced and not doubled.
class BuilderInterfaceBuilder : public KWGInterfaceBuilder {};

// False if the node is no sprite or the frame isn't in the cache, so a misspelt frame name fails
// the test instead of passing it.
bool showsFrameInterfaceBuilder(CCNode* node, const std::string& frame) {
    auto* sprite = dynamic_cast<engine::CCSprite*>(node);
    engine::CCSpriteFrame* wanted =
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str());
    return sprite != nullptr && wanted != nullptr && sprite->isFrameDisplayed(wanted);
}

// Null and nodes of another type read "<no label>", so a missing label shows up as a plain text
// mismatch and not as a crash.
std::string textOfInterfaceBuilder(CCNode* node) {
    auto* label = dynamic_cast<CCLabelBMFont*>(node);
    return label != nullptr ? label->getString() : std::string("<no label>");
}

class KWGInterfaceBuilderTest : public uitest::UiTest {
protected:
    BuilderInterfaceBuilder builder;
};

// ---- text areas -------------------------------------------------------------

TEST_F(KWGInterfaceBuilderTest, TextAreaWithoutIconStartsItsLabelAtTheFrameEdge) {
    CCNode* area = builder.textArea("Cargo hold", 3, kKWGFontBody, 1, "", 300);
    CCLabelBMFont* text = uitest::findDescendant<CCLabelBMFont>(area);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(nullptr, area->getChildByTag(kKWGTagAreaIcon));
    EXPECT_FLOAT_EQ(17, text->getPositionX());
    // The height is the text's height plus 20, cut to a whole number. Halving it is integer
    // division too, so a height of 51 puts the label at 25 and not at 25.5.
    const int height = static_cast<int>(text->getContentSize().height + 20);
    EXPECT_FLOAT_EQ(static_cast<float>(height / 2), text->getPositionY());
    // The area is 15 wider than the width asked for.
    EXPECT_FLOAT_EQ(315, area->getContentSize().width);
    EXPECT_FLOAT_EQ(static_cast<float>(height), area->getContentSize().height);
    CCNode* background = area->getChildByTag(kKWGTagAreaBackground);
    ASSERT_NE(nullptr, background);
    EXPECT_FLOAT_EQ(5, background->getPositionX());
}

TEST_F(KWGInterfaceBuilderTest, WideIconShrinksToAQuarterOfTheAreaAtMost75) {
    ASSERT_TRUE(hasFrame("ui_table1.png"));  // 200 x 120
    // A quarter of 400 would be 100, so the limit of 75 applies. The 200 point picture is scaled
    // by 0.375, which makes it 45 high and the area 45 + 20 = 65.
    CCNode* area = builder.textArea("Text", -1, kKWGFontBody, 2, "ui_table1.png", 400);
    CCNode* icon = area->getChildByTag(kKWGTagAreaIcon);
    ASSERT_NE(nullptr, icon);
    EXPECT_FLOAT_EQ(75, icon->getContentSize().width * icon->getScaleX());
    EXPECT_FLOAT_EQ(15, icon->getPositionX());
    EXPECT_EQ(5, icon->getZOrder());
    // The label moves past the icon; the icon sets the least height.
    CCLabelBMFont* text = uitest::findDescendant<CCLabelBMFont>(area);
    // The icon takes 75 plus a gap of 12, and then comes the same 17 that a label without an icon
    // starts at.
    EXPECT_FLOAT_EQ(87 + 17, text->getPositionX());
    EXPECT_FLOAT_EQ(static_cast<float>(static_cast<int>(120 * 0.375f + 20)), area->getContentSize().height);
}

TEST_F(KWGInterfaceBuilderTest, HeaderStyleAreaKeepsItsHeightAndCentresTheLabel) {
    // Style 9 has a fixed height of 26 whatever the text measures, and the label sits on the
    // middle of the 300 width.
    CCNode* area = builder.textArea("Header", -1, kKWGFontBody, 9, "", 300);
    CCLabelBMFont* text = uitest::findDescendant<CCLabelBMFont>(area);
    EXPECT_FLOAT_EQ(26, area->getContentSize().height);
    EXPECT_FLOAT_EQ(150, text->getPositionX());
    EXPECT_FLOAT_EQ(0.5f, text->getAnchorPoint().x);
}

TEST_F(KWGInterfaceBuilderTest, SecondIconFollowsTheFirst) {
    CCNode* area = builder.textAreaTwoIcons("Two", -1, kKWGFontBody, 1, "icon_prop_compare_toss.png",
                                            "icon_prop_compare_razor.png", 400);
    auto icons = uitest::childrenOf<engine::CCSprite>(area);
    ASSERT_EQ(2u, icons.size());
    EXPECT_FLOAT_EQ(15, icons[0]->getPositionX());
    // Each icon takes up 36 plus a gap of 12. The second one therefore starts at 48, and the label
    // at 48 + 48 + 17 = 113.
    EXPECT_FLOAT_EQ(36 + 12, icons[1]->getPositionX());
    CCLabelBMFont* text = uitest::findDescendant<CCLabelBMFont>(area);
    EXPECT_FLOAT_EQ(36 + 12 + 36 + 12 + 17, text->getPositionX());
}

// ---- strength comparison ----------------------------------------------------

TEST_F(KWGInterfaceBuilderTest, ComparisonNamesTheVerdict) {
    // The bands are percentages: 14 against 10 is 40% more and falls into +25-60%, while 12
    // against 10 is 20% more and falls into 10-25%. An opponent of zero has no percentage, so any
    // positive strength is dominant there, and zero or less is an even match.
    const struct {
        int ours;
        int theirs;
        // Combat has its own wording and bands. An even 10 against 10 is a toss there and not
        // razor-thin, and the razor icon goes to the small lead of 11 against 10.
        bool combat;
        const char* icon;
        std::string text;
    } cases[] = {
        {30, 10, false, "icon_prop_compare_up_blue.png", "Dominant; |outclass (more than 60%) "},
        {10, 10, false, "icon_prop_compare_razor.png", "Razor-thin; |is equally matched (0-10%, a toss-up) to"},
        {2, 10, false, "icon_prop_compare_down_red.png", "Dominant; |is outclassed (more than -60%) by"},
        {14, 10, false, "icon_prop_compare_up_yellow.png", "|has an edge (+25-60%) over"},
        {6, 10, false, "icon_prop_compare_down_yellow.png", "|is weaker (-25-60%) than"},
        {12, 10, false, "icon_prop_compare_toss.png", "Risky; |is closely matched (10-25%, tipped by one buff) to"},
        // Nothing against nothing is an even match, not a division by zero.
        {0, 0, false, "icon_prop_compare_razor.png", "Razor-thin; |is equally matched (0-10%, a toss-up) to"},
        {-5, 0, false, "icon_prop_compare_razor.png", "Razor-thin; |is equally matched (0-10%, a toss-up) to"},
        {10, 0, false, "icon_prop_compare_up_blue.png", "Dominant; |outclass (more than 60%) "},
        {10, 10, true, "icon_prop_compare_toss.png", "|is closely matched (0-25%, risky; tipped by one buff) to"},
        {0, 0, true, "icon_prop_compare_toss.png", "|is closely matched (0-25%, risky; tipped by one buff) to"},
        {10, 0, true, "icon_prop_compare_up_blue.png", "Dominant; |outclass (+25-35% bonuses to all actions) "},
        {0, 10, true, "icon_prop_compare_down_red.png", "Dominant; |outclass (-25-35% disadvantage to all actions) "},
        {25, 10, true, "icon_prop_compare_up_yellow.png", "|has distinct lead (+20-30% bonuses to all actions) over"},
        {11, 10, true, "icon_prop_compare_razor.png",
         "Razor-thin; |is near equally matched (5-10% bonuses to all actions) to"},
        {10, 15, true, "icon_prop_compare_down_yellow.png", "|has an edge (-10-15% disadvantage to all actions) than"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.ours << " vs " << each.theirs << (each.combat ? " combat" : ""));
        // The format's bar separates the verdict word from the phrase, so a verdict without a
        // leading word shows as text that starts with the bar.
        CCNode* area =
            builder.comparisonTextArea("%s|%s", 4, kKWGFontBody, 1, "", each.ours, each.theirs, 400, each.combat);
        EXPECT_EQ(each.text, textOfInterfaceBuilder(area->getChildByTag(4)));
        EXPECT_TRUE(showsFrameInterfaceBuilder(area->getChildByTag(kKWGTagCompareIcon), each.icon));
        // The verdict's icon has its own tag. With no picture asked for, the area's usual icon tag
        // must stay empty.
        EXPECT_EQ(nullptr, area->getChildByTag(kKWGTagAreaIcon));
    }
}

TEST_F(KWGInterfaceBuilderTest, ComparisonPictureSitsBesideTheVerdict) {
    CCNode* area =
        builder.comparisonTextArea("%s%s", -1, kKWGFontBody, 1, "icon_prop_compare_toss.png", 3, 1, 400, false);
    CCNode* picture = area->getChildByTag(kKWGTagAreaIcon);
    ASSERT_NE(nullptr, picture);
    // The verdict's icon stands first, so the picture moves from its usual 15 to 53 and pushes the
    // label on to 105.
    EXPECT_FLOAT_EQ(53, picture->getPositionX());
    EXPECT_FLOAT_EQ(105, uitest::findDescendant<CCLabelBMFont>(area)->getPositionX());
    EXPECT_GE(area->getContentSize().height, 36 + 20);
}

// ---- label pairs and labels --------------------------------------------------

TEST_F(KWGInterfaceBuilderTest, LabelPairValueFollowsTheName) {
    CCNode* pair = builder.labelPair("Fuel", "12", 7, 1, 300);
    // The pair reuses the text area's tags: the background tag holds the name and the icon tag
    // holds the value.
    CCNode* name = pair->getChildByTag(kKWGTagAreaBackground);
    CCNode* value = pair->getChildByTag(kKWGTagAreaIcon);
    ASSERT_NE(nullptr, name);
    ASSERT_NE(nullptr, value);
    // Kept as a copy, because the update below changes the name's size and the last check compares
    // with the old one.
    const CCSize first = name->getContentSize();
    EXPECT_FLOAT_EQ(first.width + 14, value->getPositionX());
    EXPECT_FLOAT_EQ(320, pair->getContentSize().width);
    EXPECT_FLOAT_EQ(first.height + 20, pair->getContentSize().height);

    // The update rewrites the two labels in place, so the pointers taken above stay good. The
    // value has to move as well, or the longer name would run into it.
    builder.updateLabelPair(pair, "Fuel reserve", "9");
    EXPECT_EQ("9", textOfInterfaceBuilder(value));
    EXPECT_FLOAT_EQ(name->getContentSize().width + 14, value->getPositionX());
    EXPECT_GT(value->getPositionX(), first.width + 14);
}

// Pairs stack in a pane one under another: the name and the value stand
// inside the pair's box, or they run into the line above (a caption under a
// title bar cut by the bar's foot).
struct PairCase {
    const char* name;
    const char* value;
    float width;
    int background;
};

// The long requirement in a width of 240 is the hard case: its text has to wrap, and the pair's
// height has to follow the wrapped text and not a single line.
const PairCase kPairCases[] = {
    {"Contact:", "Prince Richard Shahin", 500, 0},
    {"Requirement:", "We must have the military rank of at least Knight (Rank 3) with House Vidive to take it.", 240,
     0},
    {"Fuel", "12", 300, 1},
};

TEST_F(KWGInterfaceBuilderTest, LabelPairTextsStayInsideThePair) {
    for (const PairCase& each : kPairCases) {
        SCOPED_TRACE(each.name);
        CCNode* pair = builder.labelPair(each.name, each.value, -1, each.background, each.width);
        const CCSize box = pair->getContentSize();
        for (int tag : {kKWGTagAreaBackground, kKWGTagAreaIcon}) {
            CCNode* text = pair->getChildByTag(tag);
            ASSERT_NE(nullptr, text);
            const engine::CCRect drawn = text->boundingBox();
            // Half a point of slack allows for fractional text sizes and positions.
            EXPECT_GE(drawn.getMinY(), -0.5f) << textOfInterfaceBuilder(text);
            EXPECT_LE(drawn.getMaxY(), box.height + 0.5f) << textOfInterfaceBuilder(text);
            EXPECT_LE(drawn.getMaxX(), box.width + 0.5f) << textOfInterfaceBuilder(text);
        }
    }
}

TEST_F(KWGInterfaceBuilderTest, PlacedLabelsReplaceTheirTag) {
    CCNode* parent = CCNode::create();
    builder.addTitleLabel("One", 5, parent, CCPoint(1, 2));
    CCLabelBMFont* second = builder.addTitleLabel("Two", 5, parent, CCPoint(1, 2));
    // The second title has the same tag, so it takes the first one's place instead of lying over
    // it.
    ASSERT_EQ(1u, parent->getChildrenCount());
    EXPECT_EQ(2, second->getZOrder());
    CCLabelBMFont* text = builder.addBodyText("Long text", 6, parent, CCPoint(0, 100), 200);
    // The anchor at the top makes the given point the upper edge, so wrapped text grows downwards
    // from it.
    EXPECT_FLOAT_EQ(1, text->getAnchorPoint().y);
    CCLabelBMFont* centred = builder.addCenteredLabelScaled("Mid", 7, parent, CCPoint(50, 0), 0.5f);
    EXPECT_FLOAT_EQ(0.5f, centred->getAnchorPoint().x);
    EXPECT_FLOAT_EQ(0.5f, centred->getScale());
    EXPECT_EQ(3u, parent->getChildrenCount());
}

// ---- banners --------------------------------------------------------------------

TEST_F(KWGInterfaceBuilderTest, VersusBannersOfOneFactionShowOnlyTheSecond) {
    CCNode* parent = CCNode::create();
    builder.versusBanners(parent, CCPoint(10, 20), 3, 3, true, nullptr, nullptr, nullptr, nullptr);
    // With one faction on both sides the sign and the first banner are still built, only hidden.
    // That is why they can be looked up here without a null check.
    EXPECT_FALSE(parent->getChildByTag(kKWGTagVersusSign)->isVisible());
    EXPECT_FALSE(parent->getChildByTag(kKWGTagFirstBanner)->isVisible());
    EXPECT_TRUE(parent->getChildByTag(kKWGTagSecondBanner)->isVisible());

    builder.versusBanners(parent, CCPoint(10, 20), 3, 5, true, nullptr, nullptr, nullptr, nullptr);
    // The second call on this parent replaces the three parts of the first one. Without that there
    // would be six.
    EXPECT_EQ(3u, parent->getChildrenCount());
    EXPECT_TRUE(parent->getChildByTag(kKWGTagFirstBanner)->isVisible());
    EXPECT_TRUE(showsFrameInterfaceBuilder(parent->getChildByTag(kKWGTagSecondBanner), "banner_5.png"));
    EXPECT_FLOAT_EQ(95, parent->getChildByTag(kKWGTagSecondBanner)->getPositionX());
    EXPECT_FLOAT_EQ(70, parent->getChildByTag(kKWGTagVersusSign)->getPositionY());
    EXPECT_FLOAT_EQ(0.5f, parent->getChildByTag(kKWGTagFirstBanner)->getScale());
}

TEST_F(KWGInterfaceBuilderTest, FramedBannerCarriesABottomFrame) {
    engine::CCSprite* banner = builder.factionBanner(2, true);
    ASSERT_EQ(1u, banner->getChildrenCount());
    auto* frame = static_cast<CCNode*>(banner->getChildren()->objectAtIndex(0));
    // A negative order draws the frame behind the banner it hangs on.
    EXPECT_EQ(-1, frame->getZOrder());
    EXPECT_FLOAT_EQ(banner->getContentSize().width, frame->getContentSize().width);
}

// ---- rows --------------------------------------------------------------------------

TEST_F(KWGInterfaceBuilderTest, RowBackgroundsHaveTheirTagsSizesAndPlaces) {
    using Make = CCNode* (*)(BuilderInterfaceBuilder&);
    const struct {
        const char* name;
        Make make;
        // Tags are shared between kinds of row: 9986 for plain backgrounds and 9987 for most
        // selected ones. Code that toggles a highlight by tag needn't know which kind it has.
        int tag;
        // Simple, gold and header rows are 10 lower than the 60 asked for. The split row is inset
        // by 2 on each side, 296 x 56 at (2, 2), and the highlights reach 8 past each side, 316 x
        // 76 at (-8, -8).
        CCSize size;
        CCPoint position;
        // Follows the flag given to the builder. The header and the split row take no flag and
        // start visible.
        bool visible;
    } cases[] = {
        {"simple", [](BuilderInterfaceBuilder& b) { return b.simpleRow(300, 60, false); }, 9986, CCSize(300, 50),
         CCPoint(0, 0), false},
        {"simple selected", [](BuilderInterfaceBuilder& b) { return b.simpleRowSelected(300, 60, true); }, 9987,
         CCSize(300, 50), CCPoint(0, 0), true},
        {"gold", [](BuilderInterfaceBuilder& b) { return b.goldRow(300, 60, true); }, 9990, CCSize(300, 50),
         CCPoint(0, 0), true},
        {"gold selected", [](BuilderInterfaceBuilder& b) { return b.goldRowSelected(300, 60, false); }, 9991,
         CCSize(300, 50), CCPoint(0, 0), false},
        {"header", [](BuilderInterfaceBuilder& b) { return b.tableHeader(300, 60); }, 9986, CCSize(300, 50),
         CCPoint(0, 0), true},
        {"split", [](BuilderInterfaceBuilder& b) { return b.rowBackground(300, 60); }, 9986, CCSize(296, 56),
         CCPoint(2, 2), true},
        {"row highlight", [](BuilderInterfaceBuilder& b) { return b.rowHighlight(300, 60, false); }, 9987,
         CCSize(316, 76), CCPoint(-8, -8), false},
        {"grid highlight", [](BuilderInterfaceBuilder& b) { return b.gridHighlight(100, 80, true); }, 9987,
         CCSize(116, 96), CCPoint(-8, -8), true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        CCNode* row = each.make(builder);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(each.tag, row->getTag());
        EXPECT_FLOAT_EQ(each.size.width, row->getContentSize().width);
        EXPECT_FLOAT_EQ(each.size.height, row->getContentSize().height);
        EXPECT_FLOAT_EQ(each.position.x, row->getPositionX());
        EXPECT_FLOAT_EQ(each.position.y, row->getPositionY());
        EXPECT_EQ(each.visible, row->isVisible());
    }
    CCNode* box = builder.rightBoxRow(300, 60);
    // The box is anchored at its right edge, 2 points inside the row's width of 300, so it grows
    // to the left.
    EXPECT_FLOAT_EQ(298, box->getPositionX());
    EXPECT_FLOAT_EQ(1, box->getAnchorPoint().x);
}

// ---- buttons -----------------------------------------------------------------------

TEST_F(KWGInterfaceBuilderTest, MinigameBarHoldsOneButtonWithItsValue) {
    CCNode* screen = CCNode::create();
    uitest::TapListener listener;
    // The 12 is the value the button carries, and the 2 picks the numbered button picture checked
    // below.
    CCNode* bar = builder.minigameButtonBar("btn_yes", "Go", "Start the game", "", 500, screen,
                                            menu_selector(uitest::TapListener::onTap), 12, 2);
    EXPECT_FLOAT_EQ(500, bar->getContentSize().width);
    EXPECT_FLOAT_EQ(70, bar->getContentSize().height);
    CCNode* picture = bar->getChildByTag(kKWGTagButtonBarPicture);
    ASSERT_NE(nullptr, picture);
    EXPECT_FLOAT_EQ(440, picture->getContentSize().width);
    auto* menu = dynamic_cast<engine::CCMenu*>(bar->getChildByTag(kKWGTagButtonBarMenu));
    ASSERT_NE(nullptr, menu);
    // The menu must be drawn over the bar's picture.
    EXPECT_EQ(1, menu->getZOrder());
    auto items = uitest::childrenOf<engine::CCMenuItemSprite>(menu);
    ASSERT_EQ(1u, items.size());
    EXPECT_TRUE(showsFrameInterfaceBuilder(items[0]->getNormalImage(), "btn_minigameblue2_normal.png"));
    // The value travels as the button's user object, where a tap handler can read it from the
    // sender.
    auto* value = dynamic_cast<engine::CCInteger*>(items[0]->getUserObject());
    ASSERT_NE(nullptr, value);
    EXPECT_EQ(12, value->getValue());
    EXPECT_TRUE(items[0]->showsHover());
    // The hover is added to the screen and not to the bar, so the bar's own place and order don't
    // govern it.
    EXPECT_EQ(items[0]->getHover()->getParent(), screen);
}

TEST_F(KWGInterfaceBuilderTest, TwoButtonBarKeepsEachValue) {
    CCNode* screen = CCNode::create();
    CCNode* bar =
        builder.twoButtonBar("btn_yes", "A", "a", "", "btn_no", "B", "b", "", 400, screen, nullptr, nullptr, -1, 4);
    EXPECT_FLOAT_EQ(380, bar->getChildByTag(kKWGTagButtonBarPicture)->getContentSize().width);
    auto items = uitest::childrenOf<engine::CCMenuItemSprite>(bar->getChildByTag(kKWGTagButtonBarMenu));
    ASSERT_EQ(2u, items.size());
    // A value of -1 means none and leaves the user object null. Code that reads it has to check
    // before the cast.
    EXPECT_EQ(nullptr, items[0]->getUserObject());
    EXPECT_EQ(4, static_cast<engine::CCInteger*>(items[1]->getUserObject())->getValue());
}

// ---- list panels ---------------------------------------------------------------------

class Rows : public KVEGridViewDataSource, public KVEGridViewDelegate {
public:
    // The 200 width decides the number of columns in the grid test: 900 / 200 gives 4.
    CCSize cellSizeForTable(engine::extension::CCTableView*) override { return CCSize(200, 100); }
    // Hands a recycled node back when there is one and only otherwise makes a new one, as a
    // reusing list expects of its source.
    CCNode* itemForIndex(KVEGridView*, int, CCNode* node) override { return node != nullptr ? node : CCNode::create(); }
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}
    void itemTouched(KVEGridView*, engine::extension::CCTableViewCell*, int) override {}
};

TEST_F(KWGInterfaceBuilderTest, TablePanelFillsAnEmptyViewSizeAndFramesItsTitle) {
    Rows rows;
    CCNode* parent = CCNode::create();
    // Passed by reference and used both ways: an empty size is filled in with the panel's own,
    // while the next test shows that a given size stays.
    CCSize viewSize(0, 0);
    engine::extension::CCTableView* table =
        builder.makeTablePanel(CCSize(900, 600), parent, &rows, &rows, "Crew", CCSize(900, 80), CCSize(100, 40),
                               CCSize(100, 40), CCSize(0, 0), viewSize);
    EXPECT_FLOAT_EQ(900, viewSize.width);
    EXPECT_FLOAT_EQ(600, viewSize.height);
    EXPECT_FLOAT_EQ(900, table->getViewSize().width);
    // From the 600 height the table keeps 482 and starts at 60, which leaves 58 over it for the
    // title.
    EXPECT_FLOAT_EQ(482, table->getViewSize().height);
    EXPECT_FLOAT_EQ(60, table->getPositionY());
    EXPECT_EQ(table->getParent(), parent);

    CCNode* title = parent->getChildByTag(kKWGTagPanelTitle);
    CCNode* box = parent->getChildByTag(kKWGTagPanelTitleBox);
    ASSERT_NE(nullptr, title);
    ASSERT_NE(nullptr, box);
    const int wanted = static_cast<int>(title->getContentSize().width + 135);
    // The title's width plus 135, cut to a whole number, but never under 255: a title of 100 gives
    // 235 and so a box of 255, one of 200 gives 335.
    EXPECT_FLOAT_EQ(static_cast<float>(wanted < 256 ? 255 : wanted), box->getContentSize().width);
    EXPECT_FLOAT_EQ(570, title->getPositionY());
}

TEST_F(KWGInterfaceBuilderTest, TitleBoxGrowsWithALongTitle) {
    Rows rows;
    CCNode* parent = CCNode::create();
    CCSize viewSize(800, 500);
    builder.makeTablePanel(CCSize(900, 600), parent, &rows, &rows, "Captain's personal log of the voyage",
                           CCSize(900, 80), CCSize(100, 40), CCSize(100, 40), CCSize(200, 40), viewSize);
    EXPECT_FLOAT_EQ(800, viewSize.width) << "a given view size stays";
    CCNode* title = parent->getChildByTag(kKWGTagPanelTitle);
    // Makes sure that the title is long enough to pass the least width; otherwise the check below
    // would not test the growth.
    ASSERT_GT(title->getContentSize().width + 135, 256);
    EXPECT_FLOAT_EQ(static_cast<float>(static_cast<int>(title->getContentSize().width + 135)),
                    parent->getChildByTag(kKWGTagPanelTitleBox)->getContentSize().width);
}

TEST_F(KWGInterfaceBuilderTest, GridPanelCentresItsColumns) {
    Rows rows;
    CCNode* parent = CCNode::create();
    CCSize viewSize(0, 0);
    KVEGridView* grid = builder.makeGridPanel(CCSize(900, 600), parent, &rows, &rows, "Awards", CCSize(200, 100),
                                              CCSize(100, 40), CCSize(100, 40), CCSize(0, 0), viewSize);
    // Four columns of 200 fill 800 of the 900. Half of the remaining 100 is the grid's x of 50.
    EXPECT_EQ(4, grid->getColumns());
    EXPECT_EQ(5, grid->getLeftMargin());
    // The panel doesn't ask for a count, so the grid stays empty until its owner sets one.
    EXPECT_EQ(0, grid->getItemCount());
    EXPECT_FLOAT_EQ(50, grid->getPositionX());
    EXPECT_FLOAT_EQ(482, grid->getViewSize().height);
    EXPECT_EQ(engine::extension::kCCTableViewFillTopDown, grid->getVerticalFillOrder());
    // Rows has several bases, so its address has to be converted to the delegate base before the
    // two pointers can be compared.
    EXPECT_EQ(static_cast<engine::extension::CCTableViewDelegate*>(&rows), grid->getDelegate());
}

// ---- backgrounds ------------------------------------------------------------------------

TEST_F(KWGInterfaceBuilderTest, CoverBackgroundFillsTheArea) {
    ASSERT_TRUE(hasResource("tiles/scene_bg_grid.png"));  // 256 x 256
    const struct {
        CCSize area;
        float scale;
    } cases[] = {{CCSize(512, 100), 2}, {CCSize(128, 512), 2}, {CCSize(200, 100), 200.0f / 256}};
    // The scale is the larger of width / 256 and height / 256, so the picture covers the longer
    // side and hangs over on the other. For 512 x 100 that is the larger of 2 and 0.39.
    for (const auto& each : cases) {
        CCNode* parent = CCNode::create();
        builder.addCoverBackground(each.area, parent, "tiles/scene_bg_grid.png", 77);
        CCNode* cover = parent->getChildByTag(77);
        ASSERT_NE(nullptr, cover);
        EXPECT_FLOAT_EQ(each.scale, cover->getScale());
        EXPECT_FLOAT_EQ(each.area.width / 2, cover->getPositionX());
    }
}

// ---- progress bars -----------------------------------------------------------------

TEST_F(KWGInterfaceBuilderTest, ProgressBarFillsOverflowsAndHeads) {
    // Marks the rows that expect no overflow segment; a real width can't be negative.
    const int none = -1;
    const struct {
        int type;
        float value;
        float maximum;
        bool showOverflow;
        // For types 0 and 1 this is the fill plus 18 for the caps: 50 of 100 on a 300 bar is 150 +
        // 18 = 168. The fill is held between 5 and 300, which gives 23 and 318 as the ends. The
        // other types add or take away amounts of their own.
        float width;
        bool visible;
        float overflowWidth;  // none: no segment
        // A bar that overflows has its head on the overflow segment under a second tag, in place
        // of the usual head.
        int headTag;
        // The head stands 17 before the end of the fill it belongs to: 150 - 17 = 133. At the
        // least fill of 5 this goes negative, to -12.
        float headX;
    } cases[] = {
        {0, 50, 100, false, 168, true, none, kKWGTagBarHead, 133},
        {0, 0, 100, false, 23, true, none, kKWGTagBarHead, -12},  // never below a 5-point fill
        {0, 150, 100, true, 318, true, 168, kKWGTagBarOverflowHead, 133},
        {0, 350, 100, true, 318, true, 318, kKWGTagBarOverflowHead, 283},  // at most one full bar more
        {0, 150, 100, false, 318, true, none, kKWGTagBarHead, 283},
        {1, 100, 100, true, 318, true, none, kKWGTagBarHead, 283},
        {0, 50, 0, true, 23, true, none, kKWGTagBarHead, -12},  // no maximum: least fill, no overflow
        {2, 50, 100, false, 174, true, none, kKWGTagBarHead, 133},
        {4, 0, 100, false, 38, false, none, kKWGTagBarHead, -12},
        {4, 1, 100, false, 38, true, none, kKWGTagBarHead, -12},
        {5, 100, 100, false, 276, true, none, kKWGTagBarHead, 283},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "type " << each.type << ", " << each.value << " of " << each.maximum);
        engine::extension::CCScale9Sprite* bar =
            builder.progressBar(each.type, 300, each.showOverflow, true, each.value, each.maximum);
        EXPECT_FLOAT_EQ(each.width, bar->getContentSize().width);
        EXPECT_EQ(each.visible, bar->isVisible());
        CCNode* overflow = bar->getChildByTag(kKWGTagBarOverflow);
        if (each.overflowWidth == none) {
            EXPECT_EQ(nullptr, overflow);
        } else {
            ASSERT_NE(nullptr, overflow);
            EXPECT_FLOAT_EQ(each.overflowWidth, overflow->getContentSize().width);
        }
        CCNode* head = bar->getChildByTag(each.headTag);
        ASSERT_NE(nullptr, head);
        EXPECT_FLOAT_EQ(each.headX, head->getPositionX());
        // Only types 0 and 1 draw a border.
        const bool bordered = each.type < 2;
        EXPECT_EQ(bordered, bar->getChildByTag(kKWGTagBarBorder) != nullptr);
        // The highlight is built along with the bar at opacity 0, so a later update has something
        // to flash without adding a child.
        CCNode* highlight = bar->getChildByTag(kKWGTagBarHighlight);
        ASSERT_NE(nullptr, highlight);
        EXPECT_EQ(0, static_cast<engine::extension::CCScale9Sprite*>(highlight)->getOpacity());
    }
}

TEST_F(KWGInterfaceBuilderTest, AnimatedUpdateFlashesTheChangeThenResizes) {
    engine::extension::CCScale9Sprite* bar = builder.progressBar(0, 300, true, true, 50, 100);
    // The bar has to be on the running screen, or its actions would not move when time advances.
    show(bar);
    // 30 is the change and 80 the new value, so the bar goes from the 50 it was built with to 80.
    // The flash covers just the gained part: 30% of 300 is 90, starting at 150.
    builder.updateProgressBar(bar, 0, 300, true, true, true, 30, 80, 100);
    EXPECT_FLOAT_EQ(168, bar->getContentSize().width) << "the bar waits before it grows";
    CCNode* highlight = bar->getChildByTag(kKWGTagBarHighlight);
    EXPECT_FLOAT_EQ(90, highlight->getContentSize().width);
    EXPECT_FLOAT_EQ(150, highlight->getPositionX());
    // The head jumps to the new end at once, 240 - 17 = 223, while the fill behind it still waits.
    EXPECT_FLOAT_EQ(223, bar->getChildByTag(kKWGTagBarHead)->getPositionX());
    advance(0.3f);
    // After the wait the fill has its final size, 240 + 18.
    EXPECT_FLOAT_EQ(258, bar->getContentSize().width);

    // Without animation the sizes are right as soon as the call returns. 130 of 100 fills the bar
    // and leaves 30% for the overflow, 90 + 18 = 108.
    builder.updateProgressBar(bar, 0, 300, true, true, false, 0, 130, 100);
    EXPECT_FLOAT_EQ(318, bar->getContentSize().width);
    ASSERT_NE(nullptr, bar->getChildByTag(kKWGTagBarOverflow));
    EXPECT_FLOAT_EQ(108, bar->getChildByTag(kKWGTagBarOverflow)->getContentSize().width);
    // The usual head must go when the overflow head appears, or the bar would show two.
    EXPECT_EQ(nullptr, bar->getChildByTag(kKWGTagBarHead));

    // A bar without a maximum flashes nothing wider than its least part.
    builder.updateProgressBar(bar, 0, 300, true, true, true, 5, 0, 0);
    EXPECT_FLOAT_EQ(18, highlight->getContentSize().width);
}

TEST_F(KWGInterfaceBuilderTest, SlimBarShortensItsFillButNotItsOverflow) {
    CCNode* slim = builder.slimProgressBar(0, 300, true, 150, 100);
    // The full fill is 10 shorter than the 300 asked for. The overflow is measured on the whole
    // 300, so 50% beyond the maximum is 150.
    EXPECT_FLOAT_EQ(290 + 18, slim->getContentSize().width);
    ASSERT_NE(nullptr, slim->getChildByTag(kKWGTagBarOverflow));
    EXPECT_FLOAT_EQ(150 + 18, slim->getChildByTag(kKWGTagBarOverflow)->getContentSize().width);
    EXPECT_NE(nullptr, slim->getChildByTag(kKWGTagBarBorder));
    CCNode* hull = builder.slimProgressBar(2, 300, false, 50, 100);
    // Half of the shortened 290 is 145. The slim bar adds 18 for type 2 as well, where the normal
    // bar adds 24.
    EXPECT_FLOAT_EQ(145 + 18, hull->getContentSize().width);
    EXPECT_EQ(nullptr, hull->getChildByTag(kKWGTagBarBorder));
}

TEST_F(KWGInterfaceBuilderTest, ProgressRowShowsValuesAndPercent) {
    CCNode* parent = CCNode::create();
    CCLabelBMFont* text =
        builder.progressRow("Hull (", 50, "", 0, parent, CCPoint(10, 100), 446, true, false, 12.6f, 20);
    EXPECT_EQ("Hull (12/20)", textOfInterfaceBuilder(text));
    EXPECT_FLOAT_EQ(180, text->getPositionX());
    // The percentage uses the exact value, 12.6 / 20 = 63%. The text and the fill use the whole
    // 12, so the fill is 60% of 300, or 180 points plus 18.
    EXPECT_EQ("63%", textOfInterfaceBuilder(parent->getChildByTag(55)));
    // The sum is the row's x, 180 for the label column, 300 for the bar and a gap of 8.
    EXPECT_FLOAT_EQ(10 + 180 + 300 + 8, parent->getChildByTag(55)->getPositionX());
    EXPECT_FLOAT_EQ(114, parent->getChildByTag(55)->getPositionY());
    ASSERT_NE(nullptr, parent->getChildByTag(53));
    EXPECT_FLOAT_EQ(int(12.0f / 20 * 300) + 18, parent->getChildByTag(53)->getContentSize().width);

    CCNode* empty = CCNode::create();
    builder.progressRow("Morale", 50, "", 1, empty, CCPoint(0, 0), 446, false, true, 0, 0);
    // A maximum of zero must give 0% and not a division by zero.
    EXPECT_EQ("0%", textOfInterfaceBuilder(empty->getChildByTag(55)));
    EXPECT_FLOAT_EQ(8, empty->getChildByTag(55)->getPositionY());
    EXPECT_EQ(nullptr, empty->getChildByTag(53)) << "an empty row has no fill";
}

TEST_F(KWGInterfaceBuilderTest, ProgressRowRebuiltWithItsTagReplacesAllParts) {
    CCNode* parent = CCNode::create();
    builder.progressRow("Crew", 50, "icon_prop_compare_toss.png", 1, parent, CCPoint(0, 0), 446, false, true, 30, 20);
    // One tag stands for seven in a row: the parts take the given tag and the six after it.
    // Callers have to space their tags accordingly, or two rows would remove each other's parts.
    for (int part = 50; part <= 56; ++part) {
        EXPECT_NE(nullptr, parent->getChildByTag(part)) << "part " << part;
    }
    // 30 of 20 is past the maximum, so the head shows the overflow picture.
    EXPECT_TRUE(showsFrameInterfaceBuilder(parent->getChildByTag(56), "ui_progress_head_overflow.png"));
    const unsigned int parts = parent->getChildrenCount();
    builder.progressRow("Crew", 50, "icon_prop_compare_toss.png", 1, parent, CCPoint(0, 0), 446, false, true, 30, 20);
    EXPECT_EQ(parts, parent->getChildrenCount());
    EXPECT_EQ(7u, parts);

    CCNode* row = builder.progressRowNode("Crew", 60, "", 0, 446, false, 5, 10);
    EXPECT_EQ(60, row->getTag());
    // The node is the 446 asked for plus the label column of 180.
    EXPECT_FLOAT_EQ(626, row->getContentSize().width);
    // The parts are numbered from the row's own tag, so the head would be 60 + 6.
    EXPECT_EQ(nullptr, row->getChildByTag(66)) << "a row node has no head";
}

TEST_F(KWGInterfaceBuilderTest, VerticalBarTurnsHotPastHalf) {
    CCNode* parent = CCNode::create();
    builder.verticalBar("Heat", 3, true, parent, CCPoint(0, 0), 115, false, 60, 100);
    auto slices = uitest::childrenOf<engine::extension::CCScale9Sprite>(parent);
    ASSERT_EQ(2u, slices.size());  // fill and background
    EXPECT_FLOAT_EQ(60, slices[0]->getContentSize().height);
    EXPECT_FLOAT_EQ(111, slices[1]->getContentSize().height);

    CCNode* over = CCNode::create();
    builder.verticalBar("HP", 3, false, over, CCPoint(0, 0), 115, true, 150, 100);
    // The numbers and the closing bracket are added here as well; an opening bracket has to come
    // with the caller's text.
    EXPECT_EQ("HP150/100)", textOfInterfaceBuilder(over->getChildByTag(3)));
    auto overSlices = uitest::childrenOf<engine::extension::CCScale9Sprite>(over);
    // Past the maximum there is a third slice besides the fill and the background.
    ASSERT_EQ(3u, overSlices.size());
    EXPECT_FLOAT_EQ(50, overSlices[1]->getContentSize().width);
}

TEST_F(KWGInterfaceBuilderTest, IconLabelBlockMeasuresItsParts) {
    CCNode* block = builder.iconLabelBlock("Fuel", 20, "icon_prop_compare_toss.png", CCPoint(0, 0), true, 0.5f);
    CCNode* label = block->getChildByTag(20);
    ASSERT_NE(nullptr, label);
    ASSERT_NE(nullptr, block->getChildByTag(21));
    // The icon is 36 wide, so at scale 0.5 it takes 18, and the label follows after a gap of 12.
    EXPECT_FLOAT_EQ(18 + 12, label->getPositionX());
    EXPECT_FLOAT_EQ(label->getContentSize().width + 18 + 12, block->getContentSize().width);

    CCNode* parent = CCNode::create();
    builder.addIconLabel("A", 30, "icon_prop_compare_toss.png", parent, CCPoint(0, 50), false, 1);
    builder.addIconLabel("B", 30, "icon_prop_compare_toss.png", parent, CCPoint(0, 50), false, 1);
    // The icon takes the label's tag plus one, so building again under tag 30 replaces both and
    // leaves two children, not four.
    EXPECT_EQ(2u, parent->getChildrenCount());
    EXPECT_EQ("B", textOfInterfaceBuilder(parent->getChildByTag(30)));
    EXPECT_FLOAT_EQ(38, parent->getChildByTag(30)->getPositionY());
}

// ---- controls ------------------------------------------------------------------------

TEST_F(KWGInterfaceBuilderTest, SliderTakesItsRangeAndValue) {
    // The allowed range of 10 to 90 is narrower than the 0 to 100 the slider draws, so the knob
    // stops short of both ends.
    engine::extension::CCControlSlider* slider = builder.makeSlider(30, 0, 10, 100, 90, 8);
    EXPECT_FLOAT_EQ(30, slider->getValue());
    EXPECT_FLOAT_EQ(10, slider->getMinimumAllowedValue());
    EXPECT_FLOAT_EQ(90, slider->getMaximumAllowedValue());
    EXPECT_EQ(8, slider->getTag());
    EXPECT_EQ(-128, slider->getTouchPriority());
}

TEST_F(KWGInterfaceBuilderTest, StepperShowsItsValueAndCarriesHovers) {
    CCNode* screen = CCNode::create();
    // Stands in for a value from an earlier build. The stepper must clear its tag from the screen,
    // although its own value label lives inside the returned node.
    screen->addChild(CCNode::create(), 0, 9);
    CCNode* stepper =
        builder.percentStepper("Music", 40, 9, 280, screen, nullptr, nullptr, "icon_prop_compare_toss.png", "Volume");
    EXPECT_EQ(nullptr, screen->getChildByTag(9)) << "the old value under the tag goes";
    EXPECT_EQ("40%", textOfInterfaceBuilder(stepper->getChildByTag(9)));
    EXPECT_FLOAT_EQ(280, stepper->getChildByTag(9)->getPositionX());
    // The row ends 80 past the value column at 280.
    EXPECT_FLOAT_EQ(360, stepper->getContentSize().width);
    auto* menu = uitest::findDescendant<engine::CCMenu>(stepper);
    ASSERT_NE(nullptr, menu);
    auto buttons = uitest::childrenOf<engine::CCMenuItemSprite>(menu);
    ASSERT_EQ(2u, buttons.size());
    EXPECT_TRUE(showsFrameInterfaceBuilder(buttons[0]->getNormalImage(), "btn_options_minus_normal.png"));
    EXPECT_TRUE(buttons[1]->showsHover());
    EXPECT_FLOAT_EQ(0.9f, buttons[1]->getScale());

    // Neither a tag of -1 nor an empty icon name keeps the stepper from being built.
    CCNode* text = builder.textStepper("Speed", "Fast", -1, 280, screen, nullptr, nullptr, "", "Speed");
    EXPECT_NE(nullptr, uitest::findDescendant<CCLabelBMFont>(text));
}

// In a scroll pane the row is all that shows: a part past its edges is cut
// off, and parts side by side must not cover one another.
TEST_F(KWGInterfaceBuilderTest, StepperPartsStayInsideTheRowSideBySide) {
    const struct {
        const char* name;
        const char* value;
        const char* icon;
    } cases[] = {
        {"Enemy Levels", "100%", "icon_prop_danger.png"},
        {"Death Mode", "Captain Permadeath", "icon_prop_danger.png"},
        {"A rather long setting name", "5", "icon_prop_danger.png"},
        {"Speed", "Fast", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCNode* screen = CCNode::create();
        CCNode* stepper = builder.textStepper(c.name, c.value, 7, 280, screen, nullptr, nullptr, c.icon, "Hover");
        // The row in the stepper's own coordinates, the same space its direct children's boxes are
        // in.
        const engine::CCRect row(0, 0, stepper->getContentSize().width, stepper->getContentSize().height);
        auto inside = [&row](const engine::CCRect& part) {
            return part.getMinX() >= row.getMinX() && part.getMaxX() <= row.getMaxX() &&
                   part.getMinY() >= row.getMinY() && part.getMaxY() <= row.getMaxY();
        };
        auto* menu = uitest::findDescendant<engine::CCMenu>(stepper);
        ASSERT_NE(nullptr, menu);
        std::vector<engine::CCRect> parts;  // left to right
        for (engine::CCMenuItemSprite* button : uitest::childrenOf<engine::CCMenuItemSprite>(menu)) {
            engine::CCRect box = button->boundingBox();
            // A button's box is relative to its menu, so the menu's position is added before it
            // can be compared with the other parts.
            box.origin = CCPoint(box.origin.x + menu->getPositionX(), box.origin.y + menu->getPositionY());
            parts.push_back(box);
        }
        for (engine::CCSprite* icon : uitest::childrenOf<engine::CCSprite>(stepper)) {
            parts.push_back(icon->boundingBox());
        }
        CCNode* value = stepper->getChildByTag(7);
        for (CCLabelBMFont* text : uitest::childrenOf<CCLabelBMFont>(stepper)) {
            // The value is held back here and added last, because the list must run from left to
            // right.
            if (text != value) {
                parts.push_back(text->boundingBox());
            }
        }
        parts.push_back(value->boundingBox());
        // Two buttons, the name and the value make four, and an icon makes five. A missing part
        // would otherwise slip through the checks unnoticed.
        ASSERT_EQ(c.icon[0] != '\0' ? 5u : 4u, parts.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(inside(parts[i])) << "part " << i;
            // Since the parts are in order, comparing each with the one before it is enough to
            // rule out any overlap.
            if (i > 0) {
                EXPECT_LE(parts[i - 1].getMaxX(), parts[i].getMinX()) << "parts " << i - 1 << " and " << i;
            }
        }
        EXPECT_FLOAT_EQ(280, value->getPositionX()) << "the value column stays where callers put it";
    }
}

TEST_F(KWGInterfaceBuilderTest, CreditTrayIsBuiltOnceThenOnlyRewritten) {
    CCNode* layer = CCNode::create();
    builder.updateCreditTray(layer, 1024, 1500, 2, 5);
    const unsigned int parts = layer->getChildrenCount();
    // The money and the counter are not direct children of the layer, so they have to be fetched
    // with creditTrayText.
    EXPECT_EQ(2u, parts);
    CCLabelBMFont* money = KWGInterfaceBuilder::creditTrayText(layer, kKWGTagCreditTrayMoney);
    EXPECT_EQ(std::string(formatMoney(1500)), textOfInterfaceBuilder(money));
    EXPECT_EQ("2/5", textOfInterfaceBuilder(KWGInterfaceBuilder::creditTrayText(layer, kKWGTagCreditTrayCounter)));
    // The footer is 500 narrower than the 1024 it is given.
    EXPECT_FLOAT_EQ(524, layer->getChildByTag(kKWGTagCreditTrayFooter)->getContentSize().width);

    builder.updateCreditTray(layer, 1024, 99, 3, 5);
    EXPECT_EQ(parts, layer->getChildrenCount());
    // The label is the same object as before. Code that holds on to it can go on using it after an
    // update, unlike with the builders that replace their parts.
    EXPECT_EQ(money, KWGInterfaceBuilder::creditTrayText(layer, kKWGTagCreditTrayMoney));
    EXPECT_EQ(std::string(formatMoney(99)), textOfInterfaceBuilder(money));
    EXPECT_EQ("3/5", textOfInterfaceBuilder(KWGInterfaceBuilder::creditTrayText(layer, kKWGTagCreditTrayCounter)));
}

TEST_F(KWGInterfaceBuilderTest, HexHighlightBouncesOverTheButton) {
    // This button has no size, so the marker rests at its default height of 55. The next test
    // covers buttons that have one.
    CCNode* button = CCNode::create();
    show(button);
    builder.addHexHighlight(button, true);
    CCNode* marker = button->getChildByTag(kKWGTagHexHighlight);
    ASSERT_NE(nullptr, marker);
    EXPECT_FLOAT_EQ(55, marker->getPositionY());
    // The marker is caught in the middle of a hop here, and one more second brings it back to
    // rest.
    advance(1.3f);
    EXPECT_GT(marker->getPositionY(), 55) << "the marker hops after its pause";
    advance(1.0f);
    EXPECT_NEAR(55, marker->getPositionY(), 0.01);
}

// On a button with a size the marker stays inside it through its hops: a
// marker poking past the button lies over what stands beside it (a tab's
// neighbour, a price over the tab).
TEST_F(KWGInterfaceBuilderTest, HexMarkerStaysInsideTheButtonItMarks) {
    const struct {
        float width, height;
        bool highlight;
    } cases[] = {{64, 64, true}, {64, 64, false}, {134, 56, true}, {134, 56, false}, {96, 96, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                     (c.highlight ? " highlight" : " warning"));
        CCNode* button = CCNode::create();
        // The size is set before the marker is added, because the marker is fitted to the button
        // it finds.
        button->setContentSize(CCSize(c.width, c.height));
        show(button);
        builder.addHexHighlight(button, c.highlight);
        CCNode* marker = button->getChildByTag(kKWGTagHexHighlight);
        ASSERT_NE(nullptr, marker);
        // 50 steps of 0.05 are 2.5 seconds, longer than the 2.3 the test above needs for a pause
        // and a whole hop.
        for (int step = 0; step < 50; ++step) {
            const engine::CCRect box = marker->boundingBox();
            // The marker's box is in the button's coordinates, so the button itself runs from 0 to
            // its width and height.
            ASSERT_TRUE(box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= c.width &&
                        box.getMaxY() <= c.height)
                << "the marker at " << box.origin.x << "," << box.origin.y << " after " << step * 0.05f << " s";
            advance(0.05f);
        }
        // Takes the button off the screen, so the cases don't pile up on one another.
        button->removeFromParent();
    }
}

TEST_F(KWGInterfaceBuilderTest, ScrollKeysPageWithinTheContent) {
    constexpr int kUp = platform::KeyCodeTable::kScrollUp;
    constexpr int kDown = platform::KeyCodeTable::kScrollDown;
    // The offset is 0 at one end and goes down to the negative lowest one. Scrolling down adds a
    // step and scrolling up takes one away, each stopping at its end: -100 + 190 stops at 0, and
    // -500 - 190 stops at -600.
    const struct {
        int key;
        float start;
        float lowest;
        // A negative step stands for the default page of 190, so -500 becomes -310.
        float step;
        float content;
        float expected;
    } cases[] = {
        {kDown, -100, -600, 190, 1000, 0},                                        // down stops at offset 0
        {kDown, 0, -600, 190, 1000, 0},                                           // already there
        {kDown, -500, -600, -1, 1000, -310},                                      // the default page
        {kUp, 0, -600, 190, 1000, -190},     {kUp, -500, -600, 190, 1000, -600},  // up stops at the lowest offset
        {kUp, -100, 50, 190, 1000, -100},   // a lowest offset above the top: no move
        {kDown, 0, -600, 190, 200, 0},      // content shorter than the view
        {13, -100, -600, 190, 1000, -100},  // other keys do nothing
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "key " << each.key << " from " << each.start);
        engine::extension::CCScrollView* view = engine::extension::CCScrollView::create(CCSize(400, 400));
        view->setContentSize(CCSize(400, each.content));
        view->setContentOffset(CCPoint(0, each.start), false);
        // If the view didn't accept the starting offset, the comparison after the key would say
        // nothing about the key.
        ASSERT_FLOAT_EQ(each.start, view->getContentOffset().y);
        builder.scrollByKey(each.key, view, each.lowest, each.step);
        EXPECT_FLOAT_EQ(each.expected, view->getContentOffset().y);
        EXPECT_FLOAT_EQ(0, view->getContentOffset().x);
    }
}

TEST_F(KWGInterfaceBuilderTest, OptionCheckboxWithoutOffTextsExplainsBothStatesAlike) {
    CCNode* screen = CCNode::create();
    KVECheckbox* checkbox = builder.optionCheckbox(false, 400, screen, "Music", "Plays the soundtrack", "", "");
    ASSERT_NE(nullptr, checkbox);
    EXPECT_FALSE(checkbox->isChecked());
    EXPECT_EQ("btn_option", checkbox->getImagePrefix());
    EXPECT_EQ(400, checkbox->getWidth());
    EXPECT_FALSE(checkbox->isTwoLine());
    ASSERT_NE(nullptr, checkbox->getCheckedHover());
    // A hover is made for the unchecked state even though its texts are empty; it falls back to
    // the title and text of the checked state.
    ASSERT_NE(nullptr, checkbox->getUncheckedHover());
    EXPECT_EQ("Music", checkbox->getUncheckedHover()->getTitle());
    EXPECT_EQ("Plays the soundtrack", checkbox->getUncheckedHover()->getText());
    EXPECT_EQ("Plays the soundtrack", checkbox->getCheckedHover()->getText());
    EXPECT_EQ("Music", textOfInterfaceBuilder(checkbox->getTitleLabel()));
    // Scripts tap the box by the words beside it.
    for (engine::CCMenu* menu : {checkbox->getCheckedMenu(), checkbox->getUncheckedMenu()}) {
        auto* item = static_cast<engine::CCMenuItem*>(menu->getChildren()->objectAtIndex(0));
        EXPECT_EQ("Music", item->getCaption());
    }

    KVECheckbox* other = builder.optionCheckbox(true, 400, screen, "Fast", "Quick turns", "Slow", "Calm turns");
    EXPECT_EQ("Slow", other->getUncheckedHover()->getTitle());
    EXPECT_EQ("Calm turns", other->getUncheckedHover()->getText());
    // The label beside the box reads the first title; the texts for the off state go only into the
    // hover.
    EXPECT_EQ("Fast", textOfInterfaceBuilder(other->getTitleLabel()));
}

}  // namespace
