/*
 * Drives a headless 320 by 240 view with SDL events and checks what reaches its input sink, what
 * its GL context holds and what a screenshot writes. Helpers build events and queue them,
 * pollEvents turns the queue into sink calls, and the sink logs them as text lines that are
 * compared with an expected list. Script tests fill the same queue through an InputScriptPlayer,
 * whose playFrame must run before that frame's poll. The view is shared, so the fixture sets it up
 * before each test and destroys it after.
 */
#include "platform/CCEGLView.h"
#include "platform/CCApplication.h"
#include "platform/base/CCImage.h"
#include "platform/InputScript.h"
#include "platform/InputScriptPlayer.h"
#include "platform/base/InputSink.h"
#include "platform/Screenshot.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

using engine::CCEGLView;

namespace {

// Writes every call as a short line, so a whole sequence compares at once.
class RecordingSink : public platform::InputSink {
public:
    void touchBegan(int id, float x, float y, int type) override { add("began", id, x, y, type); }
    // Moves and cancels carry no type, so -1 tells add to leave the suffix off.
    void touchMoved(int id, float x, float y) override { add("moved", id, x, y, -1); }
    void touchEnded(int id, float x, float y, int type) override { add("ended", id, x, y, type); }
    void touchCancelled(int id, float x, float y) override { add("cancelled", id, x, y, -1); }
    void keyPressed(int code) override { log.push_back(prefix() + "pressed " + std::to_string(code)); }
    void keyReleased(int code) override { log.push_back(prefix() + "released " + std::to_string(code)); }
    void insertText(const char* text, int length) override {
        // The length comes with the call, so exactly that many bytes are copied and no terminator
        // is looked for.
        log.push_back(prefix() + "text " + std::string(text, static_cast<size_t>(length)));
    }
    void deleteBackward() override { log.push_back(prefix() + "deleteBackward"); }
    void keyboardShown(bool shown) override { log.push_back(prefix() + (shown ? "keyboard on" : "keyboard off")); }

    std::vector<std::string> log;
    long frame = -1;  // prefixed to each line when set

private:
    // With frame at 4 a key press is logged as "4: pressed 65"; at -1, the default, the prefix is
    // empty.
    std::string prefix() const { return frame < 0 ? "" : std::to_string(frame) + ": "; }
    void add(const char* what, int id, float x, float y, int type) {
        char buf[96];
        // One decimal turns 10 into "10.0", so expected lines must be written that way. Two events
        // less than a tenth apart can log the same line.
        std::snprintf(buf, sizeof(buf), "%s %d %.1f,%.1f", what, id, x, y);
        std::string line = prefix() + buf;
        // Type 0 is a real value and must be printed; only a negative one is left out.
        if (type >= 0) line += " type " + std::to_string(type);
        log.push_back(line);
    }
};

// SDL copies the event into its queue, so the parameter may go out of scope. A filtered event
// returns 0 and an error a negative number. The assert leaves only this helper: the test is marked
// failed but runs on.
void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

SDL_Event mouseButton(bool down, int button, int x, int y) {
    // Zeroing the whole event gives the fields that are not set here, such as the window and mouse
    // ids, a known value.
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The state is the mask of buttons held during the motion: with 0 the tests expect a hover touch,
// with SDL_BUTTON_LMASK a move of the finger touch.
SDL_Event mouseMotion(int x, int y, Uint32 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = state;
    return e;
}

// Only the keycode is filled in; repeat stays 0, so each press counts as a first press and not as
// an auto-repeat.
SDL_Event key(bool down, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event wheel(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    return e;
}

// A headless view on SDL's off-screen driver, as every GL test uses.
class GLViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCEGLView::Config config;
        config.headless = true;
        config.width = 320;
        config.height = 240;
        // The config goes in before the view is asked for, so that the view made for this test
        // takes this size and stays off screen.
        CCEGLView::setConfig(config);
        view = CCEGLView::sharedOpenGLView();
        ASSERT_NE(view, nullptr) << SDL_GetError();
        // The sink is attached before the first poll, so whatever the start-up events cause lands
        // in the log that is cleared next.
        view->setInputSink(&sink);
        view->pollEvents();  // drop the window's own start-up events
        sink.log.clear();
    }
    // Runs before the fixture's members are destroyed, so the view goes while the sink it was
    // given still exists.
    void TearDown() override { CCEGLView::destroySharedView(); }

    CCEGLView* view = nullptr;
    RecordingSink sink;
};

}  // namespace

