/*
 * Exercises the node tree: draw order, entering and leaving the stage, tags, timers, transforms
 * and the cascade of opacity and colour. Logging nodes append their draws, life-cycle calls and
 * timer ticks to the fixture's one log, so a single sequence shows how the calls of parent and
 * children interleave. take() hands that sequence over and leaves the log empty, so a bare take()
 * separates setup from the part being checked. The transform and colour tests compare numbers
 * worked out by hand instead.
 */
#include "engine/CCNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DirectorTestSupport.h"
#include "engine/CCArray.h"
#include "engine/CCNodeRGBA.h"
#include "engine/CCScheduler.h"

namespace enginetest {
namespace {

using engine::CCAffineTransform;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

// A node that logs its draws and life-cycle calls under its name.
class LoggingNodeNode : public CCNode {
public:
    // The log is held by reference, so it must outlive every node that writes to it.
    LoggingNodeNode(EventLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    // The node comes back autoreleased: the caller owns no reference, and a test that needs the
    // node beyond its parent's life must retain it.
    static LoggingNodeNode* create(EventLog& log, const std::string& name) {
        auto* node = new LoggingNodeNode(log, name);
        node->init();
        node->autorelease();
        return node;
    }
    // Only the bare name is logged, which keeps draws apart from the "enter", "exit" and "tick"
    // entries.
    void draw() override { m_log.push_back(m_name); }
    // Logs before calling the base, which is what enters the children, so a parent's entry always
    // precedes those of its children.
    void onEnter() override {
        m_log.push_back(m_name + " enter");
        CCNode::onEnter();
    }
    void onExit() override {
        m_log.push_back(m_name + " exit");
        CCNode::onExit();
    }
    // Takes a float because schedule_selector needs that signature; the elapsed time itself is not
    // logged.
    void tick(float) { m_log.push_back(m_name + " tick"); }
    // Exposes the inherited dirty flag so that a test can tell whether a setter invalidated the
    // cached transform.
    bool transformDirty() const { return m_bTransformDirty; }

private:
    EventLog& m_log;
    std::string m_name;
};

using CCNodeTest = DirectorTest;

// Children are added out of order on purpose. Only a negative z draws before the parent; z 0
// already draws after it, and z0a stays ahead of z0b because it was added first.
TEST_F(CCNodeTest, ChildrenDrawByZOrderThenArrivalAroundTheirParent) {
    LoggingNodeNode* parent = LoggingNodeNode::create(log, "P");
    parent->addChild(LoggingNodeNode::create(log, "z1a"), 1, 0);
    parent->addChild(LoggingNodeNode::create(log, "z0a"), 0, 0);
    parent->addChild(LoggingNodeNode::create(log, "z-1"), -1, 0);
    parent->addChild(LoggingNodeNode::create(log, "z1b"), 1, 0);
    parent->addChild(LoggingNodeNode::create(log, "z0b"), 0, 0);
    parent->visit();
    EXPECT_EQ(take(), (EventLog{"z-1", "P", "z0a", "z0b", "z1a", "z1b"}));
}

TEST_F(CCNodeTest, ReorderedOrNewChildSortsAfterItsDrawnEqualZSiblings) {
    LoggingNodeNode* parent = LoggingNodeNode::create(log, "P");
    LoggingNodeNode* a = LoggingNodeNode::create(log, "a");
    parent->addChild(a, 0, 0);
    parent->addChild(LoggingNodeNode::create(log, "b"), 0, 0);
    parent->visit();
    // Discards the first draw, which was needed only for its effect on the arrival numbers.
    take();
    // Every drawn node reset its arrival to 0; the re-ordered one gets a new
    // number and so goes last, the others keep their order.
    parent->reorderChild(a, 0);
    parent->addChild(LoggingNodeNode::create(log, "c"), 0, 0);
    parent->visit();
    EXPECT_EQ(take(), (EventLog{"P", "b", "a", "c"}));
}

// A long list of children (a pane of cards, each below the last) draws in
// the same order as a short one: by z, equal z in arrival, and after a draw
// (every arrival reset) a re-ordered child goes after its equal-z siblings,
// which keep their order.
TEST_F(CCNodeTest, ALongListOfChildrenDrawsByZOrderThenArrivalAndKeepsTiesInOrder) {
    constexpr int kChildren = 300;
    LoggingNodeNode* parent = LoggingNodeNode::create(log, "P");
    std::vector<LoggingNodeNode*> children;
    for (int i = 0; i < kChildren; ++i) {
        children.push_back(LoggingNodeNode::create(log, std::to_string(i)));
        // Three to a z, each three below the last.
        parent->addChild(children.back(), -(i / 3), 0);
    }
    // Builds the wanted order without any sorting, by walking the z values upwards and the indices
    // within each. A moved child is left out of its old z and appended after the others of movedZ;
    // passing -1 for moved means that no child has moved.
    auto expected = [&](int moved, int movedZ) {
        EventLog order;
        // With 300 children the lowest z is -299 / 3, which truncates to -99 and matches -(299 /
        // 3) for the last child.
        for (int z = -(kChildren - 1) / 3; z <= 0; ++z) {
            if (z == 0) order.push_back("P");  // children under 0 draw before their parent
            for (int i = 0; i < kChildren; ++i) {
                if (i != moved && -(i / 3) == z) order.push_back(std::to_string(i));
            }
            if (moved >= 0 && movedZ == z) order.push_back(std::to_string(moved));
        }
        return order;
    };
    parent->visit();
    EXPECT_EQ(take(), expected(-1, 0));
    // Child 7 moves among the z of children 30 to 32 and goes after them.
    parent->reorderChild(children[7], -10);
    parent->visit();
    EXPECT_EQ(take(), expected(7, -10));
}

TEST_F(CCNodeTest, InvisibleNodeSkipsItsSubtreeAndKeepsItsArrival) {
    LoggingNodeNode* parent = LoggingNodeNode::create(log, "P");
    LoggingNodeNode* hidden = LoggingNodeNode::create(log, "H");
    hidden->addChild(LoggingNodeNode::create(log, "child"), 0, 0);
    parent->addChild(hidden, 0, 0);
    const unsigned int arrival = hidden->getOrderOfArrival();
    hidden->setVisible(false);
    parent->visit();
    EXPECT_EQ(take(), (EventLog{"P"}));
    EXPECT_EQ(hidden->getOrderOfArrival(), arrival);
    // Drawing resets the arrival to 0, so the comparison above proves something only if the number
    // was not 0 to begin with.
    EXPECT_NE(arrival, 0u);
}

// Two children share tag 7. Lookup and removal both take the one added first, so a single removal
// leaves the second to be found, and removing an unknown tag changes nothing.
TEST_F(CCNodeTest, TagLookupAndRemoval) {
    CCNode* parent = CCNode::create();
    CCNode* first = CCNode::create();
    CCNode* second = CCNode::create();
    parent->addChild(first, 0, 7);
    parent->addChild(second, 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), first);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->removeChildByTag(8);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), second);
    EXPECT_EQ(first->getParent(), nullptr);
}

