// What a layer or screen implements to receive key presses and releases
// through the keyboard dispatcher; the game's screens use it for keyboard
// shortcuts. Key codes are the game's own (desktop virtual-key) codes.
#pragma once

namespace engine {

class CCKeyboardDelegate {
public:
    virtual ~CCKeyboardDelegate() = default;
    virtual void keyPressed(int keyCode) { (void)keyCode; }
    virtual void keyReleased(int keyCode) { (void)keyCode; }
};

}  // namespace engine