TEST_F(GLViewTest, OffscreenContextClearsAndReadsBack) {
    ASSERT_TRUE(view->isOpenGLReady());
    ASSERT_TRUE(view->makeCurrent());
    EXPECT_EQ(view->getFrameWidth(), 320);
    EXPECT_EQ(view->getFrameHeight(), 240);
    // No depth or stencil buffer: nothing draws with them, and without them
    // Mesa's software rasteriser fills opaque quads on its fast path.
    GLint depth = -1, stencil = -1;
    // Both start at -1, so a query that fails and writes nothing cannot pass for a size of 0.
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(stencil, 0);

    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char px[4] = {0, 0, 0, 0};
    // One pixel from the middle will do, as the clear fills the whole buffer. Each channel is the
    // clear value times 255: 0.2 gives 51, 0.4 gives 102, 0.6 gives 153 and 1.0 gives 255.
    glReadPixels(160, 120, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(px[0], 51);
    EXPECT_EQ(px[1], 102);
    EXPECT_EQ(px[2], 153);
    EXPECT_EQ(px[3], 255);
}

TEST_F(GLViewTest, ScreenshotIsTheFrameBeforeTheSwap) {
    std::string path = ::testing::TempDir() + "kelvari-view-shot.png";
    // A file left by an earlier run would let the load below succeed even if nothing new were
    // written.
    std::remove(path.c_str());
    // The count is not tied to this view, so the test compares with its value before the request
    // instead of expecting 1.
    int written = platform::Screenshot::writtenCount();
    ASSERT_TRUE(view->makeCurrent());
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Only the bottom rows turn green: the file must not come out upside down.
    glEnable(GL_SCISSOR_TEST);
    // GL measures the box from the lower left corner, so it covers the bottom 10 rows and the
    // second clear leaves the 230 rows above red.
    glScissor(0, 0, 320, 10);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    view->requestScreenshot(path);
    // By the time the swap returns, the request must be used up and exactly one more file written.
    view->swapBuffers();
    EXPECT_FALSE(view->hasPendingScreenshot());
    EXPECT_EQ(platform::Screenshot::writtenCount(), written + 1);

    engine::CCImage image;
    ASSERT_TRUE(image.initWithImageFile(path));
    ASSERT_EQ(image.getWidth(), 320);
    ASSERT_EQ(image.getHeight(), 240);
    const unsigned char* top = image.getData();
    // Rows run from the top at 4 bytes a pixel, so the last row, 239, starts at byte 239 * 320 * 4
    // = 305920.
    const unsigned char* bottom = image.getData() + (239 * 320) * 4;
    EXPECT_EQ(std::vector<unsigned char>(top, top + 4), (std::vector<unsigned char>{255, 0, 0, 255}));
    EXPECT_EQ(std::vector<unsigned char>(bottom, bottom + 4), (std::vector<unsigned char>{0, 255, 0, 255}));
    std::remove(path.c_str());
}

TEST_F(GLViewTest, MouseBecomesTouchesAndWheelBecomesScrollKeys) {
    push(mouseMotion(10, 20, 0));
    // The press first ends the hover touch where it was, at 10,20, and only then begins the finger
    // touch at 11,21.
    push(mouseButton(true, SDL_BUTTON_LEFT, 11, 21));
    push(mouseMotion(15, 25, SDL_BUTTON_LMASK));
    push(mouseButton(true, SDL_BUTTON_RIGHT, 15, 25));  // only the left button touches
    push(mouseButton(false, SDL_BUTTON_LEFT, 16, 26));
    push(mouseButton(false, SDL_BUTTON_LEFT, 16, 26));  // a second release has no touch to end
    // Each wheel step becomes one press and release: 2 gives two pairs of 287, and -1 gives one
    // pair of 288.
    push(wheel(2));
    push(wheel(-1));
    // One poll empties the whole queue and keeps its order; true means the run goes on.
    EXPECT_TRUE(view->pollEvents());
    std::vector<std::string> expected = {
        "began 1 10.0,20.0 type 2",
        "ended 1 10.0,20.0 type 2",  // hover
        "began 0 11.0,21.0 type 0",
        "moved 0 15.0,25.0",
        "ended 0 16.0,26.0 type 0",
        "pressed 287",
        "released 287",
        "pressed 287",
        "released 287",
        "pressed 288",
        "released 288",
    };
    EXPECT_EQ(sink.log, expected);
}

// A leave event carries no position, so the cases below expect the hover to go to -1,-1, a point
// outside the window.
SDL_Event pointerLeft() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_LEAVE;
    return e;
}

