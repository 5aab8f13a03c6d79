// The receiver of touch sets from the GL view protocol: the director's touch
// dispatcher. The event pointer is always null.
#pragma once

namespace engine {

class CCEvent;
class CCSet;

class EGLTouchDelegate {
public:
    virtual void touchesBegan(CCSet* touches, CCEvent* event) = 0;
    virtual void touchesMoved(CCSet* touches, CCEvent* event) = 0;
    virtual void touchesEnded(CCSet* touches, CCEvent* event) = 0;
    virtual void touchesCancelled(CCSet* touches, CCEvent* event) = 0;
    virtual ~EGLTouchDelegate() = default;
};

}  // namespace engine
