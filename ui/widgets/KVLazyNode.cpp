#include "ui/widgets/KVLazyNode.h"

#include <utility>

#include "engine/CCAffineTransform.h"
#include "engine/extensions/CCScrollView.h"

using engine::CCRect;

KVLazyNode* KVLazyNode::create(const engine::CCSize& size, Fill fill) {
    auto* box = new KVLazyNode();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->setContentSize(size);
    box->m_fill = std::move(fill);
    box->autorelease();
    return box;
}

engine::extension::CCScrollView* KVLazyNode::enclosingScrollView() {
    for (engine::CCNode* up = getParent(); up != nullptr; up = up->getParent()) {
        if (auto* view = dynamic_cast<engine::extension::CCScrollView*>(up)) return view;
    }
    return nullptr;
}

bool KVLazyNode::isInSight() {
    engine::extension::CCScrollView* view = isRunning() ? m_view : enclosingScrollView();
    if (view == nullptr) return true;
    const CCRect box = engine::CCRectApplyAffineTransform(CCRect(0, 0, getContentSize().width, getContentSize().height),
                                                          nodeToWorldTransform());
    return box.intersectsRect(view->getViewRect());
}

bool KVLazyNode::fillIfShown() {
    if (isFilled()) return true;
    if (!isInSight()) return false;
    // Taken out first: a fill that asks again finds the box filled.
    const Fill fill = std::move(m_fill);
    m_fill = nullptr;
    fill(this);
    unscheduleUpdate();
    return true;
}

void KVLazyNode::onEnter() {
    engine::CCNode::onEnter();
    m_view = enclosingScrollView();
    if (!fillIfShown()) scheduleUpdate();
}

void KVLazyNode::onExit() {
    unscheduleUpdate();
    m_view = nullptr;
    engine::CCNode::onExit();
}

void KVLazyNode::update(float) {
    fillIfShown();
}
