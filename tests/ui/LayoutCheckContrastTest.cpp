// The layout check reads a text as a player does against what is drawn
// behind it: white words on bright art, or grey words on a grey plate, are
// too faint to read; the same words on a dark panel read. A text faded on
// purpose, one under a veil and the caption of a disabled button are left
// alone.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayerColor.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/layoutcheck/LayoutCheck.h"

namespace uitest {
namespace {

class LayoutCheckContrastTest;

struct ContrastCase {
    const char* name;
    std::function<void(LayoutCheckContrastTest&)> build;
    bool faint;  // the words are told as too faint
};

void PrintTo(const ContrastCase& c, std::ostream* out) {
    *out << c.name;
}

const engine::ccColor4B kBrightArt = engine::ccc4(236, 226, 200, 255);
const engine::ccColor4B kDarkPanel = engine::ccc4(14, 26, 46, 255);
const engine::ccColor4B kGreyPlate = engine::ccc4(74, 85, 104, 255);
const engine::ccColor3B kGreyWords = engine::ccc3(120, 128, 140);

class LayoutCheckContrastTest : public UiTest, public ::testing::WithParamInterface<ContrastCase> {
public:
    // A 500 x 120 backdrop of this colour at (200, 300).
    void backdrop(const engine::ccColor4B& colour, int z = 0) {
        auto* layer = engine::CCLayerColor::create(colour, 500, 120);
        layer->setPosition(engine::CCPoint(200, 300));
        show(layer, z);
    }
    // White words in the middle of the backdrop, on a node of their own.
    engine::CCLabelBMFont* words(int z = 1) {
        auto* made = engine::CCLabelBMFont::create("Attribute Points: 12", "fonts/kvx_body_small_white.fnt");
        made->setPosition(engine::CCPoint(450, 360));
        show(made, z);
        return made;
    }
    // A dialog's veil over the whole window.
    void veil() { show(engine::CCLayerColor::create(engine::ccc4(4, 7, 14, 170)), 2); }
    // Grey words as the caption of a button over the grey plate.
    void greyCaptionOnButton(bool enabled) {
        backdrop(kGreyPlate);
        engine::CCSprite* face = engine::CCSprite::createWithSpriteFrameName("clear.png");
        face->setOpacity(0);
        auto* item = engine::CCMenuItemSprite::create(face, nullptr, nullptr, nullptr, nullptr);
        item->setContentSize(engine::CCSize(300, 60));
        auto* caption = engine::CCLabelBMFont::create("Launch Template", "fonts/kvx_body_small_white.fnt");
        caption->setColor(kGreyWords);
        caption->setPosition(engine::CCPoint(150, 30));
        item->addChildKeepZ(caption);
        item->setEnabled(enabled);
        engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
        menu->setPosition(engine::CCPoint(450, 360));
        show(menu, 1);
    }
};

TEST_P(LayoutCheckContrastTest, WordsTooFaintOnWhatIsBehindThemAreTold) {
    const ContrastCase& c = GetParam();
    c.build(*this);
    frame();
    const std::vector<std::string> faults = layoutcheck::layoutFaults(director->getRunningScene(), windowSize());
    if (!c.faint) {
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        return;
    }
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("too faint on what is drawn behind it: \""), std::string::npos) << faults[0];
}

const ContrastCase kContrastCases[] = {
    // The attributes editor's words over the bright planet, no backing.
    {"WhiteWordsOnBrightArt",
     [](LayoutCheckContrastTest& t) {
         t.backdrop(kBrightArt);
         t.words();
     },
     true},
    {"WhiteWordsOnADarkPanel",
     [](LayoutCheckContrastTest& t) {
         t.backdrop(kDarkPanel);
         t.words();
     },
     false},
    {"GreyWordsOnAGreyPlate",
     [](LayoutCheckContrastTest& t) {
         t.backdrop(kGreyPlate);
         t.words()->setColor(kGreyWords);
     },
     true},
    // Greyed on purpose: the player cannot press it.
    {"ADisabledButtonsGreyCaption", [](LayoutCheckContrastTest& t) { t.greyCaptionOnButton(false); }, false},
    {"AnEnabledButtonsGreyCaption", [](LayoutCheckContrastTest& t) { t.greyCaptionOnButton(true); }, true},
    // Fading in or out, the words are not yet as they will stand.
    {"WordsFadedOnBrightArt",
     [](LayoutCheckContrastTest& t) {
         t.backdrop(kBrightArt);
         t.words()->setOpacity(110);
     },
     false},
    // On a card still sliding to its place or turning away, the words are
    // not yet over what will stand behind them.
    {"WordsOnBrightArtOnTheMove",
     [](LayoutCheckContrastTest& t) {
         t.backdrop(kBrightArt);
         t.words()->runAction(engine::CCMoveBy::create(2.0f, engine::CCPoint(0, 200)));
     },
     false},
    {"WordsOnBrightArtTurningAway",
     [](LayoutCheckContrastTest& t) {
         t.backdrop(kBrightArt);
         t.words()->runAction(engine::CCScaleTo::createXY(2.0f, 0, 1));
     },
     false},
    // Under a dialog's veil the words lie on a screen beneath.
    {"WordsOnBrightArtUnderAVeil",
     [](LayoutCheckContrastTest& t) {
         t.backdrop(kBrightArt);
         t.words();
         t.veil();
     },
     false},
};

// The check draws the words alone on a clear picture of its own; the frames
// after it still clear to the window's opaque black, so a screenshot taken
// after a check shows no see-through space where nothing is drawn.
TEST_P(LayoutCheckContrastTest, TheCheckLeavesTheClearColourAsItFoundIt) {
    GetParam().build(*this);
    frame();
    GLfloat before[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, before);
    layoutcheck::layoutFaults(director->getRunningScene(), windowSize());
    GLfloat after[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, after);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << "component " << i;
}

INSTANTIATE_TEST_SUITE_P(Words, LayoutCheckContrastTest, ::testing::ValuesIn(kContrastCases),
                         [](const ::testing::TestParamInfo<ContrastCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace uitest
