// What a layer implements to hear the device's back and menu keys through
// the keypad dispatcher.
#pragma once

namespace engine {

class CCKeypadDelegate {
public:
    virtual ~CCKeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

}  // namespace engine
