#include "MainMenuFixture.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "app/KWGMainMenu.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCFileUtils.h"
#include "engine/CCKeyboardDispatcher.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTouchDispatcher.h"
#include "platform/CCUserDefault.h"
#include "platform/FrameClock.h"
#include "platform/GameAudio.h"

namespace mainmenutest {

namespace {

bool makeOffscreenContextCurrent() {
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
        window = SDL_CreateWindow("app tests", 0, 0, 640, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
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

// A view with no window behind it.
class StageView : public engine::CCEGLViewProtocol {
public:
    void end() override {}
    bool isOpenGLReady() const override { return true; }
    void swapBuffers() override {}
    void setIMEKeyboardState(bool) override {}
};

const char* const kStartSheets[] = {"sheets/buttons.plist", "sheets/initial.plist", "sheets/mapbatch.plist",
                                    "sheets/gear_0.plist"};

}  // namespace

void MainMenuFixture::SetUp() {
    ASSERT_NE(std::getenv("KELVARI_RESOURCES"), nullptr) << "KELVARI_RESOURCES must name the resource folder";
    ASSERT_TRUE(makeOffscreenContextCurrent()) << SDL_GetError();
    const char* saved = std::getenv("KELVARI_HOME");
    m_hadHome = saved != nullptr;
    m_savedHome = saved ? saved : "";
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kelvari-menu-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    ASSERT_NE(mkdtemp(buffer.data()), nullptr);
    m_folder = buffer.data();
    setenv("KELVARI_HOME", home().c_str(), 1);
    engine::CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    engine::CCUserDefault::purgeSharedUserDefault();
    platform::FrameClock::setFixedStep(true);
    setMusicMuted(false);
    setEffectsMuted(false);
    stopMusic();
}

void MainMenuFixture::TearDown() {
    if (view != nullptr) {
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        director->getTouchDispatcher()->setDispatchEvents(true);
        director->end();
        director->mainLoop();  // purges and destroys the director
        delete view;
        view = nullptr;
    }
    engine::CCPoolManager::purgePoolManager();
    engine::CCUserDefault::purgeSharedUserDefault();
    platform::FrameClock::setFixedStep(false);
    setMusicMuted(false);
    setEffectsMuted(false);
    stopMusic();
    if (m_hadHome) {
        setenv("KELVARI_HOME", m_savedHome.c_str(), 1);
    } else {
        unsetenv("KELVARI_HOME");
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

KWGMainMenu* MainMenuFixture::startMenu(float width, float height) {
    view = new StageView();
    view->setFrameSize(width, height);
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->setOpenGLView(view);
    director->setProjection(engine::kCCDirectorProjection2D);
    for (const char* sheet : kStartSheets) {
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    }
    engine::CCScene* scene = KWGMainMenu::scene();
    director->runWithScene(scene);
    frames(1);
    return dynamic_cast<KWGMainMenu*>(scene->getChildByTag(kMainMenuTag));
}

void MainMenuFixture::frames(int count) {
    for (int i = 0; i < count; ++i) {
        platform::FrameClock::advanceFrame();
        engine::CCDirector::sharedDirector()->mainLoop();
    }
}

void MainMenuFixture::keyUp(int keyCode) {
    engine::CCDirector::sharedDirector()->getKeyboardDispatcher()->dispatchKeyboardEvent(keyCode, false);
}

void MainMenuFixture::backKey() {
    engine::CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(engine::kTypeBackClicked);
}

}  // namespace mainmenutest
