/*
 * Draws a menu item with up to three child nodes, one each for the normal, selected and disabled
 * look, and switches between them by visibility. The setters add an image as a child, drop the one
 * it replaces and then have refreshImageVisibility choose what shows from the enabled flag.
 * selected and unselected switch the images directly as a touch comes and goes. The normal image
 * also gives the item its content size, and so the box in which touches find it.
 */
#include "engine/CCMenuItemSprite.h"

namespace engine {

namespace {

// Child tags of the three image roles.
constexpr int kNormalTag = 1;
constexpr int kSelectedTag = 2;
constexpr int kDisabledTag = 3;

// Takes null because any of the three roles may be empty.
void setShown(CCNode* image, bool shown) {
    if (image != nullptr) {
        image->setVisible(shown);
    }
}

}  // namespace

CCMenuItemSprite::CCMenuItemSprite() : m_pNormalImage(nullptr), m_pSelectedImage(nullptr), m_pDisabledImage(nullptr) {}

// The item comes back autoreleased: the caller must add it to a parent or retain it to keep it.
CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normalImage, CCNode* selectedImage, CCNode* disabledImage,
                                           CCObject* target, SEL_MenuHandler selector) {
    auto* item = new CCMenuItemSprite();
    item->initWithImages(normalImage, selectedImage, disabledImage, target, selector);
    item->autorelease();
    return item;
}

CCMenuItemSprite* CCMenuItemSprite::createWithTwoImages(CCNode* normalImage, CCNode* selectedImage, CCObject* target,
                                                        SEL_MenuHandler selector) {
    return create(normalImage, selectedImage, nullptr, target, selector);
}

bool CCMenuItemSprite::initWithImages(CCNode* normalImage, CCNode* selectedImage, CCNode* disabledImage,
                                      CCObject* target, SEL_MenuHandler selector) {
    // Has to come first: it sets the enabled flag, which the image setters below read to decide
    // what shows.
    initWithTarget(target, selector);
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    if (m_pNormalImage != nullptr) {
        setContentSize(m_pNormalImage->getContentSize());
    }
    // With both cascades on, a tint or fade set on the item reaches its images too.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCMenuItemSprite::selected() {
    CCMenuItem::selected();
    if (m_pNormalImage == nullptr) {
        return;
    }
    setShown(m_pDisabledImage, false);
    // Without a selected image the normal one stays up, so the button does not vanish under the
    // finger.
    if (m_pSelectedImage != nullptr) {
        m_pNormalImage->setVisible(false);
        m_pSelectedImage->setVisible(true);
    } else {
        m_pNormalImage->setVisible(true);
    }
}

void CCMenuItemSprite::unselected() {
    CCMenuItem::unselected();
    if (m_pNormalImage == nullptr) {
        return;
    }
    m_pNormalImage->setVisible(true);
    setShown(m_pSelectedImage, false);
    setShown(m_pDisabledImage, false);
}

void CCMenuItemSprite::setEnabled(bool enabled) {
    // An unchanged value must not refresh, as that would hide the selected image of an item being
    // pressed.
    if (m_bEnabled != enabled) {
        CCMenuItem::setEnabled(enabled);
        refreshImageVisibility();
    }
}

CCNode* CCMenuItemSprite::getNormalImage() {
    return m_pNormalImage;
}

CCNode* CCMenuItemSprite::getSelectedImage() {
    return m_pSelectedImage;
}

CCNode* CCMenuItemSprite::getDisabledImage() {
    return m_pDisabledImage;
}

void CCMenuItemSprite::setNormalImage(CCNode* image) {
    if (image == m_pNormalImage) {
        return;
    }
    if (image != nullptr) {
        addChild(image, 0, kNormalTag);
        // Anchored at its bottom left corner, the image fills the item's box from the origin.
        image->setAnchorPoint(CCPoint(0, 0));
    }
    // The old and new image briefly share a tag here, so the old one is removed by pointer.
    if (m_pNormalImage != nullptr) {
        removeChild(m_pNormalImage, true);
    }
    m_pNormalImage = image;
    // Clearing the image keeps the last content size.
    if (image != nullptr) {
        setContentSize(image->getContentSize());
    }
    refreshImageVisibility();
}

void CCMenuItemSprite::setSelectedImage(CCNode* image) {
    replaceRoleImage(m_pSelectedImage, image, kSelectedTag);
}

void CCMenuItemSprite::setDisabledImage(CCNode* image) {
    replaceRoleImage(m_pDisabledImage, image, kDisabledTag);
}

// The slot is a reference to the member itself, so assigning it below updates the item. An image
// already serving as the normal one is refused, since a node can be added as a child only once.
// Null empties the slot.
void CCMenuItemSprite::replaceRoleImage(CCNode*& slot, CCNode* image, int tag) {
    // Setting the image already in the slot again would add it twice as a
    // child, then remove it: keep it as it is instead.
    if (image == m_pNormalImage || image == slot) {
        return;
    }
    if (image != nullptr) {
        addChild(image, 0, tag);
        image->setAnchorPoint(CCPoint(0, 0));
    }
    if (slot != nullptr) {
        removeChild(slot, true);
    }
    slot = image;
    refreshImageVisibility();
}

// Goes by the enabled flag alone and ends any selected look. A disabled item with no disabled
// image gives showDisabled = false, so its normal image stays up.
void CCMenuItemSprite::refreshImageVisibility() {
    const bool showDisabled = !m_bEnabled && m_pDisabledImage != nullptr;
    setShown(m_pNormalImage, !showDisabled);
    setShown(m_pSelectedImage, false);
    setShown(m_pDisabledImage, showDisabled);
}

bool CCMenuItemSprite::isShown() {
    CCNode* image = getNormalImage();
    // An image without the colour protocol has no opacity to ask for and counts as opaque; one at
    // opacity 0 counts as not shown.
    auto* tinted = dynamic_cast<CCRGBAProtocol*>(image);
    return isVisible() && image != nullptr && image->isVisible() && (tinted == nullptr || tinted->getOpacity() > 0);
}

}  // namespace engine
