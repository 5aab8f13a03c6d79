// The image button: a menu item showing a normal, a selected and a disabled
// image node, one at a time, by the item's state. Every button of the game's
// screens is one of these, most with a hover popup attached.
#pragma once

#include "engine/CCMenuItem.h"

namespace engine {

class CCMenuItemSprite : public CCMenuItem {
public:
    // Creation: selected and disabled images may be null, the normal one not.
    CCMenuItemSprite();
    static CCMenuItemSprite* create(CCNode* normalImage, CCNode* selectedImage, CCNode* disabledImage, CCObject* target,
                                    SEL_MenuHandler selector);
    static CCMenuItemSprite* createWithTwoImages(CCNode* normalImage, CCNode* selectedImage, CCObject* target,
                                                 SEL_MenuHandler selector);
    bool initWithImages(CCNode* normalImage, CCNode* selectedImage, CCNode* disabledImage, CCObject* target,
                        SEL_MenuHandler selector);

    // State changes switch the image shown.
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    // Images: each one set is a child of the item, anchored at its corner.
    virtual CCNode* getNormalImage();
    virtual void setNormalImage(CCNode* image);  // the item takes its size
    virtual CCNode* getSelectedImage();
    virtual void setSelectedImage(CCNode* image);
    virtual CCNode* getDisabledImage();
    virtual void setDisabledImage(CCNode* image);
    // Shows the image the enabled state calls for.
    virtual void refreshImageVisibility();
    // Shown while its normal image is drawn, not fully clear.
    bool isShown() override;

private:
    // Puts image in a selected or disabled slot as a child with that tag.
    void replaceRoleImage(CCNode*& slot, CCNode* image, int tag);

    CCNode* m_pNormalImage;    // child; null = none
    CCNode* m_pSelectedImage;  // child; null = none
    CCNode* m_pDisabledImage;  // child; null = none
};

}  // namespace engine
