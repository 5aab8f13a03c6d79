/*
 * Turns a script into a flat list of steps, each stamped with a frame number, when the player is
 * built; playing is then a walk through that list. playFrame takes the steps that have come due
 * and play turns them into SDL events, a screenshot request or a layout check. The cursor next_
 * moves only forward, so frames have to be asked for in rising order. Pointer steps depend on the
 * ones before them: a tap's move finds the caption for its press and release, and the last
 * position and button state shape the next motion event.
 */
#include "platform/InputScriptPlayer.h"

#include "platform/CCEGLView.h"
#include "platform/ScreenText.h"
#include "engine/layoutcheck/SceneCheck.h"
#include "platform/base/CCLog.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace platform {

namespace {

// SDL's text event holds a little under 32 bytes; longer text is split, never
// inside a UTF-8 sequence.
std::vector<std::string> splitForTextEvents(const std::string& text) {
    // One byte of the event's buffer is left for the terminating zero.
    const size_t limit = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < text.size()) {
        // The loop below backs a cut off UTF-8 continuation bytes (10xxxxxx). With 30 ASCII
        // letters and then a two-byte character, the cut at 31 would fall on its second byte, so
        // it moves to 30 and the character opens the next part.
        size_t end = start + limit < text.size() ? start + limit : text.size();
        while (end < text.size() && end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        parts.push_back(text.substr(start, end - start));
        start = end;
    }
    return parts;
}

// SDL copies the event into its queue, so callers can pass a local one and fill it again for the
// next push.
void pushEvent(SDL_Event* event) {
    event->common.timestamp = SDL_GetTicks();
    SDL_PushEvent(event);
}

}  // namespace

InputScriptPlayer::InputScriptPlayer(const InputScript& script) {
    long frame = 0;
    for (const InputScript::Command& cmd : script.commands()) compile(cmd, &frame);
    // A trailing wait adds no step, so the end starts from the frame counter. The loop then covers
    // steps the counter has not passed: a script of one `check` leaves it at 0 with a step on
    // frame 0, and the end becomes 1.
    endFrame_ = frame;
    for (const Step& s : steps_) {
        if (s.frame + 1 > endFrame_) endFrame_ = s.frame + 1;
    }
}

void InputScriptPlayer::add(long frame, Step::Kind kind, float x, float y, int32_t key, const std::string& text,
                            int line, const std::string& within, bool optional) {
    // The values follow the order of Step's fields, so a field added there needs its place here
    // too.
    steps_.push_back(Step{frame, kind, x, y, key, text, line, within, optional});
}

// A tap at a point, or by caption (the points are found as it is played).
void InputScriptPlayer::addTap(long frame, const InputScript::Command& cmd) {
    // An empty caption tells placeCaption to keep the coordinates given in the script.
    const std::string caption = cmd.kind == InputScript::Command::kTapText ? cmd.text : "";
    add(frame, Step::kPointerMove, cmd.x1, cmd.y1, 0, caption, cmd.line, cmd.within, cmd.optional);
    add(frame, Step::kPointerDown, cmd.x1, cmd.y1, 0, caption, cmd.line, cmd.within, cmd.optional);
    add(frame + 1, Step::kPointerUp, cmd.x1, cmd.y1, 0, caption, cmd.line, cmd.within, cmd.optional);
}

// Inside a burst a command's steps all land on the burst's frame, and the
// next command's too; the frame after the burst's end goes on.
void InputScriptPlayer::compile(const InputScript::Command& cmd, long* frame) {
    if (cmd.kind == InputScript::Command::kBurst || cmd.kind == InputScript::Command::kBurstEnd) {
        // The whole burst costs one frame, taken when it closes; an end without an open burst
        // costs none.
        if (inBurst_ && cmd.kind == InputScript::Command::kBurstEnd) ++*frame;
        inBurst_ = cmd.kind == InputScript::Command::kBurst;
        return;
    }
    // Marks where this command's steps begin, so that only they are restamped. In a burst on frame
    // 5 a tap compiles to frames 5, 5, 6 and becomes 5, 5, 5; the counter goes back from 7 to 5
    // for the next line. The steps keep their order in the list, so the press still comes before
    // the release.
    const size_t first = steps_.size();
    const long start = *frame;
    compileOne(cmd, frame);
    if (inBurst_) {
        for (size_t i = first; i < steps_.size(); ++i) steps_[i].frame = start;
        *frame = start;
    }
}

