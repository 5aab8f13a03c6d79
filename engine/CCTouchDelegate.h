// What a layer implements to receive touches from the touch dispatcher: the
// one-by-one operations of a targeted registration (began may claim the
// touch) and the whole-set operations of a standard registration.
#pragma once

namespace engine {

class CCEvent;  // never defined: the platform passes no event object
class CCSet;
class CCTouch;

class CCTouchDelegate {
public:
    virtual ~CCTouchDelegate() = default;

    // Targeted: returning true claims the touch for its moves and end.
    virtual bool ccTouchBegan(CCTouch*, CCEvent*) { return false; }
    virtual void ccTouchMoved(CCTouch*, CCEvent*) {}
    virtual void ccTouchEnded(CCTouch*, CCEvent*) {}
    virtual void ccTouchCancelled(CCTouch*, CCEvent*) {}

    // Whether something of the delegate's is drawn under the touch and
    // would answer it: the dispatch gives a touch to the topmost of these.
    virtual bool hitsTouch(CCTouch*) { return false; }
    // Whether a touch the delegate claims also goes on to the topmost answer
    // within it (a scroll view's buttons); false: the delegate keeps it.
    virtual bool sharesTouchWithContent() { return false; }

    // Standard: every touch that nobody swallowed, as a set.
    virtual void ccTouchesBegan(CCSet*, CCEvent*) {}
    virtual void ccTouchesMoved(CCSet*, CCEvent*) {}
    virtual void ccTouchesEnded(CCSet*, CCEvent*) {}
    virtual void ccTouchesCancelled(CCSet*, CCEvent*) {}
};

}  // namespace engine
