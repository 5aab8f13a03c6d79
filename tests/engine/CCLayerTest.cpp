/*
 * Checks how a layer ties itself to the director's shared dispatchers as it enters and leaves the
 * stage, and how a colour layer turns its size, colour and opacity into vertex data. The
 * registration tests call onEnter and onExit by hand, without a running scene, and look into the
 * dispatchers before, between and after those calls. The last test runs a real scene and reads a
 * drawn pixel back.
 */
#include "engine/CCLayer.h"

#include <gtest/gtest.h>

#include "DirectorTestSupport.h"
#include "RenderingTestSupport.h"
#include "engine/CCAccelerometer.h"
#include "engine/CCArray.h"
#include "engine/CCKeyboardDispatcher.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCLayerColor.h"
#include "engine/CCScene.h"
#include "engine/CCStandardTouchHandler.h"
#include "engine/CCTargetedTouchHandler.h"
#include "engine/CCTouchDispatcher.h"

namespace enginetest {
namespace {

using engine::CCLayer;
using engine::CCTouchHandler;

class CCLayerTest : public DirectorTest {
protected:
    engine::CCTouchDispatcher* touches() { return director->getTouchDispatcher(); }
};

TEST_F(CCLayerTest, DefaultTouchRegistrationIsStandardAtZeroWhileRunning) {
    CCLayer* layer = CCLayer::create();
    layer->setTouchPriority(-50);  // not used by a standard registration
    layer->setTouchEnabled(true);
    EXPECT_EQ(touches()->findHandler(layer), nullptr);  // not running yet
    // Touch was switched on before this call, so entering the stage is what has to turn the stored
    // flag into a handler.
    layer->onEnter();
    CCTouchHandler* handler = touches()->findHandler(layer);
    ASSERT_NE(handler, nullptr);
    EXPECT_NE(dynamic_cast<engine::CCStandardTouchHandler*>(handler), nullptr);
    // The stored -50 must not leak into a standard handler, whose priority stays 0.
    EXPECT_EQ(handler->getPriority(), 0);
    layer->onExit();
    EXPECT_EQ(touches()->findHandler(layer), nullptr);
}

TEST_F(CCLayerTest, PriorityChangeReRegistersAnEnabledOneByOneLayer) {
    CCLayer* layer = CCLayer::create();
    layer->setTouchMode(engine::kCCTouchesOneByOne);
    layer->onEnter();
    layer->setTouchPriority(-7);  // touch off: only stored
    EXPECT_EQ(touches()->findHandler(layer), nullptr);
    // The layer is already running here, so switching touch on registers it at once, with the -7
    // stored earlier.
    layer->setTouchEnabled(true);
    auto* handler = dynamic_cast<engine::CCTargetedTouchHandler*>(touches()->findHandler(layer));
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->getPriority(), -7);
    EXPECT_TRUE(handler->isSwallowsTouches());
    layer->setTouchPriority(3);
    // The handler is looked up again because a priority change registers the layer anew, and the
    // earlier pointer may no longer be the registered one.
    EXPECT_EQ(touches()->findHandler(layer)->getPriority(), 3);
    // A count of one shows that the old handler was replaced. A second one left beside it would
    // get the layer its touches twice.
    EXPECT_EQ(touches()->getTargetedHandlers()->count(), 1u);
    layer->onExit();
}

// The two key sources follow different rules: enabling the keyboard registers the layer
// immediately, while the keypad waits for onEnter.
TEST_F(CCLayerTest, KeyboardRegistersAtOnceKeypadOnlyWhileRunning) {
    CCLayer* layer = CCLayer::create();
    layer->setKeyboardEnabled(true);
    layer->setKeypadEnabled(true);
    EXPECT_EQ(director->getKeyboardDispatcher()->getHandlers()->count(), 1u);
    EXPECT_EQ(director->getKeypadDispatcher()->getHandlers()->count(), 0u);
    layer->onEnter();
    EXPECT_EQ(director->getKeypadDispatcher()->getHandlers()->count(), 1u);
    layer->onExit();
    EXPECT_EQ(director->getKeypadDispatcher()->getHandlers()->count(), 0u);
    // The exit also dropped the keyboard registration; re-entering does not renew it.
    EXPECT_EQ(director->getKeyboardDispatcher()->getHandlers()->count(), 0u);
    layer->onEnter();
    EXPECT_EQ(director->getKeyboardDispatcher()->getHandlers()->count(), 0u);
    // The flag outlives the registration, so after a second onEnter it reads true although the
    // layer is in no keyboard handler list.
    EXPECT_TRUE(layer->isKeyboardEnabled());
    layer->onExit();
}

TEST_F(CCLayerTest, AccelerometerDelegateFollowsTheStage) {
    CCLayer* layer = CCLayer::create();
    layer->setAccelerometerEnabled(true);
    EXPECT_EQ(director->getAccelerometer()->getDelegate(), nullptr);
    layer->onEnter();
    EXPECT_EQ(director->getAccelerometer()->getDelegate(), layer);
    // The interval is set while the layer is the delegate and must reach the accelerometer. 0.5
    // has an exact float form, so an exact comparison works.
    layer->setAccelerometerInterval(0.5);
    EXPECT_EQ(director->getAccelerometer()->getAccelerometerInterval(), 0.5f);
    layer->onExit();
    EXPECT_EQ(director->getAccelerometer()->getDelegate(), nullptr);
}

TEST_F(CCLayerTest, LayerIsSizedToTheWindowAndAnchoredAtItsCentre) {
    CCLayer* layer = CCLayer::create();
    EXPECT_EQ(layer->getContentSize().width, 480.0f);
    EXPECT_EQ(layer->getContentSize().height, 320.0f);
    // The anchor is the centre, but with this flag set the layer's position is not shifted by it.
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getAnchorPoint().x, 0.5f);
}

