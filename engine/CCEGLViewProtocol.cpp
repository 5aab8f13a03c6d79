/*
 * Maps between the frame's pixels and the game's design points, and turns platform touches into
 * tracked touch objects for a delegate. Setting the design resolution derives two scales and a
 * centred viewport rectangle from the frame size, so the frame size has to be set first. The
 * viewport, scissor and touch conversions all use those values. A touch takes a slot when it
 * begins, is looked up by its platform id while it moves, and gives the slot back when it ends or
 * is cancelled, before the delegate hears of it.
 */
#include "engine/CCEGLViewProtocol.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewInputSink.h"
#include "engine/CCInteger.h"
#include "engine/CCSet.h"
#include "engine/CCTouch.h"
#include "engine/EGLTouchDelegate.h"

namespace engine {

namespace {

constexpr int kMaxTouches = 5;

// Touch tracking shared by the whole process: the touch in each slot, the
// mask of used slots and the platform id -> slot table.
CCTouch* touchSlots[kMaxTouches] = {};
// Bit i is set while slot i is taken, so slots 0 and 2 in use give 5.
unsigned int usedSlotBits = 0;
CCDictionary* slotByPlatformId = nullptr;

// The touches of one delivery, released however the delivery ends (a
// screen's answer to a touch may raise).
class DeliveredTouches {
public:
    // The new set's own reference is the one the destructor gives back; a delegate that wants the
    // set for longer must retain it.
    DeliveredTouches() : set_(new CCSet()) {}
    ~DeliveredTouches() { set_->release(); }
    DeliveredTouches(const DeliveredTouches&) = delete;
    DeliveredTouches& operator=(const DeliveredTouches&) = delete;
    CCSet* get() const { return set_; }

private:
    CCSet* set_;  // owned
};

CCDictionary* slotTable() {
    if (slotByPlatformId == nullptr) {
        slotByPlatformId = new CCDictionary();
    }
    return slotByPlatformId;
}

// The lowest free slot, now marked used; -1 when all are taken.
int takeFreeSlot() {
    for (int i = 0; i < kMaxTouches; ++i) {
        if ((usedSlotBits & (1u << i)) == 0) {
            usedSlotBits |= (1u << i);
            return i;
        }
    }
    return -1;
}

void freeSlot(int slot) {
    usedSlotBits &= ~(1u << slot);
}

// The slot of a platform touch id, or -1 when it is not tracked.
int slotOf(int platformId) {
    auto* slot = static_cast<CCInteger*>(slotTable()->objectForIntKey(platformId));
    // Slot 0 is a valid answer and is stored as a boxed object, so a null box can only mean an
    // untracked id.
    return slot != nullptr ? slot->getValue() : -1;
}

}  // namespace

CCEGLViewProtocol::CCEGLViewProtocol()
    : m_pDelegate(nullptr),
      m_obScreenSize(CCSizeZero),
      m_obDesignResolutionSize(CCSizeZero),
      m_obViewPortRect(CCRectZero),
      m_szViewName{},
      m_fScaleX(1.0f),
      m_fScaleY(1.0f),
      m_eResolutionPolicy(kResolutionUnKnown),
      m_pInputSink(new CCEGLViewInputSink(this)) {}

CCEGLViewProtocol::~CCEGLViewProtocol() = default;

// The default ignores the damaged rectangles and presents the whole buffer.
void CCEGLViewProtocol::swapDamage(const std::vector<CCRect>&) {
    swapBuffers();
}

void CCEGLViewProtocol::startFrameLoop(double) {}

int CCEGLViewProtocol::getDPI() const {
    return 160;
}

platform::InputSink* CCEGLViewProtocol::getInputSink() {
    return m_pInputSink.get();
}

// Frame and design resolution ---------------------------------------------------

const CCSize& CCEGLViewProtocol::getFrameSize() const {
    return m_obScreenSize;
}

void CCEGLViewProtocol::setFrameSize(float width, float height) {
    // The scales and the viewport rectangle keep their old values here; setDesignResolutionSize
    // has to run afterwards to fit them to the new frame.
    m_obDesignResolutionSize = m_obScreenSize = CCSize(width, height);
}

CCSize CCEGLViewProtocol::getVisibleSize() const {
    if (m_eResolutionPolicy == kResolutionNoBorder) {
        return CCSize(m_obScreenSize.width / m_fScaleX, m_obScreenSize.height / m_fScaleY);
    }
    return m_obDesignResolutionSize;
}

CCPoint CCEGLViewProtocol::getVisibleOrigin() const {
    if (m_eResolutionPolicy == kResolutionNoBorder) {
        // The larger scale can push part of the design area outside the frame, half on each side.
        // With a 1000x500 frame and a 400x300 design the scale is 2.5, the visible size is 400x200
        // and the origin is (0, 50).
        return CCPoint((m_obDesignResolutionSize.width - m_obScreenSize.width / m_fScaleX) / 2,
                       (m_obDesignResolutionSize.height - m_obScreenSize.height / m_fScaleY) / 2);
    }
    return CCPointZero;
}

void CCEGLViewProtocol::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A zero side would be a divisor below, so the call is dropped and the previous resolution
    // stays in force.
    if (width == 0.0f || height == 0.0f) {
        return;
    }
    m_obDesignResolutionSize.setSize(width, height);
    m_fScaleX = m_obScreenSize.width / m_obDesignResolutionSize.width;
    m_fScaleY = m_obScreenSize.height / m_obDesignResolutionSize.height;

