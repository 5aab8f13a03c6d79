/*
 * Turns a drag along the track into a value and a value into the thumb position and progress
 * width. Touches become a location on the track, then a value limited to the allowed range, and
 * then go through setValue, as do the range setters. setValue clamps, lays the sprites out and
 * fires the event, in that order. The touch and value conversions read the sprites without null
 * tests, so they need a slider initialised with all three.
 */
#include "engine/extensions/CCControlSlider.h"

#include <algorithm>

#include "engine/CCSprite.h"
#include "engine/CCTouch.h"

namespace engine {
namespace extension {

namespace {

const ccColor3B kDraggedThumbColour = {166, 166, 166};
constexpr GLubyte kDisabledThumbOpacity = 128;

}  // namespace

CCControlSlider::CCControlSlider()
    : m_value(0),
      m_minimumValue(0),
      m_maximumValue(0),
      m_minimumAllowedValue(0),
      m_maximumAllowedValue(0),
      m_thumbSprite(nullptr),
      m_progressSprite(nullptr),
      m_backgroundSprite(nullptr) {}

CCControlSlider::~CCControlSlider() {
    // Replacing with null drops the reference each slot holds.
    replaceSprite(m_thumbSprite, nullptr);
    replaceSprite(m_progressSprite, nullptr);
    replaceSprite(m_backgroundSprite, nullptr);
}

CCControlSlider* CCControlSlider::create(CCSprite* backgroundSprite, CCSprite* progressSprite, CCSprite* thumbSprite) {
    auto* slider = new CCControlSlider();
    slider->initWithSprites(backgroundSprite, progressSprite, thumbSprite);
    slider->autorelease();
    return slider;
}

bool CCControlSlider::initWithSprites(CCSprite* backgroundSprite, CCSprite* progressSprite, CCSprite* thumbSprite) {
    // The base init already calls setEnabled and needsLayout on this class while the sprites are
    // null, which is why both overrides test for them.
    if (!CCControl::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(false);
    setTouchEnabled(true);

    setBackgroundSprite(backgroundSprite);
    setProgressSprite(progressSprite);
    setThumbSprite(thumbSprite);

    // The content must hold the track and a taller thumb: with both centred on the origin, a 200
    // by 10 track and a 20 by 30 thumb give 200 by 30.
    const CCRect bounds = rectUnion(backgroundSprite->boundingBox(), thumbSprite->boundingBox());
    setContentSize(bounds.size);
    const CCSize& size = getContentSize();

    backgroundSprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
    backgroundSprite->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChildKeepZ(backgroundSprite);

    // Anchored at its left edge, the progress sprite loses length on the right when its texture
    // rectangle is cut.
    progressSprite->setAnchorPoint(CCPoint(0.0f, 0.5f));
    progressSprite->setPosition(CCPoint(0.0f, size.height / 2));
    addChildKeepZ(progressSprite);

    thumbSprite->setPosition(CCPoint(0.0f, size.height / 2));
    addChildKeepZ(thumbSprite);

    m_minimumValue = 0;
    m_maximumValue = 1;
    // This needs the sprites and both limits in place, since it runs the layout and fires the
    // event.
    setValue(m_minimumValue);
    return true;
}

void CCControlSlider::replaceSprite(CCSprite*& slot, CCSprite* sprite) {
    if (slot == sprite) {
        return;
    }
    // Retaining the new sprite before releasing the old keeps it alive even if the old one held
    // its last other reference.
    if (sprite != nullptr) {
        sprite->retain();
    }
    if (slot != nullptr) {
        slot->release();
    }
    slot = sprite;
}

void CCControlSlider::setThumbSprite(CCSprite* sprite) {
    replaceSprite(m_thumbSprite, sprite);
}

void CCControlSlider::setProgressSprite(CCSprite* sprite) {
    replaceSprite(m_progressSprite, sprite);
}

void CCControlSlider::setBackgroundSprite(CCSprite* sprite) {
    replaceSprite(m_backgroundSprite, sprite);
}

// Value ----------------------------------------------------------------------

void CCControlSlider::setValue(float value) {
    // The maximum wins when the range is inverted.
    value = std::max(value, m_minimumValue);
    value = std::min(value, m_maximumValue);
    m_value = value;
    // The layout comes first, so listeners find the thumb already at the new value.
    needsLayout();
    sendActionsForControlEvents(CCControlEventValueChanged);
}

void CCControlSlider::setMinimumValue(float value) {
    m_minimumValue = value;
    m_minimumAllowedValue = value;
    // needsLayout divides by the width of the range, so it must not be zero. With a maximum of 1,
    // a new minimum of 5 moves the maximum to 6.
    if (m_maximumValue <= m_minimumValue) {
        m_maximumValue = m_minimumValue + 1.0f;
    }
    // Clamps the current value into the new range, and fires the event even if the value stays the
    // same.
    setValue(m_value);
}

void CCControlSlider::setMaximumValue(float value) {
    m_maximumValue = value;
    m_maximumAllowedValue = value;
    // The mirror case: with a minimum of 0, a new maximum of -2 moves the minimum to -3.
    if (m_minimumValue >= m_maximumValue) {
        m_minimumValue = m_maximumValue - 1.0f;
    }
    setValue(m_value);
}

void CCControlSlider::setEnabled(bool enabled) {
    CCControl::setEnabled(enabled);
    if (m_thumbSprite != nullptr) {
        m_thumbSprite->setOpacity(enabled ? 255 : kDisabledThumbOpacity);
    }
}

void CCControlSlider::needsLayout() {
    if (m_thumbSprite == nullptr || m_progressSprite == nullptr || m_backgroundSprite == nullptr) {
        return;
    }
    // For a range of 0 to 10, value 4 and a track 200 wide, percent is 0.4 and the thumb goes to x
    // 80. The progress texture is then cut to a width of 80.
    const float percent = (m_value - m_minimumValue) / (m_maximumValue - m_minimumValue);
    CCPoint thumbPosition = m_thumbSprite->getPosition();
    thumbPosition.x = percent * m_backgroundSprite->getContentSize().width;
    m_thumbSprite->setPosition(thumbPosition);

    CCRect textureRect = m_progressSprite->getTextureRect();
    textureRect.size.width = thumbPosition.x;
    m_progressSprite->setTextureRectRotated(textureRect, m_progressSprite->isTextureRectRotated(), textureRect.size);
}

// Touches --------------------------------------------------------------------

bool CCControlSlider::isTouchInside(CCTouch* touch) {
    CCPoint location = touch->getLocation();
    if (m_pParent != nullptr) {
        location = m_pParent->convertToNodeSpace(location);
    }
    CCRect box = boundingBox();
    const float thumbWidth = m_thumbSprite->getContentSize().width;
    // Half a thumb is added at each end: a box from x 100 to 300 with a thumb 20 wide accepts 90
    // to 310.
    box.size.width += thumbWidth;
    box.origin.x -= thumbWidth / 2;
    return box.containsPoint(location);
}

CCPoint CCControlSlider::locationFromTouch(CCTouch* touch) {
    CCPoint location = convertToNodeSpace(touch->getLocation());
    const float trackWidth = m_backgroundSprite->getContentSize().width;
    // A drag may leave the track sideways, and the value then rests at that end.
    location.x = std::min(std::max(location.x, 0.0f), trackWidth);
    return location;
}

float CCControlSlider::valueForLocation(const CCPoint& location) {
    // The inverse of needsLayout: x 50 on a track 200 wide with a range of 0 to 10 gives 2.5.
    float value =
        m_minimumValue + location.x / m_backgroundSprite->getContentSize().width * (m_maximumValue - m_minimumValue);
    // The lower bound wins when the allowed range is inverted.
    value = std::min(value, m_maximumAllowedValue);
    value = std::max(value, m_minimumAllowedValue);
    return value;
}

bool CCControlSlider::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // Hovering is not a press, so it never starts a drag.
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || touch->isHover()) {
        return false;
    }
    sliderBegan(locationFromTouch(touch));
    return true;
}

void CCControlSlider::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (!touch->isHover()) {
        sliderMoved(locationFromTouch(touch));
    }
}

void CCControlSlider::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (!touch->isHover()) {
        sliderEnded();
    }
}

void CCControlSlider::sliderBegan(const CCPoint& location) {
    // Selected before the value is set, so listeners called by setValue see a drag in progress.
    setSelected(true);
    m_thumbSprite->setColor(kDraggedThumbColour);
    setValue(valueForLocation(location));
}

void CCControlSlider::sliderMoved(const CCPoint& location) {
    setValue(valueForLocation(location));
}

void CCControlSlider::sliderEnded() {
    // The thumb's position is already in the slider's space, so it converts back to a value
    // without a touch. The event thus fires once more at the end of a drag, while the slider still
    // counts as selected.
    if (isSelected()) {
        setValue(valueForLocation(m_thumbSprite->getPosition()));
    }
    m_thumbSprite->setColor(ccWHITE);
    setSelected(false);
}

}  // namespace extension
}  // namespace engine
