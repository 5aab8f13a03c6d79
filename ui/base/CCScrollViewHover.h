// A scroll view that leaves a passing mouse pointer (hover touches) to the
// hover popups instead of starting a drag with it. The screen bases wrap
// their attached content in one, and the half-screen lists use it for their
// panes.
#pragma once

#include "engine/extensions/CCScrollView.h"

class CCScrollViewHover : public engine::extension::CCScrollView {
public:
    // Creation: a view of viewSize over container; null when the view
    // cannot be initialised.
    static CCScrollViewHover* create(const engine::CCSize& viewSize, engine::CCNode* container);

    // Touches: a hover is never claimed and never moves the content.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event) override;
};