    switch (policy) {
    case kResolutionNoBorder:
        // The larger scale covers the frame in both directions, and what overhangs is cut off.
        m_fScaleX = m_fScaleY = std::max(m_fScaleX, m_fScaleY);
        break;
    case kResolutionShowAll:
        // The smaller scale keeps the whole design area inside the frame and leaves bars on the
        // longer side: a 1000x500 frame with a 400x250 design fills exactly, while a 1200x500
        // frame keeps scale 2 and has 200 pixels free on each side.
        m_fScaleX = m_fScaleY = std::min(m_fScaleX, m_fScaleY);
        break;
    case kResolutionFixedHeight:
        m_fScaleX = m_fScaleY;
        // The height asked for is kept and the width follows the frame. Rounding up makes the
        // design area reach the frame's edge: a frame 1001 wide at scale 2 gives 501 points, not
        // 500.5.
        m_obDesignResolutionSize.width = std::ceil(m_obScreenSize.width / m_fScaleX);
        break;
    case kResolutionFixedWidth:
        m_fScaleY = m_fScaleX;
        m_obDesignResolutionSize.height = std::ceil(m_obScreenSize.height / m_fScaleY);
        break;
    // Other policies keep the two scales independent, so the design area is stretched to fill the
    // frame.
    default:
        break;
    }

    const float viewPortW = m_obDesignResolutionSize.width * m_fScaleX;
    const float viewPortH = m_obDesignResolutionSize.height * m_fScaleY;
    // Centred in the frame; the origin is negative when the scaled design area is larger than the
    // frame, and every conversion below adds or subtracts it.
    m_obViewPortRect.setRect((m_obScreenSize.width - viewPortW) / 2, (m_obScreenSize.height - viewPortH) / 2, viewPortW,
                             viewPortH);
    m_eResolutionPolicy = policy;

    // The director takes its window size from this view, so the fields above must be final before
    // these calls.
    CCDirector* director = CCDirector::sharedDirector();
    director->updateWinSizeFromView();
    director->createStatsLabel();
    director->setGLDefaultValues();
}

const CCSize& CCEGLViewProtocol::getDesignResolutionSize() const {
    return m_obDesignResolutionSize;
}

void CCEGLViewProtocol::setTouchDelegate(EGLTouchDelegate* delegate) {
    m_pDelegate = delegate;
}

// Viewport and scissor ----------------------------------------------------------

void CCEGLViewProtocol::setViewPortInPoints(float x, float y, float w, float h) {
    glViewport(static_cast<GLint>(x * m_fScaleX + m_obViewPortRect.origin.x),
               static_cast<GLint>(y * m_fScaleY + m_obViewPortRect.origin.y), static_cast<GLsizei>(w * m_fScaleX),
               static_cast<GLsizei>(h * m_fScaleY));
}

