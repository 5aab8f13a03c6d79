/*
 * Keeps a scene tree: each node holds its place, its children and its ties to the shared scheduler
 * and action manager. Property setters only store values and mark cached matrices stale; the
 * matrices are rebuilt when next asked for. Adding or re-ordering children likewise only marks the
 * list, which visit sorts before it draws the subtree back to front. Entering and leaving the
 * stage pass down the tree and resume or pause each node's timers and actions. Drawing can be
 * limited to one part of the screen through file-wide state that every node's drawInPart reads.
 */
#include "engine/CCNode.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/CCActionManager.h"
#include "engine/CCArray.h"
#include "engine/CCCamera.h"
#include "engine/CCComponentContainer.h"
#include "engine/CCDirector.h"
#include "engine/CCGLProgram.h"
#include "engine/CCMatrixStack.h"
#include "engine/CCScheduler.h"
#include "engine/CCTouch.h"

namespace engine {

namespace {

// Process-wide arrival counter: each addition or re-order takes the next number.
unsigned int globalOrderOfArrival = 1;

constexpr float kNodeDegreesToRadians = 0.017453292f;
// Children sorted in place by insertion up to this many.
constexpr int kInsertionSortLimit = 64;

// No bounds or type check: index must be below count(), and everything put in a children array
// must be a CCNode.
CCNode* childAt(CCArray* children, unsigned int index) {
    return static_cast<CCNode*>(children->data->arr[index]);
}

// a precedes b in drawing order.
bool drawsBefore(CCNode* a, CCNode* b) {
    // Strict order: two nodes equal in both z and arrival precede neither way, so the stable sorts
    // leave them as they stand. With z 0 and arrivals 5 and 6, the node with 5 is drawn first,
    // under the other.
    return a->getZOrder() < b->getZOrder() ||
           (a->getZOrder() == b->getZOrder() && a->getOrderOfArrival() < b->getOrderOfArrival());
}

}  // namespace

// Creation -------------------------------------------------------------------

CCNode::CCNode()
    : m_fRotationX(0.0f),
      m_fRotationY(0.0f),
      m_fScaleX(1.0f),
      m_fScaleY(1.0f),
      m_fVertexZ(0.0f),
      m_obPosition(CCPointZero),
      m_fSkewX(0.0f),
      m_fSkewY(0.0f),
      m_obAnchorPointInPoints(CCPointZero),
      m_obAnchorPoint(CCPointZero),
      m_obContentSize(CCSizeZero),
      m_sTransform(CCAffineTransformIdentity),
      m_sInverse(CCAffineTransformIdentity),
      m_pCamera(nullptr),
      m_pGrid(nullptr),
      m_nZOrder(0),
      m_pChildren(nullptr),
      m_pParent(nullptr),
      m_nTag(kCCNodeTagInvalid),
      m_pUserData(nullptr),
      m_pUserObject(nullptr),
      m_pShaderProgram(nullptr),
      m_eGLServerState(0),
      m_uOrderOfArrival(0),
      m_pScheduler(nullptr),
      m_pActionManager(nullptr),
      m_bRunning(false),
      m_bTransformDirty(true),
      m_bInverseDirty(true),
      m_bVisible(true),
      m_bIgnoreAnchorPointForPosition(false),
      m_bReorderChildDirty(false),
      m_nScriptHandler(0),
      m_nUpdateScriptHandler(0),
      m_eScriptType(0),
      m_pComponentContainer(nullptr) {
    // Both services are retained here and used without null checks everywhere below, so the
    // director must already have them when the first node is made.
    CCDirector* director = CCDirector::sharedDirector();
    m_pActionManager = director->getActionManager();
    m_pActionManager->retain();
    m_pScheduler = director->getScheduler();
    m_pScheduler->retain();
    m_pComponentContainer = new CCComponentContainer(this);
}

CCNode::~CCNode() {
    // Components go first: their removal unschedules this node's update, which
    // needs the scheduler this node still holds.
    if (m_pComponentContainer != nullptr) {
        m_pComponentContainer->removeAll();
        delete m_pComponentContainer;
        m_pComponentContainer = nullptr;
    }
    // Pairs with the retains in the constructor or in the setters that swapped the service later.
    m_pActionManager->release();
    m_pScheduler->release();
    if (m_pCamera != nullptr) {
        m_pCamera->release();
    }
    if (m_pGrid != nullptr) {
        m_pGrid->release();
    }
    // Going through the setter with null releases the held program, if there is one.
    setShaderProgram(nullptr);
    if (m_pUserObject != nullptr) {
        m_pUserObject->release();
    }
    if (m_pChildren != nullptr) {
        for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
            // Children hold a plain pointer to their parent. One that is retained elsewhere
            // outlives this node and would otherwise keep a dangling pointer.
            childAt(m_pChildren, i)->setParent(nullptr);
        }
        m_pChildren->release();
    }
}

