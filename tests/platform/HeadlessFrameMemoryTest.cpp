// A headless run draws thousands of frames (end-to-end scripts, screenshots,
// benchmarks): each frame must leave the driver with nothing queued, or the
// process grows by every frame's commands.
#include "engine/CCActionRotate.h"
#include "engine/CCDirector.h"
#include "engine/CCLayerColor.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "platform/CCEGLView.h"
#include "platform/base/CCImage.h"
#include "platform/base/FrameClock.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

using engine::CCEGLView;

namespace {

constexpr int kMemoryViewWidth = 800;
constexpr int kMemoryViewHeight = 450;
constexpr int kMemorySpriteCount = 600;
constexpr int kMemorySpriteSide = 32;
constexpr int kMemoryWarmUpFrames = 300;  // the driver's and allocator's pools settle first
constexpr int kMemoryMeasuredFrames = 2000;
// What the process may grow by over the measured frames: nothing once the
// pools have settled in a plain build, but an allocator that holds freed
// blocks back for a while (as the address sanitizer's does) keeps growing
// by up to about 25 kB a frame. Frames left queued in the driver grow it by
// about 75 kB a frame here, 150 MB over the run.
constexpr long kMemoryAllowedGrowthKb = 64 * 1024;

long residentKb() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return -1;
    }
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// A busy screen: a full-window layer under hundreds of separately drawn,
// half-transparent, turning sprites, so every frame is new work.
engine::CCScene* busyScene() {
    std::vector<unsigned char> pixels(kMemorySpriteSide * kMemorySpriteSide * 4, 0x80);
    engine::CCImage image;
    image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), engine::CCImage::kFmtRawData,
                            kMemorySpriteSide, kMemorySpriteSide, 8);
    engine::CCTexture2D* texture = engine::CCTextureCache::sharedTextureCache()->addUIImage(&image, "memory_test");
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(engine::CCLayerColor::create(engine::ccColor4B{20, 40, 60, 255}));
    for (int i = 0; i < kMemorySpriteCount; ++i) {
        engine::CCSprite* sprite =
            engine::CCSprite::createWithTexture(texture, engine::CCRect(0, 0, kMemorySpriteSide, kMemorySpriteSide));
        sprite->setPosition(engine::CCPoint(static_cast<float>((i * 37) % kMemoryViewWidth),
                                            static_cast<float>((i * 53) % kMemoryViewHeight)));
        sprite->runAction(engine::CCRepeatForever::create(engine::CCRotateBy::create(1, 90)));
        scene->addChildKeepZ(sprite);
    }
    return scene;
}

void drawFrames(int count) {
    for (int i = 0; i < count; ++i) {
        platform::FrameClock::advanceFrame();
        engine::CCDirector::sharedDirector()->mainLoop();
    }
}

}  // namespace

TEST(HeadlessFrameMemoryTest, ThousandsOfFramesKeepTheProcessSize) {
    CCEGLView::Config config;
    config.headless = true;
    config.width = kMemoryViewWidth;
    config.height = kMemoryViewHeight;
    CCEGLView::setConfig(config);
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    ASSERT_NE(view, nullptr) << SDL_GetError();
    ASSERT_TRUE(view->makeCurrent());
    platform::FrameClock::setFixedStep(true);
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->setOpenGLView(view);
    director->setProjection(engine::kCCDirectorProjection2D);
    director->runWithScene(busyScene());

    drawFrames(kMemoryWarmUpFrames);
    const long before = residentKb();
    drawFrames(kMemoryMeasuredFrames);
    const long after = residentKb();

    director->end();
    director->mainLoop();  // purges the director
    CCEGLView::destroySharedView();
    platform::FrameClock::setFixedStep(false);
    ASSERT_GT(before, 0);
    EXPECT_LT(after - before, kMemoryAllowedGrowthKb) << "resident size went from " << before << " kB to " << after
                                                      << " kB over " << kMemoryMeasuredFrames << " frames";
}