void CCEGLViewProtocol::scissorBoxInPixels(float x, float y, float w, float h, int box[4]) const {
    // Position and size are truncated separately, so boxes of neighbouring rectangles need not
    // meet; pixelBoxOnPointEdges is the variant whose boxes do.
    box[0] = static_cast<int>(x * m_fScaleX + m_obViewPortRect.origin.x);
    box[1] = static_cast<int>(y * m_fScaleY + m_obViewPortRect.origin.y);
    box[2] = static_cast<int>(w * m_fScaleX);
    box[3] = static_cast<int>(h * m_fScaleY);
}

void CCEGLViewProtocol::setScissorInPoints(float x, float y, float w, float h) {
    int box[4];
    scissorBoxInPixels(x, y, w, h, box);
    glScissor(box[0], box[1], box[2], box[3]);
}

void CCEGLViewProtocol::setScissorOnPointEdges(float x, float y, float w, float h) {
    int box[4];
    pixelBoxOnPointEdges(x, y, w, h, box);
    glScissor(box[0], box[1], box[2], box[3]);
}

void CCEGLViewProtocol::pixelBoxOnPointEdges(float x, float y, float w, float h, int box[4]) const {
    const float originX = m_obViewPortRect.origin.x;
    const float originY = m_obViewPortRect.origin.y;
    // Each edge is rounded by itself, so two rectangles sharing an edge in points share it in
    // pixels too. At scale 1.5 with origin 0, x 1 and w 1 give pixels 1 to 3, and the neighbour at
    // x 2 starts at 3.
    const auto left = static_cast<int>(std::floor(x * m_fScaleX + originX));
    const auto bottom = static_cast<int>(std::floor(y * m_fScaleY + originY));
    const auto right = static_cast<int>(std::floor((x + w) * m_fScaleX + originX));
    const auto top = static_cast<int>(std::floor((y + h) * m_fScaleY + originY));
    box[0] = left;
    box[1] = bottom;
    // glScissor rejects negative sizes, so an inverted rectangle becomes an empty one.
    box[2] = std::max(0, right - left);
    box[3] = std::max(0, top - bottom);
}

