#include "platform/CCEGLView.h"

#include "engine/CCDirector.h"
#include "platform/CCApplication.h"
#include "platform/CCDevice.h"
#include "platform/CCDisplayLinkDriver.h"
#include "platform/base/CCLog.h"
#include "platform/base/InputSink.h"
#include "platform/KeyCodeTable.h"
#include "platform/Screenshot.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

CCEGLView::Config gConfig;
std::unique_ptr<CCEGLView> gView;

void setGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // Nothing draws with depth or stencil; without those buffers Mesa's
    // software rasteriser clears faster and fills opaque quads on its
    // fast path.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Window events after which the window may no longer show the last frame.
bool windowNeedsRepaint(Uint8 windowEvent) {
    return windowEvent == SDL_WINDOWEVENT_EXPOSED || windowEvent == SDL_WINDOWEVENT_SIZE_CHANGED ||
           windowEvent == SDL_WINDOWEVENT_SHOWN || windowEvent == SDL_WINDOWEVENT_RESTORED;
}

void redrawDirectorFrame() {
    if (CCDirector* director = CCDirector::existingDirector()) director->redrawNextFrame();
}

}  // namespace

void CCEGLView::setConfig(const Config& config) {
    gConfig = config;
}

CCEGLView* CCEGLView::sharedOpenGLView() {
    if (!gView) {
        std::unique_ptr<CCEGLView> view(new CCEGLView(gConfig));
        if (!view->open()) return nullptr;
        gView = std::move(view);
    }
    return gView.get();
}

CCEGLView* CCEGLView::existingView() {
    return gView.get();
}

void CCEGLView::destroySharedView() {
    gView.reset();
}

// Player input goes to the engine's dispatch unless a test sets its own sink.
CCEGLView::CCEGLView(const Config& config) : config_(config), sink_(getInputSink()) {}

CCEGLView::~CCEGLView() {
    close();
}

bool CCEGLView::open() {
    // Mesa's X11 path must go through EGL for an ES context; the hint only
    // counts when given before the video subsystem starts.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (config_.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        CCLog("cannot start SDL video: %s", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    // Holds the GL driver for the rest of the process: closing the view would
    // otherwise unload Mesa, and a view opened again would load it afresh.
    SDL_GL_LoadLibrary(nullptr);
    setGlAttributes();
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (config_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width,
                               config_.height, flags);
    if (!window_) {
        CCLog("cannot open the window: %s", SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        CCLog("cannot create an OpenGL ES 2.0 context: %s", SDL_GetError());
        return false;
    }
    // The display link paces the frames; vsync on top of it would halve them.
    SDL_GL_SetSwapInterval(0);
    // SDL starts text input by itself; the system keyboard starts hidden.
    SDL_StopTextInput();
    refreshPixelSize();
    // Where the window is an X11 one, a frame's changed pixels alone go to it.
    if (presentsKeptFrames()) damagePresenter_.attach(window_, config_.presenting, frameTarget_.holdsBgra());
    setFrameSize(static_cast<float>(pixelWidth_), static_cast<float>(pixelHeight_));
    CCLog("%s view %dx%d on SDL's %s driver, %s%s", config_.headless ? "headless" : "window", pixelWidth_, pixelHeight_,
          SDL_GetCurrentVideoDriver(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
          presentsDamageOnly()   ? ", frames kept off-screen, their damage presented"
          : presentsKeptFrames() ? ", frames kept off-screen"
                                 : "");
    return true;
}

void CCEGLView::close() {
    frameFence_.release();
    damagePresenter_.release();
    if (context_ && makeCurrent()) frameTarget_.release();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

void CCEGLView::refreshPixelSize() {
    SDL_GL_GetDrawableSize(window_, &pixelWidth_, &pixelHeight_);
    // A window keeps its frame in a framebuffer of the drawable's size; one
    // the driver cannot make leaves every frame drawn whole into the window.
    if (!config_.headless && !frameTarget_.resize(pixelWidth_, pixelHeight_, config_.presenting)) {
        CCLog("no framebuffer to keep the window's frames in: every frame is drawn whole");
    }
}

uint32_t CCEGLView::getWindowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

bool CCEGLView::makeCurrent() {
    return context_ && SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) == 0;
}

void CCEGLView::setDesignMapping(float scaleX, float scaleY, float viewportX, float viewportY) {
    if (scaleX <= 0 || scaleY <= 0) return;
    designScaleX_ = scaleX;
    designScaleY_ = scaleY;
    viewportX_ = viewportX;
    viewportY_ = viewportY;
}

void CCEGLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    CCEGLViewProtocol::setDesignResolutionSize(width, height, policy);
    setDesignMapping(getScaleX(), getScaleY(), getViewPortRect().origin.x, getViewPortRect().origin.y);
}

void CCEGLView::designToWindow(float x, float y, int* windowX, int* windowY) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    float px = x * designScaleX_ + viewportX_;
    float py = y * designScaleY_ + viewportY_;
    float toWindowX = pixelWidth_ > 0 ? static_cast<float>(ww) / static_cast<float>(pixelWidth_) : 1.0f;
    float toWindowY = pixelHeight_ > 0 ? static_cast<float>(wh) / static_cast<float>(pixelHeight_) : 1.0f;
    *windowX = static_cast<int>(px * toWindowX + 0.5f);
    *windowY = static_cast<int>(py * toWindowY + 0.5f);
}

