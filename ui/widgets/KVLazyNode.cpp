#include "ui/widgets/KVLazyNode.h"

#include <utility>

#include "engine/CCAffineTransform.h"
#include "engine/CCDirector.h"
#include "engine/extensions/CCScrollView.h"

using engine::CCAffineTransform;
using engine::CCRect;

namespace {

// Where a scroll view's container lies on the stage and the view's window
// there, worked out once a frame for all the boxes waiting under the view
// (thousands in a faction's pane) and again as soon as it scrolls.
struct ViewSight {
    engine::extension::CCScrollView* view = nullptr;
    unsigned int frame = 0;
    engine::CCPoint offset;  // the container's place in the view
    CCAffineTransform containerToWorld{};
    CCRect window;
};

const ViewSight& sightOf(engine::extension::CCScrollView* view) {
    static ViewSight sight;
    const unsigned int frame = engine::CCDirector::sharedDirector()->getTotalFrames();
    engine::CCNode* container = view->getContainer();
    if (sight.view != view || sight.frame != frame || !sight.offset.equals(container->getPosition())) {
        sight.view = view;
        sight.frame = frame;
        sight.offset = container->getPosition();
        sight.containerToWorld = container->nodeToWorldTransform();
        sight.window = view->getViewRect();
    }
    return sight;
}

}  // namespace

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

bool KVLazyNode::isInSight(bool sharedSight) {
    engine::extension::CCScrollView* view = isRunning() ? m_view : enclosingScrollView();
    if (view == nullptr) return true;
    const CCRect size(0, 0, getContentSize().width, getContentSize().height);
    if (!sharedSight)
        return engine::CCRectApplyAffineTransform(size, nodeToWorldTransform()).intersectsRect(view->getViewRect());
    // Only the steps up to the container are the box's own.
    engine::CCNode* container = view->getContainer();
    CCAffineTransform toContainer = nodeToParentTransform();
    engine::CCNode* up = getParent();
    for (; up != nullptr && up != container; up = up->getParent()) {
        toContainer = engine::CCAffineTransformConcat(toContainer, up->nodeToParentTransform());
    }
    if (up == nullptr) return isInSight(false);
    const ViewSight& sight = sightOf(view);
    return engine::CCRectApplyAffineTransform(size,
                                              engine::CCAffineTransformConcat(toContainer, sight.containerToWorld))
        .intersectsRect(sight.window);
}

bool KVLazyNode::fillIfShown() {
    return fillIfInSight(false);
}

bool KVLazyNode::fillIfInSight(bool sharedSight) {
    if (isFilled()) return true;
    if (!isInSight(sharedSight)) return false;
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
    fillIfInSight(true);
}
