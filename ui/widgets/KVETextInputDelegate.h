// What a screen implements to receive the text typed on the on-screen
// keyboard (KVEKeyboardInput): the captain's name in the new-game wizard, a
// save name, the search box of the list screens. The keyboard hands the text
// back on save and says when it has closed, whichever way it closed.
#pragma once

#include <string>

class KVETextInputDelegate {
public:
    virtual ~KVETextInputDelegate();

    // From the keyboard: the final text when the player saves.
    virtual void onTextEntered(const std::string& text) = 0;
    // The screen's current value of the text (the keyboard never asks).
    virtual std::string getCurrentText() = 0;
    // The keyboard is gone: after onTextEntered on save, alone on cancel.
    virtual void onKeyboardClosed() = 0;

    // A text the interface keeps for the screen.
    virtual std::string getText();
    virtual void setText(const std::string& text);

private:
    std::string m_text;  // kept for the screen; empty when never set
};