void CCEGLViewProtocol::narrowScissorInPoints(float x, float y, float w, float h) {
    GLint current[4];
    // The box is intersected with the one GL holds now, so nested clips can only shrink. The
    // caller has to remember the outer box if it wants it back, and must enable the scissor test
    // itself.
    glGetIntegerv(GL_SCISSOR_BOX, current);
    int box[4];
    scissorBoxInPixels(x, y, w, h, box);
    const int left = std::max(box[0], current[0]);
    const int bottom = std::max(box[1], current[1]);
    const int right = std::min(box[0] + box[2], current[0] + current[2]);
    const int top = std::min(box[1] + box[3], current[1] + current[3]);
    // Boxes that do not overlap would give a negative size; clamped to zero they let nothing
    // through.
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

bool CCEGLViewProtocol::isScissorEnabled() {
    return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
}

CCRect CCEGLViewProtocol::getScissorRect() {
    GLfloat params[4];
    glGetFloatv(GL_SCISSOR_BOX, params);
    // Undoes the mapping of setScissorInPoints, but from whole pixels: at scale 1.5 with origin 0,
    // a left edge set at 1 point is stored as pixel 1 and comes back as about 0.67.
    return CCRect((params[0] - m_obViewPortRect.origin.x) / m_fScaleX,
                  (params[1] - m_obViewPortRect.origin.y) / m_fScaleY, params[2] / m_fScaleX, params[3] / m_fScaleY);
}

void CCEGLViewProtocol::setViewName(const char* viewName) {
    if (viewName != nullptr && viewName[0] != '\0') {
        // strncpy leaves no terminator when the name fills the buffer, so the last byte is set by
        // hand and longer names are cut.
        std::strncpy(m_szViewName, viewName, sizeof(m_szViewName));
        m_szViewName[sizeof(m_szViewName) - 1] = '\0';
    }
}

// Touches ---------------------------------------------------------------------------

CCPoint CCEGLViewProtocol::toDesignPoint(float x, float y) const {
    // Only offset and scale are undone, y is not flipped: at scale 2 with a viewport origin of
    // 100, x 300 becomes 100.
    return CCPoint((x - m_obViewPortRect.origin.x) / m_fScaleX, (y - m_obViewPortRect.origin.y) / m_fScaleY);
}

void CCEGLViewProtocol::handleTouchesBegin(int num, int ids[], float xs[], float ys[], int type) {
    DeliveredTouches delivered;
    CCSet* set = delivered.get();
    for (int i = 0; i < num; ++i) {
        // A second begin for an id already tracked is skipped, so the finger keeps its slot and
        // its touch object.
        if (slotOf(ids[i]) >= 0) {
            continue;
        }
        const int slot = takeFreeSlot();
        if (slot < 0) {
            continue;  // a sixth finger is ignored for its whole life
        }
        // The slot owns this reference until the touch ends, is cancelled or tracking is reset.
        CCTouch* touch = touchSlots[slot] = new CCTouch();
        const CCPoint point = toDesignPoint(xs[i], ys[i]);
        touch->setTouchInfo(slot, type, point.x, point.y);
        slotTable()->setObjectForIntKey(CCInteger::create(slot), ids[i]);
        set->addObject(touch);
    }
    // Touches arriving before anyone listens are tracked but not delivered.
    if (set->count() > 0 && m_pDelegate != nullptr) {
        m_pDelegate->touchesBegan(set, nullptr);
    }
}

void CCEGLViewProtocol::handleTouchesMove(int num, int ids[], float xs[], float ys[]) {
    DeliveredTouches delivered;
    CCSet* set = delivered.get();
    for (int i = 0; i < num; ++i) {
        const int slot = slotOf(ids[i]);
        if (slot < 0) {
            continue;
        }
        CCTouch* touch = touchSlots[slot];
        if (touch == nullptr) {
            return;
        }
        const CCPoint point = toDesignPoint(xs[i], ys[i]);
        // The same object is updated in place, so a listener can recognise a finger by its touch
        // from begin to end.
        touch->setTouchInfo(slot, 0, point.x, point.y);
        set->addObject(touch);
    }
    if (set->count() > 0 && m_pDelegate != nullptr) {
        m_pDelegate->touchesMoved(set, nullptr);
    }
}

void CCEGLViewProtocol::getSetOfTouchesEndOrCancel(CCSet& set, int num, int ids[], float xs[], float ys[], int type) {
    for (int i = 0; i < num; ++i) {
        const int slot = slotOf(ids[i]);
        if (slot < 0) {
            continue;
        }
        CCTouch* touch = touchSlots[slot];
        if (touch == nullptr) {
            return;
        }
        const CCPoint point = toDesignPoint(xs[i], ys[i]);
        touch->setTouchInfo(slot, type, point.x, point.y);
        // Added before the slot's reference is released, or the touch could be destroyed before
        // delivery.
        set.addObject(touch);
        touch->release();  // the set holds it from here on
        touchSlots[slot] = nullptr;
        freeSlot(slot);
        slotTable()->removeObjectForIntKey(ids[i]);
    }
}

void CCEGLViewProtocol::handleTouchesEnd(int num, int ids[], float xs[], float ys[], int type) {
    DeliveredTouches delivered;
    CCSet* set = delivered.get();
    getSetOfTouchesEndOrCancel(*set, num, ids, xs, ys, type);
    // Unlike begin and move, the set is not checked for being empty: the end of an ignored sixth
    // finger reaches the delegate as a set without touches. Cancel does the same.
    if (m_pDelegate != nullptr) {
        m_pDelegate->touchesEnded(set, nullptr);
    }
}

void CCEGLViewProtocol::handleTouchesCancel(int num, int ids[], float xs[], float ys[]) {
    DeliveredTouches delivered;
    CCSet* set = delivered.get();
    getSetOfTouchesEndOrCancel(*set, num, ids, xs, ys, 0);
    if (m_pDelegate != nullptr) {
        m_pDelegate->touchesCancelled(set, nullptr);
    }
}

// Forgets all touches without telling the delegate. Later moves of those fingers find no slot and
// are ignored, and the emptied table is kept for reuse.
void CCEGLViewProtocol::resetTouchTracking() {
    for (CCTouch*& touch : touchSlots) {
        if (touch != nullptr) {
            touch->release();
            touch = nullptr;
        }
    }
    usedSlotBits = 0;
    if (slotByPlatformId != nullptr) {
        slotByPlatformId->removeAllObjects();
    }
}

}  // namespace engine
