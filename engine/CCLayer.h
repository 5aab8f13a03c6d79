// The node that receives input: touches (through the touch dispatcher), the
// back and menu keys (keypad dispatcher), key presses (keyboard dispatcher)
// and accelerometer samples. Every game screen is a layer; menus, scroll
// views and controls derive from it. It registers for what is enabled while
// it runs and unregisters when it leaves the stage.
#pragma once

#include "engine/CCAccelerometerDelegate.h"
#include "engine/CCKeyboardDelegate.h"
#include "engine/CCKeypadDelegate.h"
#include "engine/CCNode.h"
#include "engine/CCTouchDelegate.h"

namespace engine {

class CCTouchScriptHandlerEntry;
class CCScriptHandlerEntry;

// Touch modes: all at once (standard delegate) or one by one (targeted).
enum ccTouchesMode {
    kCCTouchesAllAtOnce = 0,
    kCCTouchesOneByOne = 1,
};

class CCLayer : public CCNode,
                public CCTouchDelegate,
                public CCAccelerometerDelegate,
                public CCKeypadDelegate,
                public CCKeyboardDelegate {
public:
    // Creation: sized to the window.
    CCLayer();
    ~CCLayer() override;
    static CCLayer* create();
    bool init() override;

    // Touch input; the base claims every touch offered one by one.
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
    void ccTouchesMoved(CCSet* touches, CCEvent* event) override;
    void ccTouchesEnded(CCSet* touches, CCEvent* event) override;
    void ccTouchesCancelled(CCSet* touches, CCEvent* event) override;
    void didAccelerate(CCAcceleration* acceleration) override;

    // Registers with the touch dispatcher; screens override it to choose
    // their own priority.
    virtual void registerWithTouchDispatcher();
    virtual void registerScriptTouchHandler(int handler, bool isMultiTouches = false, int priority = 0,
                                            bool swallowsTouches = false);
    virtual void unregisterScriptTouchHandler();

    // Input switches.
    virtual bool isTouchEnabled();
    virtual void setTouchEnabled(bool enabled);
    virtual void setTouchMode(int mode);
    virtual int getTouchMode();
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority();
    virtual bool isAccelerometerEnabled();
    virtual void setAccelerometerEnabled(bool enabled);
    virtual void setAccelerometerInterval(double interval);
    virtual bool isKeyboardEnabled();
    virtual void setKeyboardEnabled(bool enabled);  // registers at once, running or not
    virtual bool isKeypadEnabled();
    virtual void setKeypadEnabled(bool enabled);
    // A layer that takes keys while shown switches this on once, when it is
    // made: its keypad and keyboard go on when its entering transition ends
    // and off when its leaving transition starts. Off by default.
    void setTakesKeysWhileShown(bool takes) { m_bTakesKeysWhileShown = takes; }
    bool takesKeysWhileShown() const { return m_bTakesKeysWhileShown; }
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void keyPressed(int keyCode) override;
    void keyReleased(int keyCode) override;

    // Life cycle: registrations follow the stage.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    // Queries.
    CCTouchScriptHandlerEntry* getScriptTouchHandlerEntry() const { return m_pScriptTouchHandlerEntry; }

protected:
    bool m_bTouchEnabled;
    bool m_bAccelerometerEnabled;
    bool m_bKeyboardEnabled;
    bool m_bKeypadEnabled;

private:
    bool m_bTakesKeysWhileShown = false;
    CCTouchScriptHandlerEntry* m_pScriptTouchHandlerEntry;  // retained; null = none
    CCScriptHandlerEntry* m_pScriptKeypadHandlerEntry;      // retained; null = none
    CCScriptHandlerEntry* m_pScriptAccelerateHandlerEntry;  // retained; null = none
    int m_nTouchPriority;                                   // one-by-one priority
    int m_eTouchMode;                                       // ccTouchesMode
};

}  // namespace engine
