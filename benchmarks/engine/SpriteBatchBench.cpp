// Draws 10,000 moving sprites from one 64 x 64 sheet of sixteen 16 x 16
// frames into a 1024 x 768 off-screen target, once a frame: through a sprite
// batch node on the engine's own GLES2 context, and as the same textured
// quads through SDL's 2D renderer (opengles2 driver, batching on) on its
// context. Each frame ends by reading one pixel back, so the GPU work is
// counted too. scripts/bench-engine prints both and their ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCMatrixStack.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/ccGLStateCache.h"
#include "platform/base/CCImage.h"

namespace {

constexpr int kSprites = 10000;
constexpr int kTargetWidth = 1024;
constexpr int kTargetHeight = 768;
constexpr int kSheetSize = 64;
constexpr int kFrameSize = 16;
constexpr int kFramesPerRow = kSheetSize / kFrameSize;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "engine_bench: %s: %s\n", what, SDL_GetError());
    std::exit(1);
}

// The sheet: sixteen frames of distinct colours, half transparent at the edges.
std::vector<unsigned char> sheetPixels() {
    std::vector<unsigned char> rgba(kSheetSize * kSheetSize * 4);
    for (int y = 0; y < kSheetSize; ++y) {
        for (int x = 0; x < kSheetSize; ++x) {
            const int frame = (y / kFrameSize) * kFramesPerRow + x / kFrameSize;
            const bool edge = x % kFrameSize == 0 || y % kFrameSize == 0;
            unsigned char* p = &rgba[(y * kSheetSize + x) * 4];
            p[0] = static_cast<unsigned char>(frame * 16);
            p[1] = static_cast<unsigned char>(255 - frame * 16);
            p[2] = static_cast<unsigned char>((frame * 73) & 0xFF);
            p[3] = edge ? 128 : 255;
        }
    }
    return rgba;
}

// Where sprite i is drawn in frame f: a grid that drifts a little each frame,
// so every quad is recomputed every frame on both sides.
SDL_Point positionOf(int i, int frame) {
    const int columns = kTargetWidth / 10;
    return SDL_Point{(i % columns) * 10 + frame % 7, ((i / columns) * 7 + frame % 5) % kTargetHeight};
}

SDL_Rect frameRect(int i) {
    const int frame = i % (kFramesPerRow * kFramesPerRow);
    return SDL_Rect{(frame % kFramesPerRow) * kFrameSize, (frame / kFramesPerRow) * kFrameSize, kFrameSize, kFrameSize};
}

// A view with no window: the director only needs its size.
class OffscreenView : public engine::CCEGLViewProtocol {
public:
    void end() override {}
    bool isOpenGLReady() const override { return true; }
    void swapBuffers() override {}
    void setIMEKeyboardState(bool) override {}
};

// The engine side: its own context, a framebuffer target and the batch.
class EngineScene {
public:
    EngineScene() {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window_ = SDL_CreateWindow("engine", 0, 0, kTargetWidth, kTargetHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_ == nullptr || (context_ = SDL_GL_CreateContext(window_)) == nullptr) {
            fail("engine context");
        }
        makeCurrent();
        auto* view = new OffscreenView();
        view->setFrameSize(kTargetWidth, kTargetHeight);
        engine::CCDirector::sharedDirector()->setOpenGLView(view);
        makeTarget();

        std::vector<unsigned char> pixels = sheetPixels();
        engine::CCImage image;
        image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), engine::CCImage::kFmtRawData,
                                kSheetSize, kSheetSize, 8);
        engine::CCTexture2D* sheet = engine::CCTextureCache::sharedTextureCache()->addUIImage(&image, "bench_sheet");
        batch_ = engine::CCSpriteBatchNode::createWithTexture(sheet, kSprites);
        batch_->retain();
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect r = frameRect(i);
            engine::CCSpriteFrame* frame = engine::CCSpriteFrame::createWithTexture(
                sheet, engine::CCRect(r.x, r.y, r.w, r.h), false, engine::CCPointZero, engine::CCSize(r.w, r.h));
            engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrame(frame);
            sprite->setAnchorPoint(engine::CCPoint(0, 0));
            batch_->addChild(sprite, 0, i);
            sprites_.push_back(sprite);
        }
    }

    void makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

    void drawFrame(int frame) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glClear(GL_COLOR_BUFFER_BIT);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Point p = positionOf(i, frame);
            // SDL counts y down from the top; the engine up from the bottom.
            sprites_[i]->setPosition(
                engine::CCPoint(static_cast<float>(p.x), static_cast<float>(kTargetHeight - kFrameSize - p.y)));
        }
        batch_->visit();
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        benchmark::DoNotOptimize(pixel);
    }

