// What a conversation box tells the screen that opened it: the story block
// player implements it to learn when the conversation is over.
#pragma once

class KVEDialogBoxDelegate {
public:
    virtual ~KVEDialogBoxDelegate();

    // Called once, when the box runs out of lines (also when none passed
    // its filter), before the box hides and leaves its parent.
    virtual void dialogBoxFinished() = 0;
    // Asked by the delegate's own callers; the conversation box never asks.
    virtual bool dialogBoxQuery() = 0;

protected:
    KVEDialogBoxDelegate() = default;
};
