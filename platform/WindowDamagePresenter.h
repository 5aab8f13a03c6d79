// Puts a window's kept frame on screen a rectangle at a time. On an X11
// display the pixels a frame changed are read back from the framebuffer the
// window keeps its frames in and written into the window by the X server, so
// a frame that changed a little costs a little to show. A swap hands the
// server the whole picture every frame: Mesa's software rasteriser through
// EGL offers neither the buffer's age nor a swap of its damage. The view
// (CCEGLView) uses it when the window is an X11 one of 24-bit true colour;
// elsewhere it is not attached and frames are swapped whole.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

class WindowDamagePresenter {
public:
    // Pixels of the framebuffer counted from its bottom-left corner, as GL
    // counts them.
    struct Box {
        int x;
        int y;
        int width;
        int height;
    };

    WindowDamagePresenter() = default;
    ~WindowDamagePresenter();
    WindowDamagePresenter(const WindowDamagePresenter&) = delete;
    WindowDamagePresenter& operator=(const WindowDamagePresenter&) = delete;

    // Takes the window's X display, drawable and visual; false (and not
    // attached) when it is not an X11 window of 24-bit true colour. The GL
    // context is current.
    bool attach(SDL_Window* window);
    bool isAttached() const { return display_ != nullptr; }
    // Copies these boxes of the bound framebuffer (width x height pixels)
    // into the window at the same places, and sends them to the server.
    void present(const std::vector<Box>& boxes, int width, int height);
    // Lets go of the drawable's graphics context (before the window goes).
    void release();

private:
    void presentBox(const Box& box, int height);
    // Reads a box into pixels_ as the X server lays out a picture: rows from
    // the top, each pixel 0x00RRGGBB.
    void readBox(const Box& box);

    void* display_ = nullptr;  // Display*; none = not attached
    unsigned long drawable_ = 0;
    void* visual_ = nullptr;  // Visual*
    void* gc_ = nullptr;      // GC
    int depth_ = 0;
    bool readsBgra_ = false;        // the driver reads pixels in the server's order
    std::vector<uint32_t> pixels_;  // the box being copied
};