void InputScriptPlayer::compileOne(const InputScript::Command& cmd, long* frame) {
    long f = *frame;
    switch (cmd.kind) {
    case InputScript::Command::kTap:
    case InputScript::Command::kTapText:
        addTap(f, cmd);
        *frame = f + 2;
        break;
    case InputScript::Command::kDrag:
        add(f, Step::kPointerMove, cmd.x1, cmd.y1, 0, "", cmd.line);
        add(f, Step::kPointerDown, cmd.x1, cmd.y1, 0, "", cmd.line);
        // Starts at 1 because the press already stands at the start point. A drag from x 0 to 100
        // moves to 10 on the first frame after the press and reaches 100 on the tenth, where the
        // release follows the last move.
        for (int i = 1; i <= kDragFrames; ++i) {
            float t = static_cast<float>(i) / kDragFrames;
            add(f + i, Step::kPointerMove, cmd.x1 + (cmd.x2 - cmd.x1) * t, cmd.y1 + (cmd.y2 - cmd.y1) * t, 0, "",
                cmd.line);
        }
        add(f + kDragFrames, Step::kPointerUp, cmd.x2, cmd.y2, 0, "", cmd.line);
        *frame = f + kDragFrames + 1;
        break;
    case InputScript::Command::kPoint:
        // The pointer rests there with no button down.
        add(f, Step::kPointerMove, cmd.x1, cmd.y1);
        *frame = f + 1;
        break;
    case InputScript::Command::kKey:
        add(f, Step::kKeyDown, 0, 0, cmd.key, "", cmd.line);
        add(f + 1, Step::kKeyUp, 0, 0, cmd.key, "", cmd.line);
        *frame = f + 2;
        break;
    case InputScript::Command::kText:
        add(f, Step::kText, 0, 0, 0, cmd.text, cmd.line);
        *frame = f + 1;
        break;
    // Only moves the counter on, rounded to the nearest frame: 0.5 s gives 30 frames, 0.02 s gives
    // 1 and 0.005 s none.
    case InputScript::Command::kWait:
        *frame = f + std::lround(cmd.seconds * 60.0);
        break;
    case InputScript::Command::kScreenshot:
        // The frame is drawn and captured before the script goes on.
        add(f, Step::kScreenshot, 0, 0, 0, cmd.text);
        *frame = f + 1;
        break;
    case InputScript::Command::kCheck:
        // Takes no frame: the script's timing is the same with or without it.
        add(f, Step::kCheck, 0, 0, 0, "", cmd.line);
        break;
    case InputScript::Command::kQuit:
        add(f, Step::kQuit);
        *frame = f + 1;
        break;
    // compile deals with these two before it calls here.
    case InputScript::Command::kBurst:
    case InputScript::Command::kBurstEnd:
        break;
    }
}

void InputScriptPlayer::playFrame(long frame, engine::CCEGLView* view) {
    // With <= a call that jumps ahead still plays the steps of the frames it passed over, in list
    // order.
    while (next_ < steps_.size() && steps_[next_].frame <= frame) {
        lastLine_ = steps_[next_].line;
        play(steps_[next_], view);
        ++next_;
    }
}

