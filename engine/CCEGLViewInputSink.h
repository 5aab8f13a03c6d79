// The bridge from the platform's input events to the engine's dispatch: the
// view's touches (one finger per call, pixels) become the view protocol's
// touch handling, key codes go to the director's keyboard dispatcher (Escape
// as the back key to the keypad dispatcher while nothing types), typed text
// and keyboard notices to the text-input dispatcher.
#pragma once

#include "platform/base/InputSink.h"

namespace engine {

class CCEGLViewProtocol;

class CCEGLViewInputSink : public platform::InputSink {
public:
    explicit CCEGLViewInputSink(CCEGLViewProtocol* view) : m_pView(view) {}

    // Touches.
    void touchBegan(int id, float x, float y, int type) override;
    void touchMoved(int id, float x, float y) override;
    void touchEnded(int id, float x, float y, int type) override;
    void touchCancelled(int id, float x, float y) override;

    // Keys and text.
    void keyPressed(int gameCode) override;
    void keyReleased(int gameCode) override;
    void insertText(const char* utf8, int length) override;
    void deleteBackward() override;
    void keyboardShown(bool shown) override;
    bool wantsText() override;

private:
    CCEGLViewProtocol* m_pView;  // the view whose touches these are; not owned
};

}  // namespace engine
