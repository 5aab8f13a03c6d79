/*
 * Provides a window-sized node that can receive touch, accelerometer, keyboard and keypad input.
 * Each kind of input has an enabled flag, and the setters and life-cycle methods turn these flags
 * into registrations with the director's dispatchers. Touch, accelerometer and keypad changes made
 * while the layer is not running are only remembered, and onEnter carries them out. onExit takes
 * the layer out of the dispatchers again, so they do not keep calling a layer that has left the
 * stage. The input callbacks here are defaults for subclasses to override.
 */
#include "engine/CCLayer.h"

#include "engine/CCAccelerometer.h"
#include "engine/CCDirector.h"
#include "engine/CCKeyboardDispatcher.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCTouchScriptHandlerEntry.h"

namespace engine {

CCLayer::CCLayer()
    : m_bTouchEnabled(false),
      m_bAccelerometerEnabled(false),
      m_bKeyboardEnabled(false),
      m_bKeypadEnabled(false),
      m_pScriptTouchHandlerEntry(nullptr),
      m_pScriptKeypadHandlerEntry(nullptr),
      m_pScriptAccelerateHandlerEntry(nullptr),
      m_nTouchPriority(0),
      m_eTouchMode(kCCTouchesAllAtOnce) {
    // The position then places the layer's lower left corner, while the centred anchor still
    // serves as the pivot for scaling and rotation.
    m_bIgnoreAnchorPointForPosition = true;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCLayer::~CCLayer() {
    // The script entries are retained by the layer, so each one is released here.
    unregisterScriptTouchHandler();
    if (m_pScriptKeypadHandlerEntry != nullptr) {
        m_pScriptKeypadHandlerEntry->release();
    }
    if (m_pScriptAccelerateHandlerEntry != nullptr) {
        m_pScriptAccelerateHandlerEntry->release();
    }
}

CCLayer* CCLayer::create() {
    auto* layer = new CCLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    // Nothing else holds the layer yet and it was not autoreleased, so it is deleted directly.
    delete layer;
    return nullptr;
}

bool CCLayer::init() {
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    m_bTouchEnabled = false;
    m_bAccelerometerEnabled = false;
    return true;
}

// Touch input ------------------------------------------------------------------

bool CCLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    // In one-by-one mode, returning true claims the touch, so its later moved, ended or cancelled
    // events come to this layer as well.
    return true;
}

void CCLayer::ccTouchMoved(CCTouch*, CCEvent*) {}

void CCLayer::ccTouchEnded(CCTouch*, CCEvent*) {}

void CCLayer::ccTouchCancelled(CCTouch*, CCEvent*) {}

void CCLayer::ccTouchesBegan(CCSet*, CCEvent*) {}

void CCLayer::ccTouchesMoved(CCSet*, CCEvent*) {}

void CCLayer::ccTouchesEnded(CCSet*, CCEvent*) {}

void CCLayer::ccTouchesCancelled(CCSet*, CCEvent*) {}

void CCLayer::didAccelerate(CCAcceleration*) {}

void CCLayer::registerWithTouchDispatcher() {
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    // A registered script handler decides the mode, priority and swallowing by itself; the layer's
    // own touch mode and priority are then not consulted.
    if (m_pScriptTouchHandlerEntry != nullptr) {
        if (m_pScriptTouchHandlerEntry->isMultiTouches()) {
            dispatcher->addStandardDelegate(this, 0);
        } else {
            dispatcher->addTargetedDelegate(this, m_pScriptTouchHandlerEntry->getPriority(),
                                            m_pScriptTouchHandlerEntry->getSwallowsTouches());
        }
        return;
    }
    if (m_eTouchMode == kCCTouchesOneByOne) {
        // The touch priority is used only in this mode, where claimed touches are also swallowed.
        // All-at-once registration passes a fixed priority of 0.
        dispatcher->addTargetedDelegate(this, m_nTouchPriority, true);
    } else {
        dispatcher->addStandardDelegate(this, 0);
    }
}

void CCLayer::registerScriptTouchHandler(int handler, bool isMultiTouches, int priority, bool swallowsTouches) {
    // Any earlier entry is released first, so the layer holds at most one. The dispatcher is not
    // told here; the entry is read the next time the layer registers for touches.
    unregisterScriptTouchHandler();
    m_pScriptTouchHandlerEntry = CCTouchScriptHandlerEntry::create(handler, isMultiTouches, priority, swallowsTouches);
    m_pScriptTouchHandlerEntry->retain();
}

void CCLayer::unregisterScriptTouchHandler() {
    if (m_pScriptTouchHandlerEntry != nullptr) {
        m_pScriptTouchHandlerEntry->release();
        m_pScriptTouchHandlerEntry = nullptr;
    }
}

// Input switches ---------------------------------------------------------------

bool CCLayer::isTouchEnabled() {
    return m_bTouchEnabled;
}

void CCLayer::setTouchEnabled(bool enabled) {
    // Repeating the present state must not reach the dispatcher, or the layer would be added
    // twice.
    if (m_bTouchEnabled == enabled) {
        return;
    }
    m_bTouchEnabled = enabled;
    // Before the layer is running only the flag changes, and onEnter registers from it.
    if (!m_bRunning) {
        return;
    }
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    }
}