// The node returned is autoreleased, so the caller must retain it or add it to a parent to keep
// it. When init fails the node is deleted at once and null comes back.
CCNode* CCNode::create() {
    auto* node = new CCNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool CCNode::init() {
    return true;
}

// The two flags are set together but cleared apart, each by the function that rebuilds its matrix.
// Any setter whose value enters nodeToParentTransform has to call this, or the node goes on being
// drawn at its old place.
void CCNode::markTransformDirty() {
    m_bTransformDirty = true;
    m_bInverseDirty = true;
}

// Properties -----------------------------------------------------------------

void CCNode::setZOrder(int zOrder) {
    // Stored here first so that a node without a parent keeps the value; with a parent,
    // reorderChild stores it again and marks the list for sorting. Even an unchanged z takes a new
    // arrival number: of siblings A (5) and B (6) at z 0, A->setZOrder(0) gives A a later number
    // than B and draws it on top.
    _setZOrder(zOrder);
    if (m_pParent != nullptr) {
        m_pParent->reorderChild(this, zOrder);
    }
}

// Stores the value alone, without telling the parent. For use where the caller marks the list
// itself, as addChild and reorderChild do.
void CCNode::_setZOrder(int z) {
    m_nZOrder = z;
}

int CCNode::getZOrder() {
    return m_nZOrder;
}

void CCNode::setVertexZ(float vertexZ) {
    // No matrix goes stale: the depth is not part of the cached affine transform, and transform()
    // writes it in afresh at each visit.
    m_fVertexZ = vertexZ;
}

float CCNode::getVertexZ() {
    return m_fVertexZ;
}

void CCNode::setScaleX(float scaleX) {
    m_fScaleX = scaleX;
    markTransformDirty();
}

float CCNode::getScaleX() {
    return m_fScaleX;
}

void CCNode::setScaleY(float scaleY) {
    m_fScaleY = scaleY;
    markTransformDirty();
}

float CCNode::getScaleY() {
    return m_fScaleY;
}

void CCNode::setScale(float scale) {
    m_fScaleX = m_fScaleY = scale;
    markTransformDirty();
}

float CCNode::getScale() {
    // Only the x scale. After setScale(2, 3) this gives 2.
    return m_fScaleX;
}

void CCNode::setScale(float scaleX, float scaleY) {
    m_fScaleX = scaleX;
    m_fScaleY = scaleY;
    markTransformDirty();
}

void CCNode::setPosition(const CCPoint& position) {
    m_obPosition = position;
    markTransformDirty();
}

const CCPoint& CCNode::getPosition() {
    return m_obPosition;
}

void CCNode::setPosition(float x, float y) {
    setPosition(CCPoint(x, y));
}

void CCNode::getPosition(float* x, float* y) {
    *x = m_obPosition.x;
    *y = m_obPosition.y;
}

void CCNode::setPositionX(float x) {
    setPosition(CCPoint(x, m_obPosition.y));
}

float CCNode::getPositionX() {
    return m_obPosition.x;
}

void CCNode::setPositionY(float y) {
    setPosition(CCPoint(m_obPosition.x, y));
}

float CCNode::getPositionY() {
    return m_obPosition.y;
}

void CCNode::setSkewX(float skewX) {
    m_fSkewX = skewX;
    markTransformDirty();
}

float CCNode::getSkewX() {
    return m_fSkewX;
}

void CCNode::setSkewY(float skewY) {
    m_fSkewY = skewY;
    markTransformDirty();
}

float CCNode::getSkewY() {
    return m_fSkewY;
}

void CCNode::setAnchorPoint(const CCPoint& anchorPoint) {
    // An equal anchor changes nothing, so the cached matrices stay valid.
    if (anchorPoint.equals(m_obAnchorPoint)) {
        return;
    }
    m_obAnchorPoint = anchorPoint;
    // Kept equal to size times anchor by this setter and setContentSize, the two places where
    // either factor changes. A 100 by 50 node anchored at (0.5, 0.5) has (50, 25).
    m_obAnchorPointInPoints =
        CCPoint(m_obContentSize.width * m_obAnchorPoint.x, m_obContentSize.height * m_obAnchorPoint.y);
    markTransformDirty();
}

const CCPoint& CCNode::getAnchorPoint() {
    return m_obAnchorPoint;
}

const CCPoint& CCNode::getAnchorPointInPoints() {
    return m_obAnchorPointInPoints;
}

void CCNode::setContentSize(const CCSize& contentSize) {
    if (contentSize.equals(m_obContentSize)) {
        return;
    }
    m_obContentSize = contentSize;
    // The anchor fraction stays and its distance in points follows the new size, which moves the
    // content against the position; hence the stale mark below.
    m_obAnchorPointInPoints =
        CCPoint(m_obContentSize.width * m_obAnchorPoint.x, m_obContentSize.height * m_obAnchorPoint.y);
    markTransformDirty();
}

const CCSize& CCNode::getContentSize() const {
    return m_obContentSize;
}

void CCNode::setVisible(bool visible) {
    // Only this node's own flag. Children keep theirs, and go undrawn because visit stops at a
    // hidden node.
    m_bVisible = visible;
}

bool CCNode::isVisible() {
    return m_bVisible;
}

void CCNode::setRotation(float rotation) {
    m_fRotationX = m_fRotationY = rotation;
    markTransformDirty();
}

float CCNode::getRotation() {
    // Only the x rotation; the two differ once setRotationX or setRotationY has been used alone.
    return m_fRotationX;
}

void CCNode::setRotationX(float rotationX) {
    m_fRotationX = rotationX;
    markTransformDirty();
}

float CCNode::getRotationX() {
    return m_fRotationX;
}

void CCNode::setRotationY(float rotationY) {
    m_fRotationY = rotationY;
    markTransformDirty();
}

float CCNode::getRotationY() {
    return m_fRotationY;
}

void CCNode::setOrderOfArrival(unsigned int orderOfArrival) {
    m_uOrderOfArrival = orderOfArrival;
}

unsigned int CCNode::getOrderOfArrival() {
    return m_uOrderOfArrival;
}

void CCNode::setGLServerState(int glServerState) {
    m_eGLServerState = glServerState;
}

int CCNode::getGLServerState() {
    return m_eGLServerState;
}

void CCNode::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore != m_bIgnoreAnchorPointForPosition) {
        m_bIgnoreAnchorPointForPosition = ignore;
        markTransformDirty();
    }
}

