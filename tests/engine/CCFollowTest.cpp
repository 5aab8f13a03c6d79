// The follow action on a real director's 1280 x 720 window: centring a
// followed node, clamping to a world rectangle, and finishing when the
// followed node leaves the stage.
#include <gtest/gtest.h>

#include "DirectorTestSupport.h"
#include "engine/CCActionManager.h"
#include "engine/CCFollow.h"
#include "engine/CCNode.h"

namespace enginetest {
namespace {

using engine::CCFollow;
using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;

// Holds a layer with one child to follow. The layer has no parent, so the fixture itself retains
// it and makes it enter and exit.
class FollowTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        view->setDesignResolutionSize(1280.0f, 720.0f, engine::kResolutionExactFit);
        // The director takes its window size from the view, so this must follow the new design
        // size; the positions expected below rest on half of it, 640 x 360.
        director->updateWinSizeFromView();
        layer = CCNode::create();
        followed = CCNode::create();
        layer->addChild(followed, 0, 1);
        layer->retain();
        // The child is added first so that it enters along with the layer; a follow ends once its
        // node is no longer running.
        layer->onEnter();
    }

    void TearDown() override {
        layer->onExit();
        // Stops the layer's actions while the layer is still alive; the release comes last.
        layer->cleanup();
        layer->release();
        DirectorTest::TearDown();
    }

    // Starts a follow on the layer and steps it once.
    CCFollow* follow(const CCRect& world) {
        CCFollow* action = CCFollow::create(followed, world);
        action->startWithTarget(layer);
        // Stepped by hand, without the action manager. Zero time is enough because the new
        // position depends on where the node is, not on time passed.
        action->step(0.0f);
        return action;
    }

    CCNode* layer = nullptr;
    CCNode* followed = nullptr;
};

// The expected position is half the window less the node's position, times the scale: (640 - 100)
// * 2 = 1080 and (360 - 50) * 2 = 620.
TEST_F(FollowTest, WithoutBoundaryCentresTheFollowedNodeAtTheLayerScale) {
    layer->setScale(2.0f);
    followed->setPosition(CCPoint(100.0f, 50.0f));
    follow(CCRect());
    EXPECT_EQ(layer->getPosition().x, 1080.0f);
    EXPECT_EQ(layer->getPosition().y, 620.0f);
}

// Such a world leaves no room to scroll, so the layer keeps even its odd start of (7, 9) and is
// not pulled to the origin.
TEST_F(FollowTest, WorldTheSizeOfTheWindowNeverMovesTheLayer) {
    layer->setPosition(CCPoint(7.0f, 9.0f));
    followed->setPosition(CCPoint(900.0f, 600.0f));
    follow(CCRect(0.0f, 0.0f, 1280.0f, 720.0f));
    EXPECT_EQ(layer->getPosition().x, 7.0f);
    EXPECT_EQ(layer->getPosition().y, 9.0f);
}

// In x the layer may go from 1280 - 2000 = -720 to 0: a node at 0 asks for 640 and gets 0, one at
// 1000 gets 640 - 1000 = -360, and one at 1900 asks for -1260 and gets -720. In y the world is
// lower than the window, so it rests at (720 - 500) / 2 = 110 wherever the node is.
TEST_F(FollowTest, WideLowWorldClampsXAndCentresY) {
    const CCRect world(0.0f, 0.0f, 2000.0f, 500.0f);
    struct {
        float followedX;
        float layerX;
    } cases[] = {{0.0f, 0.0f}, {1000.0f, -360.0f}, {1900.0f, -720.0f}};
    for (const auto& c : cases) {
        followed->setPosition(CCPoint(c.followedX, 300.0f));
        follow(world);
        EXPECT_EQ(layer->getPosition().x, c.layerX) << c.followedX;
        EXPECT_EQ(layer->getPosition().y, 110.0f) << c.followedX;
    }
}

TEST_F(FollowTest, FinishesOnceTheFollowedNodeLeavesTheStage) {
    engine::CCActionManager* actions = director->getActionManager();
    layer->runAction(CCFollow::create(followed, CCRect()));
    actions->update(0.1f);
    EXPECT_EQ(layer->getPosition().x, 640.0f);
    // Counted while the action still runs and holds the layer, so the drop by one below marks its
    // removal.
    unsigned int references = layer->retainCount();
    followed->onExit();
    actions->update(0.1f);
    EXPECT_EQ(layer->retainCount(), references - 1);  // the action and its hold on the layer are gone
}

}  // namespace
}  // namespace enginetest
