// Support for tests of touch widgets on the headless director: a running
// scene with one screen layer, fingers driven through the view in view
// coordinates (origin top left, 480 x 320 points), and a listener that
// counts the calls it receives.
#pragma once

#include <string>
#include <vector>

#include "DirectorTestSupport.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"

namespace enginetest {

// The kind argument of the view's touch entry points.
constexpr int kPlainTouch = 0;
constexpr int kAlternateTouch = 1;
constexpr int kHoverTouch = 2;

// Receives menu activations; records the sender of each.
class TapListener : public engine::CCObject {
public:
    void onTap(engine::CCObject* sender) { taps.push_back(sender); }

    std::vector<engine::CCObject*> taps;
};

class TouchWidgetTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        scene = engine::CCScene::create();
        screen = engine::CCLayer::create();
        scene->addChild(screen, 0, 0);
        // The flat projection converts touches to GL points exactly.
        director->setProjection(engine::kCCDirectorProjection2D);
        director->runWithScene(scene);
        frame();
    }

    // Fingers, at GL points (origin bottom left) of the 480 x 320 window.
    void begin(float x, float y, int id = 0, int kind = kPlainTouch) {
        float vy = 320 - y;
        view->handleTouchesBegin(1, &id, &x, &vy, kind);
    }
    void move(float x, float y, int id = 0) {
        float vy = 320 - y;
        view->handleTouchesMove(1, &id, &x, &vy);
    }
    void end(float x, float y, int id = 0, int kind = kPlainTouch) {
        float vy = 320 - y;
        view->handleTouchesEnd(1, &id, &x, &vy, kind);
    }
    void cancel(float x, float y, int id = 0) {
        float vy = 320 - y;
        view->handleTouchesCancel(1, &id, &x, &vy);
    }

    engine::CCScene* scene = nullptr;
    engine::CCLayer* screen = nullptr;
};

}  // namespace enginetest
