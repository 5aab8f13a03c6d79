// Scripted runs tap controls by their caption: the topmost shown label that
// reads the text, in the top-left design points scripts use.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "platform/PictureWords.h"
#include "platform/ScreenText.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"

namespace uitest {
namespace {

class ScreenTextTest : public UiTest {
protected:
    engine::CCLabelBMFont* label(const char* text, float x, float y, engine::CCNode* parent) {
        auto* made = engine::CCLabelBMFont::create(text, "fonts/kvx_body_small_white.fnt");
        made->setPosition(engine::CCPoint(x, y));
        parent->addChildKeepZ(made);
        return made;
    }
    float designHeight() const {
        return engine::CCDirector::sharedDirector()->getOpenGLView()->getDesignResolutionSize().height;
    }
};

TEST_F(ScreenTextTest, TheTopmostShownCaptionIsFoundInScriptPoints) {
    engine::CCNode* lower = engine::CCNode::create();
    engine::CCNode* upper = engine::CCNode::create();
    engine::CCNode* hidden = engine::CCNode::create();
    hidden->setVisible(false);
    show(lower, 1);
    show(upper, 2);
    show(hidden, 3);
    label("Launch", 100, 200, lower);
    label("Launch", 300, 400, upper);
    label("Launch", 500, 600, hidden);
    label("Launch", 700, 100, upper)->setOpacity(0);

    float x = 0, y = 0;
    ASSERT_TRUE(platform::ScreenText::find("Launch", &x, &y));
    EXPECT_FLOAT_EQ(x, 300);
    EXPECT_FLOAT_EQ(y, designHeight() - 400);
    EXPECT_FALSE(platform::ScreenText::find("Launc", &x, &y));
    EXPECT_FALSE(platform::ScreenText::find("Cancel", &x, &y));
}

TEST_F(ScreenTextTest, ACaptionBesideAnotherIsTheOneInTheirNearestGroup) {
    engine::CCNode* cards = engine::CCNode::create();
    show(cards);
    for (const auto& card : {std::make_pair("Albatrox Tropics", 300.0f), std::make_pair("Braydon Zone", 1200.0f)}) {
        engine::CCNode* node = engine::CCNode::create();
        node->setPosition(engine::CCPoint(card.second, 0));
        cards->addChildKeepZ(node);
        engine::CCNode* header = engine::CCNode::create();
        node->addChildKeepZ(header);
        label(card.first, 0, 500, header);
        label("Land", 0, 400, node);
    }

    float x = 0, y = 0;
    ASSERT_TRUE(platform::ScreenText::findWithin("Land", "Albatrox Tropics", &x, &y));
    EXPECT_FLOAT_EQ(x, 300);
    EXPECT_FLOAT_EQ(y, designHeight() - 400);
    ASSERT_TRUE(platform::ScreenText::findWithin("Land", "Braydon Zone", &x, &y));
    EXPECT_FLOAT_EQ(x, 1200);
    EXPECT_FALSE(platform::ScreenText::findWithin("Land", "Rubicon", &x, &y));
    EXPECT_FALSE(platform::ScreenText::findWithin("Orbit", "Braydon Zone", &x, &y));
}

// The save slots' grid holds every slot's heading and card side by side:
// the Save of "Empty Slot #1" is the one nearest that heading, not the
// grid's last.
TEST_F(ScreenTextTest, ACaptionBesideAnotherInOneGroupIsTheNearestToIt) {
    engine::CCNode* grid = engine::CCNode::create();
    show(grid);
    struct Slot {
        const char* heading;
        float x;
        float y;
    };
    const Slot slots[] = {{"Empty Slot #1", 300, 600},
                          {"Empty Slot #2", 700, 600},
                          {"Empty Slot #3", 300, 300},
                          {"Empty Slot #4", 700, 300}};
    for (const Slot& slot : slots) {
        label(slot.heading, slot.x, slot.y, grid);
        engine::CCNode* card = engine::CCNode::create();
        card->setPosition(engine::CCPoint(slot.x, slot.y - 150));
        grid->addChildKeepZ(card);
        label("Save", 0, 0, card);
    }
    for (const Slot& slot : slots) {
        float x = 0, y = 0;
        ASSERT_TRUE(platform::ScreenText::findWithin("Save", slot.heading, &x, &y)) << slot.heading;
        EXPECT_FLOAT_EQ(x, slot.x) << slot.heading;
        EXPECT_FLOAT_EQ(y, designHeight() - (slot.y - 150)) << slot.heading;
    }
}

// Captain management's restore list and the save slots' grid stack each
// slot's heading over its card, the card's button at its foot: the button
// of the card above lies nearer the heading than the heading's own card's.
// A tap on "Restore" in "Save Slot #3" presses slot 3's, in one column or
// two.
TEST_F(ScreenTextTest, ACaptionBesideAHeadingIsTheOneInTheCardItHeads) {
    for (const int columns : {1, 2}) {
        SCOPED_TRACE(columns == 1 ? "one column" : "two columns");
        engine::CCNode* stack = engine::CCNode::create();
        show(stack);
        const float cardHeight = 180, headingHeight = 30, spacing = 10, rowHeight = 230;
        const auto slotX = [&](int slot) { return 400.0f * static_cast<float>((slot - 1) % columns); };
        const auto slotTop = [&](int slot) { return 900 - rowHeight * static_cast<float>((slot - 1) / columns); };
        for (int slot = 1; slot <= 4; ++slot) {
            const float x = slotX(slot);
            const float top = slotTop(slot);
            engine::CCNode* heading = engine::CCNode::create();
            heading->setContentSize(engine::CCSize(310, headingHeight));
            heading->setPosition(engine::CCPoint(x, top - headingHeight));
            stack->addChildKeepZ(heading);
            const std::string title = "Save Slot #" + std::to_string(slot);
            label(title.c_str(), 155, 0, heading)->setAnchorPoint(engine::CCPoint(0.5f, 0));
            engine::CCNode* card = engine::CCNode::create();
            card->setContentSize(engine::CCSize(340, cardHeight));
            card->setPosition(engine::CCPoint(x, top - headingHeight - spacing - cardHeight));
            stack->addChildKeepZ(card);
            label("Restore", 170, 34, card);
        }
        for (int slot = 1; slot <= 4; ++slot) {
            const std::string title = "Save Slot #" + std::to_string(slot);
            const float top = slotTop(slot);
            float tapX = 0, tapY = 0;
            ASSERT_TRUE(platform::ScreenText::findWithin("Restore", title, &tapX, &tapY)) << title;
            EXPECT_FLOAT_EQ(tapX, slotX(slot) + 170) << title;
            EXPECT_FLOAT_EQ(tapY, designHeight() - (top - headingHeight - spacing - cardHeight + 34)) << title;
        }
        stack->removeFromParent();
    }
}

// By its hover's title, or by the word its picture shows when the screen
// names it.
TEST_F(ScreenTextTest, APictureButtonIsFoundByItsCaption) {
    for (const bool byHover : {true, false}) {
        SCOPED_TRACE(byHover ? "hover title" : "picture word");
        engine::CCNode* picture = engine::CCNode::create();
        picture->setContentSize(engine::CCSize(80, 40));
        engine::CCMenuItemSprite* item =
            engine::CCMenuItemSprite::createWithTwoImages(picture, nullptr, nullptr, nullptr);
        engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
        menu->setPosition(engine::CCPoint(0, 0));
        item->setPosition(engine::CCPoint(200, 100));
        show(menu);
        if (byHover) {
            item->attachHover(KVHover::create("New  Game", "Start a new Captain", "", 0, ""), scene);
        } else {
            item->setCaption("New  Game");
        }

        float x = 0, y = 0;
        ASSERT_TRUE(platform::ScreenText::find("New  Game", &x, &y));
        EXPECT_FLOAT_EQ(x, 200);
        EXPECT_FLOAT_EQ(y, designHeight() - 100);
        menu->setVisible(false);
        EXPECT_FALSE(platform::ScreenText::find("New  Game", &x, &y));
        menu->removeFromParent();
    }
}

// A button whose words are a picture (the map's "Travel") is found by the
// words it shows; the same picture hidden or faded out is not.
TEST_F(ScreenTextTest, APictureOfWordsIsFoundByTheWordsItShows) {
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/buttons.plist");
    engine::CCSprite* words = engine::CCSprite::createWithSpriteFrameName("btn_text_navigate_normal.png");
    ASSERT_NE(words, nullptr);
    words->setPosition(engine::CCPoint(640, 60));
    show(words);

    float x = 0, y = 0;
    ASSERT_TRUE(platform::ScreenText::find("Travel", &x, &y));
    EXPECT_FLOAT_EQ(x, 640);
    EXPECT_FLOAT_EQ(y, designHeight() - 60);
    EXPECT_FALSE(platform::ScreenText::find("Skip All", &x, &y));
    words->setOpacity(0);
    EXPECT_FALSE(platform::ScreenText::find("Travel", &x, &y));
    words->setOpacity(255);
    words->setVisible(false);
    EXPECT_FALSE(platform::ScreenText::find("Travel", &x, &y));
}

// A pane titled as its button ("Claim All" over a "Claim All" button whose
// words are a picture): the tap goes to the button, drawn first or last.
TEST_F(ScreenTextTest, APictureButtonIsPreferredToATitleReadingTheSame) {
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/buttons.plist");
    for (const bool titleLast : {true, false}) {
        SCOPED_TRACE(titleLast ? "title drawn last" : "title drawn first");
        engine::CCNode* pane = engine::CCNode::create();
        show(pane);
        if (!titleLast) label("Travel", 300, 700, pane);
        engine::CCNode* picture = engine::CCNode::create();
        picture->setContentSize(engine::CCSize(200, 60));
        engine::CCSprite* words = engine::CCSprite::createWithSpriteFrameName("btn_text_navigate_normal.png");
        words->setPosition(engine::CCPoint(100, 30));
        picture->addChildKeepZ(words);
        engine::CCMenuItemSprite* item =
            engine::CCMenuItemSprite::createWithTwoImages(picture, nullptr, nullptr, nullptr);
        item->setPosition(engine::CCPoint(300, 400));
        engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
        menu->setPosition(engine::CCPoint(0, 0));
        pane->addChildKeepZ(menu);
        if (titleLast) label("Travel", 300, 700, pane);

        float x = 0, y = 0;
        ASSERT_TRUE(platform::ScreenText::find("Travel", &x, &y));
        EXPECT_FLOAT_EQ(x, 300);
        EXPECT_FLOAT_EQ(y, designHeight() - 400);
        pane->removeFromParent();
    }
}

TEST(PictureWords, AnIndexNamesEveryFrameThatReadsTheWords) {
    const platform::PictureWords index = platform::PictureWords::parse(
        "btn_text_yes_normal.png\tYes\nbtn_text_yes_pressed.png\tYes\nno tab here\n\tno "
        "frame\nbtn_text_no_normal.png\tNo\n");
    EXPECT_EQ(index.framesReading("Yes"),
              (std::vector<std::string>{"btn_text_yes_normal.png", "btn_text_yes_pressed.png"}));
    EXPECT_EQ(index.framesReading("No"), (std::vector<std::string>{"btn_text_no_normal.png"}));
    EXPECT_TRUE(index.framesReading("no frame").empty());
    EXPECT_TRUE(index.framesReading("Maybe").empty());
}

// A check box and the words drawn after it read the same: the tap goes to
// the box.
TEST_F(ScreenTextTest, AButtonIsPreferredToALabelReadingTheSame) {
    engine::CCNode* picture = engine::CCNode::create();
    picture->setContentSize(engine::CCSize(64, 64));
    engine::CCMenuItemSprite* box = engine::CCMenuItemSprite::createWithTwoImages(picture, nullptr, nullptr, nullptr);
    box->setCaption("Skip Intro");
    box->setPosition(engine::CCPoint(100, 300));
    engine::CCMenu* menu = engine::CCMenu::create(box, nullptr);
    menu->setPosition(engine::CCPoint(0, 0));
    show(menu);
    label("Skip Intro", 300, 300, scene);

    float x = 0, y = 0;
    ASSERT_TRUE(platform::ScreenText::find("Skip Intro", &x, &y));
    EXPECT_FLOAT_EQ(x, 100);
    EXPECT_FLOAT_EQ(y, designHeight() - 300);
}

// A caption broken over two lines is read as the words a player says.
TEST_F(ScreenTextTest, ACaptionOverTwoLinesIsFoundByItsWords) {
    label("Upgrade\nShip", 300, 400, scene);

    float x = 0, y = 0;
    ASSERT_TRUE(platform::ScreenText::find("Upgrade Ship", &x, &y));
    EXPECT_FLOAT_EQ(x, 300);
    EXPECT_FLOAT_EQ(y, designHeight() - 400);
    EXPECT_FALSE(platform::ScreenText::find("UpgradeShip", &x, &y));
    EXPECT_FALSE(platform::ScreenText::find("Upgrade", &x, &y));
}

// A row of the options: an icon button of 60 points at (30, 30) and its
// note from x 70 on its line, in one group; the cases move or add buttons.
constexpr float kUnderTheWords = -1000;  // the button's centre is the words'

struct BesideCase {
    const char* name;
    float buttonX, buttonY;  // the icon button's centre in the row
    bool secondButton;       // a stepper's plus button right of the words
    bool named;              // the button has a caption of its own
    bool pressesButton;      // the tap goes to the button, not the words
    bool sameHover = false;  // the words' hover carries the button's caption
    bool disabled = false;   // the icon button takes no taps
};

// clang-format off
const BesideCase kBesideCases[] = {
    {"left of the words",      30,             30,  false, false, true},
    {"its width away",         -20,            30,  false, false, true},
    {"further than its width", -21,            30,  false, false, false},
    {"on another line",        30,             130, false, false, false},
    {"under the words",        kUnderTheWords, 30,  false, false, false},
    {"one of two buttons",     30,             30,  true,  false, false},
    {"named otherwise",        30,             30,  false, true,  false},
    // The captain's name and its pencil: both "Rename Captain".
    {"named as the words' hover, far off",   500, 30,  true, true, true,  true},
    {"named as the words' hover, elsewhere", 500, 130, true, true, false, true},
    // Words naming a button that takes no taps are not there to press.
    {"left of the words, disabled",          30,  30,  false, false, true, false, true},
    {"further than its width, disabled",     -21, 30,  false, false, false, false, true},
};
// clang-format on

TEST_F(ScreenTextTest, AnIconButtonIsPressedByTheLabelBesideIt) {
    for (const BesideCase& c : kBesideCases) {
        SCOPED_TRACE(c.name);
        engine::CCNode* row = engine::CCNode::create();
        row->setPosition(engine::CCPoint(400, 200));
        show(row);
        engine::CCMenu* menu = engine::CCMenu::create(nullptr);
        menu->setPosition(engine::CCPoint(0, 0));
        row->addChildKeepZ(menu);
        auto button = [&](float bx, float by) {
            engine::CCNode* picture = engine::CCNode::create();
            picture->setContentSize(engine::CCSize(60, 60));
            engine::CCMenuItemSprite* item =
                engine::CCMenuItemSprite::createWithTwoImages(picture, nullptr, nullptr, nullptr);
            item->setPosition(engine::CCPoint(bx, by));
            menu->addChildKeepZ(item);
            return item;
        };
        engine::CCLabelBMFont* words = label("Music On", 0, 0, row);
        words->setAnchorPoint(engine::CCPoint(0, 0.5f));
        words->setPosition(engine::CCPoint(70, 35));
        const float wordsX = 70 + words->getContentSize().width / 2;
        const float buttonX = c.buttonX == kUnderTheWords ? wordsX : c.buttonX;
        engine::CCMenuItemSprite* icon = button(buttonX, c.buttonY);
        if (c.named) icon->setCaption("Music Muted");
        icon->setEnabled(!c.disabled);
        engine::CCMenuItemSprite* second = c.secondButton ? button(2 * wordsX, 30) : nullptr;
        if (second != nullptr && c.sameHover) second->setCaption("Music Louder");
        if (c.sameHover) {
            KVXHoverLayer* hovers = KVXHoverLayer::create();
            row->addChildKeepZ(hovers);
            hovers->addHover(words, KVHover::create("Music Muted", "Turns the music off.", "", 0, ""));
        }

        float x = 0, y = 0;
        const bool pressable = !(c.pressesButton && c.disabled);
        ASSERT_EQ(platform::ScreenText::find("Music On", &x, &y), pressable);
        if (pressable) {
            EXPECT_FLOAT_EQ(x, 400 + (c.pressesButton ? buttonX : wordsX));
            EXPECT_FLOAT_EQ(y, designHeight() - 200 - (c.pressesButton ? c.buttonY : 35));
        }
        row->removeFromParent();
    }
}

// A caption counts only where a player sees it and can press it: a clear,
// dead button kept at a visible button's place (a roller's follow-up
// buttons under its Draw Card) is not found by its caption or its words,
// so a tap on it does not press the button over it; nor is a disabled
// button however plainly it shows (a greyed Save), nor one in a menu that
// takes no touches.
struct PressableCase {
    const char* name;
    GLubyte opacity;
    bool enabled;
    bool menuEnabled;
    bool captionFound;  // the button's own caption
    bool wordsFound;    // the words drawn on it
};

const PressableCase kPressableCases[] = {
    {"shown and enabled", 255, true, true, true, true},           {"clear, catching taps", 0, true, true, true, true},
    {"disabled, shown", 255, false, true, false, false},          {"clear and disabled", 0, false, true, false, false},
    {"shown, its menu disabled", 255, true, false, false, false},
};

TEST_F(ScreenTextTest, OnlyAShownPressableButtonIsFoundByItsCaption) {
    for (const PressableCase& c : kPressableCases) {
        SCOPED_TRACE(c.name);
        engine::CCSprite* picture = engine::CCSprite::create();
        picture->setContentSize(engine::CCSize(120, 40));
        engine::CCMenuItemSprite* item =
            engine::CCMenuItemSprite::createWithTwoImages(picture, nullptr, nullptr, nullptr);
        item->setPosition(engine::CCPoint(300, 100));
        item->setCaption("Start Fight");
        item->setOpacity(c.opacity);
        item->setEnabled(c.enabled);
        engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
        menu->setPosition(engine::CCPoint(0, 0));
        menu->setEnabled(c.menuEnabled);
        show(menu);
        label("Mission Success", 60, 20, item);

        float x = 0, y = 0;
        EXPECT_EQ(platform::ScreenText::find("Start Fight", &x, &y), c.captionFound);
        EXPECT_EQ(platform::ScreenText::find("Mission Success", &x, &y), c.wordsFound);
        menu->removeFromParent();
    }
}

}  // namespace
}  // namespace uitest
