// The layout check looks at more than texts: a button hidden under what is
// drawn over it, a button whose touch another layer takes first, a picture
// over a text or an icon under one, a frame's edge through a text, a
// picture out of its panel or out of the window, a text run past the frame
// it sits on. Each fixture is one such slip, beside the
// layouts that are sound (a caption on its button, a screen opened over
// buttons, an icon in its panel). The check's own presses leave the screen
// as they found it (a resting pointer's popup).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionMove.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCLayerColor.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCMissingAsset.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"
#include "engine/CCSet.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCTargetedTouchHandler.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "engine/layoutcheck/SceneCheck.h"
#include "engine/layoutcheck/TapReach.h"

namespace uitest {
namespace {

using engine::CCPoint;
using engine::CCSize;

// A layer served before the menus that claims every touch: a dialog's veil
// drawn under what it lets through.
class GreedyLayer : public engine::CCLayer {
public:
    static GreedyLayer* create(int priority) {
        auto* layer = new GreedyLayer();
        layer->init();
        layer->autorelease();
        layer->setTouchMode(engine::kCCTouchesOneByOne);
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        return layer;
    }
};

class LayoutCheckPiecesTest;

struct PiecesCase {
    const char* name;
    std::function<void(LayoutCheckPiecesTest&)> build;
    const char* fault;  // a piece of the one fault expected; null: none
};

void PrintTo(const PiecesCase& c, std::ostream* out) {
    *out << c.name;
}

class LayoutCheckPiecesTest : public UiTest, public ::testing::WithParamInterface<PiecesCase> {
public:
    void put(engine::CCNode* node, int z) { show(node, z); }
    float windowWidth() const { return windowSize().width; }
    // The same design drawn on half the pixels each way, as a phone's
    // window holds the game's points.
    void onFewerPixels() {
        const CCSize design = windowSize();
        view->setFrameSize(design.width / 2, design.height / 2);
        view->setDesignResolutionSize(design.width, design.height, engine::kResolutionFixedHeight);
        director->updateWinSizeFromView();
        director->setProjection(engine::kCCDirectorProjection2D);
    }
    // A 200 x 60 button centred at (x, y) in a menu of its own at z.
    engine::CCMenuItemSprite* button(float x, float y, int z, int priority = engine::kCCMenuTouchPriority) {
        auto* normal = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table8.png");
        normal->setContentSize(CCSize(200, 60));
        auto* item = engine::CCMenuItemSprite::createWithTwoImages(normal, nullptr, nullptr, nullptr);
        engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
        menu->setPosition(CCPoint(x, y));
        menu->setTouchPriority(priority);
        show(menu, z);
        return item;
    }
    // Places a piece at (x, y) under parent, or on the screen when none.
    void place(engine::CCNode* made, float x, float y, int z, engine::CCNode* parent) {
        made->setPosition(CCPoint(x, y));
        if (parent != nullptr) {
            parent->addChildWithZ(made, z);
        } else {
            show(made, z);
        }
    }
    // A question's frame over the screen at z, as the game's dialogs draw
    // one; with catches, round it a clear catcher as large as the window
    // that takes every tap outside the question's own buttons (which are
    // served at kQuestionPriority) to cancel it.
    engine::extension::CCScale9Sprite* question(float x, float y, float width, float height, int z, bool catches) {
        if (catches) {
            engine::CCSprite* clear = engine::CCSprite::createWithSpriteFrameName("clear.png");
            clear->setOpacity(0);
            auto* area = engine::CCMenuItemSprite::create(clear, nullptr, nullptr, nullptr, nullptr);
            area->setContentSize(windowSize());
            engine::CCMenu* catcher = engine::CCMenu::create(area, nullptr);
            catcher->setPosition(CCPoint(windowSize().width / 2, windowSize().height / 2));
            catcher->setTouchPriority(kQuestionPriority + 1);
            show(catcher, z);
        }
        return panel(x, y, width, height, z);
    }
    static constexpr int kQuestionPriority = -2001;
    engine::CCSprite* picture(const char* frame, float x, float y, int z, engine::CCNode* parent = nullptr) {
        engine::CCSprite* made = engine::CCSprite::createWithSpriteFrameName(frame);
        place(made, x, y, z, parent);
        return made;
    }
    engine::extension::CCScale9Sprite* panel(float x, float y, float width, float height, int z,
                                             const char* frame = "ui_table8.png") {
        auto* made = engine::extension::CCScale9Sprite::createWithSpriteFrameName(frame);
        made->setContentSize(CCSize(width, height));
        made->setAnchorPoint(CCPoint(0, 0));
        made->setPosition(CCPoint(x, y));
        show(made, z);
        return made;
    }
    // An empty group at z on the screen, to hold pieces of their own.
    engine::CCNode* group(int z) {
        engine::CCNode* made = engine::CCNode::create();
        show(made, z);
        return made;
    }
    // A group holding a 400 x 200 offer frame at (400, 300) and over it a
    // heading whose middle stands at y.
    void headingOverFrame(float y) {
        engine::CCNode* sheet = group(1);
        auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg11.png");
        frame->setContentSize(CCSize(400, 200));
        frame->setAnchorPoint(CCPoint(0, 0));
        place(frame, 400, 300, 0, sheet);
        auto* heading = engine::CCLabelBMFont::create("Rank 1 Promotion", "fonts/font_kvx_modal_title.fnt");
        place(heading, 600, y, 2, sheet);
    }
    // A group holding a picture at (300, 400) (the offer sheet's price box,
    // 560 x 44, unless another frame and scale are given) and over it a
    // caption whose middle stands at (x, y).
    engine::CCNode* captionByPicture(float x, float y, const char* frame = "ui_contact_purchase_offer.png",
                                     float scaleX = 1, float scaleY = 1) {
        engine::CCNode* sheet = group(1);
        engine::CCSprite* box = picture(frame, 300, 400, 1, sheet);
        box->setAnchorPoint(CCPoint(0, 0));
        box->setScaleX(scaleX);
        box->setScaleY(scaleY);
        text("Influence Needed", x, y, 3, sheet);
        return sheet;
    }
    // The caption across the price box's foot on a see-through plate of its
    // own laid over the box (a toast's backing over the frames beneath).
    void captionOnAPlate() {
        engine::CCNode* sheet = captionByPicture(580, 397);
        auto* plate = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table8.png");
        plate->setContentSize(CCSize(220, 50));
        plate->setOpacity(150);
        place(plate, 580, 397, 2, sheet);
    }
    engine::CCLabelBMFont* text(const char* line, float x, float y, int z, engine::CCNode* parent = nullptr) {
        auto* made = engine::CCLabelBMFont::create(line, "fonts/kvx_body_small_white.fnt");
        place(made, x, y, z, parent);
        return made;
    }
};

TEST_P(LayoutCheckPiecesTest, TheCheckSeesWhatAPlayerSeesOfEachPiece) {
    const PiecesCase& c = GetParam();
    c.build(*this);
    frame();
    const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(director->getRunningScene(), windowSize());
    if (c.fault == nullptr) {
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        return;
    }
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
}

const PiecesCase kPiecesCases[] = {
    // The quadrant dialog's Atlas under the preview's Back bar.
    {"AButtonUnderABarDrawnOverIt",
     [](LayoutCheckPiecesTest& t) {
         t.button(500, 300, 1);
         t.panel(300, 250, 500, 80, 2);
     },
     "lies under the framed box [300,250 500x80] at its centre"},
    {"AButtonMostlyUnderTwoPictures",
     [](LayoutCheckPiecesTest& t) {
         t.button(500, 300, 1);
         t.panel(390, 260, 95, 80, 2);
         t.panel(515, 260, 95, 80, 2);
     },
     "over more than half of it"},
    // Back's touch priority dropped below the dialog's veil.
    {"AButtonWhoseTapALayerTakesFirst",
     [](LayoutCheckPiecesTest& t) {
         t.put(GreedyLayer::create(-300), 1);
         t.button(500, 300, 2);
     },
     "is taken first by the layer"},
    {"AButtonServedBeforeTheLayer",
     [](LayoutCheckPiecesTest& t) {
         t.put(GreedyLayer::create(-300), 1);
         t.button(500, 300, 2, -400);
     },
     nullptr},
    // A badge over "$261 max".
    {"ABadgeOverAText",
     [](LayoutCheckPiecesTest& t) {
         t.text("$261 max", 400, 400, 1);
         t.picture("icon_officer_badge.png", 375, 400, 2);
     },
     "lies over \"$261 max\""},
    // A world's name run under the icon strip at the window's right side.
    {"ATextRunUnderAStrip",
     [](LayoutCheckPiecesTest& t) {
         t.text("Za Watami Heights", 400, 400, 1);
         t.panel(440, 250, 60, 300, 2);
     },
     "the framed box [440,250 60x300] lies over \"Za Watami Heights\""},
    {"ATextRunUnderAStripOnFewerPixels",
     [](LayoutCheckPiecesTest& t) {
         t.onFewerPixels();
         t.text("Za Watami Heights", 400, 400, 1);
         t.panel(440, 250, 60, 300, 2);
     },
     "the framed box [440,250 60x300] lies over \"Za Watami Heights\""},
    // A pane opened over its veil lies on another screen than the texts
    // beneath it.
    {"APaneOverItsVeil",
     [](LayoutCheckPiecesTest& t) {
         t.text("Za Watami Heights", 400, 400, 1);
         t.put(engine::CCLayerColor::create(engine::ccc4(10, 20, 40, 128)), 2);
         t.panel(440, 250, 300, 300, 3);
     },
     nullptr},
    // A hull picture cut at its frame's left edge.
    {"APictureOutOfItsPanel",
     [](LayoutCheckPiecesTest& t) {
         engine::extension::CCScale9Sprite* frame = t.panel(300, 200, 300, 200, 1);
         t.picture("icon_prop_hull.png", 0, 100, 1, frame);
     },
     "escapes its panel [300,200 300x200]"},
    {"APictureInItsPanel",
     [](LayoutCheckPiecesTest& t) {
         engine::extension::CCScale9Sprite* frame = t.panel(300, 200, 300, 200, 1);
         t.picture("icon_prop_hull.png", 150, 100, 1, frame);
     },
     nullptr},
    // A callout cut at the screen's edge.
    {"APictureOutOfTheWindow", [](LayoutCheckPiecesTest& t) { t.picture("icon_prop_hull.png", 2, 400, 1); },
     "outside the window: the picture"},
    // An icon over a tab's caption.
    {"AnIconOverATabsCaption",
     [](LayoutCheckPiecesTest& t) {
         engine::CCMenuItemSprite* tab = t.button(500, 300, 1);
         t.text("Ship Components", 100, 30, 1, tab);
         t.picture("icon_officer_badge.png", 550, 300, 2);
     },
     "lies over \"Ship Components\""},
    {"ACaptionLaidOnItsButton",
     [](LayoutCheckPiecesTest& t) {
         t.button(500, 300, 1);
         t.text("Atlas", 500, 300, 2);
     },
     nullptr},
    // The help text cut by its pane's foot.
    {"ATextRunPastTheFrameItSitsOn",
     [](LayoutCheckPiecesTest& t) {
         t.panel(400, 380, 120, 40, 1);
         t.text("Lieutenant Oro Vasquez-Tamberlaine", 460, 400, 2);
     },
     "cut by the frame [400,380 120x40] it sits on"},
    // An offer's heading set over its frame, its foot dipped across the
    // frame's top line; set clear of it, it is whole.
    {"AHeadingAcrossTheTopOfTheFrameBesideIt", [](LayoutCheckPiecesTest& t) { t.headingOverFrame(511); },
     "the side of the frame [400,300 400x200] runs through \"Rank 1 Promotion\""},
    {"AHeadingClearOfTheFrameBesideIt", [](LayoutCheckPiecesTest& t) { t.headingOverFrame(530); }, nullptr},
    // A plain picture drawn to its four sides reads as a frame: the offer
    // sheet's cost caption hung across the price box's foot, or run past
    // its side; set inside it, it is whole. A picture with a clear margin
    // (a planet, a hull) frames nothing.
    {"ACaptionAcrossTheFootOfAPriceBox", [](LayoutCheckPiecesTest& t) { t.captionByPicture(580, 397); },
     "the side of the frame [300,400 560x44] runs through \"Influence Needed\""},
    {"ACaptionRunPastTheSideOfAPriceBox", [](LayoutCheckPiecesTest& t) { t.captionByPicture(850, 422); },
     "cut by the frame [300,400 560x44] it sits on: \"Influence Needed\""},
    {"ACaptionOnAPlateOverThePriceBoxsFoot", [](LayoutCheckPiecesTest& t) { t.captionOnAPlate(); }, nullptr},
    {"ACaptionInsideAPriceBox", [](LayoutCheckPiecesTest& t) { t.captionByPicture(580, 422); }, nullptr},
    {"ACaptionAcrossTheFootOfARoundPicture",
     [](LayoutCheckPiecesTest& t) { t.captionByPicture(396, 397, "icon_prop_hull.png", 3, 3); }, nullptr},
    // A weapon's line, longer than its card's picture, run across the
    // picture's top stands over it, not in it.
    {"ALineRunAcrossTheTopOfAPictureUnderIt",
     [](LayoutCheckPiecesTest& t) { t.captionByPicture(356, 440, "ui_contact_purchase_offer.png", 0.2f); }, nullptr},
    // Select Combat Crew's slots under the understaffed team's question: out
    // of reach while it is up, its own Yes and No in reach on its frame.
    {"ButtonsUnderAModalQuestion",
     [](LayoutCheckPiecesTest& t) {
         t.button(400, 300, 1);
         t.button(800, 300, 1);
         t.question(150, 200, 800, 250, 5, true);
         t.button(550, 260, 6, LayoutCheckPiecesTest::kQuestionPriority);
     },
     nullptr},
    // The question's own button is checked as any other.
    {"AModalQuestionsOwnButtonUnderAPicture",
     [](LayoutCheckPiecesTest& t) {
         t.button(400, 300, 1);
         t.question(150, 200, 800, 250, 5, true);
         t.button(750, 260, 6, LayoutCheckPiecesTest::kQuestionPriority);
         t.panel(640, 220, 220, 80, 7);
     },
     "the button at 750, 260 lies under the framed box [640,220 220x80] at its centre"},
    // A frame that lets taps past it to the screen covers what it lies on.
    {"AButtonUnderAFrameThatCatchesNoTap",
     [](LayoutCheckPiecesTest& t) {
         t.button(400, 300, 1);
         t.question(150, 200, 800, 250, 5, false);
     },
     "the button at 400, 300 lies under the framed box [150,200 800x250] at its centre"},
    // The contact banner's sweep on its way across and out of the window:
    // it comes to rest wholly past the edge, where it is removed.
    {"APictureSlidingOutOfTheWindow",
     [](LayoutCheckPiecesTest& t) {
         const float past = t.windowWidth() + 330;
         engine::CCSprite* sweep = t.picture("icon_prop_hull.png", t.windowWidth() - 10, 400, 1);
         sweep->runAction(engine::CCSequence::create(
             engine::CCEaseIn::create(engine::CCMoveBy::create(1.0f, CCPoint(5, 0)), 0.5f),
             engine::CCEaseOut::create(engine::CCMoveTo::create(1.0f, CCPoint(past, 400)), 0.5f), nullptr));
     },
     nullptr},
    // A callout sliding in that stops cut at the window's edge.
    {"APictureSlidingToRestOutOfTheWindow",
     [](LayoutCheckPiecesTest& t) {
         engine::CCSprite* callout = t.picture("icon_prop_hull.png", 400, 400, 1);
         callout->runAction(engine::CCEaseOut::create(engine::CCMoveTo::create(1.0f, CCPoint(2, 400)), 0.5f));
     },
     "outside the window: the picture"},
    // A screen opened over another hides the buttons beneath it.
    {"AScreenOverButtons",
     [](LayoutCheckPiecesTest& t) {
         t.button(500, 300, 1);
         t.put(engine::CCLayerColor::create(engine::ccc4(10, 20, 40, 255)), 2);
     },
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Pieces, LayoutCheckPiecesTest, ::testing::ValuesIn(kPiecesCases),
                         [](const ::testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

// An outline laid over a text of another group, its edge through the
// letters, and the frames that run by a text without crossing it so.
class LayoutCheckOutlinesTest : public LayoutCheckPiecesTest {};

TEST_P(LayoutCheckOutlinesTest, AnOutlinesEdgeThroughATextIsTold) {
    const PiecesCase& c = GetParam();
    c.build(*this);
    frame();
    const std::vector<std::string> faults =
        layoutcheck::outlinesThroughLabels(director->getRunningScene(), windowSize());
    if (c.fault == nullptr) {
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        return;
    }
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
}

const PiecesCase kOutlineCases[] = {
    // The crew fight's mark of the acting fighter, a frame with a clear
    // inside, its foot run through the name in the fighter's stat box.
    {"AFramesEdgeThroughAText",
     [](LayoutCheckPiecesTest& t) {
         t.text("Perry de Quis", 440, 300, 1, t.group(1));
         t.panel(380, 300, 140, 250, 2, "ui_combat_selector_current.png");
     },
     "the bottom edge of the framed box [380,300 140x250] runs through \"Perry de Quis\""},
    // A frame drawn under a text is the text's place, not a mark laid over it.
    {"AFramesEdgeUnderAText",
     [](LayoutCheckPiecesTest& t) {
         t.panel(380, 300, 140, 250, 1, "ui_combat_selector_current.png");
         t.text("Perry de Quis", 440, 300, 2, t.group(2));
     },
     nullptr},
    // A panel with a filled inside over a text hides what it covers; its
    // edge is no line through what shows.
    {"AFilledPanelsEdgeOverAText",
     [](LayoutCheckPiecesTest& t) {
         t.text("Perry de Quis", 440, 300, 1, t.group(1));
         t.panel(380, 300, 140, 250, 2);
     },
     nullptr},
    // A name inside the frame over it, near its foot, is clear of its edges.
    {"ATextInsideAFrameOverIt",
     [](LayoutCheckPiecesTest& t) {
         t.text("Perry de Quis", 450, 325, 1, t.group(1));
         t.panel(380, 300, 140, 250, 2, "ui_combat_selector_current.png");
     },
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Outlines, LayoutCheckOutlinesTest, ::testing::ValuesIn(kOutlineCases),
                         [](const ::testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

// An icon of a group under the start of a text of that group drawn over it
// (Known Contacts' trait icon under its name) is told; a number on its
// badge is the badge's caption.
TEST_F(LayoutCheckPiecesTest, AnIconUnderATextOfItsGroupIsTold) {
    engine::CCNode* trait = group(1);
    picture("icon_officer_badge.png", 330, 400, 1, trait);
    text("Hardened Negotiator", 420, 400, 1, trait);
    engine::CCNode* badge = group(1);
    picture("icon_officer_badge.png", 330, 200, 1, badge);
    text("3", 330, 200, 1, badge);
    frame();
    const std::vector<std::string> faults = layoutcheck::iconsUnderLabels(director->getRunningScene(), windowSize());
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("lies under \"Hardened Negotiator\""), std::string::npos) << faults[0];
}

// A picture larger than a text stays so where a list shows only a strip of
// it: a row cut at the list's foot keeps the judgement of a whole one.
TEST_F(LayoutCheckPiecesTest, APictureCutByItsListIsJudgedWhole) {
    auto* list = engine::extension::CCScrollView::create(CCSize(400, 20));
    list->setPosition(CCPoint(200, 300));
    show(list, 1);
    engine::CCNode* card = engine::CCNode::create();
    list->getContainer()->addChildWithZ(card, 1);
    picture("icon_officer_badge.png", 150, 0, 1, card)->setScale(2.0f);
    text("Hardened Negotiator", 150, 12, 2, card);
    frame();
    EXPECT_TRUE(layoutcheck::iconsUnderLabels(director->getRunningScene(), windowSize()).empty());
}

// What the game asks for and the resources lack is reported by name, once
// a name, and taken by the test that asked for it on purpose.
TEST_F(LayoutCheckPiecesTest, AFrameATextureOrAGlyphNotFoundIsReported) {
    engine::CCMissingAsset::takeReports();
    EXPECT_EQ(engine::CCSprite::createWithSpriteFrameName("weapon_autocannon.png.png"), nullptr);
    EXPECT_EQ(engine::CCSprite::createWithSpriteFrameName("weapon_autocannon.png.png"), nullptr);
    EXPECT_EQ(engine::CCTextureCache::sharedTextureCache()->addImage("pictures/no_such_picture.png"), nullptr);
    EXPECT_NE(engine::CCSprite::createWithSpriteFrameName("weapon_autocannon.png"), nullptr);
    // A character a player may type beyond plain ASCII is the fallback
    // face's; one of the game's own texts the face lacks is a fault.
    text("Dal \xe2\x98\x83", 300, 300, 1);
    const std::vector<std::string> reports = engine::CCMissingAsset::takeReports();
    EXPECT_EQ(reports, (std::vector<std::string>{"sprite frame weapon_autocannon.png.png",
                                                 "texture pictures/no_such_picture.png"}));
    EXPECT_TRUE(engine::CCMissingAsset::reports().empty());
}

// The check presses every button and lifts each finger as cancelled; the
// screen it leaves is the one it found. A pointer resting on a button keeps
// its popup up and its hover touch held by the menu, the menu tracks no
// finger and selects nothing, and the pointer moving on still takes the
// popup down.
TEST_F(LayoutCheckPiecesTest, TheCheckLeavesAPointersPopupAsItFoundIt) {
    engine::CCMenuItemSprite* item = button(400, 300, 1);
    auto* menu = static_cast<engine::CCMenu*>(item->getParent());
    engine::extension::CCScale9Sprite* popup = panel(0, 0, 180, 40, 2);
    popup->removeFromParentAndCleanup(false);
    item->attachHover(popup, director->getRunningScene());
    frame();
    const CCPoint rest(350, 310);
    touchBegin(rest.x, rest.y, 1, kHoverTouch);
    frame();
    ASSERT_TRUE(popup->isVisible());
    auto* handler = static_cast<engine::CCTargetedTouchHandler*>(director->getTouchDispatcher()->findHandler(menu));
    ASSERT_EQ(handler->getClaimedTouches()->count(), 1);
    engine::CCObject* hoverTouch = *handler->getClaimedTouches()->begin();
    const CCPoint placed = popup->getPosition();
    const CCPoint anchor = popup->getAnchorPoint();

    const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(director->getRunningScene(), windowSize());
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_TRUE(layoutcheck::checkRunningScene().empty());
    frame();

    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(menu->isHoverShown());
    EXPECT_EQ(popup->getPosition().x, placed.x);
    EXPECT_EQ(popup->getPosition().y, placed.y);
    EXPECT_EQ(popup->getAnchorPoint().x, anchor.x);
    EXPECT_EQ(popup->getAnchorPoint().y, anchor.y);
    EXPECT_EQ(menu->getState(), engine::CCMenuState::Waiting);
    EXPECT_FALSE(item->isSelected());
    ASSERT_EQ(handler->getClaimedTouches()->count(), 1);
    EXPECT_EQ(*handler->getClaimedTouches()->begin(), hoverTouch);
    touchEnd(rest.x, rest.y, 1, kHoverTouch);
    frame();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(handler->getClaimedTouches()->count(), 0);
}

}  // namespace
}  // namespace uitest