// A resting pointer keeps its hover touch begun, as a finger resting on a
// touch screen, so a popup that shows on a hover stays up. Each case's polls
// are numbered in the log; the system keyboard shows after the poll of its
// number (-1 = never).
struct RestingPointerCase {
    const char* name;
    // One inner list for each call of pollEvents, holding the events pushed before it. An empty
    // list is a poll with nothing new, which must add no line.
    std::vector<std::vector<SDL_Event>> polls;
    int keyboardAfter;
    std::vector<std::string> expected;
};

// Two motions in one poll are not merged: in the second case the hover begins and ends at 31,40
// before it begins at 32,41. After a press, the release at the same spot starts no hover; the
// motion in poll 4 does. With the keyboard up, the motion in the last case's poll 1 adds nothing.
const RestingPointerCase kRestingPointerCases[] = {
    {"rests", {{mouseMotion(10, 20, 0)}, {}, {}}, -1, {"0: began 1 10.0,20.0 type 2"}},
    {"moves: ends where it was, begins where it is",
     {{mouseMotion(10, 20, 0)}, {mouseMotion(30, 40, 0)}, {mouseMotion(31, 40, 0), mouseMotion(32, 41, 0)}},
     -1,
     {"0: began 1 10.0,20.0 type 2", "1: ended 1 10.0,20.0 type 2", "1: began 1 30.0,40.0 type 2",
      "2: ended 1 30.0,40.0 type 2", "2: began 1 31.0,40.0 type 2", "2: ended 1 31.0,40.0 type 2",
      "2: began 1 32.0,41.0 type 2"}},
    {"pressed: ends, and none begins again until it moves",
     {{mouseMotion(10, 20, 0)},
      {mouseButton(true, SDL_BUTTON_LEFT, 10, 20)},
      {mouseButton(false, SDL_BUTTON_LEFT, 10, 20)},
      {},
      {mouseMotion(12, 20, 0)}},
     -1,
     {"0: began 1 10.0,20.0 type 2", "1: ended 1 10.0,20.0 type 2", "1: began 0 10.0,20.0 type 0",
      "2: ended 0 10.0,20.0 type 0", "4: began 1 12.0,20.0 type 2"}},
    {"left the window: ends, then passes over nothing",
     {{mouseMotion(10, 20, 0)}, {pointerLeft()}, {pointerLeft()}},
     -1,
     {"0: began 1 10.0,20.0 type 2", "1: ended 1 10.0,20.0 type 2", "1: began 1 -1.0,-1.0 type 2",
      "1: ended 1 -1.0,-1.0 type 2", "2: began 1 -1.0,-1.0 type 2", "2: ended 1 -1.0,-1.0 type 2"}},
    {"the system keyboard covers the game: ends",
     {{mouseMotion(10, 20, 0)}, {mouseMotion(30, 40, 0)}},
     0,
     {"0: began 1 10.0,20.0 type 2", "0: ended 1 10.0,20.0 type 2", "0: keyboard on"}},
};

// A sink whose answer to a lifted finger fails, as a screen whose save
// cannot be written fails at its button.
class FailingTapSink : public RecordingSink {
public:
    // Throws without logging, so a lifted finger leaves no line in the log.
    void touchEnded(int, float, float, int) override { throw std::runtime_error("the screen's work failed"); }
};

// An application that takes the player somewhere usable after any failure.
class AnsweringApplication : public engine::CCApplication {
public:
    bool applicationDidFinishLaunching() override { return true; }
    bool applicationFrameFailed(std::exception_ptr) override {
        ++answered;
        return true;
    }
    // Counts the failures passed on, so the test can tell one answer from none or several.
    int answered = 0;
};

TEST_F(GLViewTest, AnInputEventThatFailsMeetsTheApplicationsGuardAndTheNextEventsArrive) {
    // The application is never handed to the view: it only has to exist when the poll runs, and
    // its count shows that the view reached it.
    AnsweringApplication application;
    FailingTapSink failing;
    view->setInputSink(&failing);
    push(mouseButton(true, SDL_BUTTON_LEFT, 11, 21));
    push(mouseButton(false, SDL_BUTTON_LEFT, 11, 21));
    push(key(true, SDLK_a));
    // All three events wait for this one poll. The release throws inside the sink, the application
    // answers, and the poll still goes on to the key and returns true.
    EXPECT_NO_THROW(EXPECT_TRUE(view->pollEvents()));
    EXPECT_EQ(application.answered, 1);
    EXPECT_EQ(failing.log, (std::vector<std::string>{"began 0 11.0,21.0 type 0", "pressed 65"}));
    // The failing sink is destroyed when this body ends, before TearDown destroys the view, so the
    // view gets the fixture's sink back first.
    view->setInputSink(&sink);
}

