/*
 * Works out positions, scales and delayed actions for staged scenes and keeps no state between
 * calls. The geometry helpers turn an anchor and a size into the room or the edges of a box, and
 * compare these with the scene's size less a margin. A timed effect is a delay and an action in
 * one sequence, which the caller runs on the node of its choice.
 */
#include "game/cinema/KVCinemaStaging.h"

#include <algorithm>

#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionMove.h"
#include "engine/CCDelayTime.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "ui/base/KVSkipButton.h"
#include "ui/widgets/KWGTextWriterWidget.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

const int kStagingSkipTag = 9972;
const int kStagingSkipPriority = -2049;
const CCPoint kStagingSkipWords(148, 40);

// The words become a child of the button's image, so they move and show with it; without the
// sprite frame the button stays wordless.
void addSkipWords(CCNode* image, const char* frame, bool fadeIn) {
    engine::CCSprite* words = engine::CCSprite::createWithSpriteFrameName(frame);
    if (words == nullptr || image == nullptr) return;
    words->setAnchorPoint(CCPoint(0.5f, 0.5f));
    words->setPosition(kStagingSkipWords);
    if (fadeIn) {
        words->setOpacity(0);
        words->runAction(engine::CCFadeIn::create(0.5f));
    }
    image->addChildKeepZ(words);
}

// Shifts lo..hi (a span of the bubble) into [margin, limit - margin].
float shiftInto(float lo, float hi, float limit, float margin) {
    // A span longer than the room cannot fit, so its low end goes to the margin and the high end
    // runs over.
    if (hi - lo > limit - 2 * margin) return margin - lo;
    // With a margin of 8, a low end at -20 gives a shift of 28; with a limit of 960, a high end at
    // 1000 gives -48.
    if (lo < margin) return margin - lo;
    if (hi > limit - margin) return limit - margin - hi;
    return 0;
}

}  // namespace

void KVCinemaStaging::addSkipButton(KVCinemaBase* scene, CCNode* parent, const CCPoint& position, bool withBar, int z,
                                    engine::SEL_MenuHandler selector) {
    engine::CCMenuItemSprite* skip = scene->menuItem("btn_minigameblue2", scene, selector);
    addSkipWords(skip->getNormalImage(), "btn_text_skipall_normal.png", true);
    // The pressed image shows while the button is held, so its words have full opacity from the
    // start.
    addSkipWords(skip->getSelectedImage(), "btn_text_skipall_pressed.png", false);
    skip->setOpacity(0);
    skip->runAction(engine::CCFadeIn::create(0.5f));
    // The null ends the variable argument list.
    engine::CCMenu* menu = engine::CCMenu::create(skip, nullptr);
    menu->alignItemsHorizontallyWithPadding(0);
    menu->setAnchorPoint(CCPoint(0, 0));
    // A button on the bottom edge is lifted until all of it shows.
    menu->setPosition(CCPoint(position.x, std::max(position.y, kvSkipButtonCentreY(skip->getContentSize()))));
    menu->setTag(kStagingSkipTag);
    // In cocos2d-x a lower number is asked for touches earlier, so this menu comes before handlers
    // with higher ones.
    menu->setTouchPriority(kStagingSkipPriority);
    parent->addChildWithZ(menu, z);
    if (!withBar) return;
    engine::extension::CCScale9Sprite* bar =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table9_menubar.png");
    bar->setContentSize(CCSize(312, 58));
    bar->setAnchorPoint(CCPoint(0.5f, 0.5f));
    bar->setPosition(position);
    bar->setOpacity(0);
    bar->runAction(engine::CCFadeIn::create(0.5f));
    parent->addChildWithZ(bar, z - 1);
}

engine::CCAction* KVCinemaStaging::after(float delay, engine::CCFiniteTimeAction* action) {
    return engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(delay), action);
}

engine::CCAction* KVCinemaStaging::easedMove(float delay, float duration, const CCPoint& offset, float rate) {
    // The move is relative to where the node stands when the delay ends, so successive moves add
    // up. At rate 2 a quarter of the way is done at half the time; at rate 1 the speed is even.
    return after(delay, engine::CCEaseIn::create(engine::CCMoveBy::create(duration, offset), rate));
}

float KVCinemaStaging::captionScale(KVCinemaBase* scene, const std::string& text, int fontKind, float wanted,
                                    const CCPoint& position, const CCPoint& anchor, float margin) {
    // The probe is not added to the scene; it serves to measure the text in the font that the real
    // caption will use.
    KWGTextWriterWidget* probe = KWGTextWriterWidget::create(scene->getContentSize(), fontKind);
    if (probe == nullptr || probe->getTextLabel() == nullptr) return wanted;
    probe->getTextLabel()->setString(text.c_str());
    const float width = probe->getTextLabel()->getContentSize().width;
    // Empty text has no width, and the division at the end needs one.
    if (width <= 0) return wanted;
    // The room on each side of the position that the anchor hands the text.
    const float leftRoom = position.x - margin;
    const float rightRoom = scene->getContentSize().width - position.x - margin;
    float room = rightRoom;
    if (anchor.x >= 1) {
        room = leftRoom;
    } else if (anchor.x > 0) {
        // With the anchor at 0.5, position 400, scene width 1000 and margin 8, the sides have 392
        // and 592, so the room is min(784, 1184) = 784. Text 600 wide at a wanted 1.5 needs 900
        // and gets 784 / 600, about 1.31.
        room = std::min(leftRoom / anchor.x, rightRoom / (1 - anchor.x));
    }
    if (width * wanted <= room) return wanted;
    // A position nearer the edge than the margin makes the room negative; the scale then stops at
    // 0 instead of mirroring the text.
    return std::max(room, 0.0f) / width;
}

void KVCinemaStaging::placeCaption(CCNode* caption, const CCPoint& position, const CCPoint& anchor) {
    // Lowering the anchor by half a height raises the drawn text by as much: (0.5, 0.5) becomes
    // (0.5, 0).
    caption->setAnchorPoint(CCPoint(anchor.x, anchor.y - 0.5f));
    caption->setPosition(position);
}

void KVCinemaStaging::keepInside(CCNode* bubble, const CCSize& scene, float margin) {
    if (bubble == nullptr) return;
    const CCSize size = bubble->getContentSize();
    // The content size is unscaled, so the scale is applied before the edges are worked out.
    const float w = size.width * bubble->getScaleX();
    const float h = size.height * bubble->getScaleY();
    const CCPoint at = bubble->getPosition();
    const float left = at.x - bubble->getAnchorPoint().x * w;
    const float bottom = at.y - bubble->getAnchorPoint().y * h;
    const float dx = shiftInto(left, left + w, scene.width, margin);
    const float dy = shiftInto(bottom, bottom + h, scene.height, margin);
    // The box moves with its position whatever the anchor is, so the shift can be added directly.
    if (dx != 0 || dy != 0) bubble->setPosition(CCPoint(at.x + dx, at.y + dy));
}