TEST_F(CCLayerTest, ColourLayerVerticesColoursAndBlending) {
    engine::CCLayerColor* layer = engine::CCLayerColor::create(engine::ccc4(255, 0, 0, 128));
    const engine::ccBlendFunc blend = layer->getBlendFunc();
    EXPECT_EQ(blend.src, static_cast<GLenum>(GL_SRC_ALPHA));
    EXPECT_EQ(blend.dst, static_cast<GLenum>(GL_ONE_MINUS_SRC_ALPHA));
    // Byte channels become floats by dividing by 255, so alpha 128 is stored as about 0.502.
    EXPECT_FLOAT_EQ(layer->getSquareColors()[3].a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(layer->getSquareVertices()[3].x, 480.0f);

    // Resizing must rewrite the vertices. Corner 0 is the origin, corner 1 carries the width,
    // corner 2 the height, and corner 3 lies opposite the origin.
    layer->setContentSize(engine::CCSize(100, 50));
    EXPECT_FLOAT_EQ(layer->getSquareVertices()[1].x, 100.0f);
    EXPECT_FLOAT_EQ(layer->getSquareVertices()[2].y, 50.0f);
    EXPECT_FLOAT_EQ(layer->getSquareVertices()[0].x, 0.0f);

    layer->setOpacity(255);
    EXPECT_FLOAT_EQ(layer->getSquareColors()[0].a, 1.0f);
    // A cascade changes the displayed opacity but not the vertex colours.
    layer->updateDisplayedOpacity(0);
    EXPECT_EQ(layer->getDisplayedOpacity(), 0);
    EXPECT_FLOAT_EQ(layer->getSquareColors()[0].a, 1.0f);

    // Without a colour the layer starts with alpha 0, so it is fully transparent until an opacity
    // is set.
    engine::CCLayerColor* plain = engine::CCLayerColor::create();
    EXPECT_FLOAT_EQ(plain->getSquareColors()[0].a, 0.0f);
}

TEST_F(CCLayerTest, HalfOpaqueColourLayerBlendsOverTheClearColour) {
    RenderTarget target(480, 320);
    ASSERT_TRUE(target.complete());
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChild(engine::CCLayerColor::create(engine::ccc4(255, 0, 0, 128)), 0, 0);
    // With the 2D projection one layer unit covers one pixel of the 480 x 320 target, so (240,
    // 160) below is the middle of the layer.
    director->setProjection(engine::kCCDirectorProjection2D);
    director->runWithScene(scene);
    frame();
    GLubyte pixel[4] = {0, 0, 0, 0};
    glReadPixels(240, 160, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // Source alpha blending gives 255 * 128 / 255 = 128 for red over a clear colour without red.
    // The tolerance of 2 absorbs rounding in the blend.
    EXPECT_NEAR(pixel[0], 128, 2);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 0);
}

}  // namespace
}  // namespace enginetest
