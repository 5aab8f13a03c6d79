// Ease wrappers: the shaped progress they hand to the inner action, their
// timing, start and stop, reverses and copies.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>

#include "ActionTestSupport.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionMove.h"
#include "engine/CCDelayTime.h"

namespace enginetest {
namespace {

using engine::CCActionEase;
using engine::CCActionInterval;
using engine::CCEaseIn;
using engine::CCEaseInOut;
using engine::CCEaseOut;
using engine::CCNode;
using engine::CCPoint;

enum class Curve { Plain, In, Out, InOut };

// Builds the wrapper a table row asks for. Plain takes no rate, so that column has no effect
// there; null comes back only for a value outside the enum.
CCActionInterval* wrap(Curve curve, CCActionInterval* inner, float rate) {
    switch (curve) {
    case Curve::Plain:
        return CCActionEase::create(inner);
    case Curve::In:
        return CCEaseIn::create(inner, rate);
    case Curve::Out:
        return CCEaseOut::create(inner, rate);
    case Curve::InOut:
        return CCEaseInOut::create(inner, rate);
    }
    return nullptr;
}

// One row of the curve table: rate builds the wrapper, t is the raw progress given to it, and
// passed is what the inner action should receive.
struct EaseCase {
    Curve curve;
    float rate;
    float t;
    float passed;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row with it; the curve
// shows as its enum number, so InOut reads 3.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << "curve " << static_cast<int>(c.curve) << " rate " << c.rate << " t " << c.t;
}

class EaseCurveTest : public ActionTest, public ::testing::WithParamInterface<EaseCase> {};

// A 1-point move from the origin shows the progress the inner action got.
TEST_P(EaseCurveTest, PassesTheShapedProgress) {
    const EaseCase& c = GetParam();
    CCNode* n = node();
    CCActionInterval* ease = wrap(c.curve, engine::CCMoveBy::create(1.0f, CCPoint(1.0f, 0.0f)), c.rate);
    // Started and updated by hand, not through the action manager, so exactly c.t reaches the
    // curve. The start must come first, as the move takes its origin from the node then. No frame
    // runs, so the pool keeps the unretained action alive.
    ease->startWithTarget(n);
    ease->update(c.t);
    EXPECT_FLOAT_EQ(n->getPosition().x, c.passed);
}

// In gives t^rate (0.5^2 = 0.25) and Out t^(1/rate) (0.5^0.5 = 0.7071). InOut shapes each half:
// 0.25 doubles to 0.5, squares to 0.25 and halves to 0.125; 0.75 mirrors it to 1 - 0.125 = 0.875.
// Rate 1 leaves t unchanged.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurveTest,
    ::testing::Values(EaseCase{Curve::Plain, 1.0f, 0.3f, 0.3f}, EaseCase{Curve::In, 2.0f, 0.5f, 0.25f},
                      EaseCase{Curve::Out, 2.0f, 0.5f, 0.70710677f}, EaseCase{Curve::InOut, 2.0f, 0.25f, 0.125f},
                      EaseCase{Curve::InOut, 2.0f, 0.5f, 0.5f}, EaseCase{Curve::InOut, 2.0f, 0.75f, 0.875f},
                      EaseCase{Curve::InOut, 2.0f, 1.0f, 1.0f}, EaseCase{Curve::In, 1.0f, 0.3f, 0.3f},
                      EaseCase{Curve::Out, 1.0f, 0.3f, 0.3f}, EaseCase{Curve::InOut, 1.0f, 0.3f, 0.3f},
                      EaseCase{Curve::In, 3.0f, 1.0f, 1.0f}, EaseCase{Curve::Out, 3.0f, 0.0f, 0.0f}));

class ActionEaseTest : public ActionTest {};

TEST_F(ActionEaseTest, WrapperTakesOverTimingAndStartsAndStopsTheInnerAction) {
    CCNode* n = node();
    CCActionInterval* ease = CCEaseIn::create(ProbeAction::create(events, "A", 1.0f), 2.0f);
    EXPECT_EQ(ease->getDuration(), 1.0f);
    n->runAction(ease);
    // Three frames give raw progress 0, 0.5 and 1, as the first only pins the start; squaring
    // turns the middle one into 0.25.
    frames(0.5f, 3);
    EXPECT_EQ(events, (EventLog{"A start", "A 0", "A 0.25", "A 1", "A stop", "A gone"}));
}

TEST_F(ActionEaseTest, EaseAroundAZeroSecondActionHasTheSmallestDuration) {
    EXPECT_EQ(CCEaseOut::create(engine::CCDelayTime::create(0.0f), 2.0f)->getDuration(), FLT_EPSILON);
}

TEST_F(ActionEaseTest, ReversesWrapTheInnerReverse) {
    CCNode* n = node();
    auto* in =
        static_cast<CCEaseIn*>(CCEaseIn::create(engine::CCMoveBy::create(1.0f, CCPoint(1.0f, 0.0f)), 2.0f)->reverse());
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->getRate(), 0.5f);
    in->startWithTarget(n);
    in->update(0.25f);
    EXPECT_FLOAT_EQ(n->getPosition().x, -0.5f);  // -1 x 0.25^0.5

    // Only the rate is read from here on, so a move of no distance will do.
    auto* out = static_cast<CCEaseOut*>(CCEaseOut::create(engine::CCMoveBy::create(1.0f, CCPoint()), 4.0f)->reverse());
    EXPECT_EQ(out->getRate(), 0.25f);
    auto* inOut =
        static_cast<CCEaseInOut*>(CCEaseInOut::create(engine::CCMoveBy::create(1.0f, CCPoint()), 3.0f)->reverse());
    // The in-out curve is symmetric, so its reverse keeps rate 3 where the others invert theirs (4
    // to 0.25).
    EXPECT_EQ(inOut->getRate(), 3.0f);
}

TEST_F(ActionEaseTest, CopiesKeepTagRateAndDuration) {
    CCEaseInOut* ease = CCEaseInOut::create(ProbeAction::create(events, "A", 2.0f), 3.0f);
    ease->setTag(9);
    auto* copy = static_cast<CCEaseInOut*>(ease->copy());
    EXPECT_EQ(copy->getTag(), 9);
    EXPECT_EQ(copy->getRate(), 3.0f);
    EXPECT_EQ(copy->getDuration(), 2.0f);
    EXPECT_NE(copy->getInnerAction(), ease->getInnerAction());
    // copy() hands over an owned reference, outside the pool, so it is released here.
    copy->release();
}

}  // namespace
}  // namespace enginetest