bool CCNode::isIgnoreAnchorPointForPosition() {
    return m_bIgnoreAnchorPointForPosition;
}

// Children -------------------------------------------------------------------

void CCNode::childrenAlloc() {
    // Made on the first addChild, so a leaf node has a null array and users of m_pChildren check
    // for that. The retain is given back in the destructor.
    m_pChildren = CCArray::createWithCapacity(4);
    m_pChildren->retain();
}

void CCNode::addChildKeepZ(CCNode* child) {
    addChild(child, child->getZOrder(), child->getTag());
}

void CCNode::addChildWithZ(CCNode* child, int zOrder) {
    addChild(child, zOrder, child->getTag());
}

// The child must not be null, and should have no parent yet, since its parent pointer is simply
// overwritten. Tag, z and parent are set before the child enters, so its onEnter can rely on them.
void CCNode::addChild(CCNode* child, int zOrder, int tag) {
    if (m_pChildren == nullptr) {
        childrenAlloc();
    }
    m_bReorderChildDirty = true;
    m_pChildren->addObject(child);
    child->_setZOrder(zOrder);
    child->m_nTag = tag;
    child->setParent(this);
    child->setOrderOfArrival(globalOrderOfArrival++);
    // A running parent has already passed its own enter calls down, so a late child gets both at
    // once. A child of a node not yet running waits for the parent's onEnter.
    if (m_bRunning) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Looks at direct children only, in array order. When several share a tag the first one wins, and
// which that is can change after a sort.
CCNode* CCNode::getChildByTag(int tag) {
    if (m_pChildren == nullptr) {
        return nullptr;
    }
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        CCNode* child = childAt(m_pChildren, i);
        if (child != nullptr && child->m_nTag == tag) {
            return child;
        }
    }
    return nullptr;
}

