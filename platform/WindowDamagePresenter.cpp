#include "platform/WindowDamagePresenter.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include "engine/CCGLExtensions.h"

#include <algorithm>
#include <cstring>

namespace {

// GL_NV_pack_subimage's row length of the pixels read.
constexpr GLenum kPackRowLength = 0x0D02;

// The server's pictures in memory as the rasteriser's BGRA bytes read.
bool isBgrTrueColour(const XWindowAttributes& attributes) {
    const Visual* visual = attributes.visual;
    return attributes.depth == 24 && visual != nullptr && visual->c_class == TrueColor &&
           visual->red_mask == 0xff0000UL && visual->green_mask == 0xff00UL && visual->blue_mask == 0xffUL;
}

bool attachRefused = false;

int noteAttachRefused(Display*, XErrorEvent*) {
    attachRefused = true;
    return 0;
}

// Whether the server took the segment: one on another machine cannot reach
// it and answers with an error, caught here rather than ending the program.
bool serverAttaches(Display* display, XShmSegmentInfo* segment) {
    XSync(display, False);  // errors of earlier requests are not this one's
    attachRefused = false;
    XErrorHandler previous = XSetErrorHandler(noteAttachRefused);
    const Status attached = XShmAttach(display, segment);
    XSync(display, False);
    XSetErrorHandler(previous);
    return attached != 0 && !attachRefused;
}

// RGBA bytes read as little-endian words (0xAABBGGRR) made the server's
// 0x00RRGGBB, a row at a time (the compiler does several pixels at once).
void turnToServerOrder(uint32_t* pixels, int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t pixel = pixels[i];
        pixels[i] = ((pixel & 0xffU) << 16) | (pixel & 0xff00U) | ((pixel >> 16) & 0xffU);
    }
}

}  // namespace

WindowDamagePresenter::~WindowDamagePresenter() {
    release();
}

bool WindowDamagePresenter::attach(SDL_Window* window, WindowPresenting presenting, bool framebufferBgra) {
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
    plain_ = presenting == WindowPresenting::Plainest;
    framebufferBgra_ = framebufferBgra;
    readsInPlace_ = !plain_ && engine::CCGLExtensions::isOffered("GL_NV_pack_subimage") &&
                    engine::CCGLExtensions::isOffered("GL_ANGLE_pack_reverse_row_order");
    return true;
}

void WindowDamagePresenter::present(const std::vector<Box>& boxes, int width, int height) {
    if (!isAttached()) return;
    Display* display = static_cast<Display*>(display_);
    if (picture_ == nullptr || width != pictureWidth_ || height != pictureHeight_) {
        dropPicture();
        if (!makePicture(width, height)) return;
    }
    // The segment is written again only once the server has read the last
    // frame's boxes out of it.
    if (putsPending_) XSync(display, False);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    if (readsInPlace_) {
        glPixelStorei(kPackRowLength, static_cast<XImage*>(picture_)->bytes_per_line / 4);
        glPixelStorei(GL_PACK_REVERSE_ROW_ORDER_ANGLE, GL_TRUE);
    }
    clipped_.clear();
    for (const Box& box : boxes) {
        const int left = std::max(0, box.x);
        const int bottom = std::max(0, box.y);
        const int right = std::min(width, box.x + box.width);
        const int top = std::min(height, box.y + box.height);
        if (right > left && top > bottom) clipped_.push_back(Box{left, bottom, right - left, top - bottom});
    }
    for (const Box& box : clipped_) readBox(box);
    if (readsInPlace_) {
        // Screenshots read the framebuffer with the plain layout.
        glPixelStorei(kPackRowLength, 0);
        glPixelStorei(GL_PACK_REVERSE_ROW_ORDER_ANGLE, GL_FALSE);
    }
    // Sent once the picture is whole: boxes may overlap, and the server
    // reads a shared segment when it comes to each request.
    for (const Box& box : clipped_) putBox(box);
    XFlush(display);
    putsPending_ = sharesMemory();
}

