// The option checkbox: building either form, toggling by tap, and pointer
// hovers that must not toggle it.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCScene.h"
#include "engine/CCString.h"
#include "ui/hovers/KVHover.h"
#include "ui/widgets/KVECheckbox.h"

namespace uitest {
namespace {

using engine::CCPoint;

// Stands in for the owner that wants to hear about changes: the box's callback calls hit(), so
// hits equals the number of times the callback has run.
class Counter : public engine::CCObject {
public:
    void hit() { ++hits; }
    int hits = 0;
};

class KVECheckboxTest : public UiTest {
protected:
    // Gives the box everything it needs but leaves build() to the test, so that a test can still
    // change texts or add hovers first. The four texts go in by position: checked caption, checked
    // description, unchecked caption, unchecked description. Swapping the pairs would make the box
    // show "On" while unchecked.
    KVECheckbox* make(bool twoLine) {
        KVECheckbox* box = KVECheckbox::create(77);
        box->setTitleFont("fonts/font_kvx_table4_title.fnt");
        box->setDescriptionFont("fonts/kvx_body_small_white.fnt");
        box->setImagePrefix("btn_option");
        box->setWidth(400);
        box->setTwoLine(twoLine);
        texts = engine::CCArray::create();
        for (const char* t : {"On", "It is on.", "Off", "It is off."}) {
            texts->addObject(engine::CCString::create(t));
        }
        box->setTexts(texts);
        box->setCallback(engine::CCCallFunc::create(&counter, callfunc_selector(Counter::hit)));
        return box;
    }

    Counter counter;
    // The same array the box was given, not a copy. Replacing an entry between make() and build()
    // therefore changes what the box shows.
    engine::CCArray* texts = nullptr;
};

TEST_F(KVECheckboxTest, SingleLineBuildShowsTheStatesButtonAndCaption) {
    KVECheckbox* box = make(false);
    EXPECT_EQ(box->getTag(), 77);
    // build() hands back the state it was asked to start in: false here, true in the two-line
    // test.
    EXPECT_FALSE(box->build(false, scene));
    EXPECT_TRUE(box->getContentSize().equals(engine::CCSize(400, 64)));
    // Both menus exist whatever the starting state. The state shows in which one is visible, so a
    // toggle has nothing to rebuild.
    ASSERT_TRUE(box->getCheckedMenu() && box->getUncheckedMenu());
    EXPECT_FALSE(box->getCheckedMenu()->isVisible());
    EXPECT_TRUE(box->getUncheckedMenu()->isVisible());
    // Half of the 64-point height both ways; the caption below shares the same middle line, y 32.
    EXPECT_TRUE(box->getUncheckedMenu()->getPosition().equals(CCPoint(32, 32)));
    ASSERT_NE(box->getTitleLabel(), nullptr);
    EXPECT_EQ(std::string(box->getTitleLabel()->getString()), "Off");
    EXPECT_TRUE(box->getTitleLabel()->getPosition().equals(CCPoint(68, 32)));
    EXPECT_EQ(box->getDescriptionLabel(), nullptr);
}

TEST_F(KVECheckboxTest, TwoLineBuildAddsTheDescriptionUnderTheCaption) {
    KVECheckbox* box = make(true);
    EXPECT_TRUE(box->build(true, scene));
    EXPECT_EQ(std::string(box->getTitleLabel()->getString()), "On");
    // Anchored by its top left corner, so the caption hangs down from its position and its height
    // decides how near it comes to the description.
    EXPECT_TRUE(box->getTitleLabel()->getAnchorPoint().equals(CCPoint(0, 1)));
    ASSERT_NE(box->getDescriptionLabel(), nullptr);
    EXPECT_EQ(std::string(box->getDescriptionLabel()->getString()), "It is on.");
    EXPECT_TRUE(box->getDescriptionLabel()->getPosition().equals(CCPoint(68, 34)));
}

// A caption too long for its line shrinks rather than wrap down onto the
// description; a short one keeps its size.
TEST_F(KVECheckboxTest, TwoLineCaptionStaysOnOneLineAboveTheDescription) {
    for (const char* caption : {"On", "Manually Assign Talents (advanced) for every new crew member"}) {
        KVECheckbox* box = make(true);
        texts->replaceObjectAtIndex(0, engine::CCString::create(caption));
        box->build(true, scene);
        engine::CCLabelBMFont* title = box->getTitleLabel();
        // A single letter cannot wrap, so its label gives the height of one line in this font.
        const float oneLine =
            engine::CCLabelBMFont::create("A", "fonts/font_kvx_table4_title.fnt")->getContentSize().height;
        // The height is compared before scaling. A caption that wrapped to two lines and was then
        // shrunk would still fail here.
        EXPECT_LE(title->getContentSize().height, oneLine) << caption;
        EXPECT_LE(title->getContentSize().width * title->getScale(), 400 - 60 + 0.01f) << caption;
        // The caption hangs from the top edge at 64 and the description sits at 34, which leaves
        // it 30 points after scaling. The 0.01 absorbs float rounding.
        EXPECT_GE(64 - title->getContentSize().height * title->getScale(), 34 - 0.01f) << caption;
        EXPECT_EQ(std::string(title->getString()), caption);
    }
}

TEST_F(KVECheckboxTest, ToggleTwiceReturnsAndRunsTheCallbackEachTime) {
    KVECheckbox* box = make(false);
    box->build(true, scene);
    box->toggle(nullptr);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->getCheckedMenu()->isVisible());
    EXPECT_TRUE(box->getUncheckedMenu()->isVisible());
    box->toggle(nullptr);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->getCheckedMenu()->isVisible());
    EXPECT_EQ(counter.hits, 2);
    // The labels keep the texts they were built with.
    EXPECT_EQ(std::string(box->getTitleLabel()->getString()), "On");
}

TEST_F(KVECheckboxTest, TapTogglesButPointerHoversOnlyShowTheHover) {
    KVECheckbox* box = make(false);
    KVHover* offHover = KVHover::create("Off", "It is off.", "", 0, "");
    box->setUncheckedHover(offHover);
    box->setCheckedHover(KVHover::create("On", "It is on.", "", 0, ""));
    box->setPosition(CCPoint(100, 100));
    box->build(false, scene);
    show(box);
    // The box stands at (100, 100) and its button is centred 32 points in and up, which gives
    // (132, 132).
    const CCPoint button(132, 132);

    hover(button.x, button.y);
    // A press of the hover kind shows the hover that belongs to the current state, here the
    // unchecked one. It has to be looked at before touchEnd, while the pointer is still down.
    touchBegin(button.x, button.y, 1, kHoverTouch);
    EXPECT_TRUE(offHover->isVisible());
    touchEnd(button.x, button.y, 1, kHoverTouch);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(counter.hits, 0);

    // An ordinary tap on the very same point does toggle, so the kind of touch makes the
    // difference and not the place.
    tap(button.x, button.y);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(counter.hits, 1);
    tap(button.x, button.y);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(counter.hits, 2);
}

}  // namespace
}  // namespace uitest
