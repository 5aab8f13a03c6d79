#include "WizardScreenFixture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTouchDispatcher.h"
#include "platform/CCImage.h"
#include "platform/FrameClock.h"
#include "platform/PlatformPaths.h"

namespace wizardtest {

namespace {

constexpr float kWidth = 1024;
constexpr float kHeight = 768;

bool makeOffscreenContextCurrent()
{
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
        window = SDL_CreateWindow("wizard tests", 0, 0, static_cast<int>(kWidth), static_cast<int>(kHeight),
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

// The sheets' pictures, decoded once for the whole run.
engine::CCImage* decodedPicture(const std::string& relativePath)
{
    static std::map<std::string, std::unique_ptr<engine::CCImage>> pictures;
    auto found = pictures.find(relativePath);
    if (found == pictures.end()) {
        auto image = std::make_unique<engine::CCImage>();
        if (!image->initWithImageFile(platform::PlatformPaths::resourcePath() + relativePath,
                                      engine::CCImage::kFmtPng)) {
            image.reset();
        }
        found = pictures.emplace(relativePath, std::move(image)).first;
    }
    return found->second.get();
}

void loadSheets()
{
    std::vector<std::string> sheets;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::PlatformPaths::resourcePath() + "sheets", error)) {
        if (entry.path().extension() == ".plist") {
            sheets.push_back("sheets/" + entry.path().filename().string());
        }
    }
    std::sort(sheets.begin(), sheets.end());
    for (const std::string& plist : sheets) {
        const std::string picture = plist.substr(0, plist.size() - 6) + ".png";
        if (engine::CCImage* image = decodedPicture(picture)) {
            engine::CCTextureCache::sharedTextureCache()->addUIImage(image, picture.c_str());
        }
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plist.c_str());
    }
}

}  // namespace

engine::CCNode* runningScene()
{
    return engine::CCDirector::sharedDirector()->getRunningScene();
}

void WizardScreenTest::SetUp()
{
    ASSERT_NE(std::getenv("KELVARI_RESOURCES"), nullptr) << "KELVARI_RESOURCES must name the resource folder";
    const char* home = std::getenv("KELVARI_HOME");
    m_hadHome = home != nullptr;
    m_savedHome = home ? home : "";
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvari-wizard-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    setenv("KELVARI_HOME", (m_root + "/home").c_str(), 1);
    engine::CCFileUtils::sharedFileUtils()->purgeCachedEntries();

    ASSERT_TRUE(makeOffscreenContextCurrent()) << SDL_GetError();
    engine::CCEGLViewProtocol::resetTouchTracking();
    platform::FrameClock::setFixedStep(true);
    view = new TestView();
    view->setFrameSize(kWidth, kHeight);
    director = engine::CCDirector::sharedDirector();
    director->setOpenGLView(view);
    director->setProjection(engine::kCCDirectorProjection2D);
    loadSheets();
    director->runWithScene(engine::CCScene::create());
    frame();
}

void WizardScreenTest::TearDown()
{
    engine::CCDirector* current = engine::CCDirector::sharedDirector();
    current->getTouchDispatcher()->setDispatchEvents(true);
    current->end();
    current->mainLoop();
    delete view;
    view = nullptr;
    director = nullptr;
    engine::CCEGLViewProtocol::resetTouchTracking();
    platform::FrameClock::setFixedStep(false);
    engine::CCPoolManager::purgePoolManager();
    if (m_hadHome) {
        setenv("KELVARI_HOME", m_savedHome.c_str(), 1);
    } else {
        unsetenv("KELVARI_HOME");
    }
    engine::CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void WizardScreenTest::frame()
{
    platform::FrameClock::advanceFrame();
    engine::CCDirector::sharedDirector()->mainLoop();
}

void WizardScreenTest::advance(float seconds)
{
    const int count = static_cast<int>(std::ceil(seconds * platform::FrameClock::kFixedFramesPerSecond));
    for (int i = 0; i < count; ++i) {
        frame();
    }
}

void WizardScreenTest::tap(float x, float y)
{
    int id = 0;
    float vy = view->getFrameSize().height - y;
    view->handleTouchesBegin(1, &id, &x, &vy, 0);
    view->handleTouchesEnd(1, &id, &x, &vy, 0);
}

void WizardScreenTest::tapNode(engine::CCNode* node)
{
    ASSERT_NE(node, nullptr);
    const engine::CCSize& size = node->getContentSize();
    const engine::CCPoint centre = node->convertToWorldSpace(engine::CCPoint(size.width / 2, size.height / 2));
    tap(centre.x, centre.y);
}

void WizardScreenTest::hoverNode(engine::CCNode* node)
{
    ASSERT_NE(node, nullptr);
    const engine::CCSize& size = node->getContentSize();
    engine::CCPoint centre = node->convertToWorldSpace(engine::CCPoint(size.width / 2, size.height / 2));
    int id = 0;
    float y = view->getFrameSize().height - centre.y;
    constexpr int kHoverTouch = 2;
    view->handleTouchesBegin(1, &id, &centre.x, &y, kHoverTouch);
    view->handleTouchesEnd(1, &id, &centre.x, &y, kHoverTouch);
}

void WizardScreenTest::drag(const engine::CCPoint& from, const engine::CCPoint& to)
{
    int id = 0;
    float x = from.x;
    float y = view->getFrameSize().height - from.y;
    view->handleTouchesBegin(1, &id, &x, &y, 0);
    x = (from.x + to.x) / 2;
    y = view->getFrameSize().height - (from.y + to.y) / 2;
    view->handleTouchesMove(1, &id, &x, &y);
    x = to.x;
    y = view->getFrameSize().height - to.y;
    view->handleTouchesMove(1, &id, &x, &y);
    view->handleTouchesEnd(1, &id, &x, &y, 0);
}

void WizardScreenTest::setWindowSize(float width, float height)
{
    view->setFrameSize(width, height);
    director->updateWinSizeFromView();
    director->setProjection(engine::kCCDirectorProjection2D);
    if (engine::CCNode* scene = runningScene()) {
        scene->setContentSize(engine::CCSize(width, height));
    }
}

void WizardScreenTest::backKey()
{
    engine::CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(engine::kTypeBackClicked);
}

std::string WizardScreenTest::documents()
{
    return platform::PlatformPaths::documentsPath();
}

}  // namespace wizardtest