// Passing false to removeChild skips the cleanup but not the exit call. The parent's own exit
// comes after take(), so it is missing from the expected log.
TEST_F(CCNodeTest, AddingToARunningParentEntersOnceAndRemovalExits) {
    LoggingNodeNode* parent = LoggingNodeNode::create(log, "P");
    parent->onEnter();
    LoggingNodeNode* child = LoggingNodeNode::create(log, "C");
    parent->addChild(child, 0, 0);
    EXPECT_TRUE(child->isRunning());
    parent->removeChild(child, false);
    EXPECT_EQ(take(), (EventLog{"P enter", "C enter", "C exit"}));
    parent->onExit();
}

// A child added to a parent that is not running stays idle until the parent enters. On the way out
// the parent logs first too, as onExit also logs before calling the base.
TEST_F(CCNodeTest, EnteringAParentEntersChildrenNotYetRunning) {
    LoggingNodeNode* parent = LoggingNodeNode::create(log, "P");
    LoggingNodeNode* child = LoggingNodeNode::create(log, "C");
    parent->addChild(child, 0, 0);
    EXPECT_FALSE(child->isRunning());
    parent->onEnter();
    parent->onExit();
    EXPECT_EQ(take(), (EventLog{"P enter", "C enter", "P exit", "C exit"}));
}

TEST_F(CCNodeTest, DestroyingANodeOnlyClearsItsChildrensParent) {
    LoggingNodeNode* child = LoggingNodeNode::create(log, "C");
    // Keeps the child alive past its parent, so that it can still be inspected afterwards.
    child->retain();
    {
        // Created with new and not autoreleased, so the release() below drops the last reference
        // and runs the destructor at once.
        CCNode* parent = new CCNode();
        parent->init();
        parent->addChild(child, 0, 0);
        parent->onEnter();
        take();
        parent->release();
    }
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_TRUE(take().empty());  // no exit calls
    // The child is still running, because its parent's destruction made no exit call; the test
    // ends that state itself before giving up its reference.
    child->onExit();
    child->release();
}

// A timer set before onEnter stays paused however often the scheduler updates. Once the node has
// entered, the first update only starts the clock and the second one ticks, hence one tick for two
// updates.
TEST_F(CCNodeTest, TimersScheduledOffStageWaitForEnterAndCleanupStopsThem) {
    LoggingNodeNode* node = LoggingNodeNode::create(log, "N");
    node->schedule(schedule_selector(LoggingNodeNode::tick));
    engine::CCScheduler* scheduler = director->getScheduler();
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_TRUE(take().empty());
    node->onEnter();
    scheduler->update(0.1f);  // starts the timer's clock
    scheduler->update(0.1f);
    EXPECT_EQ(take(), (EventLog{"N enter", "N tick"}));
    node->cleanup();
    scheduler->update(0.1f);
    EXPECT_TRUE(take().empty());
    node->onExit();
}