CCArray* CCNode::getChildren() {
    return m_pChildren;
}

unsigned int CCNode::getChildrenCount() const {
    return m_pChildren != nullptr ? m_pChildren->count() : 0;
}

void CCNode::setParent(CCNode* parent) {
    // Not retained: the parent's destructor and the removal methods set it back to null.
    m_pParent = parent;
}

CCNode* CCNode::getParent() {
    return m_pParent;
}

void CCNode::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void CCNode::removeFromParentAndCleanup(bool cleanup) {
    if (m_pParent != nullptr) {
        m_pParent->removeChild(this, cleanup);
    }
}

void CCNode::removeChild(CCNode* child) {
    removeChild(child, true);
}

void CCNode::removeChild(CCNode* child, bool cleanup) {
    // Asking to remove null children lists or a node that is not a child here is harmless and does
    // nothing.
    if (m_pChildren == nullptr || !m_pChildren->containsObject(child)) {
        return;
    }
    detachChild(child, cleanup);
}

void CCNode::removeChildByTag(int tag) {
    removeChildByTag(tag, true);
}

void CCNode::removeChildByTag(int tag, bool cleanup) {
    if (CCNode* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void CCNode::removeAllChildren() {
    removeAllChildren(true);
}

void CCNode::removeAllChildren(bool cleanup) {
    if (m_pChildren == nullptr || m_pChildren->count() == 0) {
        return;
    }
    // Same steps as detachChild, but the array is emptied once after the loop; removing inside it
    // would shift the indexes and skip children.
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        CCNode* child = childAt(m_pChildren, i);
        if (child == nullptr) {
            continue;
        }
        if (m_bRunning) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
        child->setParent(nullptr);
    }
    m_pChildren->removeAllObjects();
}

// The child must be in m_pChildren. It exits while its parent is still set, and leaves the array
// last, because that may drop the final reference to it. With cleanup false its actions and timers
// stay, paused by onExit if it was running, and go on when it is added to a running node again.
void CCNode::detachChild(CCNode* child, bool cleanup) {
    if (m_bRunning) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    child->setParent(nullptr);
    m_pChildren->removeObject(child);
}

// The array is not moved here; the next visit sorts it once, however many children were
// re-ordered. The new arrival number puts the child after its siblings of equal z.
void CCNode::reorderChild(CCNode* child, int zOrder) {
    m_bReorderChildDirty = true;
    child->setOrderOfArrival(globalOrderOfArrival++);
    child->_setZOrder(zOrder);
}

void CCNode::sortAllChildren() {
    if (!m_bReorderChildDirty) {
        return;
    }
    // Reached with a children array in place: the flag is raised when a child is added or
    // re-ordered.
    CCObject** items = m_pChildren->data->arr;
    // Signed, because j below runs down to -1 when an item belongs at the front.
    const int count = static_cast<int>(m_pChildren->data->num);
    // 64 children still take the insertion sort, 65 the library sort. Both must be stable, since
    // visit sets arrival numbers to 0 and siblings tied at 0 keep their order only by position.
    if (count > kInsertionSortLimit) {
        // A long list (a pane of thousands of cards, each given a lower z
        // than the last) would take the insertion sort quadratic time.
        std::stable_sort(items, items + count, [](CCObject* a, CCObject* b) {
            return drawsBefore(static_cast<CCNode*>(a), static_cast<CCNode*>(b));
        });
        m_bReorderChildDirty = false;
        return;
    }
    // Stable insertion sort in place: most arrays are short and nearly sorted.
    for (int i = 1; i < count; ++i) {
        // With z values 0, 2, 1 and i at 2, the item of z 1 is lifted out, 2 moves up one slot, 0
        // stops the search, and 1 lands in the gap.
        CCObject* moving = items[i];
        int j = i - 1;
        while (j >= 0 && drawsBefore(static_cast<CCNode*>(moving), static_cast<CCNode*>(items[j]))) {
            items[j + 1] = items[j];
            --j;
        }
        items[j + 1] = moving;
    }
    m_bReorderChildDirty = false;
}

// Attached data ----------------------------------------------------------------

CCObject* CCNode::getGrid() {
    return m_pGrid;
}

void CCNode::setGrid(CCObject* grid) {
    // The new object is retained before the old is released, so passing the one already held
    // cannot destroy it in between. setUserObject and setShaderProgram keep the same order.
    if (grid != nullptr) {
        grid->retain();
    }
    if (m_pGrid != nullptr) {
        m_pGrid->release();
    }
    m_pGrid = grid;
}

int CCNode::getTag() const {
    return m_nTag;
}

void CCNode::setTag(int tag) {
    m_nTag = tag;
}

void* CCNode::getUserData() {
    return m_pUserData;
}

void CCNode::setUserData(void* userData) {
    // A raw pointer that is neither retained nor freed by the node; its owner must keep it alive.
    // setUserObject is the counted way.
    m_pUserData = userData;
}

CCObject* CCNode::getUserObject() {
    return m_pUserObject;
}

void CCNode::setUserObject(CCObject* userObject) {
    if (userObject != nullptr) {
        userObject->retain();
    }
    if (m_pUserObject != nullptr) {
        m_pUserObject->release();
    }
    m_pUserObject = userObject;
}

CCGLProgram* CCNode::getShaderProgram() {
    return m_pShaderProgram;
}

void CCNode::setShaderProgram(CCGLProgram* shaderProgram) {
    if (shaderProgram != nullptr) {
        shaderProgram->retain();
    }
    if (m_pShaderProgram != nullptr) {
        m_pShaderProgram->release();
    }
    m_pShaderProgram = shaderProgram;
}

CCCamera* CCNode::getCamera() {
    if (m_pCamera == nullptr) {
        // Made on first use, so nodes without a camera skip that work in transform(). The
        // reference that comes with new is the one the destructor releases.
        m_pCamera = new CCCamera();
    }
    return m_pCamera;
}

// Life cycle -------------------------------------------------------------------

bool CCNode::isRunning() {
    return m_bRunning;
}

void CCNode::registerScriptHandler(int handler) {
    unregisterScriptHandler();
    m_nScriptHandler = handler;
}

void CCNode::unregisterScriptHandler() {
    m_nScriptHandler = 0;
}

void CCNode::onEnter() {
    // Set before the children enter, so a child added from within a child's onEnter is entered by
    // addChild. The isRunning check below then keeps it from entering twice.
    m_bRunning = true;
    if (m_pChildren != nullptr) {
        for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
            CCNode* child = childAt(m_pChildren, i);
            if (child == nullptr) {
                break;
            }
            if (!child->isRunning()) {
                child->onEnter();
            }
        }
    }
    // Undoes the paused state in which actions and timers are registered while the node is not
    // running.
    resumeSchedulerAndActions();
}

