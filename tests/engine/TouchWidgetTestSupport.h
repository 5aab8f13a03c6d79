// Support for tests of touch widgets on the headless director: a running
// scene with one screen layer in the flat projection, fingers at GL points
// (origin bottom left) of the 480 x 320 window, and a listener that records
// the activations it receives.
#pragma once

#include <string>
#include <vector>

#include "DirectorTestSupport.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"
#include "tests/support/TapListener.h"

namespace enginetest {

using ::TapListener;

class TouchWidgetTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        scene = engine::CCScene::create();
        screen = engine::CCLayer::create();
        scene->addChild(screen, 0, 0);
        // The flat projection converts touches to GL points exactly.
        director->setProjection(engine::kCCDirectorProjection2D);
        runScene(scene);
    }

    // Fingers, at GL points (origin bottom left) of the 480 x 320 window.
    void begin(float x, float y, int id = 0, int kind = kPlainTouch) { touchBegin(x, y, id, kind); }
    void move(float x, float y, int id = 0) { touchMove(x, y, id); }
    void end(float x, float y, int id = 0, int kind = kPlainTouch) { touchEnd(x, y, id, kind); }
    void cancel(float x, float y, int id = 0) { touchCancel(x, y, id); }

    engine::CCLayer* screen = nullptr;
};

}  // namespace enginetest
