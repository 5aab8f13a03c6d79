// A horizontal slider: a track sprite, a progress sprite cut at the thumb,
// and a thumb the player drags. Touches set the value within the allowed
// range, and every value change fires the value-changed event. The game's
// option and amount panels build theirs from "sliderTrack.png",
// "sliderProgress.png" and "sliderThumb.png".
#pragma once

#include "engine/extensions/CCControl.h"

namespace engine {

class CCSprite;

namespace extension {

class CCControlSlider : public CCControl {
public:
    // Creation.
    CCControlSlider();
    ~CCControlSlider() override;
    static CCControlSlider* create(CCSprite* backgroundSprite, CCSprite* progressSprite, CCSprite* thumbSprite);
    virtual bool initWithSprites(CCSprite* backgroundSprite, CCSprite* progressSprite, CCSprite* thumbSprite);

    // Touches; a cancelled drag leaves the slider selected until the next end.
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    // Accepts touches on the thumb overhanging either end of the track.
    bool isTouchInside(CCTouch* touch) override;

    // Disabling dims the thumb.
    void setEnabled(bool enabled) override;
    // Moves the thumb and cuts the progress bar to the value.
    void needsLayout() override;

    // Value and ranges. setValue clamps to the range and always fires.
    float getValue() const { return m_value; }
    void setValue(float value);
    float getMinimumValue() const { return m_minimumValue; }
    void setMinimumValue(float value);  // also the allowed minimum
    float getMaximumValue() const { return m_maximumValue; }
    void setMaximumValue(float value);  // also the allowed maximum
    // The allowed range limits only values that come from touches.
    float getMinimumAllowedValue() const { return m_minimumAllowedValue; }
    void setMinimumAllowedValue(float value) { m_minimumAllowedValue = value; }
    float getMaximumAllowedValue() const { return m_maximumAllowedValue; }
    void setMaximumAllowedValue(float value) { m_maximumAllowedValue = value; }

    // Sprites (retained; the setters do not touch the children).
    CCSprite* getThumbSprite() const { return m_thumbSprite; }
    void setThumbSprite(CCSprite* sprite);
    CCSprite* getProgressSprite() const { return m_progressSprite; }
    void setProgressSprite(CCSprite* sprite);
    CCSprite* getBackgroundSprite() const { return m_backgroundSprite; }
    void setBackgroundSprite(CCSprite* sprite);

private:
    // The touch in the slider's space, x kept on the track.
    CCPoint locationFromTouch(CCTouch* touch);
    float valueForLocation(const CCPoint& location);
    void sliderBegan(const CCPoint& location);
    void sliderMoved(const CCPoint& location);
    void sliderEnded();
    static void replaceSprite(CCSprite*& slot, CCSprite* sprite);

    float m_value;
    float m_minimumValue;
    float m_maximumValue;
    float m_minimumAllowedValue;
    float m_maximumAllowedValue;
    CCSprite* m_thumbSprite;       // retained; null = none
    CCSprite* m_progressSprite;    // retained; null = none
    CCSprite* m_backgroundSprite;  // retained; null = none
};

}  // namespace extension
}  // namespace engine
