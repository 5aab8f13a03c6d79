// Frames as the display link runs them: the clock's next step, the
// window's events, the director's loop. The benchmark's measured frames and
// the rows that walk into their screens run the same ones.
#pragma once

#include "engine/CCDirector.h"
#include "platform/CCEGLView.h"
#include "platform/base/FrameClock.h"

inline void runBenchFrames(engine::CCEGLView* view, int count) {
    for (int i = 0; i < count; ++i) {
        platform::FrameClock::advanceFrame();
        view->pollEvents();
        engine::CCDirector::sharedDirector()->mainLoop();
    }
}
