/*
 * Sits in front of the engine's scroll view as a filter: a touch that is a hover is refused or
 * dropped, and the rest go on to the base class unchanged.
 */
#include "ui/base/CCScrollViewHover.h"

#include "engine/CCTouch.h"

CCScrollViewHover* CCScrollViewHover::create(const engine::CCSize& viewSize, engine::CCNode* container) {
    auto* view = new CCScrollViewHover();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    // Not yet autoreleased, so a plain delete frees it.
    delete view;
    return nullptr;
}

bool CCScrollViewHover::ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) {
    if (touch->isHover()) {
        return false;
    }
    return CCScrollView::ccTouchBegan(touch, event);
}

void CCScrollViewHover::ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) {
    // Tested again after began, so a hover can't reach the base's drag even if this callback gets
    // one.
    if (!touch->isHover()) {
        CCScrollView::ccTouchMoved(touch, event);
    }
}

void CCScrollViewHover::ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) {
    if (!touch->isHover()) {
        CCScrollView::ccTouchEnded(touch, event);
    }
}

void CCScrollViewHover::ccTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event) {
    if (!touch->isHover()) {
        CCScrollView::ccTouchCancelled(touch, event);
    }
}
