// The actions that change one property of a node along a straight line:
// move, rotate, skew, scale, fade and content size, with their start rules,
// reverses and copies.
#include <gtest/gtest.h>

#include <ostream>

#include "ActionTestSupport.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionRotate.h"
#include "engine/CCActionScale.h"
#include "engine/CCActionSkew.h"
#include "engine/CCNodeRGBA.h"
#include "engine/CCSizeTo.h"

namespace enginetest {
namespace {

using engine::CCActionInterval;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

// Most tests here bypass the manager and the clock, so they can check a value at one exact
// progress without counting frames. Those about several moves, or about who holds the node, run
// real frames.
class ActionTransformTest : public ActionTest {
protected:
    // Starts the action on the node and applies one progress directly.
    static void apply(CCActionInterval* action, CCNode* target, float t) {
        // Starting comes first because it records the values of the target from which update
        // works. The action is not handed to the manager, so nothing but the pool, or a reference
        // held by the test, keeps it alive.
        action->startWithTarget(target);
        action->update(t);
    }
};

TEST_F(ActionTransformTest, MovesOnOneNodeAddUp) {
    CCNode* n = node();
    // Both moves run at once on one node, so neither may simply write a position worked out from
    // its own start: that would wipe out the progress of the other. Together they have to end at
    // (100, 50).
    n->runAction(engine::CCMoveTo::create(1.0f, CCPoint(100.0f, 0.0f)));
    n->runAction(engine::CCMoveBy::create(1.0f, CCPoint(0.0f, 50.0f)));
    frames(0.25f, 5);
    EXPECT_EQ(n->getPosition().x, 100.0f);
    EXPECT_EQ(n->getPosition().y, 50.0f);
}

TEST_F(ActionTransformTest, CopyOfARunMoveToGoesToTheSameEndFromAnywhere) {
    CCNode* first = node();
    engine::CCMoveTo* move = engine::CCMoveTo::create(1.0f, CCPoint(100.0f, 0.0f));
    move->retain();  // kept past its end to be copied
    first->runAction(move);
    frames(0.5f, 3);
    CCActionInterval* copy = static_cast<CCActionInterval*>(move->copy());
    // The reference that comes with the copy is given to the pool, so no release is needed after
    // runAction.
    copy->autorelease();
    move->release();
    CCNode* second = node();
    // The first run went from the origin by (100, 0). Had the copy taken over that offset instead
    // of the end point, it would finish at (150, 50).
    second->setPosition(CCPoint(50.0f, 50.0f));
    second->runAction(copy);
    frames(0.5f, 3);
    EXPECT_EQ(second->getPosition().x, 100.0f);
    EXPECT_EQ(second->getPosition().y, 0.0f);
}

TEST_F(ActionTransformTest, MoveToReverseUsesTheOffsetOfItsLastStart) {
    CCNode* n = node();
    n->setPosition(CCPoint(20.0f, 0.0f));
    engine::CCMoveTo* move = engine::CCMoveTo::create(1.0f, CCPoint(100.0f, 0.0f));
    apply(move, n, 1.0f);
    // Must come after the start, which is when the offset becomes known: 100 - 20 = 80. The
    // reverse then moves by -80, from 100 back to 20.
    CCActionInterval* back = static_cast<CCActionInterval*>(move->reverse());
    apply(back, n, 1.0f);
    EXPECT_EQ(n->getPosition().x, 20.0f);
}

// Start and target in degrees, with the expected rotation at progress 0.5 and 1. The end may
// differ from the target by whole turns.
struct RotateCase {
    float from;
    float to;
    float atHalf;
    float atEnd;
};

void PrintTo(const RotateCase& c, std::ostream* os) {
    *os << "from " << c.from << " to " << c.to;
}

class RotateToTest : public ActionTransformTest, public ::testing::WithParamInterface<RotateCase> {};

// Both axes are checked, since setRotation sets them alike and one target angle applies to the
// two.
TEST_P(RotateToTest, TurnsTheShorterWayFromTheWrappedStart) {
    const RotateCase& c = GetParam();
    CCNode* n = node();
    n->setRotation(c.from);
    engine::CCRotateTo* rotate = engine::CCRotateTo::create(1.0f, c.to);
    apply(rotate, n, 0.5f);
    EXPECT_FLOAT_EQ(n->getRotationX(), c.atHalf);
    EXPECT_FLOAT_EQ(n->getRotationY(), c.atHalf);
    rotate->update(1.0f);
    EXPECT_FLOAT_EQ(n->getRotationX(), c.atEnd);
    EXPECT_FLOAT_EQ(n->getRotationY(), c.atEnd);
}

// From 350 to 10 the way is +20 and not -340, so it ends at 370, which is not wrapped back. A
// start of 370 is first wrapped to 10 and has nowhere to go. From 170 to -170 the difference of
// -340 becomes +20. A start of -350 keeps its sign, and its difference of 360 shrinks to 0, so the
// node stays where it is.
INSTANTIATE_TEST_SUITE_P(Angles, RotateToTest,
                         ::testing::Values(RotateCase{350.0f, 10.0f, 360.0f, 370.0f},
                                           RotateCase{370.0f, 10.0f, 10.0f, 10.0f},
                                           RotateCase{170.0f, -170.0f, 180.0f, 190.0f},
                                           RotateCase{-350.0f, 10.0f, -350.0f, -350.0f},
                                           RotateCase{0.0f, 90.0f, 45.0f, 90.0f}));

TEST_F(ActionTransformTest, RotateByAddsToEachAxisAndReversesByNegation) {
    CCNode* n = node();
    n->setRotation(30.0f);
    // The axes get different amounts, so a mix-up would show: 30 + 90 = 120 and 30 - 45 = -15. The
    // reverse adds -90 and 45.
    engine::CCRotateBy* rotate = engine::CCRotateBy::create(1.0f, 90.0f, -45.0f);
    apply(rotate, n, 1.0f);
    EXPECT_EQ(n->getRotationX(), 120.0f);
    EXPECT_EQ(n->getRotationY(), -15.0f);
    apply(static_cast<CCActionInterval*>(rotate->reverse()), n, 1.0f);
    EXPECT_EQ(n->getRotationX(), 30.0f);
    EXPECT_EQ(n->getRotationY(), 30.0f);
    // Rotating to an angle has no reverse and gives null, which callers must check before running
    // it.
    EXPECT_EQ(engine::CCRotateTo::create(1.0f, 5.0f)->reverse(), nullptr);
}

TEST_F(ActionTransformTest, SkewToWrapsXAt180AndYAt360) {
    CCNode* n = node();
    n->setSkewX(200.0f);
    n->setSkewY(200.0f);
    engine::CCSkewTo* skew = engine::CCSkewTo::create(1.0f, 0.0f, 0.0f);
    // At progress 0 only the wrapping of the start can be seen: 200 becomes 20 on x, but stays 200
    // on y.
    apply(skew, n, 0.0f);
    EXPECT_FLOAT_EQ(n->getSkewX(), 20.0f);
    EXPECT_FLOAT_EQ(n->getSkewY(), 200.0f);
    skew->update(1.0f);
    EXPECT_FLOAT_EQ(n->getSkewX(), 0.0f);
    // On y the way from 200 to 0 is -200, which is longer than half a turn, so it goes +160
    // instead and ends at 360. On x the remaining 20 is simply taken away.
    EXPECT_FLOAT_EQ(n->getSkewY(), 360.0f);
}

TEST_F(ActionTransformTest, SkewByAddsUnwrappedAmountsAndItsCopySkewsByThemToo) {
    CCNode* n = node();
    n->setSkewX(200.0f);
    n->setSkewY(10.0f);
    engine::CCSkewBy* skew = engine::CCSkewBy::create(1.0f, 30.0f, -30.0f);
    apply(skew, n, 1.0f);
    // The start is still wrapped, only the amounts are not: x goes from 200 to 20 and then to 50,
    // while y goes from 10 to -20.
    EXPECT_FLOAT_EQ(n->getSkewX(), 50.0f);
    EXPECT_FLOAT_EQ(n->getSkewY(), -20.0f);

    CCNode* other = node();
    auto* copy = static_cast<CCActionInterval*>(skew->copy());
    copy->autorelease();
    // The other node starts at 0, where a skew to 30 and a skew by 30 end alike, so the values
    // alone could not show that the copy kept its type.
    EXPECT_NE(dynamic_cast<engine::CCSkewBy*>(copy), nullptr);
    apply(copy, other, 1.0f);
    EXPECT_FLOAT_EQ(other->getSkewX(), 30.0f);
    EXPECT_FLOAT_EQ(other->getSkewY(), -30.0f);
    apply(static_cast<CCActionInterval*>(copy->reverse()), other, 1.0f);
    EXPECT_FLOAT_EQ(other->getSkewX(), 0.0f);
    EXPECT_FLOAT_EQ(other->getSkewY(), 0.0f);
}

TEST_F(ActionTransformTest, ScaleByMultipliesAndReversesByTheInverse) {
    CCNode* n = node();
    n->setScale(1.5f);
    engine::CCScaleBy* scale = engine::CCScaleBy::create(1.0f, 2.0f);
    apply(scale, n, 1.0f);
    EXPECT_EQ(n->getScaleX(), 3.0f);
    EXPECT_EQ(n->getScaleY(), 3.0f);
    // The factor 2 turns into 1/2, giving 1.5 * 2 * 0.5 = 1.5. These numbers are exact in binary,
    // so equality holds.
    apply(static_cast<CCActionInterval*>(scale->reverse()), n, 1.0f);
    EXPECT_EQ(n->getScaleX(), 1.5f);
    EXPECT_EQ(engine::CCScaleTo::create(1.0f, 2.0f)->reverse(), nullptr);
}

TEST_F(ActionTransformTest, ScaleToMovesEachAxisToItsTarget) {
    CCNode* n = node();
    // The node starts at scale 1 on both axes, so half the way to 2 is 1.5 and half the way to 3
    // is 2.
    apply(engine::CCScaleTo::createXY(1.0f, 2.0f, 3.0f), n, 0.5f);
    EXPECT_EQ(n->getScaleX(), 1.5f);
    EXPECT_EQ(n->getScaleY(), 2.0f);
}

TEST_F(ActionTransformTest, FadesTruncateTheOpacity) {
    engine::CCNodeRGBA* n = adopt(engine::CCNodeRGBA::create());
    struct {
        bool in;
        float t;
        int opacity;
    } cases[] = {{true, 0.5f, 127}, {false, 0.5f, 127}, {true, 1.0f, 255},
                 {false, 1.0f, 0},  {true, 0.0f, 0},    {false, 0.0f, 255}};
    for (const auto& c : cases) {
        // The casts give both branches a common type, which the conditional operator needs, as
        // neither class converts to the other.
        CCActionInterval* fade = c.in ? static_cast<CCActionInterval*>(engine::CCFadeIn::create(1.0f))
                                      : static_cast<CCActionInterval*>(engine::CCFadeOut::create(1.0f));
        apply(fade, n, c.t);
        EXPECT_EQ(n->getOpacity(), c.opacity) << (c.in ? "in " : "out ") << c.t;
    }
    EXPECT_NE(dynamic_cast<engine::CCFadeOut*>(engine::CCFadeIn::create(1.0f)->reverse()), nullptr);
}

TEST_F(ActionTransformTest, FadeOnANodeWithoutColourStillFinishes) {
    CCNode* n = node();
    // Settles pending releases first, so that the counts below differ only by the reference held
    // for the running action.
    drain();
    unsigned int references = n->retainCount();
    n->runAction(engine::CCFadeOut::create(0.5f));
    // Counts 0 and then 0.25 s, which is half the fade. The node has no opacity to change, yet the
    // time has to run on, or the action would hold the node forever.
    frames(0.25f, 2);
    EXPECT_EQ(n->retainCount(), references + 1);  // held by its running action
    frame(0.25f);
    EXPECT_EQ(n->retainCount(), references);  // finished and dropped
}

TEST_F(ActionTransformTest, SizeToChangesTheContentSize) {
    CCNode* n = node();
    n->setContentSize(CCSize(100.0f, 50.0f));
    engine::CCSizeTo* size = engine::CCSizeTo::create(1.0f, 300.0f, 50.0f);
    // Half the way from 100 to 300 is 200. The height already equals its target and has to stay
    // unchanged.
    apply(size, n, 0.5f);
    EXPECT_EQ(n->getContentSize().width, 200.0f);
    EXPECT_EQ(n->getContentSize().height, 50.0f);
    EXPECT_EQ(size->reverse(), nullptr);
}

}  // namespace
}  // namespace enginetest
