#include "HeadlessStage.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "DecodedResourceStore.h"
#include "engine/CCDirector.h"
#include "engine/CCKeyboardDispatcher.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCMissingAsset.h"
#include "engine/CCScene.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCTransitionScene.h"
#include "engine/layoutcheck/KnownLayoutFaults.h"
#include "platform/base/CCImage.h"
#include "platform/base/FrameClock.h"
#include "platform/base/PlatformPaths.h"

namespace {

// The hidden window behind the context. Every stage draws into it whatever
// its view's size; the pixel tests read back within its bottom-left corner.
constexpr int kContextWidth = 1024;
constexpr int kContextHeight = 768;

// Of the frames on the way to a moment, one in this many is drawn (within
// one pixel); the others only run.
constexpr int kDrawnInBetween = platform::FrameClock::kDrawnOneFrameIn;

// What the window is cleared to while it holds no picture of the moment.
constexpr GLfloat kUnpaintedRed = 1.0f;
constexpr GLfloat kUnpaintedGreen = 0.0f;
constexpr GLfloat kUnpaintedBlue = 1.0f;

// The fixed frames that cover the seconds (rounded up).
int framesCovering(float seconds) {
    return static_cast<int>(std::ceil(seconds * platform::FrameClock::kFixedFramesPerSecond));
}

// The sheets' textures, decoded and uploaded once for the whole test binary:
// every test gets a fresh director, whose purge empties the texture cache,
// and decoding and uploading six large sheets again each time would cost far
// more than the tests themselves. The one GL context outlives every director,
// so the textures stay valid; each is retained here for the run. Null for a
// picture that cannot be decoded.
engine::CCTexture2D* uploadedSheetPicture(const std::string& relativePath) {
    // Kept for the whole test binary and never destroyed, so the pictures stay
    // reachable (and not reported as leaks) when the process ends.
    static auto* textures = new std::map<std::string, engine::CCTexture2D*>();
    auto found = textures->find(relativePath);
    if (found == textures->end()) {
        engine::CCImage image;
        engine::CCTexture2D* texture = nullptr;
        if (image.initWithImageFile(platform::PlatformPaths::resourcePath() + relativePath, engine::CCImage::kFmtPng)) {
            texture = new engine::CCTexture2D();
            if (!texture->initWithImage(&image)) {
                texture->release();
                texture = nullptr;
            }
        }
        found = textures->emplace(relativePath, texture).first;
    }
    return found->second;
}

// Loads a sheet through the texture cache, handing it the uploaded picture
// of the same name first (a sheet naming another picture simply loads it).
void loadSheet(const std::string& plist) {
    const std::string picture = plist.substr(0, plist.size() - std::string(".plist").size()) + ".png";
    if (engine::CCTexture2D* texture = uploadedSheetPicture(picture)) {
        engine::CCTextureCache::sharedTextureCache()->addTexture(texture, picture.c_str());
    }
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plist.c_str());
}

}  // namespace

// Context and resources ----------------------------------------------------------

bool HeadlessStage::makeContextCurrent() {
    static SDL_Window* window = nullptr;
    static SDL_GLContext context = nullptr;
    if (context == nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("kelvari tests", 0, 0, kContextWidth, kContextHeight,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window == nullptr) {
            return false;
        }
        context = SDL_GL_CreateContext(window);
        if (context == nullptr) {
            return false;
        }
    }
    return SDL_GL_MakeCurrent(window, context) == 0;
}

std::string HeadlessStage::resourceFolder() {
    return platform::PlatformPaths::resourcePath();
}

std::vector<std::string> HeadlessStage::allSheetFiles() {
    std::vector<std::string> sheets;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(resourceFolder() + "sheets", error)) {
        if (entry.path().extension() == ".plist") {
            sheets.push_back("sheets/" + entry.path().filename().string());
        }
    }
    std::sort(sheets.begin(), sheets.end());
    return sheets;
}

void HeadlessStage::loadSheets(const std::vector<std::string>& plists) {
    ASSERT_NE(std::getenv("KELVARI_RESOURCES"), nullptr)
        << "KELVARI_RESOURCES must name the generated resource folder (CTest sets it)";
    ASSERT_FALSE(plists.empty()) << "no sheets under " << resourceFolder() << "sheets/";
    for (const std::string& plist : plists) {
        loadSheet(plist);
    }
}

// Stage ----------------------------------------------------------------------------