private:
    void makeTarget() {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTargetWidth, kTargetHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        engine::ccGLInvalidateStateCache();
        glViewport(0, 0, kTargetWidth, kTargetHeight);
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 1);
        engine::kmGLMatrixMode(engine::KM_GL_PROJECTION);
        engine::kmGLLoadIdentity();
        engine::kmMat4 ortho;
        engine::kmMat4OrthographicProjection(&ortho, 0, kTargetWidth, 0, kTargetHeight, -1, 1);
        engine::kmGLMultMatrix(&ortho);
        engine::kmGLMatrixMode(engine::KM_GL_MODELVIEW);
        engine::kmGLLoadIdentity();
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    engine::CCSpriteBatchNode* batch_ = nullptr;  // retained for the run
    std::vector<engine::CCSprite*> sprites_;      // held by the batch
};

// SDL's side: its renderer on its own window and context, drawing into a
// target texture of the same size.
class SdlScene {
public:
    SdlScene() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        window_ = SDL_CreateWindow("sdl", 0, 0, kTargetWidth, kTargetHeight, SDL_WINDOW_HIDDEN);
        renderer_ = window_ != nullptr ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (renderer_ == nullptr) {
            fail("SDL renderer");
        }
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer_, &info);
        std::fprintf(stderr, "SDL renderer: %s\n", info.name);
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, kTargetWidth,
                                    kTargetHeight);
        sheet_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSheetSize, kSheetSize);
        if (target_ == nullptr || sheet_ == nullptr) {
            fail("SDL textures");
        }
        std::vector<unsigned char> pixels = sheetPixels();
        SDL_UpdateTexture(sheet_, nullptr, pixels.data(), kSheetSize * 4);
        SDL_SetTextureBlendMode(sheet_, SDL_BLENDMODE_BLEND);
    }

    void drawFrame(int frame) {
        SDL_SetRenderTarget(renderer_, target_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect source = frameRect(i);
            const SDL_Point p = positionOf(i, frame);
            const SDL_Rect destination{p.x, p.y, kFrameSize, kFrameSize};
            SDL_RenderCopy(renderer_, sheet_, &source, &destination);
        }
        const SDL_Rect one{0, 0, 1, 1};
        unsigned char pixel[4];
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ABGR8888, pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    SDL_Texture* sheet_ = nullptr;
};

// Both scenes live for the whole run, made on first use.
struct Scenes {
    Scenes() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            fail("SDL_Init");
        }
        sdl = new SdlScene();
        engineScene = new EngineScene();
    }
    SdlScene* sdl;
    EngineScene* engineScene;
};

Scenes& scenes() {
    static Scenes* made = new Scenes();
    return *made;
}

void drawSprites(benchmark::State& state, bool engineSide) {
    Scenes& s = scenes();
    int frame = 0;
    if (engineSide) {
        s.engineScene->makeCurrent();
    }
    for (auto _ : state) {
        if (engineSide) {
            s.engineScene->drawFrame(frame++);
        } else {
            s.sdl->drawFrame(frame++);
        }
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_SpritesPerFrame_BatchNode(benchmark::State& state) {
    drawSprites(state, true);
}
void BM_SpritesPerFrame_SDLRenderer(benchmark::State& state) {
    drawSprites(state, false);
}

BENCHMARK(BM_SpritesPerFrame_BatchNode)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_SpritesPerFrame_SDLRenderer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
