// The GL view of a headless stage: no window behind it, the frame size the
// test gives, and a count of the buffer swaps and end calls the director
// makes (the director's own tests check them).
#pragma once

#include "engine/CCEGLViewProtocol.h"

class HeadlessView : public engine::CCEGLViewProtocol {
public:
    void end() override { ++ends; }
    bool isOpenGLReady() const override { return true; }
    void swapBuffers() override { ++swaps; }
    void setIMEKeyboardState(bool) override {}
    bool keepsFrameBetweenSwaps() const override { return keepsFrames; }

    int swaps = 0;
    int ends = 0;
    bool keepsFrames = false;  // as the off-screen surface: the last frame stays
};