void HeadlessStage::openStage(float width, float height, bool flatProjection) {
    ASSERT_TRUE(makeContextCurrent()) << SDL_GetError();
    // The resources' pictures, sheets and fonts are decoded once for the
    // binary, not again in every test.
    DecodedResourceStore::install();
    // What was missed before the stage opened is not this stage's.
    engine::CCMissingAsset::takeReports();
    engine::CCEGLViewProtocol::resetTouchTracking();
    platform::FrameClock::setFixedStep(true);
    view = new HeadlessView();
    view->setFrameSize(width, height);
    director = engine::CCDirector::sharedDirector();
    director->setOpenGLView(view);
    if (flatProjection) {
        director->setProjection(engine::kCCDirectorProjection2D);
    }
}

void HeadlessStage::closeStage() {
    if (view == nullptr) {
        return;
    }
    // Whatever the test drew asked for nothing the resources lack.
    std::vector<std::string> missing;
    for (const std::string& asset : engine::CCMissingAsset::takeReports()) {
        missing.push_back("asked for and not found: " + asset);
    }
    // The director may be gone (a test can end it): the known misses hold at every size.
    for (const std::string& fault : layoutcheck::leaveOutKnown(missing, engine::CCSize())) {
        ADD_FAILURE() << fault;
    }
    // A test may have ended the director itself; the one standing in is
    // purged the same way.
    engine::CCDirector* current = engine::CCDirector::sharedDirector();
    current->getTouchDispatcher()->setDispatchEvents(true);
    current->end();
    current->mainLoop();  // purges and destroys the director
    delete view;
    view = nullptr;
    director = nullptr;
    scene = nullptr;
    engine::CCEGLViewProtocol::resetTouchTracking();
    platform::FrameClock::setFixedStep(false);
}

void HeadlessStage::runScene(engine::CCScene* first) {
    director->runWithScene(first);
    frame();
}

void HeadlessStage::runEmptyScene() {
    scene = engine::CCScene::create();
    runScene(scene);
}

void HeadlessStage::setWindowSize(float width, float height) {
    view->setFrameSize(width, height);
    director->updateWinSizeFromView();
    director->setProjection(engine::kCCDirectorProjection2D);
    engine::CCScene* running = director->getRunningScene();
    if (engine::CCScene* resized = running != nullptr ? running : scene) {
        resized->setContentSize(engine::CCSize(width, height));
    }
}

engine::CCSize HeadlessStage::windowSize() const {
    return director->getWinSize();
}

void HeadlessStage::frame() {
    if (!m_windowLookedAt && drawsIntoTheWindow()) {
        framePaintedInAPixel();
        leaveMomentUnpainted();
        return;
    }
    // The window holds no picture of the moment (see leaveMomentUnpainted):
    // this frame is painted whole, not only where it changed.
    if (m_momentUnpainted) {
        m_momentUnpainted = false;
        if (engine::CCDirector* current = engine::CCDirector::existingDirector()) {
            current->redrawNextFrame();
        }
    }
    step();
}

void HeadlessStage::step() {
    platform::FrameClock::advanceFrame();
    engine::CCDirector::sharedDirector()->mainLoop();
    if (m_frameWatch) {
        m_frameWatch(1.0f / platform::FrameClock::kFixedFramesPerSecond, m_lastInput);
    }
}

void HeadlessStage::paintedFrame() {
    const bool lookedAt = m_windowLookedAt;
    m_windowLookedAt = true;
    frame();
    m_windowLookedAt = lookedAt;
}

void HeadlessStage::frames(int count) {
    for (int i = 0; i < count; ++i) {
        frame();
    }
}

unsigned int HeadlessStage::playFramesInParts(int count) {
    m_windowLookedAt = true;
    view->keepsFrames = true;
    director->setSkipsUnchangedFrames(true);
    frames(2);
    const unsigned int before = director->getPartialFrames();
    frames(count);
    const unsigned int inParts = director->getPartialFrames() - before;
    director->pause();  // the moment stands still: the next frame is kept
    frame();
    return inParts;
}

void HeadlessStage::advance(float seconds) {
    if (m_advanceUnseen) {
        advanceUnseen(seconds);
        return;
    }
    frames(framesCovering(seconds));
}

void HeadlessStage::advanceUnseen(float seconds) {
    const int count = framesCovering(seconds);
    for (int i = 1; i < count; ++i) {
        frameInBetween(i);
    }
    if (count > 0) {
        framePaintedInAPixel();
        leaveMomentUnpainted();
    }
}