// A tap by caption is placed when its pointer moves; a caption that is not
// on the screen skips the whole tap.
bool InputScriptPlayer::placeCaption(Step* step) {
    if (step->text.empty()) return true;
    if (step->kind == Step::kPointerMove) {
        // The result is kept in members for the tap's press and release, which then land on the
        // same spot even if the caption moves or goes away in between. One set is enough, since a
        // tap's three steps stand together in the list.
        captionFound_ = step->within.empty() ? ScreenText::find(step->text, &captionX_, &captionY_)
                                             : ScreenText::findWithin(step->text, step->within, &captionX_, &captionY_);
        if (!captionFound_ && step->optional) {
            engine::CCLog("script line %d: no \"%s\" on the screen; passed over", step->line, step->text.c_str());
        } else if (!captionFound_) {
            // Counted on the move alone, so a missed tap counts once although three steps are
            // dropped.
            ++missedTaps_;
            const std::string where = step->within.empty() ? "" : " beside \"" + step->within + "\"";
            engine::CCLog("script line %d: no \"%s\"%s on the screen to tap", step->line, step->text.c_str(),
                          where.c_str());
        }
    }
    step->x = captionX_;
    step->y = captionY_;
    return captionFound_;
}

void InputScriptPlayer::play(const Step& step, engine::CCEGLView* view) {
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    // A copy, because placeCaption writes the found point into the step while the list stays as
    // compiled.
    Step placed = step;
    switch (step.kind) {
    case Step::kPointerMove:
    case Step::kPointerDown:
    case Step::kPointerUp:
        if (placeCaption(&placed)) pushPointer(placed, view);
        break;
    case Step::kKeyDown:
    case Step::kKeyUp:
        event.type = step.kind == Step::kKeyDown ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = view ? view->getWindowId() : 0;
        event.key.state = step.kind == Step::kKeyDown ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = step.key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(step.key);
        pushEvent(&event);
        break;
    case Step::kText:
        for (const std::string& part : splitForTextEvents(step.text)) {
            // Cleared for each part: memcpy brings no terminating zero, and a short last part
            // would otherwise keep the tail of the longer one before it.
            std::memset(&event, 0, sizeof(event));
            event.type = SDL_TEXTINPUT;
            event.text.windowID = view ? view->getWindowId() : 0;
            std::memcpy(event.text.text, part.data(), part.size());
            pushEvent(&event);
        }
        break;
    case Step::kScreenshot:
        if (view) view->requestScreenshot(step.text);
        break;
    case Step::kCheck:
        checkScreen(step.line);
        break;
    case Step::kQuit:
        event.type = SDL_QUIT;
        pushEvent(&event);
        break;
    }
}

void InputScriptPlayer::checkScreen(int line) {
    const std::vector<std::string> faults = layoutcheck::checkRunningScene();
    for (const std::string& fault : faults) {
        engine::CCLog("script line %d: check: %s", line, fault.c_str());
    }
    checkFaults_ += static_cast<int>(faults.size());
}

void InputScriptPlayer::pushPointer(const Step& step, engine::CCEGLView* view) {
    int x = 0, y = 0;
    if (view) view->designToWindow(step.x, step.y, &x, &y);
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    Uint32 windowId = view ? view->getWindowId() : 0;
    if (step.kind == Step::kPointerMove) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = windowId;
        // The held button in the state is what marks this motion as part of a drag.
        event.motion.state = pressed_ ? SDL_BUTTON_LMASK : 0;
        event.motion.x = x;
        event.motion.y = y;
        // Relative to the last pointer event; the position starts at 0, 0, so a first move to 40,
        // 30 reports 40, 30.
        event.motion.xrel = x - lastX_;
        event.motion.yrel = y - lastY_;
    } else {
        pressed_ = step.kind == Step::kPointerDown;
        event.type = pressed_ ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = windowId;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = pressed_ ? SDL_PRESSED : SDL_RELEASED;
        // Each press counts as a single click, even when two taps follow closely.
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    lastX_ = x;
    lastY_ = y;
    pushEvent(&event);
}

}  // namespace platform
