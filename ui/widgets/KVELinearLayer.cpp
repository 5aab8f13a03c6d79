/*
 * Collects nodes in a list and turns them into a top-down stack of children when the layer enters
 * the stage. addNode only stores a node and counts its size; onEnter then gives each one its
 * position, moves m_cursor down and updates the content size. Once the layer has children, later
 * entries place nothing, so nodes have to be queued before the first one. addSpace moves the
 * cursor at once and therefore opens its gap above all nodes still waiting.
 */
#include "ui/widgets/KVELinearLayer.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"

using engine::CCArray;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

KVELinearLayer::KVELinearLayer()
    : m_nextZ(0), m_spacing(10), m_cursor(0), m_width(0), m_height(0), m_totalHeight(0), m_nodes(nullptr) {}

KVELinearLayer::~KVELinearLayer() {
    if (m_nodes != nullptr) m_nodes->release();
}

KVELinearLayer* KVELinearLayer::create() {
    auto* layer = new KVELinearLayer();
    if (!layer->init()) {
        // Not autoreleased yet, so a failed layer has to be deleted here.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool KVELinearLayer::init() {
    if (!CCLayer::init()) {
        return false;
    }
    m_spacing = 10;
    m_cursor = 0;
    m_width = 0;
    m_height = 0;
    setContentSize(CCSize(0, 0));
    m_totalHeight = 0;
    setAnchorPoint(CCPoint(0, 1));
    // The call is virtual: a subclass that overrides setNodes receives this array in its own list.
    setNodes(CCArray::createWithCapacity(10));
    return true;
}

int KVELinearLayer::getNextZ() {
    return m_nextZ;
}
void KVELinearLayer::setNextZ(int nextZ) {
    m_nextZ = nextZ;
}
int KVELinearLayer::getSpacing() {
    return m_spacing;
}
void KVELinearLayer::setSpacing(int spacing) {
    m_spacing = spacing;
}
int KVELinearLayer::getCursor() {
    return m_cursor;
}
void KVELinearLayer::setCursor(int cursor) {
    m_cursor = cursor;
}
int KVELinearLayer::getWidth() {
    return m_width;
}
void KVELinearLayer::setWidth(int width) {
    m_width = width;
}
int KVELinearLayer::getHeight() {
    return m_height;
}
void KVELinearLayer::setHeight(int height) {
    m_height = height;
}
int KVELinearLayer::getTotalHeight() {
    return m_totalHeight;
}
void KVELinearLayer::setTotalHeight(int totalHeight) {
    m_totalHeight = totalHeight;
}
CCArray* KVELinearLayer::getNodes() {
    return m_nodes;
}

void KVELinearLayer::setNodes(CCArray* nodes) {
    // Retained before the old array is released, so that passing in the current array does not
    // free it.
    if (nodes != nullptr) nodes->retain();
    if (m_nodes != nullptr) m_nodes->release();
    m_nodes = nodes;
}

void KVELinearLayer::addNode(CCNode* node) {
    if (node == nullptr) {
        return;
    }
    getNodes()->addObject(node);
    // With spacing 10, nodes of height 30 and 20 add 40 and 30, which makes 70. Fractions are cut
    // off at each step.
    m_totalHeight += node->getContentSize().height + m_spacing;
    widenTo(node->getContentSize().width);
}

void KVELinearLayer::addSpace(int points) {
    m_totalHeight += points;
    m_cursor += points + m_spacing;
    m_height = m_cursor + m_spacing;
    applySize();
}

void KVELinearLayer::onEnter() {
    // A second entry (a screen coming back) finds the nodes placed already.
    CCArray* nodes = getNodes();
    if (getChildrenCount() == 0 && nodes != nullptr) {
        for (unsigned int i = 0; i < nodes->count(); ++i) {
            auto* node = static_cast<CCNode*>(nodes->objectAtIndex(i));
            node->setAnchorPoint(CCPoint(0, 1));
            // The layer hangs below its origin, so y is negative. With spacing 10 and a first node
            // of height 30, that node stands at -10, the cursor moves to 40 and the second stands
            // at -50.
            node->setPosition(CCPoint(0, -m_cursor - m_spacing));
            addChildWithZ(node, m_nextZ);
            --m_nextZ;
            m_cursor = static_cast<int>(node->getContentSize().height + m_cursor + m_spacing);
            m_height = m_cursor + m_spacing;
            widenTo(node->getContentSize().width);
            applySize();
        }
    }
    CCLayer::onEnter();
}

void KVELinearLayer::widenTo(float right) {
    // The width only grows; a narrower node leaves it alone.
    if (right > m_width) {
        m_width = static_cast<int>(right);
    }
}

void KVELinearLayer::applySize() {
    setContentSize(CCSize(m_width, m_height));
}
