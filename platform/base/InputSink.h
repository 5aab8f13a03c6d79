// What the GL view hands player input to: touches in pixels (origin top left)
// with a fixed id per finger, keys as the game's key codes, typed text and
// the system keyboard's comings and goings. The director's touch, keyboard and
// text-input dispatch implement it; tests record through it.
#pragma once

namespace platform {

class InputSink {
public:
    // Touch kinds carried by begin and end; a move never carries one.
    enum TouchType { kTouchPlain = 0, kTouchAlternate = 1, kTouchHover = 2 };

    virtual ~InputSink() = default;

    // Touches, one finger per call.
    virtual void touchBegan(int id, float x, float y, int type) = 0;
    virtual void touchMoved(int id, float x, float y) = 0;
    virtual void touchEnded(int id, float x, float y, int type) = 0;
    virtual void touchCancelled(int id, float x, float y) = 0;

    // Keys, as desktop virtual-key codes (see KeyCodeTable).
    virtual void keyPressed(int gameCode) = 0;
    virtual void keyReleased(int gameCode) = 0;

    // Text typed while the system keyboard shows or a text field wants text
    // (wantsText), as UTF-8, and the system keyboard's backspace.
    virtual void insertText(const char* utf8, int length) = 0;
    virtual void deleteBackward() = 0;
    // The system keyboard was shown (true) or hidden (false).
    virtual void keyboardShown(bool shown) = 0;
    // Whether a text field holds the text input (typed text is wanted with
    // or without the system keyboard).
    virtual bool wantsText() { return false; }
};

}  // namespace platform