void CCNode::onEnterTransitionDidFinish() {
    if (m_pChildren == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        childAt(m_pChildren, i)->onEnterTransitionDidFinish();
    }
}

void CCNode::onExitTransitionDidStart() {
    if (m_pChildren == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        childAt(m_pChildren, i)->onExitTransitionDidStart();
    }
}

void CCNode::onExit() {
    // The node's own timers and actions pause before its children are told to leave. They are
    // kept, not removed; that is cleanup's work.
    pauseSchedulerAndActions();
    m_bRunning = false;
    if (m_pChildren == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        childAt(m_pChildren, i)->onExit();
    }
}

// Drops the actions and timers of the whole subtree for good. After this, entering the stage again
// resumes nothing that was registered before.
void CCNode::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    if (m_pChildren == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        childAt(m_pChildren, i)->cleanup();
    }
}

// Drawing ------------------------------------------------------------------------

void CCNode::draw() {}

void CCNode::visit() {
    // Returning before the push keeps the matrix stack balanced, and skips the whole subtree.
    if (!m_bVisible) {
        return;
    }
    kmGLPushMatrix();
    transform();
    if (m_pChildren != nullptr && m_pChildren->count() > 0) {
        // The loop below stops at the first z of 0 or more, so it needs the sorted order. Children
        // of z -2, -1, 0 and 3 give: -2, -1, this node, 0, 3.
        sortAllChildren();
        unsigned int i = 0;
        // Children behind the node (negative z), then the node, then the rest.
        for (; i < m_pChildren->count(); ++i) {
            CCNode* child = childAt(m_pChildren, i);
            if (child == nullptr || child->m_nZOrder >= 0) {
                break;
            }
            child->visit();
        }
        drawInPart();
        for (; i < m_pChildren->count(); ++i) {
            if (CCNode* child = childAt(m_pChildren, i)) {
                child->visit();
            }
        }
    } else {
        drawInPart();
    }
    // Equal-z siblings added or re-ordered later sort after this node.
    m_uOrderOfArrival = 0;
    kmGLPopMatrix();
}