void CCEGLView::windowToPixel(int windowX, int windowY, float* x, float* y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    *x = ww > 0 ? static_cast<float>(windowX) * static_cast<float>(pixelWidth_) / static_cast<float>(ww) : 0.0f;
    *y = wh > 0 ? static_cast<float>(windowY) * static_cast<float>(pixelHeight_) / static_cast<float>(wh) : 0.0f;
}

void CCEGLView::requestScreenshot(const std::string& path) {
    pendingScreenshot_ = path;
    // The shot is taken as a frame is drawn, so the next one must be, unless
    // the shot is to show the frame as it is drawn.
    if (!config_.screenshotsAsDrawn) redrawDirectorFrame();
}

void CCEGLView::takePendingScreenshot() {
    if (pendingScreenshot_.empty()) return;
    platform::Screenshot::captureFramebuffer(pendingScreenshot_, pixelWidth_, pixelHeight_);
    pendingScreenshot_.clear();
}

void CCEGLView::keptFrame() {
    if (context_ && config_.screenshotsAsDrawn) takePendingScreenshot();
}

// Headless, the frame before has been given to the rasteriser and may still
// be filled; it is waited for before this one is drawn, so that one frame's
// scene at a time is held (in a window, presenting a frame waits for it).
void CCEGLView::frameDrawStarts() {
    if (config_.headless) frameFence_.release();
}

void CCEGLView::swapBuffers() {
    if (!context_) return;
    if (presentsDamageOnly()) {
        presentedBoxes_.assign(1, WindowDamagePresenter::Box{0, 0, pixelWidth_, pixelHeight_});
        presentBoxes(presentedBoxes_);
        return;
    }
    takePendingScreenshot();
    // Swapping an off-screen surface neither sends nor waits for the frame.
    if (config_.headless) frameFence_.frameEnded();
    frameTarget_.present();
    SDL_GL_SwapWindow(window_);
}

void CCEGLView::swapDamage(const std::vector<CCRect>& damage) {
    if (!context_ || !presentsDamageOnly()) {
        swapBuffers();
        return;
    }
    presentedBoxes_.clear();
    for (const CCRect& rect : damage) {
        int box[4];
        pixelBoxOnPointEdges(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, box);
        presentedBoxes_.push_back(WindowDamagePresenter::Box{box[0], box[1], box[2], box[3]});
    }
    presentBoxes(presentedBoxes_);
}

// The window shows what the framebuffer holds outside the boxes already:
// every frame before was presented, whole or in its own boxes.
void CCEGLView::presentBoxes(const std::vector<WindowDamagePresenter::Box>& boxes) {
    takePendingScreenshot();
    damagePresenter_.present(boxes, pixelWidth_, pixelHeight_);
}

void CCEGLView::end() {
    CCDisplayLinkDriver::sharedDriver()->stop();
}

void CCEGLView::startFrameLoop(double interval) {
    if (CCApplication* application = CCApplication::sharedApplication()) {
        application->setAnimationInterval(interval);
    } else {
        CCDisplayLinkDriver::sharedDriver()->setFrameInterval(interval);
    }
    CCDisplayLinkDriver::sharedDriver()->setFrameCallback([] { CCApplication::runGuardedFrame(); });
}

int CCEGLView::getDPI() const {
    return CCDevice::getDPI();
}