void CCLayer::setTouchMode(int mode) {
    if (m_eTouchMode == mode) {
        return;
    }
    m_eTouchMode = mode;
    if (m_bTouchEnabled) {
        // Switching off and on registers the layer anew under the changed mode. The off step is
        // needed because setTouchEnabled(true) alone would return at once on an unchanged flag.
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

int CCLayer::getTouchMode() {
    return m_eTouchMode;
}

void CCLayer::setTouchPriority(int priority) {
    if (m_nTouchPriority == priority) {
        return;
    }
    m_nTouchPriority = priority;
    if (m_bTouchEnabled) {
        // The priority is handed over at registration, so the layer is taken out and registered
        // again to apply the new one.
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

int CCLayer::getTouchPriority() {
    return m_nTouchPriority;
}

bool CCLayer::isAccelerometerEnabled() {
    return m_bAccelerometerEnabled;
}

void CCLayer::setAccelerometerEnabled(bool enabled) {
    if (enabled == m_bAccelerometerEnabled) {
        return;
    }
    m_bAccelerometerEnabled = enabled;
    if (m_bRunning) {
        // The accelerometer takes a single delegate, so enabling it here replaces whichever layer
        // held it before.
        CCDirector::sharedDirector()->getAccelerometer()->setDelegate(enabled ? this : nullptr);
    }
}

void CCLayer::setAccelerometerInterval(double interval) {
    // The interval is passed on only while this layer is running with the accelerometer enabled;
    // otherwise the call has no effect and the value is not kept.
    if (m_bAccelerometerEnabled && m_bRunning) {
        CCDirector::sharedDirector()->getAccelerometer()->setAccelerometerInterval(static_cast<float>(interval));
    }
}

bool CCLayer::isKeyboardEnabled() {
    return m_bKeyboardEnabled;
}

void CCLayer::setKeyboardEnabled(bool enabled) {
    if (enabled == m_bKeyboardEnabled) {
        return;
    }
    m_bKeyboardEnabled = enabled;
    CCKeyboardDispatcher* dispatcher = CCDirector::sharedDirector()->getKeyboardDispatcher();
    // Registers at once, whether or not the layer is running, unlike the touch and keypad
    // switches.
    if (enabled) {
        dispatcher->addDelegate(this);
    } else {
        dispatcher->removeDelegate(this);
    }
}

bool CCLayer::isKeypadEnabled() {
    return m_bKeypadEnabled;
}

void CCLayer::setKeypadEnabled(bool enabled) {
    if (enabled == m_bKeypadEnabled) {
        return;
    }
    m_bKeypadEnabled = enabled;
    // As with touches, a layer that is not running only remembers the switch until onEnter.
    if (!m_bRunning) {
        return;
    }
    CCKeypadDispatcher* dispatcher = CCDirector::sharedDirector()->getKeypadDispatcher();
    if (enabled) {
        dispatcher->addDelegate(this);
    } else {
        dispatcher->removeDelegate(this);
    }
}

void CCLayer::keyBackClicked() {}

void CCLayer::keyMenuClicked() {}

void CCLayer::keyPressed(int) {}

void CCLayer::keyReleased(int) {}

// Life cycle -------------------------------------------------------------------

void CCLayer::onEnter() {
    CCDirector* director = CCDirector::sharedDirector();
    // Happens before the base call, which enters the children, so the layer registers for touches
    // ahead of its child layers.
    if (m_bTouchEnabled) {
        registerWithTouchDispatcher();
    }
    CCNode::onEnter();
    if (m_bAccelerometerEnabled) {
        director->getAccelerometer()->setDelegate(this);
    }
    if (m_bKeypadEnabled) {
        director->getKeypadDispatcher()->addDelegate(this);
    }
}

void CCLayer::onEnterTransitionDidFinish() {
    // The delegate is set a second time because another layer leaving during the transition clears
    // it in its own onExit, whichever layer holds it by then.
    if (m_bAccelerometerEnabled) {
        CCDirector::sharedDirector()->getAccelerometer()->setDelegate(this);
    }
    CCNode::onEnterTransitionDidFinish();
    // Such a layer receives keys only between the end of its entry and the start of its exit, not
    // while a transition is running.
    if (m_bTakesKeysWhileShown) {
        setKeypadEnabled(true);
        setKeyboardEnabled(true);
    }
}

void CCLayer::onExitTransitionDidStart() {
    CCNode::onExitTransitionDidStart();
    if (m_bTakesKeysWhileShown) {
        // Going through the setters clears both flags too, so onExit has no key delegate left to
        // remove for this layer.
        setKeypadEnabled(false);
        setKeyboardEnabled(false);
    }
}

void CCLayer::onExit() {
    CCDirector* director = CCDirector::sharedDirector();
    if (m_bTouchEnabled) {
        // Removes the delegate directly instead of calling setTouchEnabled(false), so the flag
        // survives and the layer registers again the next time it enters.
        director->getTouchDispatcher()->removeDelegate(this);
    }
    if (m_bAccelerometerEnabled) {
        director->getAccelerometer()->setDelegate(nullptr);
    }
    if (m_bKeypadEnabled) {
        director->getKeypadDispatcher()->removeDelegate(this);
    }
    if (m_bKeyboardEnabled) {
        director->getKeyboardDispatcher()->removeDelegate(this);
    }
    CCNode::onExit();
}

}  // namespace engine
