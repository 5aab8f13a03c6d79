// The game's skin of the on-screen keyboard: the option-button pictures for
// its keys, the hover-box panel behind them, the modal title font, and names
// of at most 25 characters. Every screen that lets the player type opens this.
#pragma once

#include <string>

#include "ui/widgets/KVEKeyboardInput.h"

class KWGKeyboardInput : public KVEKeyboardInput {
public:
    // Creation: autoreleased, or null when the keyboard cannot be built.
    static KWGKeyboardInput* create();

    // The skin.
    std::string getSystemKeyImage() override;
    std::string getKeyImage() override;
    std::string getPanelImage() override;
    std::string getKeyFont() override;
    std::string getTextFont() override;

protected:
    KWGKeyboardInput();
};
