// Waiting on a headless stage for something the test can name (a screen on
// top, a transition over, a button lit, input back on) instead of letting a
// guessed number of seconds pass: the stage runs one frame at a time until
// the condition holds, and a test whose condition never comes true fails
// with what it waited for once the guard's game seconds have passed. The
// frames of the wait are the stage's frames on the way (frameInBetween), as
// nobody looks at them; the next frame painted after the wait is drawn whole. A test that
// reads the window's pixels takes a painted frame of its own (paintedFrame) after a wait.
//
// The condition is asked before each frame, so one that already holds runs
// none: name what changes (the new screen is on top), not what is true
// before the change starts (no transition runs).
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

class HeadlessStage;

namespace test_support {

// Runs the stage's frames until `holds` answers true, at most `mostSeconds`
// of game time. Use it as ASSERT_TRUE(advanceUntil(...)) where the rest of
// the case needs the condition.
::testing::AssertionResult advanceUntil(HeadlessStage& stage, const std::function<bool()>& holds, float mostSeconds,
                                        const std::string& what);

// Whether no scene change is on its way: no transition runs and the director
// has no scene to hand over to at the next frame.
bool sceneChangeOver();

// Whether the stage has come to rest: no scene change is on its way and no
// action that ends by itself still runs (fades, delays, moves, a toast's
// life; endless repeats such as a pulse do not count).
bool stageQuiet();

// advanceUntil(stage, stageQuiet, ...): after an input or a scene change,
// until everything it started has run its course.
::testing::AssertionResult advanceUntilQuiet(HeadlessStage& stage, float mostSeconds, const std::string& what);

}  // namespace test_support
