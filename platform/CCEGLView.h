// The game's window and its OpenGL ES 2.0 context (through EGL), or, when
// headless, an off-screen surface of the same size. It turns the player's
// mouse, keys and typed text into touches, game key codes and text for the
// input sink (the director's dispatchers), puts the drawn frame on screen
// (only its changed pixels where the window allows) and takes screenshots of
// it. One view exists per run; the display link pumps its events every tick.
#pragma once

#include "platform/WindowPresenting.h"
#include <cstdint>
#include <string>
#include <vector>

#include "engine/CCEGLViewProtocol.h"
#include "platform/HeadlessFrameFence.h"
#include "platform/WindowDamagePresenter.h"
#include "platform/WindowFrameTarget.h"

struct SDL_Window;
union SDL_Event;

namespace platform {
class InputSink;
}

namespace engine {

class CCEGLView : public CCEGLViewProtocol {
public:
    struct Config {
        std::string title = "Kelvari";
        int width = 1600;  // window size in screen units
        int height = 900;
        bool headless = false;  // SDL's off-screen video driver, no window
        // A screenshot shows the frame as it was drawn (in parts, or kept),
        // instead of asking for the frame to be drawn whole (a test mode).
        bool screenshotsAsDrawn = false;
        // How a window's damage is presented: the plainest way is through
        // the connection, not shared memory, read back without the driver's
        // extensions for it from an RGBA framebuffer (a test mode, for that
        // path).
        WindowPresenting presenting = WindowPresenting::Fastest;
    };

    // The mouse's touch ids: the left button is finger 0; a pointer with no
    // button pressed is a hover touch of its own id, begun while it rests.
    static constexpr int kMouseTouchId = 0;
    static constexpr int kHoverTouchId = 1;

    // Creation. The config is used by the first sharedOpenGLView(), which
    // opens the window and context; null when they cannot be made.
    static void setConfig(const Config& config);
    static CCEGLView* sharedOpenGLView();
    // The view if one was opened, without opening one.
    static CCEGLView* existingView();
    // Closes the window and forgets the view (after the frame loop ends).
    static void destroySharedView();
    virtual ~CCEGLView();

    // Queries.
    bool isOpenGLReady() const override { return context_ != nullptr; }
    bool isHeadless() const { return config_.headless; }
    // The off-screen surface is a single buffer, so what a frame left stays;
    // a window draws into a framebuffer of its own that keeps it.
    bool keepsFrameBetweenSwaps() const override { return config_.headless || frameTarget_.isReady(); }
    // Whether frames are drawn into the kept framebuffer and presented.
    bool presentsKeptFrames() const { return frameTarget_.isReady(); }
    // Whether a frame drawn in parts is presented by its changed pixels
    // alone (written into the X11 window), else swapped whole.
    bool presentsDamageOnly() const { return frameTarget_.isReady() && damagePresenter_.isAttached(); }
    // How the damage goes (WindowDamagePresenter): through memory shared with
    // the X server, and read by the driver straight into place.
    bool presentsThroughSharedMemory() const { return presentsDamageOnly() && damagePresenter_.sharesMemory(); }
    bool readsDamageInPlace() const { return presentsDamageOnly() && damagePresenter_.readsInPlace(); }
    // Whether the kept framebuffer holds its pixels in the X server's order.
    bool keepsFramesInBgra() const { return presentsKeptFrames() && frameTarget_.holdsBgra(); }
    // The drawable's size in pixels.
    int getFrameWidth() const { return pixelWidth_; }
    int getFrameHeight() const { return pixelHeight_; }
    uint32_t getWindowId() const;
    bool isIMEKeyboardShown() const { return imeShown_; }
    // Where a design point lands in SDL window coordinates (input scripts
    // place their taps through it).
    void designToWindow(float x, float y, int* windowX, int* windowY) const;
    bool hasPendingScreenshot() const { return !pendingScreenshot_.empty(); }
    // Whether the player closed the window or asked the program to end (a
    // quit key, a signal), as against a frame loop stopped by the program.
    bool wasQuitRequested() const { return quitRequested_; }

    // Changes.
    void setInputSink(platform::InputSink* sink) { sink_ = sink; }
    // The design resolution's pixels per point and viewport origin, so that
    // design points can be placed on screen; identity until set.
    void setDesignMapping(float scaleX, float scaleY, float viewportX, float viewportY);
    // The engine's design resolution, which also becomes the design mapping.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy) override;
    // The frame just drawn goes to the screen (a pending screenshot first);
    // headless, the frame's commands are flushed to the driver instead.
    void swapBuffers() override;
    // Puts only the damage's pixels on screen where the window allows it.
    void swapDamage(const std::vector<CCRect>& damage) override;
    // The last frame stays on screen: a screenshot waiting for a frame as
    // drawn is taken of it.
    void keptFrame() override;
    void frameDrawStarts() override;
    // Stops the display link; the window closes when the loop has ended.
    void end() override;
    // The display link runs the director's main loop every interval.
    void startFrameLoop(double interval) override;
    // The device's density (CCDevice).
    int getDPI() const override;
    // Shows or hides the system keyboard: SDL text input on or off.
    void setIMEKeyboardState(bool show) override;
    // The next swap writes the frame to this PNG file.
    void requestScreenshot(const std::string& path);
    bool makeCurrent();
    // Hands every waiting event to the sink; false once the player closed
    // the window (or a quit event arrived).
    bool pollEvents();

private:
    explicit CCEGLView(const Config& config);
    bool open();
    void close();
    void handleEvent(const SDL_Event& event);
    void handleMouseButton(const SDL_Event& event, bool down);
    void handleMouseMotion(const SDL_Event& event);
    void handlePointerLeft();
    // Ends the resting pointer's hover touch, if one is begun.
    void endHover();
    void handleWheel(const SDL_Event& event);
    void handleKey(const SDL_Event& event, bool down);
    // SDL's text input runs while a text field holds it (see wantsText).
    void syncTextInput();
    void windowToPixel(int windowX, int windowY, float* x, float* y) const;
    void refreshPixelSize();
    void takePendingScreenshot();
    // The frame's boxes of pixels go to the window (no swap).
    void presentBoxes(const std::vector<WindowDamagePresenter::Box>& boxes);

    Config config_;
    SDL_Window* window_ = nullptr;         // none = not open
    void* context_ = nullptr;              // SDL_GLContext; none = not open
    bool videoStarted_ = false;            // SDL's video subsystem is ours to quit
    platform::InputSink* sink_ = nullptr;  // none = input is dropped
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float designScaleX_ = 1, designScaleY_ = 1;  // pixels per design point
    float viewportX_ = 0, viewportY_ = 0;        // design origin in pixels
    bool mouseDown_ = false;                     // finger 0 is on the glass
    bool hoverDown_ = false;                     // the pointer's hover touch is begun
    float hoverX_ = 0, hoverY_ = 0;              // where it began, in pixels
    bool imeShown_ = false;
    bool quitRequested_ = false;
    std::string pendingScreenshot_;          // empty = none
    HeadlessFrameFence frameFence_;          // headless only
    WindowFrameTarget frameTarget_;          // a window's; not made = frames drawn whole into the window
    WindowDamagePresenter damagePresenter_;  // not attached = frames swapped whole
    std::vector<WindowDamagePresenter::Box> presentedBoxes_;  // this frame's, storage kept
};

}  // namespace engine
