#include "platform/WindowDamagePresenter.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>

namespace {

bool hasGlExtension(const char* name) {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions == nullptr) return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at != nullptr; at = std::strstr(at + length, name)) {
        const char after = at[length];
        if ((at == extensions || at[-1] == ' ') && (after == ' ' || after == '\0')) return true;
    }
    return false;
}

// The server's pictures in memory as the rasteriser's BGRA bytes read.
bool isBgrTrueColour(const XWindowAttributes& attributes) {
    const Visual* visual = attributes.visual;
    return attributes.depth == 24 && visual != nullptr && visual->c_class == TrueColor &&
           visual->red_mask == 0xff0000UL && visual->green_mask == 0xff00UL && visual->blue_mask == 0xffUL;
}

}  // namespace

WindowDamagePresenter::~WindowDamagePresenter() {
    release();
}

bool WindowDamagePresenter::attach(SDL_Window* window) {
    release();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0 || !isBgrTrueColour(attributes) ||
        ImageByteOrder(display) != LSBFirst) {
        return false;
    }
    gc_ = XCreateGC(display, info.info.x11.window, 0, nullptr);
    if (gc_ == nullptr) return false;
    display_ = display;
    drawable_ = info.info.x11.window;
    visual_ = attributes.visual;
    depth_ = attributes.depth;
    readsBgra_ = hasGlExtension("GL_EXT_read_format_bgra");
    return true;
}

void WindowDamagePresenter::present(const std::vector<Box>& boxes, int width, int height) {
    if (!isAttached()) return;
    for (const Box& box : boxes) {
        const int left = std::max(0, box.x);
        const int bottom = std::max(0, box.y);
        const int right = std::min(width, box.x + box.width);
        const int top = std::min(height, box.y + box.height);
        if (right > left && top > bottom) presentBox(Box{left, bottom, right - left, top - bottom}, height);
    }
    XFlush(static_cast<Display*>(display_));
}

void WindowDamagePresenter::presentBox(const Box& box, int height) {
    readBox(box);
    Display* display = static_cast<Display*>(display_);
    XImage* image = XCreateImage(display, static_cast<Visual*>(visual_), static_cast<unsigned int>(depth_), ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels_.data()), static_cast<unsigned int>(box.width),
                                 static_cast<unsigned int>(box.height), 32, box.width * 4);
    if (image == nullptr) return;
    XPutImage(display, drawable_, static_cast<GC>(gc_), image, 0, 0, box.x, height - box.y - box.height,
              static_cast<unsigned int>(box.width), static_cast<unsigned int>(box.height));
    image->data = nullptr;  // the pixels stay ours
    XDestroyImage(image);
}

void WindowDamagePresenter::readBox(const Box& box) {
    const size_t rowLength = static_cast<size_t>(box.width);
    pixels_.resize(rowLength * static_cast<size_t>(box.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(box.x, box.y, box.width, box.height, readsBgra_ ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.data());
    // GL's rows run from the bottom, the server's from the top.
    for (int row = 0; row < box.height / 2; ++row) {
        uint32_t* upper = pixels_.data() + static_cast<size_t>(row) * rowLength;
        uint32_t* lower = pixels_.data() + static_cast<size_t>(box.height - 1 - row) * rowLength;
        std::swap_ranges(upper, upper + rowLength, lower);
    }
    if (readsBgra_) return;
    for (uint32_t& pixel : pixels_) {
        // RGBA bytes read as a little-endian word are 0xAABBGGRR.
        pixel = ((pixel & 0xffU) << 16) | (pixel & 0xff00U) | ((pixel >> 16) & 0xffU);
    }
}

void WindowDamagePresenter::release() {
    if (gc_ != nullptr) XFreeGC(static_cast<Display*>(display_), static_cast<GC>(gc_));
    gc_ = nullptr;
    display_ = nullptr;
    drawable_ = 0;
    visual_ = nullptr;
    depth_ = 0;
    pixels_.clear();
    pixels_.shrink_to_fit();
}