TEST_F(CCNodeTest, EqualAnchorOrSizeLeavesTheTransformClean) {
    LoggingNodeNode* node = LoggingNodeNode::create(log, "N");
    node->setAnchorPoint(CCPoint(0.5f, 0.5f));
    node->setContentSize(CCSize(10, 10));
    // Computing the transform clears the dirty flag; without this call the flag would still be set
    // from the setters above.
    node->nodeToParentTransform();
    node->setAnchorPoint(CCPoint(0.5f, 0.5f));
    node->setContentSize(CCSize(10, 10));
    EXPECT_FALSE(node->transformDirty());
    node->setContentSize(CCSize(12, 10));
    EXPECT_TRUE(node->transformDirty());
}

// The translation gets a looser tolerance than the matrix terms because its values are larger, up
// to 100 here.
void expectTransformNode(const CCAffineTransform& t, const CCAffineTransform& want) {
    EXPECT_NEAR(t.a, want.a, 1e-5f);
    EXPECT_NEAR(t.b, want.b, 1e-5f);
    EXPECT_NEAR(t.c, want.c, 1e-5f);
    EXPECT_NEAR(t.d, want.d, 1e-5f);
    EXPECT_NEAR(t.tx, want.tx, 1e-4f);
    EXPECT_NEAR(t.ty, want.ty, 1e-4f);
}

TEST_F(CCNodeTest, NodeToParentTransforms) {
    CCNode* plain = CCNode::create();
    plain->setPosition(30, 40);
    plain->setScale(2.0f, 3.0f);
    expectTransformNode(plain->nodeToParentTransform(), {2, 0, 0, 3, 30, 40});

    // A 90-degree clockwise turn about the centre of a 10 x 20 node.
    CCNode* turned = CCNode::create();
    turned->setContentSize(CCSize(10, 20));
    turned->setAnchorPoint(CCPoint(0.5f, 0.5f));
    turned->setPosition(100, 100);
    turned->setRotation(90);
    // The anchor point (5, 10) must land on the position: x = 10 + 90 = 100 and y = -5 + 105 =
    // 100.
    expectTransformNode(turned->nodeToParentTransform(), {0, -1, 1, 0, 90, 105});

    // Ignoring the anchor makes the position the lower-left corner.
    turned->setRotation(0);
    turned->setIgnoreAnchorPointForPosition(true);
    expectTransformNode(turned->nodeToParentTransform(), {1, 0, 0, 1, 100, 100});

    // Skew goes through the skew matrix and then the anchor translation.
    CCNode* skewed = CCNode::create();
    skewed->setContentSize(CCSize(10, 10));
    skewed->setAnchorPoint(CCPoint(0.5f, 0.5f));
    skewed->setSkewX(45);
    // The tangent of 45 degrees is 1, so x gains y. Moving the anchor (5, 5) to the origin then
    // gives x = -5 - 5 = -10 and y = -5.
    expectTransformNode(skewed->nodeToParentTransform(), {1, 0, 1, 1, -10, -5});
}

TEST_F(CCNodeTest, NodeToWorldChainsTheAncestorsAndConvertsBothWays) {
    CCNode* root = CCNode::create();
    root->setPosition(100, 50);
    root->setScale(2.0f);
    CCNode* child = CCNode::create();
    child->setPosition(10, 5);
    child->setRotation(90);
    root->addChild(child, 0, 0);

    const CCPoint world = child->convertToWorldSpace(CCPoint(1, 0));
    // (1, 0) turned clockwise is (0, -1), moved to (10, 4), doubled and moved.
    EXPECT_NEAR(world.x, 120.0f, 1e-4f);
    EXPECT_NEAR(world.y, 58.0f, 1e-4f);
    const CCPoint back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 1.0f, 1e-4f);
    EXPECT_NEAR(back.y, 0.0f, 1e-4f);
    // The child has no content size, so its box stays empty even though it is rotated.
    const engine::CCRect box = child->boundingBox();
    EXPECT_EQ(box.size.width, 0.0f);
}

TEST_F(CCNodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    engine::CCNodeRGBA* parent = engine::CCNodeRGBA::create();
    engine::CCNodeRGBA* child = engine::CCNodeRGBA::create();
    parent->addChild(child, 0, 0);
    child->setOpacity(200);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);

    parent->setCascadeOpacityEnabled(true);
    child->setCascadeOpacityEnabled(true);
    // The same opacity is set again because this call, made with cascading on, is what passes it
    // down to the child.
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);  // truncate(200 * 128 / 255.0)
    EXPECT_EQ(child->getOpacity(), 200);

    parent->setCascadeColorEnabled(true);
    parent->setColor(engine::ccc3(255, 128, 0));
    EXPECT_EQ(child->getDisplayedColor().g, 128);
    EXPECT_EQ(child->getDisplayedColor().b, 0);
    // The cascade changes only the displayed colour; the child's own colour stays white.
    EXPECT_EQ(child->getColor().b, 255);
}

}  // namespace
}  // namespace enginetest
