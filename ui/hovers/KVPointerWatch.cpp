/*
 * Turns hover touches into listener calls: create stores the listener and runs init, which enables
 * touches, and ccTouchBegan then passes on the pointer's place while returning false.
 */
#include "ui/hovers/KVPointerWatch.h"

#include "engine/CCDirector.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchDispatcher.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCDirector;

KVPointerWatch* KVPointerWatch::create(Listener listener) {
    auto* watch = new KVPointerWatch();
    watch->m_listener = std::move(listener);
    if (!watch->init()) {
        delete watch;
        return nullptr;
    }
    watch->autorelease();
    return watch;
}

bool KVPointerWatch::init() {
    if (!CCLayer::init()) {
        return false;
    }
    // Ahead of the hover layers, which are ahead of every menu.
    setTouchPriority(kKVXHoverLayerTouchPriority - 1);
    // The priority, -129 - 1 = -130, is already set here, because registerWithTouchDispatcher
    // reads it.
    setTouchEnabled(true);
    return true;
}

void KVPointerWatch::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool KVPointerWatch::ccTouchBegan(engine::CCTouch* touch, engine::CCEvent*) {
    // An empty listener is skipped, since calling an empty std::function throws.
    if (touch->isHover() && isRunning() && m_listener) {
        m_listener(CCDirector::sharedDirector()->convertToGL(touch->getLocationInView()));
    }
    return false;
}
