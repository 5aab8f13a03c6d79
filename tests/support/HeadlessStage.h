// The real director run headless, for the tests of the engine, the UI kit,
// the menus and the new-game wizard: the process's one off-screen GLES
// context (SDL's offscreen driver), a fresh director per stage on a view of
// the test's size, the generated sprite sheets, a running scene, frames at a
// fixed 1/60 s, and fingers, hovers and keys delivered at design points
// (origin bottom left, as nodes are placed). Fixtures inherit it beside
// ::testing::Test and open the stage in SetUp or when a test asks.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessView.h"
#include "engine/CCGeometry.h"

namespace engine {
class CCDirector;
class CCNode;
class CCScene;
}  // namespace engine

class HeadlessStage {
public:
    // The kind argument of the view's touch entry points.
    static constexpr int kPlainTouch = 0;
    static constexpr int kAlternateTouch = 1;
    static constexpr int kHoverTouch = 2;

    // The process's one off-screen GL context, made current on request.
    static bool makeContextCurrent();

    // Sheets: every "sheets/<name>.plist" of the resource folder (sorted),
    // and loading sheets into the frame cache (fails the test when
    // KELVARI_RESOURCES is not set).
    static std::string resourceFolder();
    static std::vector<std::string> allSheetFiles();
    static void loadSheets(const std::vector<std::string>& plists);

    // A frame on the way to a moment nobody looks at, the index-th (from 1):
    // every kDrawnInBetween-th painted within one pixel, the others left
    // undrawn. Public for the waits of tests/support/AdvanceUntil.h.
    void frameInBetween(int index);

protected:
    HeadlessStage() = default;
    ~HeadlessStage() = default;
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

    // Opening and closing. Open starts a fresh director on a view of this
    // size; with flatProjection view points convert to GL points exactly.
    // Close ends and purges the director (the one standing in when the test
    // ended it) and does nothing when the stage is not open.
    void openStage(float width, float height, bool flatProjection);
    void closeStage();
    // Runs scene (or an empty one kept in `scene`) and steps one frame.
    void runScene(engine::CCScene* first);
    void runEmptyScene();

    // Window. Resizes the view, the director's window and the running
    // scene; call it before building nodes that size themselves to it.
    void setWindowSize(float width, float height);
    engine::CCSize windowSize() const;

    // Frames: one display-link tick, several, or as many as cover the
    // seconds (rounded up). Drawn into the window, a frame's every update
    // and draw call run and the rasterizer fills one pixel, the window left
    // without a picture (see advanceUnseen), unless the test looks at the
    // window (setWindowLookedAt); drawn into a picture of the test's own (a
    // screenshot's), it is painted whole.
    void frame();
    void frames(int count);
    // One frame painted whole into the window, for a test that reads the
    // window after it, whether the window is looked at or not.
    void paintedFrame();
    void advance(float seconds);
    // Plays a scene transition still on the stage to its hand-over. The
    // director pops or purges a transition without cleaning up the scenes
    // it holds, so their running actions would keep them alive for good.
    void finishTransition();
    // Plays `count` frames drawn only where they changed, after two that
    // settle the skipping, then stills the director and draws one more frame,
    // which is kept: the window then holds what the frames drawn in parts
    // left, and is looked at from then on (setWindowLookedAt). Returns how
    // many of the `count` frames were drawn in parts.
    unsigned int playFramesInParts(int count);
    // Whether the test reads the window's pixels: every frame() is then
    // painted whole into it. playFramesInParts sets it.
    void setWindowLookedAt(bool lookedAt) { m_windowLookedAt = lookedAt; }
    // Whether advance lets the seconds pass unseen (advanceUnseen) instead
    // of running every frame(). For stages whose checks look at the moment
    // reached (node trees, save rows, pictures drawn for the look, as the
    // layout tables' screenshots are), where drawing the frames on the way
    // costs most of the time.
    void setAdvanceUnseen(bool unseen) { m_advanceUnseen = unseen; }
    // Lets the seconds pass with no frame painted whole: every frame's
    // updates run, and the last and every kDrawnInBetween-th frame before
    // it every draw call of the scene, the software rasterizer filling one
    // pixel; the others draw nothing. The window is then left without a
    // picture of the moment (cleared to a colour no screen draws whole)
    // until a frame is painted whole into it (paintedFrame, or frame() with
    // the window looked at), which the director then draws whole; a picture
    // taken draws a frame of its own.
    void advanceUnseen(float seconds);
    // Lets the seconds pass with every frame's updates run and only the
    // last frame drawn, within one pixel: for the long flights of a run,
    // where nothing looks at the frames and what the scene draws is met
    // again at every such step and in every picture taken after it.
    void advanceUndrawn(float seconds);

    // Fingers at design points. A tap is a plain begin and end at one
    // point; a hover the same with the hover kind, a pointer passing over
    // the point (the platform ends a resting pointer's hover touch only when
    // it moves on, is pressed or leaves the window: a touchBegin of the
    // hover kind rests it).
    void touchBegin(float x, float y, int id = 0, int kind = kPlainTouch);
    void touchMove(float x, float y, int id = 0);
    void touchEnd(float x, float y, int id = 0, int kind = kPlainTouch);
    void touchCancel(float x, float y, int id = 0);
    void tap(float x, float y, int id = 0);
    void tap(const engine::CCPoint& point, int id = 0) { tap(point.x, point.y, id); }
    void hover(float x, float y, int id = 0);
    void hover(const engine::CCPoint& point, int id = 0) { hover(point.x, point.y, id); }

    // Keys as the game's codes: down, up, down then up, and the back key.
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    void pressKey(int keyCode);
    void backKey();

    // Whether touches are delivered at all (the global input switch).
    bool touchesDispatched() const;

    // A look at the game after every frame: the frame's seconds and what the
    // stage did last ("a touch at 120, 80", "key 27"). Empty: none.
    using FrameWatch = std::function<void(float seconds, const std::string& lastInput)>;
    void setFrameWatch(FrameWatch watch) { m_frameWatch = std::move(watch); }

    engine::CCDirector* director = nullptr;  // null while closed
    HeadlessView* view = nullptr;            // owned; null while closed
    engine::CCScene* scene = nullptr;        // from runEmptyScene; owned by the director

private:
    // GL point to view pixel (origin top left).
    float viewY(float y) const;
    // One display-link tick as it comes: the clock, the director's frame,
    // the frame watch.
    void step();
    // One frame painted within one pixel (see advanceUnseen).
    void framePaintedInAPixel();
    // After a frame painted within one pixel into the window: the window is
    // cleared to the unpainted colour (once), and the next frame painted
    // into it is drawn whole.
    void leaveMomentUnpainted();
    // Whether GL draws into the window now, not into a picture's target.
    static bool drawsIntoTheWindow();
    // One frame whose updates run and which draws nothing.
    void frameUndrawn();
    // Whether a transition runs or is about to, on a director that steps.
    bool transitionPlaying() const;

    bool m_advanceUnseen = false;           // off: advance paints every frame
    bool m_windowLookedAt = false;          // off: frames into the window fill one pixel
    bool m_momentUnpainted = false;         // the window holds no picture of the moment
    FrameWatch m_frameWatch;                // empty: nothing looks
    std::string m_lastInput = "the start";  // what the stage delivered last
};
