// A clipped window (the view) onto a larger node (the container) that the
// player drags with one finger. After a drag the container glides on and
// slows down frame by frame, may overshoot its edges by a fifth of the view
// and springs back. Drawing is clipped to the view with the scissor test.
// The game's scrolling panels use it, and every list through the table view.
#pragma once

#include "engine/CCLayer.h"

namespace engine {

class CCArray;

namespace extension {

class CCScrollViewDelegate;

enum CCScrollViewDirection {
    kCCScrollViewDirectionHorizontal = 0,
    kCCScrollViewDirectionVertical = 1,
    kCCScrollViewDirectionBoth = 2,
};

class CCScrollView : public CCLayer {
public:
    // Creation: a 200 x 200 view over a new layer unless told otherwise.
    CCScrollView();
    ~CCScrollView() override;
    static CCScrollView* create(const CCSize& viewSize, CCNode* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const CCSize& viewSize, CCNode* container);

    // The view window and the content it shows.
    void setViewSize(const CCSize& size);
    const CCSize& getViewSize() const { return m_tViewSize; }
    CCNode* getContainer() { return m_pContainer; }
    // The content size is the container's; the node's own size is the view's.
    void setContentSize(const CCSize& size) override;
    const CCSize& getContentSize() const override;
    // The view rectangle in world space.
    CCRect getViewRect();

    // Content offset: the container's position ((0, 0) = lower-left corners
    // together). Without bounce a non-animated offset is kept in range.
    CCPoint getContentOffset();
    void setContentOffset(const CCPoint& offset, bool animated);
    // A move of the container over duration seconds, never clamped.
    void setContentOffsetInDuration(const CCPoint& offset, float duration);
    CCPoint minContainerOffset();
    CCPoint maxContainerOffset();
    // Brings the container back within its offsets.
    void relocateContainer(bool animated);

    // Zoom of the container, kept within [minScale, maxScale].
    void setZoomScale(float scale);
    float getZoomScale();

    // Switches.
    virtual void setDirection(CCScrollViewDirection direction);
    CCScrollViewDirection getDirection() const { return m_eDirection; }
    void setDelegate(CCScrollViewDelegate* delegate) { m_pDelegate = delegate; }
    CCScrollViewDelegate* getDelegate() const { return m_pDelegate; }
    void setBounceable(bool bounceable) { m_bBounceable = bounceable; }
    bool isBounceable() const { return m_bBounceable; }
    void setClippingToBounds(bool clipping) { m_bClippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_bClippingToBounds; }

    // Drag state.
    bool isDragging() const { return m_bDragging; }
    bool isTouchMoved() const { return m_bTouchMoved; }

    // Content added to the scroll view lands in the container.
    void addChildKeepZ(CCNode* child) override;
    void addChildWithZ(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;

    // Drawing, clipped to the view.
    void visit() override;
    void addToFrameSignature(CCFrameSignature* signature) override;

    // Touches: one finger drags, two pinch.
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void registerWithTouchDispatcher() override;
    // The view's frame, where drawn, takes touches; its content is hidden
    // outside the frame while it clips.
    bool hitsTouch(CCTouch* touch) override;
    bool clipsChildrenAt(const CCPoint& worldPoint) override;
    // A tap on a button of the content reaches the button too.
    bool sharesTouchWithContent() override { return true; }
    // Switching off also drops the touches being tracked.
    void setTouchEnabled(bool enabled) override;

protected:
    // Bounce range of the container position after a content size change.
    void updateInset();
    // Scheduled after a flick: glides the container and slows it down.
    void deaccelerateScrolling(float dt);
    // Notifies the delegate every frame of an animated offset change.
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(CCNode* node);
    void beforeDraw();
    void afterDraw();

    CCScrollViewDelegate* m_pDelegate;  // not owned; null = none
    CCScrollViewDirection m_eDirection;
    bool m_bDragging;      // one finger down that may drag
    CCNode* m_pContainer;  // owned as a child
    bool m_bTouchMoved;    // the drag passed the threshold
    CCPoint m_fMaxInset;   // upper bound of the bounce range
    CCPoint m_fMinInset;   // lower bound of the bounce range
    bool m_bBounceable;
    bool m_bClippingToBounds;
    CCPoint m_tScrollDistance;  // last drag step; glide speed per frame
    CCPoint m_tTouchPoint;      // last touch in own space; pinch centre
    float m_fTouchLength;       // finger distance at pinch start; 0 = none
    CCArray* m_pTouches;        // owned; the touches tracked
    CCSize m_tViewSize;
    float m_fMinScale;
    float m_fMaxScale;
    int m_aParentScissorBox[4];  // a clipping parent's scissor box, pixels
    bool m_bScissorRestored;     // that box must come back after drawing
};

}  // namespace extension
}  // namespace engine
