// The reference a screen's frame cost is read against: the same quads (the
// same rectangles in the same order, half-transparent, blended) drawn by
// SDL's own 2D renderer on its GLES2 driver into an off-screen target of the
// window's size, from one small texture. It shares the process with the
// engine, so it gets its own hidden window and context.
#pragma once

#include <vector>

#include "QuadCensus.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

class SdlQuadReference {
public:
    struct Cost {
        double cpuMs;   // process CPU (all threads) per frame
        double wallMs;  // per frame
    };

    SdlQuadReference(int width, int height);
    ~SdlQuadReference();
    SdlQuadReference(const SdlQuadReference&) = delete;
    SdlQuadReference& operator=(const SdlQuadReference&) = delete;

    // False when SDL could not make the renderer or its textures.
    bool isReady() const { return sheet_ != nullptr && target_ != nullptr; }
    // Draws the quads once a frame, each frame read back, frames times.
    Cost drawFrames(const std::vector<PixelRect>& quads, int frames);

private:
    void drawFrame(const std::vector<PixelRect>& quads);

    int width_;
    int height_;
    SDL_Window* window_ = nullptr;  // none = SDL failed
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    SDL_Texture* sheet_ = nullptr;
};