void HeadlessStage::advanceUndrawn(float seconds) {
    const int count = framesCovering(seconds);
    for (int i = 1; i < count; ++i) {
        frameUndrawn();
    }
    if (count > 0) {
        framePaintedInAPixel();
        leaveMomentUnpainted();
    }
}

void HeadlessStage::finishTransition() {
    constexpr int kMostFrames = 600;  // ten seconds: longer than any fade
    for (int i = 1; i <= kMostFrames && transitionPlaying(); ++i) {
        frameInBetween(i);  // nobody looks at these frames
    }
}

bool HeadlessStage::transitionPlaying() const {
    engine::CCDirector* current = engine::CCDirector::existingDirector();
    return current != nullptr && !current->isPaused() &&
           (dynamic_cast<engine::CCTransitionScene*>(current->getRunningScene()) != nullptr ||
            dynamic_cast<engine::CCTransitionScene*>(current->getNextScene()) != nullptr);
}

void HeadlessStage::framePaintedInAPixel() {
    // The engine draws a frame in part within the scissor box it finds (as
    // it draws a damaged part), so the whole scene is visited and drawn and
    // only the rasterizer's work shrinks.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    step();
    glDisable(GL_SCISSOR_TEST);
}

bool HeadlessStage::drawsIntoTheWindow() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    return framebuffer == 0;
}

void HeadlessStage::leaveMomentUnpainted() {
    const bool clearedAlready = m_momentUnpainted;  // no frame since was painted whole
    m_momentUnpainted = true;
    if (clearedAlready || !drawsIntoTheWindow()) {
        return;
    }
    // A test reading the window now would read an older moment's picture:
    // it reads this colour instead, which no screen of the game draws whole.
    GLfloat kept[4] = {0, 0, 0, 0};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, kept);
    glClearColor(kUnpaintedRed, kUnpaintedGreen, kUnpaintedBlue, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(kept[0], kept[1], kept[2], kept[3]);
}

void HeadlessStage::frameInBetween(int index) {
    if (index % kDrawnInBetween == 0) {
        framePaintedInAPixel();
        return;
    }
    frameUndrawn();
}

void HeadlessStage::frameUndrawn() {
    engine::CCDirector::sharedDirector()->setNextFrameUndrawn(true);
    step();
    // A stopped director runs no frame: the next one it runs is drawn.
    if (engine::CCDirector* current = engine::CCDirector::existingDirector()) {
        current->setNextFrameUndrawn(false);
    }
}

// Input ----------------------------------------------------------------------------

float HeadlessStage::viewY(float y) const {
    return view->getFrameSize().height - y;
}

void HeadlessStage::touchBegin(float x, float y, int id, int kind) {
    m_lastInput = "a touch at " + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y));
    float vy = viewY(y);
    view->handleTouchesBegin(1, &id, &x, &vy, kind);
}

void HeadlessStage::touchMove(float x, float y, int id) {
    float vy = viewY(y);
    view->handleTouchesMove(1, &id, &x, &vy);
}

void HeadlessStage::touchEnd(float x, float y, int id, int kind) {
    float vy = viewY(y);
    view->handleTouchesEnd(1, &id, &x, &vy, kind);
}

void HeadlessStage::touchCancel(float x, float y, int id) {
    float vy = viewY(y);
    view->handleTouchesCancel(1, &id, &x, &vy);
}

void HeadlessStage::tap(float x, float y, int id) {
    touchBegin(x, y, id, kPlainTouch);
    touchEnd(x, y, id, kPlainTouch);
}

void HeadlessStage::hover(float x, float y, int id) {
    touchBegin(x, y, id, kHoverTouch);
    touchEnd(x, y, id, kHoverTouch);
}

void HeadlessStage::keyDown(int keyCode) {
    m_lastInput = "key " + std::to_string(keyCode);
    engine::CCDirector::sharedDirector()->getKeyboardDispatcher()->dispatchKeyboardEvent(keyCode, true);
}

void HeadlessStage::keyUp(int keyCode) {
    engine::CCDirector::sharedDirector()->getKeyboardDispatcher()->dispatchKeyboardEvent(keyCode, false);
}

void HeadlessStage::pressKey(int keyCode) {
    keyDown(keyCode);
    keyUp(keyCode);
}

void HeadlessStage::backKey() {
    m_lastInput = "the back key";
    engine::CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(engine::kTypeBackClicked);
}

bool HeadlessStage::touchesDispatched() const {
    return engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents();
}