void CCNode::addToFrameSignature(CCFrameSignature*) {}

namespace {
// Null means everything is drawn. Only the pointer is kept, so the rectangle must live until
// another or null is set. It is compared directly with the painted rectangles, so both must use
// the same coordinates.
const CCRect* gDrawingPart = nullptr;
// Nodes of a lower draw order are hidden within the part. At 0 none are, as no unsigned order is
// below it.
size_t gPartCoveredAt = 0;
// A node's rectangle counts only while its stored round equals this one.
unsigned int paintedRound = 1;
}  // namespace

void CCNode::setDrawingPart(const CCRect* part) {
    gDrawingPart = part;
}

const CCRect* CCNode::drawingPart() {
    return gDrawingPart;
}

void CCNode::startPaintedRects() {
    // Moving to the next round outdates every node's rectangle at once without walking the tree.
    // The wrap skips 0, which marks a node as having none.
    paintedRound = paintedRound == UINT_MAX ? 1 : paintedRound + 1;
}

// Null withdraws the rectangle, and the node is then drawn whatever the part is. Otherwise the
// rectangle is stored together with the round and its place in the draw order.
void CCNode::setPaintedRect(const CCRect* rect, size_t drawOrder) {
    m_uPaintedRound = rect != nullptr ? paintedRound : 0;
    if (rect != nullptr) {
        m_tPaintedRect = *rect;
        m_uDrawOrder = drawOrder;
    }
}

void CCNode::setPartCoveredAt(size_t drawOrder) {
    gPartCoveredAt = drawOrder;
}

void CCNode::drawInPart() {
    // Without a rectangle from the current round there is no telling where the node paints, so it
    // is drawn. Skipping concerns this node's own draw only; visit still goes through its
    // children.
    if (gDrawingPart != nullptr && m_uPaintedRound == paintedRound) {
        // With the part covered at 5, a node of order 4 is skipped, while 5 itself is drawn.
        if (m_uDrawOrder < gPartCoveredAt) {
            return;  // a node drawn later hides all of the part
        }
        // A point around the picture: pixels it partly covers count.
        constexpr float kSlack = 1;
        const CCRect& part = *gDrawingPart;
        const CCRect& paint = m_tPaintedRect;
        // An empty rectangle is tested by itself, since the slack would let it overlap the part.
        // For a part starting at x 10, a picture ending at 9 is skipped (9 + 1 <= 10) and one
        // ending at 9.5 is drawn.
        if (paint.size.width <= 0 || paint.size.height <= 0 || paint.getMaxX() + kSlack <= part.getMinX() ||
            paint.getMinX() - kSlack >= part.getMaxX() || paint.getMaxY() + kSlack <= part.getMinY() ||
            paint.getMinY() - kSlack >= part.getMaxY()) {
            return;
        }
    }
    draw();
}

// The upright box, in the parent's coordinates, around the node's own content size. Children
// reaching outside it are not counted.
CCRect CCNode::boundingBox() {
    CCRect rect(0, 0, m_obContentSize.width, m_obContentSize.height);
    return CCRectApplyAffineTransform(rect, nodeToParentTransform());
}

void CCNode::transform() {
    kmMat4 transform4x4;
    affineTransformToGL(nodeToParentTransform(), transform4x4.mat);
    // Element 14 is the z translation of the column-major matrix, which the flat affine transform
    // has no value for.
    transform4x4.mat[14] = m_fVertexZ;
    kmGLMultMatrix(&transform4x4);

    if (m_pCamera == nullptr) {
        return;
    }
    // The camera is applied between a move to the anchor and the move back, so it turns the node
    // about its anchor. It acts on the matrix stack alone: boundingBox and the coordinate
    // conversions do not take it into account.
    const bool translate = !m_obAnchorPointInPoints.equals(CCPointZero);
    if (translate) {
        kmGLTranslatef(m_obAnchorPointInPoints.x, m_obAnchorPointInPoints.y, 0);
    }
    m_pCamera->locate();
    if (translate) {
        kmGLTranslatef(-m_obAnchorPointInPoints.x, -m_obAnchorPointInPoints.y, 0);
    }
}

