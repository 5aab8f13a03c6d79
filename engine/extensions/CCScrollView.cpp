/*
 * Shows a container node through a fixed-size window and moves or scales that container in answer
 * to touches. The scroll offset is simply the container's position: at (0, 0) its lower-left
 * corner sits on the view's, and larger content scrolls towards negative values. One finger drags,
 * a second turns the gesture into a zoom, and lifting a finger that dragged starts a per-frame
 * glide which slows down and then brings the container back into range. The touch handlers and the
 * scheduled steps share m_bDragging, m_bTouchMoved and the list of tracked touches, and
 * initWithViewSize must run before touches or offsets are handled.
 */
#include "engine/extensions/CCScrollView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/CCFrameSignature.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCMatrixStack.h"
#include "engine/CCSequence.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCTouchReach.h"
#include "engine/extensions/CCScrollViewDelegate.h"

namespace engine {
namespace extension {

namespace {

constexpr float kAnimatedOffsetDuration = 0.15f;
// A view 200 points wide lets its content overshoot by 40 points at either end.
constexpr float kBounceMargin = 0.2f;  // of the view size, on each side
// Applied once per glide step: a release at 20 points per frame falls to kStopSpeed after 59
// steps, having covered about 381 points.
constexpr float kDecelerationFactor = 0.95f;
constexpr float kStopSpeed = 1.0f;  // points per frame
// Equals 7 points on a 160 dpi screen at view scale 1.
constexpr float kDragThresholdInches = 7.0f / 160.0f;
constexpr float kDefaultViewSide = 200.0f;

CCPoint midpoint(const CCPoint& a, const CCPoint& b) {
    return CCPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// Touches are held in the order they went down; the caller must have checked that index is below
// the count.
CCTouch* trackedTouch(CCArray* touches, unsigned int index) {
    return static_cast<CCTouch*>(touches->objectAtIndex(index));
}

}  // namespace

CCScrollView::CCScrollView()
    : m_pDelegate(nullptr),
      m_eDirection(kCCScrollViewDirectionBoth),
      m_bDragging(false),
      m_pContainer(nullptr),
      m_bTouchMoved(false),
      m_bBounceable(false),
      m_bClippingToBounds(false),
      m_fTouchLength(0),
      m_pTouches(nullptr),
      m_fMinScale(0),
      m_fMaxScale(0),
      m_aParentScissorBox{},
      m_bScissorRestored(false) {}

// The touch list is the one object held here by a direct reference; the container is held as a
// child.
CCScrollView::~CCScrollView() {
    if (m_pTouches != nullptr) {
        m_pTouches->release();
    }
}

CCScrollView* CCScrollView::create(const CCSize& viewSize, CCNode* container) {
    auto* view = new CCScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool CCScrollView::init() {
    return initWithViewSize(CCSize(kDefaultViewSide, kDefaultViewSide), nullptr);
}

bool CCScrollView::initWithViewSize(const CCSize& viewSize, CCNode* container) {
    if (!CCLayer::init()) {
        return false;
    }
    m_pContainer = container;
    // Without a container from the caller, a plain layer is made whose position means its
    // lower-left corner, as the offset arithmetic requires.
    if (m_pContainer == nullptr) {
        m_pContainer = CCLayer::create();
        m_pContainer->setIgnoreAnchorPointForPosition(false);
        m_pContainer->setAnchorPoint(CCPoint(0, 0));
    }
    setViewSize(viewSize);

    setTouchEnabled(true);
    // A repeated init would otherwise leak the earlier list.
    if (m_pTouches != nullptr) {
        m_pTouches->release();
    }
    m_pTouches = new CCArray();

    m_pDelegate = nullptr;
    m_bBounceable = true;
    m_bClippingToBounds = true;
    m_eDirection = kCCScrollViewDirectionBoth;

    m_pContainer->setPosition(CCPoint(0, 0));
    m_fTouchLength = 0;
    // m_pContainer must be set by now: addChild compares against it to put this one node under the
    // view itself rather than inside the container.
    addChildKeepZ(m_pContainer);

    // Equal limits switch zooming off, since setZoomScale clamps to them; they have to be widened
    // before a pinch has any effect.
    m_fMinScale = 1;
    m_fMaxScale = 1;
    return true;
}

// The view and its content -------------------------------------------------

void CCScrollView::setViewSize(const CCSize& size) {
    m_tViewSize = size;
    // Calls the base class directly, because this class's own setContentSize resizes the
    // container. The node's own size thus stays the window size.
    CCLayer::setContentSize(size);
}

void CCScrollView::setContentSize(const CCSize& size) {
    if (m_pContainer != nullptr) {
        m_pContainer->setContentSize(size);
        updateInset();
    }
}

const CCSize& CCScrollView::getContentSize() const {
    // Before init there is no container: the node's own size stands in.
    return m_pContainer != nullptr ? m_pContainer->getContentSize() : m_obContentSize;
}

void CCScrollView::updateInset() {
    if (m_pContainer == nullptr) {
        return;
    }
    // With a view 200 wide and content 500 wide at scale 1, the plain range is -300 to 0 and the
    // widened one -340 to 40. A bouncing glide may run as far as the widened range before it is
    // stopped.
    const CCPoint margin(m_tViewSize.width * kBounceMargin, m_tViewSize.height * kBounceMargin);
    m_fMaxInset = maxContainerOffset() + margin;
    m_fMinInset = minContainerOffset() - margin;
}

// Gives the window in world coordinates, for clipping and for touch tests. The size is scaled by
// the product of this node's and its ancestors' scales, so the result fits a view that is moved,
// scaled or mirrored, but not one that is rotated.
CCRect CCScrollView::getViewRect() {
    CCPoint origin = convertToWorldSpace(CCPoint(0, 0));
    float scaleX = getScaleX();
    float scaleY = getScaleY();
    for (CCNode* p = m_pParent; p != nullptr; p = p->getParent()) {
        scaleX *= p->getScaleX();
        scaleY *= p->getScaleY();
    }
    // A mirrored ancestor puts the view's lower-left corner on the other side.
    if (scaleX < 0) {
        // With the origin at 300, a width of 200 and a scale of -1, the view covers 100 to 300, so
        // the origin becomes 100 and the scale 1.
        origin.x += m_tViewSize.width * scaleX;
        scaleX = -scaleX;
    }
    if (scaleY < 0) {
        origin.y += m_tViewSize.height * scaleY;
        scaleY = -scaleY;
    }
    return CCRect(origin.x, origin.y, m_tViewSize.width * scaleX, m_tViewSize.height * scaleY);
}

// Offsets --------------------------------------------------------------------

CCPoint CCScrollView::getContentOffset() {
    return m_pContainer->getPosition();
}

// The offset at which the content's right and top edges meet the view's. Content 500 wide in a
// view of 200 gives -300; content 100 wide gives +100, which is above the maximum of 0, so callers
// must choose which bound wins. The value changes with the container's scale.
CCPoint CCScrollView::minContainerOffset() {
    const CCSize& content = m_pContainer->getContentSize();
    return CCPoint(m_tViewSize.width - content.width * m_pContainer->getScaleX(),
                   m_tViewSize.height - content.height * m_pContainer->getScaleY());
}

CCPoint CCScrollView::maxContainerOffset() {
    return CCPoint(0, 0);
}

void CCScrollView::setContentOffset(const CCPoint& offset, bool animated) {
    // The animated path does not clamp: the caller's offset is used as given, even when bouncing
    // is off.
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedOffsetDuration);
        return;
    }
    CCPoint target = offset;
    if (!m_bBounceable) {
        // When the content is smaller than the view, the min offset wins.
        const CCPoint low = minContainerOffset();
        const CCPoint high = maxContainerOffset();
        target.x = std::max(low.x, std::min(high.x, target.x));
        target.y = std::max(low.y, std::min(high.y, target.y));
    }
    m_pContainer->setPosition(target);
    if (m_pDelegate != nullptr) {
        m_pDelegate->scrollViewDidScroll(this);
    }
}

void CCScrollView::setContentOffsetInDuration(const CCPoint& offset, float duration) {
    // The move action changes the position by itself without passing through setContentOffset, so
    // a scheduled step reports the scrolling while it runs. The callback at the end of the
    // sequence stops that step.
    m_pContainer->runAction(CCSequence::createWithTwoActions(
        CCMoveTo::create(duration, offset),
        CCCallFuncN::create(this, callfuncN_selector(CCScrollView::stoppedAnimatedScroll))));
    schedule(schedule_selector(CCScrollView::performedAnimatedScroll));
}

void CCScrollView::performedAnimatedScroll(float) {
    // A finger on the content ends these reports; from then on the drag reports through
    // setContentOffset.
    if (m_bDragging) {
        unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
        return;
    }
    if (m_pDelegate != nullptr) {
        m_pDelegate->scrollViewDidScroll(this);
    }
}

void CCScrollView::stoppedAnimatedScroll(CCNode*) {
    unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
    if (m_pDelegate != nullptr) {
        // One last report, so that the delegate sees the final position.
        m_pDelegate->scrollViewDidScroll(this);
    }
}

// Brings the container back between the plain bounds, without the bounce margin, leaving alone the
// axis the direction locks. The nesting of min and max differs per axis on purpose: for content of
// 100 in a view of 200 (low 100, high 0), x ends with the high bound and gives 0, while y ends
// with the low bound and gives 100.
void CCScrollView::relocateContainer(bool animated) {
    const CCPoint low = minContainerOffset();
    const CCPoint high = maxContainerOffset();
    const CCPoint old = m_pContainer->getPosition();
    float newX = old.x;
    float newY = old.y;
    // Content smaller than the view settles at the left and top edges.
    if (m_eDirection != kCCScrollViewDirectionVertical) {
        newX = std::min(std::max(old.x, low.x), high.x);
    }
    if (m_eDirection != kCCScrollViewDirectionHorizontal) {
        newY = std::max(std::min(old.y, high.y), low.y);
    }
    if (newX != old.x || newY != old.y) {
        setContentOffset(CCPoint(newX, newY), animated);
    }
}

// One step of the glide after a drag. It moves by the last drag distance, shrinks that distance
// for the next step, and ends when both axes are slow or either one reaches a bound. A new finger
// sets m_bDragging, which stops the glide at its next step.
void CCScrollView::deaccelerateScrolling(float) {
    if (m_bDragging) {
        unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        return;
    }
    m_pContainer->setPosition(m_pContainer->getPosition() + m_tScrollDistance);
    const CCPoint high = m_bBounceable ? m_fMaxInset : maxContainerOffset();
    const CCPoint low = m_bBounceable ? m_fMinInset : minContainerOffset();
    const float newX = m_pContainer->getPosition().x;
    const float newY = m_pContainer->getPosition().y;
    m_tScrollDistance = m_tScrollDistance * kDecelerationFactor;
    // The container has already moved; this call applies the clamp when bouncing is off and tells
    // the delegate.
    setContentOffset(CCPoint(newX, newY), false);

    const bool slow = std::fabs(m_tScrollDistance.x) <= kStopSpeed && std::fabs(m_tScrollDistance.y) <= kStopSpeed;
    const bool atBound = newY >= high.y || newY <= low.y || newX >= high.x || newX <= low.x;
    if (slow || atBound) {
        unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        // A bouncing glide can end inside the margin, so the container is eased back; nothing
        // moves if it is already in range.
        relocateContainer(true);
    }
}

// Zoom -----------------------------------------------------------------------

float CCScrollView::getZoomScale() {
    return m_pContainer->getScale();
}

// Scales the container about a fixed point. The content point at that place is noted before
// scaling and located again afterwards, and the container is shifted by the difference. For a view
// 200 wide at the world origin with offset 0, going from scale 1 to 2 moves the middle from 100 to
// 200, so the offset becomes -100.
void CCScrollView::setZoomScale(float scale) {
    if (m_pContainer->getScale() == scale) {
        return;
    }
    const CCPoint centre = m_fTouchLength == 0
                               ? convertToWorldSpace(CCPoint(m_tViewSize.width / 2, m_tViewSize.height / 2))
                               : m_tTouchPoint;
    // Must come before setScale, as the conversion uses the container's current scale.
    const CCPoint oldCentre = m_pContainer->convertToNodeSpace(centre);
    m_pContainer->setScale(std::max(m_fMinScale, std::min(m_fMaxScale, scale)));
    const CCPoint newCentre = m_pContainer->convertToWorldSpace(oldCentre);
    const CCPoint offset = centre - newCentre;
    if (m_pDelegate != nullptr) {
        // The delegate hears of the zoom before the shift below, which then sends its own scroll
        // report.
        m_pDelegate->scrollViewDidZoom(this);
    }
    setContentOffset(m_pContainer->getPosition() + offset, false);
}

void CCScrollView::setDirection(CCScrollViewDirection direction) {
    m_eDirection = direction;
}

// Children -------------------------------------------------------------------

void CCScrollView::addChildKeepZ(CCNode* child) {
    addChild(child, child->getZOrder(), child->getTag());
}

void CCScrollView::addChildWithZ(CCNode* child, int zOrder) {
    addChild(child, zOrder, child->getTag());
}

void CCScrollView::addChild(CCNode* child, int zOrder, int tag) {
    // Every child is placed by its lower-left corner, whatever anchor it had before.
    child->setIgnoreAnchorPointForPosition(false);
    child->setAnchorPoint(CCPoint(0, 0));
    if (child == m_pContainer) {
        CCLayer::addChild(child, zOrder, tag);
    } else {
        // Everything but the container goes inside it, and so scrolls and zooms with it.
        m_pContainer->addChild(child, zOrder, tag);
    }
}

// Drawing --------------------------------------------------------------------

// The clip rectangle follows the view's size and its place.
void CCScrollView::addToFrameSignature(CCFrameSignature* signature) {
    // Size and clipping flag change the picture even when no child has changed.
    signature->addValue(m_tViewSize);
    signature->addValue(m_bClippingToBounds);
    if (m_bClippingToBounds) {
        signature->clipsChildren(CCRect(0, 0, m_tViewSize.width, m_tViewSize.height));
    }
}

void CCScrollView::visit() {
    if (!m_bVisible) {
        return;
    }
    kmGLPushMatrix();
    transform();
    beforeDraw();
    if (m_pChildren != nullptr && m_pChildren->count() > 0) {
        // The index carries on from the first loop into the second, so the children must be in z
        // order: those below zero are drawn before drawInPart, the others after it.
        unsigned int i = 0;
        for (; i < m_pChildren->count(); ++i) {
            auto* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
            if (child->getZOrder() >= 0) {
                break;
            }
            child->visit();
        }
        drawInPart();
        for (; i < m_pChildren->count(); ++i) {
            static_cast<CCNode*>(m_pChildren->objectAtIndex(i))->visit();
        }
    } else {
        drawInPart();
    }
    afterDraw();
    kmGLPopMatrix();
}

// Called from visit before any child is drawn, and paired with afterDraw. Both test
// m_bClippingToBounds, so the flag must not change in between or the scissor state would be left
// unbalanced.
void CCScrollView::beforeDraw() {
    if (!m_bClippingToBounds) {
        return;
    }
    const CCRect frame = getViewRect();
    CCEGLViewProtocol* glView = CCDirector::sharedDirector()->getOpenGLView();
    // Inside a clipping parent (or a frame drawn in part) only the overlap
    // of both windows is drawn.
    m_bScissorRestored = glView->isScissorEnabled();
    if (m_bScissorRestored) {
        // The box is saved as GL reports it, in pixels, and afterDraw hands the same four numbers
        // back to glScissor. It is kept per view, so nested views each restore their parent's.
        glGetIntegerv(GL_SCISSOR_BOX, m_aParentScissorBox);
        glView->narrowScissorInPoints(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glView->setScissorInPoints(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
    }
}

void CCScrollView::afterDraw() {
    if (!m_bClippingToBounds) {
        return;
    }
    if (m_bScissorRestored) {
        glScissor(m_aParentScissorBox[0], m_aParentScissorBox[1], m_aParentScissorBox[2], m_aParentScissorBox[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

// Touches --------------------------------------------------------------------

void CCScrollView::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void CCScrollView::setTouchEnabled(bool enabled) {
    CCLayer::setTouchEnabled(enabled);
    if (!enabled) {
        m_bDragging = false;
        m_bTouchMoved = false;
        if (m_pTouches != nullptr) {
            // A finger left in the list would make the next touch count as a second one.
            m_pTouches->removeAllObjects();
        }
    }
}

bool CCScrollView::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!m_bVisible) {
        return false;
    }
    const CCRect frame = getViewRect();
    // The trip into the container's space and back yields the touch's world position, the space
    // getViewRect works in.
    const CCPoint worldPoint = m_pContainer->convertToWorldSpace(m_pContainer->convertTouchToNodeSpace(touch));
    // No new finger once a drag has started.
    if (m_pTouches->count() > 2 || m_bTouchMoved || !frame.containsPoint(worldPoint)) {
        return false;
    }
    if (!m_pTouches->containsObject(touch)) {
        m_pTouches->addObject(touch);
    }
    if (m_pTouches->count() == 1) {
        m_tTouchPoint = convertTouchToNodeSpace(touch);
        m_bTouchMoved = false;
        m_bDragging = true;
        // Clears what the last gesture left behind: no leftover speed for a glide, and a zero
        // length so that setZoomScale works about the view's middle.
        m_tScrollDistance = CCPoint(0, 0);
        m_fTouchLength = 0;
    } else if (m_pTouches->count() == 2) {
        CCTouch* first = trackedTouch(m_pTouches, 0);
        CCTouch* second = trackedTouch(m_pTouches, 1);
        m_tTouchPoint = midpoint(convertTouchToNodeSpace(first), convertTouchToNodeSpace(second));
        m_fTouchLength =
            pointDistance(m_pContainer->convertTouchToNodeSpace(first), m_pContainer->convertTouchToNodeSpace(second));
        // Ends the drag, so ccTouchMoved takes its zoom branch. If one of the two fingers then
        // lifts, the flag stays false and the remaining finger does not scroll.
        m_bDragging = false;
    }
    return true;
}

bool CCScrollView::hitsTouch(CCTouch* touch) {
    const CCPoint location = touch->getLocation();
    return isTouchEnabled() && CCTouchReach::isDrawnAt(this, location) && getViewRect().containsPoint(location);
}

// True where a child is cut off. It uses the same rectangle as the scissor, so touches and picture
// agree on what shows.
bool CCScrollView::clipsChildrenAt(const CCPoint& worldPoint) {
    return m_bClippingToBounds && !getViewRect().containsPoint(worldPoint);
}

void CCScrollView::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (!m_bVisible || !m_pTouches->containsObject(touch)) {
        return;
    }
    if (m_pTouches->count() == 1 && m_bDragging) {
        const CCRect frame = getViewRect();
        const CCPoint newPoint = convertTouchToNodeSpace(trackedTouch(m_pTouches, 0));
        CCPoint moveDistance = newPoint - m_tTouchPoint;
        float dis = 0;
        if (m_eDirection == kCCScrollViewDirectionVertical) {
            dis = moveDistance.y;
        } else if (m_eDirection == kCCScrollViewDirectionHorizontal) {
            dis = moveDistance.x;
        } else {
            dis = std::sqrt(moveDistance.x * moveDistance.x + moveDistance.y * moveDistance.y);
        }
        if (!m_bTouchMoved) {
            // A tap that wobbles a little must not scroll: measure in inches.
            CCEGLViewProtocol* glView = CCDirector::sharedDirector()->getOpenGLView();
            const float inches =
                dis * (glView->getScaleX() + glView->getScaleY()) / 2 / static_cast<float>(glView->getDPI());
            // m_tTouchPoint is not updated on this return, so a slow drift adds up until it passes
            // the threshold.
            if (std::fabs(inches) < kDragThresholdInches) {
                return;
            }
            // The distance spent on passing the threshold is dropped, so the content does not jump
            // when the drag begins.
            moveDistance = CCPoint(0, 0);
        }
        m_tTouchPoint = newPoint;
        m_bTouchMoved = true;
        // The touch point was updated first, so a finger that leaves the view and returns goes on
        // from where it re-enters, without a jump.
        if (!frame.containsPoint(convertToWorldSpace(newPoint))) {
            return;
        }
        if (m_eDirection == kCCScrollViewDirectionVertical) {
            moveDistance = CCPoint(0, moveDistance.y);
        } else if (m_eDirection == kCCScrollViewDirectionHorizontal) {
            moveDistance = CCPoint(moveDistance.x, 0);
        }
        m_tScrollDistance = moveDistance;
        setContentOffset(m_pContainer->getPosition() + moveDistance, false);
    } else if (m_pTouches->count() == 2 && !m_bDragging) {
        // The length is measured in the container's space, which shrinks as the scale grows, so
        // m_fTouchLength need not be updated. Fingers going from 100 to 150 apart at scale 1 give
        // 1.5; at the next event the same fingers measure 100, and 1.5 * 100 / 100 is still 1.5.
        const float length = pointDistance(m_pContainer->convertTouchToNodeSpace(trackedTouch(m_pTouches, 0)),
                                           m_pContainer->convertTouchToNodeSpace(trackedTouch(m_pTouches, 1)));
        setZoomScale(getZoomScale() * length / m_fTouchLength);
    }
}

void CCScrollView::ccTouchEnded(CCTouch* touch, CCEvent*) {
    // A view hidden while the finger was down still lets go of it: a touch
    // kept here would make every later one a second finger.
    if (m_pTouches->containsObject(touch)) {
        // Tested before the touch is removed, while the count still includes it. The flags are
        // cleared below in the same call, so the first glide step does not find m_bDragging set
        // and quit.
        if (m_bVisible && m_pTouches->count() == 1 && m_bTouchMoved) {
            schedule(schedule_selector(CCScrollView::deaccelerateScrolling));
        }
        m_pTouches->removeObject(touch);
    }
    if (m_pTouches->count() == 0) {
        m_bDragging = false;
        m_bTouchMoved = false;
    }
}

// Lets go of the finger as ccTouchEnded does, but starts no glide.
void CCScrollView::ccTouchCancelled(CCTouch* touch, CCEvent*) {
    m_pTouches->removeObject(touch);
    if (m_pTouches->count() == 0) {
        m_bDragging = false;
        m_bTouchMoved = false;
    }
}

}  // namespace extension
}  // namespace engine
