// The GL view of a headless stage: no window behind it, the frame size the
// test gives, and a count of the buffer swaps, frame drawing starts and end
// calls the director makes (the director's own tests check them).
#pragma once

#include <string>
#include <vector>

#include "engine/CCEGLViewProtocol.h"

class HeadlessView : public engine::CCEGLViewProtocol {
public:
    void end() override { ++ends; }
    bool isOpenGLReady() const override { return true; }
    void swapBuffers() override { ++swaps; }
    void setIMEKeyboardState(bool) override {}
    bool keepsFrameBetweenSwaps() const override { return keepsFrames; }
    void frameDrawStarts() override {
        ++drawStarts;
        if (events != nullptr) events->push_back("view draw starts");
    }

    int swaps = 0;
    int drawStarts = 0;
    std::vector<std::string>* events = nullptr;  // where each drawing start is logged, when set
    int ends = 0;
    bool keepsFrames = false;  // as the off-screen surface: the last frame stays
};