void CCNode::transformAncestors() {
    if (m_pParent != nullptr) {
        // Recursing first multiplies the root's matrix before those nearer this node. The node's
        // own transform is left out.
        m_pParent->transformAncestors();
        m_pParent->transform();
    }
}

// Shared services ------------------------------------------------------------------

void CCNode::setActionManager(CCActionManager* actionManager) {
    if (actionManager == m_pActionManager) {
        return;
    }
    // Must come before the swap, because it works through m_pActionManager: afterwards the old
    // manager would still hold this node's actions. Running actions are therefore lost, not
    // carried over. setScheduler does the same with timers.
    stopAllActions();
    actionManager->retain();
    m_pActionManager->release();
    m_pActionManager = actionManager;
}

CCActionManager* CCNode::getActionManager() {
    return m_pActionManager;
}

void CCNode::setScheduler(CCScheduler* scheduler) {
    if (scheduler == m_pScheduler) {
        return;
    }
    unscheduleAllSelectors();
    scheduler->retain();
    m_pScheduler->release();
    m_pScheduler = scheduler;
}

CCScheduler* CCNode::getScheduler() {
    return m_pScheduler;
}

// Transforms ---------------------------------------------------------------------

void CCNode::updateTransform() {
    if (m_pChildren == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        childAt(m_pChildren, i)->updateTransform();
    }
}

CCAffineTransform CCNode::nodeToParentTransform() {
    if (!m_bTransformDirty) {
        return m_sTransform;
    }
    float x = m_obPosition.x;
    float y = m_obPosition.y;
    if (m_bIgnoreAnchorPointForPosition) {
        // Shifts the origin so that an unscaled, unrotated node has its lower left corner at the
        // position, while scale and rotation still work about the anchor.
        x += m_obAnchorPointInPoints.x;
        y += m_obAnchorPointInPoints.y;
    }

    float cx = 1, sx = 0, cy = 1, sy = 0;
    if (m_fRotationX != 0 || m_fRotationY != 0) {
        // The minus sign makes positive angles turn clockwise with y pointing up: at 90 the sine
        // is -1 and the point (1, 0) goes to (0, -1).
        const float radiansX = m_fRotationX * -kNodeDegreesToRadians;
        const float radiansY = m_fRotationY * -kNodeDegreesToRadians;
        cx = std::cos(radiansX);
        sx = std::sin(radiansX);
        cy = std::cos(radiansY);
        sy = std::sin(radiansY);
    }

    const bool needsSkewMatrix = (m_fSkewX != 0 || m_fSkewY != 0);
    const float ax = m_obAnchorPointInPoints.x;
    const float ay = m_obAnchorPointInPoints.y;
    const bool anchored = !m_obAnchorPointInPoints.equals(CCPointZero);

    // Rotation and scale around the anchor fold into the translation.
    if (!needsSkewMatrix && anchored) {
        // Adds the matrix applied to (-ax, -ay), so the anchor lands on the position. Position
        // (200, 100), anchor (50, 25) and scale 2 give the translation (100, 50), and the anchor
        // maps to 100 + 2 * 50 = 200 and 50 + 2 * 25 = 100.
        x += cy * -ax * m_fScaleX + -sx * -ay * m_fScaleY;
        y += sy * -ax * m_fScaleX + cx * -ay * m_fScaleY;
    }

    // The y rotation fills the x axis column and the x rotation the y axis column. With equal
    // angles this is a plain rotation; with different ones the axes are no longer square to each
    // other.
    m_sTransform = CCAffineTransformMake(cy * m_fScaleX, sy * m_fScaleX, -sx * m_fScaleY, cx * m_fScaleY, x, y);

    if (needsSkewMatrix) {
        const CCAffineTransform skew =
            CCAffineTransformMake(1.0f, std::tan(m_fSkewY * kNodeDegreesToRadians),
                                  std::tan(m_fSkewX * kNodeDegreesToRadians), 1.0f, 0.0f, 0.0f);
        // The skew acts on a point before scale and rotation do. The anchor shift has to come
        // before the skew in turn, which is why it was not folded in above and is put in front
        // here.
        m_sTransform = CCAffineTransformConcat(skew, m_sTransform);
        if (anchored) {
            m_sTransform = CCAffineTransformTranslate(m_sTransform, -ax, -ay);
        }
    }
    m_bTransformDirty = false;
    return m_sTransform;
}