// A text field on a desktop takes typed text (any layout, pastes) while it
// holds the text input, with the game's own keys and the mouse still live.
void CCEGLView::syncTextInput() {
    if (imeShown_ || !sink_) return;
    const bool wanted = sink_->wantsText();
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void CCEGLView::setIMEKeyboardState(bool show) {
    if (show == imeShown_) return;
    imeShown_ = show;
    if (show) {
        // The keyboard covers the game: a finger on the glass is lifted,
        // and the pointer's hover ends.
        endHover();
        if (mouseDown_ && sink_) {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            float px, py;
            windowToPixel(x, y, &px, &py);
            sink_->touchCancelled(kMouseTouchId, px, py);
        }
        mouseDown_ = false;
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    if (sink_) sink_->keyboardShown(show);
}

bool CCEGLView::pollEvents() {
    syncTextInput();
    SDL_Event event;
    // A tap or a key runs the screen's own work (a purchase, a voyage's
    // start), so its errors meet the same guard as a frame's.
    while (SDL_PollEvent(&event)) {
        CCApplication::runGuarded([this, &event] { handleEvent(event); });
    }
    return !quitRequested_;
}

void CCEGLView::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quitRequested_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshPixelSize();
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) handlePointerLeft();
        if (windowNeedsRepaint(event.window.event)) redrawDirectorFrame();
        break;
    case SDL_MOUSEBUTTONDOWN:
        handleMouseButton(event, true);
        break;
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event, false);
        break;
    case SDL_MOUSEMOTION:
        handleMouseMotion(event);
        break;
    case SDL_MOUSEWHEEL:
        handleWheel(event);
        break;
    case SDL_KEYDOWN:
        handleKey(event, true);
        break;
    case SDL_KEYUP:
        handleKey(event, false);
        break;
    case SDL_TEXTINPUT:
        // Only a text field that holds the text input takes typing.
        if (sink_ && (imeShown_ || sink_->wantsText())) {
            sink_->insertText(event.text.text, static_cast<int>(std::strlen(event.text.text)));
        }
        break;
    default:
        break;
    }
}

// No touches reach the game while the system keyboard shows.
void CCEGLView::handleMouseButton(const SDL_Event& event, bool down) {
    if (event.button.button != SDL_BUTTON_LEFT || imeShown_ || !sink_) return;
    float x, y;
    windowToPixel(event.button.x, event.button.y, &x, &y);
    if (down && !mouseDown_) {
        // The pointer's hover ends as the button goes down; none begins
        // again until the pointer moves.
        endHover();
        mouseDown_ = true;
        sink_->touchBegan(kMouseTouchId, x, y, platform::InputSink::kTouchPlain);
    } else if (!down && mouseDown_) {
        mouseDown_ = false;
        sink_->touchEnded(kMouseTouchId, x, y, platform::InputSink::kTouchPlain);
    }
}

// A pointer moving with no button pressed is a hover touch that stays begun
// while the pointer rests, as a finger resting on a touch screen: each motion
// ends the touch where the pointer was and begins one where it is now. Both
// phases carry the hover kind, because the kind only holds for the phase
// that carries it (a move never carries one).
void CCEGLView::handleMouseMotion(const SDL_Event& event) {
    if (imeShown_ || !sink_) return;
    float x, y;
    windowToPixel(event.motion.x, event.motion.y, &x, &y);
    if (mouseDown_) {
        sink_->touchMoved(kMouseTouchId, x, y);
        return;
    }
    endHover();
    hoverDown_ = true;
    hoverX_ = x;
    hoverY_ = y;
    sink_->touchBegan(kHoverTouchId, x, y, platform::InputSink::kTouchHover);
}

// The resting pointer's hover touch ends where it began.
void CCEGLView::endHover() {
    if (!hoverDown_) return;
    hoverDown_ = false;
    if (sink_) sink_->touchEnded(kHoverTouchId, hoverX_, hoverY_, platform::InputSink::kTouchHover);
}

// A pointer that leaves the window passes over nothing any more: its hover
// ends, and a hover outside the window takes down the popup it had opened.
void CCEGLView::handlePointerLeft() {
    if (imeShown_ || !sink_ || mouseDown_) return;
    endHover();
    sink_->touchBegan(kHoverTouchId, -1, -1, platform::InputSink::kTouchHover);
    sink_->touchEnded(kHoverTouchId, -1, -1, platform::InputSink::kTouchHover);
}

void CCEGLView::handleWheel(const SDL_Event& event) {
    if (!sink_) return;
    int steps = event.wheel.y;
    if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
    int code = steps > 0 ? platform::KeyCodeTable::kScrollUp : platform::KeyCodeTable::kScrollDown;
    for (int i = steps > 0 ? steps : -steps; i > 0; --i) {
        sink_->keyPressed(code);
        sink_->keyReleased(code);
    }
}

void CCEGLView::handleKey(const SDL_Event& event, bool down) {
    if (!sink_) return;
    // Backspace edits the text field that holds the keyboard, and is still a
    // key press for screens that listen to keys.
    if (down && imeShown_ && event.key.keysym.sym == SDLK_BACKSPACE) sink_->deleteBackward();
    int code = platform::KeyCodeTable::gameCodeForKey(event.key.keysym.sym);
    if (code < 0) return;
    if (down) {
        sink_->keyPressed(code);
    } else {
        sink_->keyReleased(code);
    }
}

}  // namespace engine
