/*
 * Drives a slider by simulated touches and by direct setter calls, then looks at its value, its
 * layout and the events it sends. The fixture keeps pointers to the thumb and progress sprites it
 * hands over, so tests can read the layout from the sprites themselves.
 */
#include "engine/extensions/CCControlSlider.h"

#include <gtest/gtest.h>

#include "TouchWidgetTestSupport.h"
#include "engine/CCSprite.h"

namespace enginetest {
namespace {

using engine::CCPoint;
using engine::CCRect;
using engine::CCSprite;
using engine::extension::CCControlEvent;
using engine::extension::CCControlSlider;

class ValueListener : public engine::CCObject {
public:
    void changed(engine::CCObject*, CCControlEvent) { ++calls; }
    int calls = 0;
};

CCSprite* blank(float w, float h) {
    CCSprite* sprite = CCSprite::create();
    // The sprite is created without an image, so this rectangle alone gives it a size.
    sprite->setTextureRect(CCRect(0, 0, w, h));
    return sprite;
}

// A 200-point track with a 20 x 30 thumb; the slider's box spans GL x
// 100..300, y 100..130, the track's middle at y 115.
class CCControlSliderTest : public TouchWidgetTest {
protected:
    void SetUp() override {
        TouchWidgetTest::SetUp();
        thumb = blank(20, 30);
        progress = blank(200, 20);
        slider = CCControlSlider::create(blank(200, 20), progress, thumb);
        // With the anchor at the lower left corner, the position below is where the box begins.
        slider->setAnchorPoint(CCPoint(0, 0));
        slider->setPosition(CCPoint(100, 100));
        screen->addChild(slider, 0, 0);
        slider->addTargetWithActionForControlEvents(&listener, cccontrol_selector(ValueListener::changed),
                                                    engine::extension::CCControlEventValueChanged);
    }

    void setRange(float low, float high) {
        // The minimum goes first: for 0 and 100, 0 lies below the initial maximum of 1, so neither
        // setter has to push the other bound away.
        slider->setMinimumValue(low);
        slider->setMaximumValue(high);
    }

    ValueListener listener;
    CCSprite* thumb = nullptr;
    CCSprite* progress = nullptr;
    CCControlSlider* slider = nullptr;
};

TEST_F(CCControlSliderTest, SizedToTrackAndThumbWithTheThumbAtTheStart) {
    EXPECT_FLOAT_EQ(slider->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(slider->getContentSize().height, 30);
    EXPECT_FLOAT_EQ(slider->getMaximumValue(), 1);
    EXPECT_FLOAT_EQ(thumb->getPositionX(), 0);
    EXPECT_FLOAT_EQ(progress->getTextureRect().size.width, 0);
}

TEST_F(CCControlSliderTest, TouchesStayInTheAllowedRangeWhileSetValueUsesTheFullRange) {
    setRange(0, 100);
    slider->setMinimumAllowedValue(10);
    slider->setMaximumAllowedValue(90);
    // x 100 is the track's left end, which stands for 0, but the touch is held to the allowed 10;
    // likewise x 300 gives 90, not 100.
    begin(100, 115);
    EXPECT_FLOAT_EQ(slider->getValue(), 10);
    move(300, 115);
    EXPECT_FLOAT_EQ(slider->getValue(), 90);
    end(300, 115);
    EXPECT_FLOAT_EQ(slider->getValue(), 90);
    slider->setValue(5);
    EXPECT_FLOAT_EQ(slider->getValue(), 5);
    slider->setValue(150);
    EXPECT_FLOAT_EQ(slider->getValue(), 100);
}

TEST_F(CCControlSliderTest, LayoutMovesTheThumbAndCutsTheProgressBar) {
    setRange(0, 100);
    slider->setValue(25);
    // 25 is a quarter of the range 0..100, and a quarter of the 200-point track is 50.
    EXPECT_FLOAT_EQ(thumb->getPositionX(), 50);
    EXPECT_FLOAT_EQ(progress->getTextureRect().size.width, 50);
    EXPECT_FLOAT_EQ(progress->getContentSize().width, 50);
}

TEST_F(CCControlSliderTest, RangeSettersKeepTheRangeOpen) {
    slider->setMaximumValue(3);
    // 5 is not below the maximum of 3, so the maximum moves to 5 + 1 = 6. Below, a maximum of 2
    // pulls the minimum of 5 down to 2 - 1 = 1.
    slider->setMinimumValue(5);
    EXPECT_FLOAT_EQ(slider->getMaximumValue(), 6);
    EXPECT_FLOAT_EQ(slider->getMaximumAllowedValue(), 3);  // stays
    slider->setMaximumValue(2);
    EXPECT_FLOAT_EQ(slider->getMinimumValue(), 1);
}

TEST_F(CCControlSliderTest, NeverSetRangeMakesEveryTouchZero) {
    // Starts from a value other than zero, so that the 0 read below must come from the touch.
    slider->setValue(0.5f);
    begin(250, 115);
    EXPECT_FLOAT_EQ(slider->getValue(), 0);
    end(250, 115);
}

TEST_F(CCControlSliderTest, ThumbOverhangingTheTrackEndIsTouchable) {
    // The thumb is centred on the track's start at x 100 and is 20 wide, so it covers 90..110: 92
    // hits it, while 85 misses both thumb and track.
    begin(92, 115);
    EXPECT_TRUE(slider->isSelected());
    end(92, 115);
    begin(85, 115);
    EXPECT_FALSE(slider->isSelected());
    end(85, 115);
}

TEST_F(CCControlSliderTest, CancelledDragStaysSelectedAndGreyUntilTheNextEnd) {
    begin(150, 115);
    EXPECT_EQ(thumb->getColor().r, 166);
    cancel(150, 115);
    EXPECT_TRUE(slider->isSelected());
    EXPECT_EQ(thumb->getColor().r, 166);
    begin(150, 115);
    end(150, 115);
    EXPECT_FALSE(slider->isSelected());
    EXPECT_EQ(thumb->getColor().r, 255);
}

TEST_F(CCControlSliderTest, DisabledSliderIsDimAndRefusesTouches) {
    slider->setEnabled(false);
    EXPECT_EQ(thumb->getOpacity(), 128);
    begin(150, 115);
    EXPECT_FALSE(slider->isSelected());
    end(150, 115);
    slider->setEnabled(true);
    EXPECT_EQ(thumb->getOpacity(), 255);
}

TEST_F(CCControlSliderTest, EverySetValueFiresEvenWhenUnchanged) {
    slider->setValue(0.5f);
    slider->setValue(0.5f);
    EXPECT_EQ(listener.calls, 2);
}

}  // namespace
}  // namespace enginetest
