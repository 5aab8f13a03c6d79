/*
 * Times SDL drawing a list of rectangles, each filled with one generated texture. The constructor
 * makes the window, renderer and textures in that order, since each step needs the one before, and
 * drawFrames() then reuses them for every frame. Callers check isReady() before drawing, because a
 * failed step leaves null pointers behind.
 */
#include "SdlQuadReference.h"

#include <SDL.h>

#include <vector>

#include "BenchClock.h"

namespace {

constexpr int kReferenceSheetSide = 64;

// A soft-edged disc: transparent corners, so blending is real work.
std::vector<unsigned char> referenceSheetPixels() {
    std::vector<unsigned char> rgba(kReferenceSheetSide * kReferenceSheetSide * 4);
    const float centre = (kReferenceSheetSide - 1) / 2.0f;
    for (int y = 0; y < kReferenceSheetSide; ++y) {
        for (int x = 0; x < kReferenceSheetSide; ++x) {
            const float dx = (x - centre) / centre, dy = (y - centre) / centre;
            // Falls from about 1 at the centre to 0.5 at the middle of an edge (alpha 127) and 0
            // at a corner, where dx and dy are both 1 in size.
            const float fall = 1.0f - (dx * dx + dy * dy) / 2.0f;
            unsigned char* p = &rgba[(y * kReferenceSheetSide + x) * 4];
            // Stays within a byte: x = 63 gives 229, and y = 63 gives 216 below.
            p[0] = static_cast<unsigned char>(40 + x * 3);
            p[1] = static_cast<unsigned char>(90 + y * 2);
            p[2] = 200;
            p[3] = static_cast<unsigned char>(fall > 0 ? 255 * fall : 0);
        }
    }
    return rgba;
}

}  // namespace

SdlQuadReference::SdlQuadReference(int width, int height) : width_(width), height_(height) {
    // Both hints must be set before SDL_CreateRenderer, which reads them.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // SDL turns batching off by default when a driver is named, so it is asked for here.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window_ = SDL_CreateWindow("sdl reference", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    renderer_ = window_ != nullptr ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer_ == nullptr) {
        return;
    }
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
    // On a little-endian machine this format lies in memory as red, green, blue, alpha, the order
    // referenceSheetPixels() writes.
    sheet_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kReferenceSheetSide,
                               kReferenceSheetSide);
    if (sheet_ != nullptr) {
        const std::vector<unsigned char> pixels = referenceSheetPixels();
        SDL_UpdateTexture(sheet_, nullptr, pixels.data(), kReferenceSheetSide * 4);
        SDL_SetTextureBlendMode(sheet_, SDL_BLENDMODE_BLEND);
    }
}

SdlQuadReference::~SdlQuadReference() {
    // Textures go before their renderer, which would free them itself and leave these pointers
    // dangling.
    if (sheet_ != nullptr) SDL_DestroyTexture(sheet_);
    if (target_ != nullptr) SDL_DestroyTexture(target_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

SdlQuadReference::Cost SdlQuadReference::drawFrames(const std::vector<PixelRect>& quads, int frames) {
    drawFrame(quads);  // the first frame pays for the shaders
    const BenchClock clock;
    for (int i = 0; i < frames; ++i) {
        drawFrame(quads);
    }
    // frames is the divisor, so it must be above zero.
    return Cost{clock.cpuMs() / frames, clock.wallMs() / frames};
}

void SdlQuadReference::drawFrame(const std::vector<PixelRect>& quads) {
    SDL_SetRenderTarget(renderer_, target_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // With a height of 600, a quad at y 100 and 50 high lands at 600 - 100 - 50 = 450 from the
    // top.
    for (const PixelRect& quad : quads) {
        // SDL counts y down from the top.
        const SDL_FRect destination{quad.x, static_cast<float>(height_) - quad.y - quad.height, quad.width,
                                    quad.height};
        SDL_RenderCopyF(renderer_, sheet_, nullptr, &destination);
    }
    // Reading a pixel back waits for the rasteriser, as the engine's frame
    // pays for its own.
    const SDL_Rect one{0, 0, 1, 1};
    unsigned char pixel[4];
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ABGR8888, pixel, 4);
}
