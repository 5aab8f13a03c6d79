// Frames as the display link runs them: the clock's next step, the
// window's events, the director's loop. The benchmark's measured frames and
// the rows that walk into their screens run the same ones. A check that only
// looks at the frames after the walk may have the frames on the way run
// their updates without drawing (the director's setNextFrameUndrawn); the
// benchmark draws them all.
#pragma once

#include "engine/CCDirector.h"
#include "platform/CCEGLView.h"
#include "platform/base/FrameClock.h"

// Whether the frames run now are drawn; true unless a check says otherwise.
inline bool& benchFramesDrawn() {
    static bool drawn = true;
    return drawn;
}

inline void runBenchFrames(engine::CCEGLView* view, int count) {
    for (int i = 0; i < count; ++i) {
        platform::FrameClock::advanceFrame();
        view->pollEvents();
        engine::CCDirector::sharedDirector()->setNextFrameUndrawn(!benchFramesDrawn());
        engine::CCDirector::sharedDirector()->mainLoop();
    }
}