// The kept framebuffer is read in its own layout (a copy): a BGRA one is
// already in the server's order; an RGBA one is turned over by us, as Mesa,
// asked for BGRA from RGBA, does it in slower code.
void WindowDamagePresenter::readBox(const Box& box) {
    XImage* picture = static_cast<XImage*>(picture_);
    const int rowPixels = picture->bytes_per_line / 4;
    uint32_t* pixels = reinterpret_cast<uint32_t*>(picture->data);
    // GL's rows run from the bottom, the server's from the top.
    const int topRow = pictureHeight_ - box.y - box.height;
    uint32_t* topLeft = pixels + static_cast<size_t>(topRow) * rowPixels + box.x;
    const GLenum layout = framebufferBgra_ ? GL_BGRA_EXT : GL_RGBA;
    if (readsInPlace_) {
        glReadPixels(box.x, box.y, box.width, box.height, layout, GL_UNSIGNED_BYTE, topLeft);
    } else {
        boxPixels_.resize(static_cast<size_t>(box.width) * static_cast<size_t>(box.height));
        glReadPixels(box.x, box.y, box.width, box.height, layout, GL_UNSIGNED_BYTE, boxPixels_.data());
        for (int row = 0; row < box.height; ++row) {
            std::memcpy(topLeft + static_cast<size_t>(row) * rowPixels,
                        boxPixels_.data() + static_cast<size_t>(box.height - 1 - row) * box.width,
                        static_cast<size_t>(box.width) * sizeof(uint32_t));
        }
    }
    if (framebufferBgra_) return;
    for (int row = 0; row < box.height; ++row) {
        turnToServerOrder(topLeft + static_cast<size_t>(row) * rowPixels, box.width);
    }
}

void WindowDamagePresenter::putBox(const Box& box) {
    Display* display = static_cast<Display*>(display_);
    XImage* picture = static_cast<XImage*>(picture_);
    const int topRow = pictureHeight_ - box.y - box.height;
    const unsigned int width = static_cast<unsigned int>(box.width);
    const unsigned int height = static_cast<unsigned int>(box.height);
    if (sharesMemory()) {
        XShmPutImage(display, drawable_, static_cast<GC>(gc_), picture, box.x, topRow, box.x, topRow, width, height,
                     False);
    } else {
        XPutImage(display, drawable_, static_cast<GC>(gc_), picture, box.x, topRow, box.x, topRow, width, height);
    }
}

bool WindowDamagePresenter::makePicture(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    pictureWidth_ = width;
    pictureHeight_ = height;
    if (!plain_ && makeSharedPicture(width, height)) return true;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    picture_ = XCreateImage(static_cast<Display*>(display_), static_cast<Visual*>(visual_),
                            static_cast<unsigned int>(depth_), ZPixmap, 0, reinterpret_cast<char*>(pixels_.data()),
                            static_cast<unsigned int>(width), static_cast<unsigned int>(height), 32, width * 4);
    return picture_ != nullptr;
}

bool WindowDamagePresenter::makeSharedPicture(int width, int height) {
    Display* display = static_cast<Display*>(display_);
    if (!XShmQueryExtension(display)) return false;
    // The picture keeps a pointer to its segment's record.
    auto* segment = new XShmSegmentInfo{};
    XImage* picture =
        XShmCreateImage(display, static_cast<Visual*>(visual_), static_cast<unsigned int>(depth_), ZPixmap, nullptr,
                        segment, static_cast<unsigned int>(width), static_cast<unsigned int>(height));
    segment->shmid = picture != nullptr && picture->bits_per_pixel == 32
                         ? shmget(IPC_PRIVATE, static_cast<size_t>(picture->bytes_per_line) * height, IPC_CREAT | 0600)
                         : -1;
    void* address = segment->shmid >= 0 ? shmat(segment->shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
    const bool mapped = address != reinterpret_cast<void*>(-1);
    segment->shmaddr = mapped ? static_cast<char*>(address) : nullptr;
    segment->readOnly = True;
    const bool attached = mapped && serverAttaches(display, segment);
    // The segment goes once both sides have let go of it.
    if (segment->shmid >= 0) shmctl(segment->shmid, IPC_RMID, nullptr);
    if (!attached) {
        if (mapped) shmdt(address);
        if (picture != nullptr) XDestroyImage(picture);
        delete segment;
        return false;
    }
    picture->data = segment->shmaddr;
    picture_ = picture;
    segment_ = segment;
    return true;
}

void WindowDamagePresenter::dropPicture() {
    XImage* picture = static_cast<XImage*>(picture_);
    auto* segment = static_cast<XShmSegmentInfo*>(segment_);
    if (segment != nullptr) {
        Display* display = static_cast<Display*>(display_);
        XShmDetach(display, segment);
        XSync(display, False);
        shmdt(segment->shmaddr);
        delete segment;
    }
    if (picture != nullptr) {
        picture->data = nullptr;  // the pixels are not Xlib's to free
        XDestroyImage(picture);
    }
    picture_ = nullptr;
    pictureWidth_ = 0;
    pictureHeight_ = 0;
    segment_ = nullptr;
    putsPending_ = false;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

void WindowDamagePresenter::release() {
    if (display_ != nullptr) dropPicture();
    if (gc_ != nullptr) XFreeGC(static_cast<Display*>(display_), static_cast<GC>(gc_));
    gc_ = nullptr;
    display_ = nullptr;
    drawable_ = 0;
    visual_ = nullptr;
    depth_ = 0;
    readsInPlace_ = false;
    boxPixels_.clear();
    boxPixels_.shrink_to_fit();
    clipped_.clear();
}
