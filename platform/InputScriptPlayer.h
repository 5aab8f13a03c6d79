// Plays an input script as a player would: each command becomes SDL events
// pushed into SDL's own queue on the frames where a hand would make them, so
// they travel the same path as real input (GL view, input sink, dispatch).
// A tap moves the pointer there, presses, and releases one frame later (a
// tap by caption looks the caption up as the pointer moves); a drag
// presses, moves over 10 frames and releases; a key goes down and up over two
// frames; the lines of a burst all land in one frame; `wait` lets frames
// pass at 60 a second; `check` runs the layout
// check on the scene as the last frame drew it. The display link's tick
// observer calls it before the frame's events are pumped.
#pragma once

#include "platform/InputScript.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class CCEGLView;
}

namespace platform {

class InputScriptPlayer {
public:
    static constexpr int kDragFrames = 10;

    explicit InputScriptPlayer(const InputScript& script);

    // Pushes what is due on this frame (0-based) into SDL's queue; design
    // points are placed through the view. Screenshot requests go to the view.
    void playFrame(long frame, engine::CCEGLView* view);

    // Queries. The frame after the last step; nothing is played from then on.
    long getEndFrame() const { return endFrame_; }
    // Taps by caption that found no such caption on the screen (each logged).
    int getMissedTaps() const { return missedTaps_; }
    // Faults the `check` lines found (each logged with its line); the known
    // ones (KnownLayoutFaults.h) are logged as known and not counted.
    int getCheckFaults() const { return checkFaults_; }
    bool isFinished(long frame) const { return frame >= endFrame_; }
    // The script line of the step played last; 0 before the first.
    int getLastLine() const { return lastLine_; }

private:
    struct Step {
        enum Kind { kPointerMove, kPointerDown, kPointerUp, kKeyDown, kKeyUp, kText, kScreenshot, kCheck, kQuit };
        long frame;
        Kind kind;
        float x, y;          // design points of pointer steps
        int32_t key;         // SDL key of key steps
        std::string text;    // typed text, the caption to tap, or the screenshot's file
        int line;            // the script line it comes from
        std::string within;  // a tap by caption looks beside this caption, when set
        bool optional;       // a missing caption is passed over without counting
    };

    void compile(const InputScript::Command& cmd, long* frame);
    void compileOne(const InputScript::Command& cmd, long* frame);
    void add(long frame, Step::Kind kind, float x = 0, float y = 0, int32_t key = 0, const std::string& text = "",
             int line = 0, const std::string& within = "", bool optional = false);
    void addTap(long frame, const InputScript::Command& cmd);
    bool placeCaption(Step* step);
    void play(const Step& step, engine::CCEGLView* view);
    void pushPointer(const Step& step, engine::CCEGLView* view);
    void checkScreen(int line);

    std::vector<Step> steps_;  // in frame order
    size_t next_ = 0;          // first step not yet played
    long endFrame_ = 0;
    bool pressed_ = false;       // the scripted button is down
    int lastX_ = 0, lastY_ = 0;  // pointer position in window coordinates
    bool captionFound_ = false;  // the tap by caption under way found it
    float captionX_ = 0, captionY_ = 0;
    int missedTaps_ = 0;
    int checkFaults_ = 0;
    int lastLine_ = 0;      // script line of the step played last; 0 = none yet
    bool inBurst_ = false;  // compiling the lines of a burst
};

}  // namespace platform