TEST_F(GLViewTest, KeysReachTheGameAsDesktopCodes) {
    // Letters arrive as their capital's code: SDLK_a is 97, but the game gets 65.
    push(key(true, SDLK_a));
    push(key(false, SDLK_a));
    push(key(true, SDLK_F5));  // no game code: nothing
    push(key(true, SDLK_ESCAPE));
    push(key(true, SDLK_BACKSPACE));  // no text entry open: only the key
    EXPECT_TRUE(view->pollEvents());
    EXPECT_EQ(sink.log, (std::vector<std::string>{"pressed 65", "released 65", "pressed 27", "pressed 8"}));
}

TEST_F(GLViewTest, SystemKeyboardHoldsBackTouchesAndTakesText) {
    // The finger goes down before the keyboard shows, so that there is a touch for the keyboard to
    // cancel.
    push(mouseButton(true, SDL_BUTTON_LEFT, 30, 40));
    view->pollEvents();
    view->setIMEKeyboardState(true);
    EXPECT_TRUE(view->isIMEKeyboardShown());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "Vex");
    push(text);
    // While the keyboard is up, this motion, the release and the new press must leave no line; the
    // backspace still gives both a deletion and a key press.
    push(mouseMotion(35, 45, SDL_BUTTON_LMASK));
    push(mouseButton(false, SDL_BUTTON_LEFT, 35, 45));
    push(mouseButton(true, SDL_BUTTON_LEFT, 35, 45));
    push(key(true, SDLK_BACKSPACE));
    view->pollEvents();
    view->setIMEKeyboardState(false);
    // The log is indexed and sliced below, so a shorter one must stop the test here.
    ASSERT_GE(sink.log.size(), 3u);
    EXPECT_EQ(sink.log[0], "began 0 30.0,40.0 type 0");
    // The finger on the glass is lifted when the keyboard covers the game.
    EXPECT_EQ(sink.log[1].rfind("cancelled 0", 0), 0u) << sink.log[1];
    EXPECT_EQ(std::vector<std::string>(sink.log.begin() + 2, sink.log.end()),
              (std::vector<std::string>{"keyboard on", "text Vex", "deleteBackward", "pressed 8", "keyboard off"}));
}

TEST_F(GLViewTest, ClosingTheWindowEndsTheRun) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // The close event names the view's own window by its id.
    close.window.windowID = view->getWindowId();
    push(close);
    EXPECT_FALSE(view->pollEvents());
}

// The script player's events go through SDL's queue and the view like a
// player's own, frame by frame, with design points placed by the mapping.
TEST_F(GLViewTest, ScriptIsPlayedThroughTheEventQueue) {
    platform::InputScript script;
    std::string error;
    // The tap takes frames 0 and 1, the key 2 and 3, the drag 4 to 14, and the wait and the text
    // 15 to 18. That puts quit on frame 19, and the end frame is one past it.
    ASSERT_TRUE(script.parse("tap 10 20\nkey escape\ndrag 0 0 50 25\nwait 0.05\ntext \"hi\"\nquit\n", &error)) << error;
    // Design points are scaled by 2 and moved right by 5: 10,20 becomes 2 * 10 + 5 = 25 and 2 * 20
    // = 40, and the drag's end 50,25 becomes 105,50.
    view->setDesignMapping(2.0f, 2.0f, 5.0f, 0.0f);
    platform::InputScriptPlayer player(script);
    EXPECT_EQ(player.getEndFrame(), 20);
    long quitFrame = -1;
    // The limit of 40 stops the loop if quit gets lost; quitFrame then stays -1 and the check
    // below fails.
    for (long f = 0; f < 40 && quitFrame < 0; ++f) {
        player.playFrame(f, view);
        // Set before the poll, because the sink writes its lines during it.
        sink.frame = f;
        if (!view->pollEvents()) quitFrame = f;
    }
    EXPECT_EQ(quitFrame, 19);
    std::vector<std::string> expected = {
        "0: began 1 25.0,40.0 type 2",
        "0: ended 1 25.0,40.0 type 2",
        "0: began 0 25.0,40.0 type 0",
        "1: ended 0 25.0,40.0 type 0",
        "2: pressed 27",
        "3: released 27",
        "4: began 1 5.0,0.0 type 2",
        "4: ended 1 5.0,0.0 type 2",
        "4: began 0 5.0,0.0 type 0",
        "5: moved 0 15.0,5.0",
        "6: moved 0 25.0,10.0",
        "7: moved 0 35.0,15.0",
        "8: moved 0 45.0,20.0",
        "9: moved 0 55.0,25.0",
        "10: moved 0 65.0,30.0",
        "11: moved 0 75.0,35.0",
        "12: moved 0 85.0,40.0",
        "13: moved 0 95.0,45.0",
        "14: moved 0 105.0,50.0",
        "14: ended 0 105.0,50.0 type 0",
    };
    // The typed text is dropped: no text field holds the keyboard.
    EXPECT_EQ(sink.log, expected);
}

