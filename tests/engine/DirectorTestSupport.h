// Support for tests that run the real director headless: one off-screen GLES
// context for the process (SDL's offscreen driver), a view protocol with no
// window behind it, a fixture that starts a fresh director on that view and
// purges it afterwards, and scenes and layers that log their life-cycle
// calls ("A enter", "A enterDone", "A exitStart", "A exit", "A cleanup").
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"
#include "platform/FrameClock.h"

namespace enginetest {

using EventLog = std::vector<std::string>;

// The process's one off-screen GL context, made current on request.
inline bool makeOffscreenContextCurrent() {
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
        window = SDL_CreateWindow("engine tests", 0, 0, 480, 320, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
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

// A view with no window: counts buffer swaps and end calls.
class TestView : public engine::CCEGLViewProtocol {
public:
    void end() override { ++ends; }
    bool isOpenGLReady() const override { return true; }
    void swapBuffers() override { ++swaps; }
    void setIMEKeyboardState(bool) override {}

    int swaps = 0;
    int ends = 0;
};

// A scene that logs its life-cycle calls under its name.
class LoggingScene : public engine::CCScene {
public:
    LoggingScene(EventLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    static LoggingScene* create(EventLog& log, const std::string& name) {
        auto* scene = new LoggingScene(log, name);
        scene->init();
        scene->autorelease();
        return scene;
    }

    void onEnter() override {
        m_log.push_back(m_name + " enter");
        engine::CCScene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        m_log.push_back(m_name + " enterDone");
        engine::CCScene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        m_log.push_back(m_name + " exitStart");
        engine::CCScene::onExitTransitionDidStart();
    }
    void onExit() override {
        m_log.push_back(m_name + " exit");
        engine::CCScene::onExit();
    }
    void cleanup() override {
        m_log.push_back(m_name + " cleanup");
        engine::CCScene::cleanup();
    }
    void draw() override {
        if (logDraws) {
            m_log.push_back(m_name + " draw");
        }
    }

    bool logDraws = false;

private:
    EventLog& m_log;
    std::string m_name;
};

// A fresh director on a 480 x 320 test view, purged at the end of the test.
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(makeOffscreenContextCurrent()) << SDL_GetError();
        engine::CCEGLViewProtocol::resetTouchTracking();
        platform::FrameClock::setFixedStep(true);
        view = new TestView();
        view->setFrameSize(480, 320);
        director = engine::CCDirector::sharedDirector();
        director->setOpenGLView(view);
    }

    void TearDown() override {
        // The test may have ended the director itself; a new one then
        // stands in and is purged the same way.
        engine::CCDirector* current = engine::CCDirector::sharedDirector();
        current->end();
        current->mainLoop();  // purges and destroys the director
        delete view;
        engine::CCEGLViewProtocol::resetTouchTracking();
        platform::FrameClock::setFixedStep(false);
    }

    // One display-link tick.
    void frame() {
        platform::FrameClock::advanceFrame();
        director->mainLoop();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }

    // Events logged since the last call.
    EventLog take() {
        EventLog taken;
        taken.swap(log);
        return taken;
    }

    engine::CCDirector* director = nullptr;
    TestView* view = nullptr;
    EventLog log;
};

}  // namespace enginetest
