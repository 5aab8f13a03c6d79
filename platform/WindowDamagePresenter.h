// Puts a window's kept frame on screen a rectangle at a time. On an X11
// display the pixels a frame changed are read back from the framebuffer the
// window keeps its frames in and written into the window by the X server, so
// a frame that changed a little costs a little to show. A swap hands the
// server the whole picture every frame: Mesa's software rasteriser through
// EGL offers neither the buffer's age nor a swap of its damage. The view
// (CCEGLView) uses it when the window is an X11 one of 24-bit true colour;
// elsewhere it is not attached and frames are swapped whole.
//
// The boxes are read into one picture of the window's size, each at its own
// place, laid out as the server lays out a window's pixels (rows from the
// top, each pixel 0x00RRGGBB). Where the driver reads rows from the top at a
// row length of ours, it reads straight into the picture, else a box is read
// whole and its rows copied in turned over; the bytes of each pixel are then
// put in the server's order. Where the server shares memory with us
// (MIT-SHM, a local server) the picture lies in a shared segment and the
// server copies the boxes out of it; else they go through the connection
// (XPutImage).
#pragma once

#include <cstdint>
#include <vector>
#include "platform/WindowPresenting.h"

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
    // context is current. Plainest: neither shared memory nor the driver's
    // reading extensions are used, as on a remote server and a plainer
    // driver (so that path can run anywhere). The framebuffer read is BGRA
    // (the server's order) or else RGBA.
    bool attach(SDL_Window* window, WindowPresenting presenting = WindowPresenting::Fastest,
                bool framebufferBgra = false);
    bool isAttached() const { return display_ != nullptr; }
    // Whether the pictures go through shared memory (known once one was
    // presented) and whether the driver reads the boxes into place.
    bool sharesMemory() const { return segment_ != nullptr; }
    bool readsInPlace() const { return readsInPlace_; }
    // Copies these boxes of the bound framebuffer (width x height pixels)
    // into the window at the same places, and sends them to the server.
    void present(const std::vector<Box>& boxes, int width, int height);
    // Lets go of the drawable's graphics context and the picture (before
    // the window goes).
    void release();

private:
    // A picture of width x height, in shared memory where the server allows.
    bool makePicture(int width, int height);
    bool makeSharedPicture(int width, int height);
    void dropPicture();
    // Reads a box into the picture at its place.
    void readBox(const Box& box);
    void putBox(const Box& box);

    void* display_ = nullptr;  // Display*; none = not attached
    unsigned long drawable_ = 0;
    void* visual_ = nullptr;  // Visual*
    void* gc_ = nullptr;      // GC
    int depth_ = 0;
    bool plain_ = false;
    bool framebufferBgra_ = false;
    bool readsInPlace_ = false;  // the driver reads rows from the top, at a row length of ours
    void* picture_ = nullptr;    // XImage*; none = not made yet
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    void* segment_ = nullptr;          // XShmSegmentInfo*, the picture's; none = the picture is in pixels_
    bool putsPending_ = false;         // the server may still be reading the segment
    std::vector<uint32_t> pixels_;     // the picture when not shared
    std::vector<uint32_t> boxPixels_;  // a box read whole, before its rows go in
    std::vector<Box> clipped_;         // this frame's boxes inside the window, storage kept
};
