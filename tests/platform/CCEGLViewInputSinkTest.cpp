#include "engine/CCEGLViewInputSink.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/CCIMEDispatcher.h"
#include "engine/CCKeyboardDispatcher.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchDispatcher.h"
#include "platform/CCEGLView.h"
#include "tests/engine/DirectorTestSupport.h"

namespace enginetest {
namespace {

using engine::CCEGLView;

// A one-by-one layer that logs where its touches land, in GL points, and
// the keys it hears.
class InputLayer : public engine::CCLayer {
public:
    static InputLayer* create(EventLog& log) {
        auto* layer = new InputLayer(log);
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent*) override {
        add(touch->isHover() ? "hover" : "began", touch);
        return true;
    }
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent*) override { add("ended", touch); }
    void keyPressed(int code) override { m_log.push_back("key " + std::to_string(code)); }
    void keyReleased(int code) override { m_log.push_back("up " + std::to_string(code)); }
    void keyBackClicked() override { m_log.push_back("back"); }

private:
    explicit InputLayer(EventLog& log) : m_log(log) {}
    void add(const char* what, engine::CCTouch* touch) {
        const engine::CCPoint p = touch->getLocation();
        m_log.push_back(std::string(what) + " " + std::to_string(touch->getID()) + " " +
                        std::to_string(static_cast<int>(p.x + 0.5f)) + "," +
                        std::to_string(static_cast<int>(p.y + 0.5f)));
    }
    EventLog& m_log;
};

SDL_Event mouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The platform's real window, headless: mouse clicks and keys travel
// through the view's input sink into the director's dispatchers.
TEST(CCEGLViewInputSinkTest, PlatformViewDeliversMouseAndKeysToTheEngine) {
    CCEGLView::Config config;
    config.headless = true;
    config.width = 480;
    config.height = 320;
    CCEGLView::setConfig(config);
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    ASSERT_NE(view, nullptr);
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->setOpenGLView(view);
    view->setDesignResolutionSize(240, 160, engine::kResolutionShowAll);
    director->setProjection(engine::kCCDirectorProjection2D);

    EventLog log;
    InputLayer* layer = InputLayer::create(log);
    director->getTouchDispatcher()->addTargetedDelegate(layer, 0, true);
    director->getKeyboardDispatcher()->addDelegate(layer);

    SDL_Event down = mouseButton(true, 100, 60);
    SDL_Event up = mouseButton(false, 100, 60);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    SDL_Event hover{};
    hover.type = SDL_MOUSEMOTION;
    hover.motion.x = 200;
    hover.motion.y = 300;
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    SDL_PushEvent(&key);
    SDL_PushEvent(&hover);
    view->pollEvents();
    // 480 x 320 pixels show a 240 x 160 design at scale 2. A pointer moving
    // with no button is a hover touch (it takes the lowest free slot), begun
    // while it rests; moved on, it ends where it was and begins again.
    EXPECT_EQ(log, (EventLog{"began 0 50,130", "ended 0 50,130", "key 13", "hover 0 100,10"}));
    hover.motion.x = 220;
    SDL_PushEvent(&hover);
    view->pollEvents();
    EXPECT_EQ(log, (EventLog{"began 0 50,130", "ended 0 50,130", "key 13", "hover 0 100,10", "ended 0 100,10",
                             "hover 0 110,10"}));

    director->end();
    director->mainLoop();
    CCEGLView::destroySharedView();
    engine::CCEGLViewProtocol::resetTouchTracking();
}

// A text field standing in for whatever holds the text input.
class TypingField : public engine::CCIMEDelegate {};

// Escape is the back key (to the keypad dispatcher, once, on the press)
// unless something holds the text input; then it is a key like any other,
// which the name keyboard uses to cancel.
TEST(CCEGLViewInputSinkTest, EscapeIsTheBackKeyWhileNothingTypes) {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    EventLog log;
    InputLayer* layer = InputLayer::create(log);
    director->getKeyboardDispatcher()->addDelegate(layer);
    director->getKeypadDispatcher()->addDelegate(layer);
    engine::CCEGLViewInputSink sink(nullptr);

    sink.keyPressed(27);
    sink.keyReleased(27);
    EXPECT_EQ(log, (EventLog{"back"}));

    log.clear();
    TypingField field;
    engine::CCIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(&field);
    sink.keyPressed(27);
    sink.keyReleased(27);
    engine::CCIMEDispatcher::sharedDispatcher()->removeDelegate(&field);
    EXPECT_EQ(log, (EventLog{"key 27", "up 27"}));

    director->getKeyboardDispatcher()->removeDelegate(layer);
    director->getKeypadDispatcher()->removeDelegate(layer);
}

}  // namespace
}  // namespace enginetest