// A burst hands one frame everything its lines do, in their order, as SDL
// hands a slow frame a fast hand's input; the script goes on the frame after.
TEST_F(GLViewTest, ABurstLandsInOneFrame) {
    platform::InputScript script;
    std::string error;
    // Key a takes frames 0 and 1, the whole burst frame 2, the second tap 3 and 4, and quit frame
    // 5, so the end frame is 6.
    ASSERT_TRUE(script.parse("key a\nburst\ntap 10 20\nkey escape\ndrag 0 0 50 25\nend\ntap 10 20\nquit\n", &error))
        << error;
    view->setDesignMapping(2.0f, 2.0f, 5.0f, 0.0f);
    platform::InputScriptPlayer player(script);
    for (long f = 0; f < 10; ++f) {
        player.playFrame(f, view);
        sink.frame = f;
        if (!view->pollEvents()) break;
    }
    std::vector<std::string> expected = {
        "0: pressed 65",
        "1: released 65",
        "2: began 1 25.0,40.0 type 2",
        "2: ended 1 25.0,40.0 type 2",
        "2: began 0 25.0,40.0 type 0",
        "2: ended 0 25.0,40.0 type 0",
        "2: pressed 27",
        "2: released 27",
        "2: began 1 5.0,0.0 type 2",
        "2: ended 1 5.0,0.0 type 2",
        "2: began 0 5.0,0.0 type 0",
    };
    // The drag covers 100 by 50 window units from 5,0. Steps of 10 by 5 fit ten moves, from 15,5
    // to 105,50; another kDragFrames would need other steps here.
    for (int i = 1; i <= platform::InputScriptPlayer::kDragFrames; ++i) {
        expected.push_back("2: moved 0 " + std::to_string(5 + 10 * i) + ".0," + std::to_string(5 * i) + ".0");
    }
    expected.push_back("2: ended 0 105.0,50.0 type 0");
    expected.push_back("3: began 1 25.0,40.0 type 2");
    expected.push_back("3: ended 1 25.0,40.0 type 2");
    expected.push_back("3: began 0 25.0,40.0 type 0");
    expected.push_back("4: ended 0 25.0,40.0 type 0");
    EXPECT_EQ(sink.log, expected);
    EXPECT_EQ(player.getEndFrame(), 6);
}

TEST_F(GLViewTest, ARestingPointersHoverTouchStaysBegunUntilItMovesIsPressedOrLeaves) {
    for (const RestingPointerCase& c : kRestingPointerCases) {
        // A new view for each case keeps a hover or a shown keyboard from carrying over. The
        // config from SetUp is not set again.
        CCEGLView::destroySharedView();
        view = CCEGLView::sharedOpenGLView();
        ASSERT_NE(view, nullptr) << SDL_GetError();
        view->setInputSink(&sink);
        sink.frame = -1;
        view->pollEvents();
        sink.log.clear();
        for (size_t poll = 0; poll < c.polls.size(); ++poll) {
            for (const SDL_Event& event : c.polls[poll]) push(event);
            sink.frame = static_cast<long>(poll);
            view->pollEvents();
            // The frame number is still that of this poll, so the lines caused by the keyboard
            // carry it too.
            if (static_cast<int>(poll) == c.keyboardAfter) view->setIMEKeyboardState(true);
        }
        // Copied before the keyboard is put away, since that logs a "keyboard off" line that no
        // case expects.
        const std::vector<std::string> log = sink.log;
        if (view->isIMEKeyboardShown()) view->setIMEKeyboardState(false);
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

// A resting pointer reaches the game as a hover touch only, never a press.
TEST_F(GLViewTest, APointedSpotIsAHoverWithoutAPress) {
    platform::InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("point 10 20\nquit\n", &error)) << error;
    view->setDesignMapping(2.0f, 2.0f, 5.0f, 0.0f);
    platform::InputScriptPlayer player(script);
    for (long f = 0; f < 5; ++f) {
        player.playFrame(f, view);
        sink.frame = f;
        if (!view->pollEvents()) break;
    }
    // The touch begins once and is not ended: the pointer rests at 25,40 until quit.
    const std::vector<std::string> expected = {"0: began 1 25.0,40.0 type 2"};
    EXPECT_EQ(sink.log, expected);
}