CCAffineTransform CCNode::parentToNodeTransform() {
    // Needs a flag of its own: nodeToParentTransform clears the other one whenever it rebuilds,
    // and the inverse would then be taken for current.
    if (m_bInverseDirty) {
        m_sInverse = CCAffineTransformInvert(nodeToParentTransform());
        m_bInverseDirty = false;
    }
    return m_sInverse;
}

CCAffineTransform CCNode::nodeToWorldTransform() {
    // Walks up to the root, applying each parent after what lies below it. A child at (10, 0) in a
    // plain parent at (100, 50) has its origin at (110, 50). The product is not cached, so no node
    // has to know when an ancestor moves.
    CCAffineTransform t = nodeToParentTransform();
    for (CCNode* p = m_pParent; p != nullptr; p = p->getParent()) {
        t = CCAffineTransformConcat(t, p->nodeToParentTransform());
    }
    return t;
}

CCAffineTransform CCNode::worldToNodeTransform() {
    return CCAffineTransformInvert(nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint) {
    return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint) {
    return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch) {
    return CCPointApplyAffineTransform(touch->getLocation(), worldToNodeTransform());
}

// Components -----------------------------------------------------------------------

CCComponent* CCNode::getComponent(const char* name) const {
    return m_pComponentContainer->get(name);
}

bool CCNode::addComponent(CCComponent* component) {
    return m_pComponentContainer->add(component);
}

bool CCNode::removeComponent(const char* name) {
    return m_pComponentContainer->removeByName(name);
}

void CCNode::removeAllComponents() {
    m_pComponentContainer->removeAll();
}

void CCNode::update(float dt) {
    // Components get their time through this call, so an override that does not call it stops
    // them, and without a scheduled update they get none.
    if (m_pComponentContainer != nullptr && !m_pComponentContainer->isEmpty()) {
        m_pComponentContainer->visit(dt);
    }
}

// Actions and scheduling -------------------------------------------------------------

CCAction* CCNode::runAction(CCAction* action) {
    // The last argument starts the action paused while the node is off stage; onEnter resumes it.
    // The scheduling calls below pass the same value.
    m_pActionManager->addAction(action, this, !m_bRunning);
    return action;
}

void CCNode::stopAllActions() {
    m_pActionManager->removeAllActionsFromTarget(this);
}

void CCNode::stopAction(CCAction* action) {
    m_pActionManager->removeAction(action);
}

void CCNode::stopActionByTag(int tag) {
    m_pActionManager->removeActionByTag(tag, this);
}

void CCNode::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void CCNode::scheduleUpdateWithPriority(int priority) {
    m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::unscheduleUpdate() {
    m_pScheduler->unscheduleUpdateForTarget(this);
    // The script handler number is forgotten together with the update it belonged to.
    m_nUpdateScriptHandler = 0;
}

void CCNode::schedule(SEL_SCHEDULE selector) {
    // An interval of 0 calls the selector every frame.
    scheduleWithInterval(selector, 0.0f);
}

void CCNode::scheduleWithInterval(SEL_SCHEDULE selector, float interval) {
    m_pScheduler->scheduleSelector(selector, this, interval, kCCRepeatForever, 0.0f, !m_bRunning);
}

void CCNode::unschedule(SEL_SCHEDULE selector) {
    if (selector != nullptr) {
        m_pScheduler->unscheduleSelector(selector, this);
    }
}

void CCNode::unscheduleAllSelectors() {
    m_pScheduler->unscheduleAllForTarget(this);
}

void CCNode::resumeSchedulerAndActions() {
    m_pScheduler->resumeTarget(this);
    m_pActionManager->resumeTarget(this);
}

void CCNode::pauseSchedulerAndActions() {
    m_pScheduler->pauseTarget(this);
    m_pActionManager->pauseTarget(this);
}

}  // namespace engine
