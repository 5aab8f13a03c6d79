/*
 * Checks how the view maps between screen pixels and design points, and how it turns raw finger
 * events into touches. The policy cases set a frame and a design size and compare the resulting
 * scale, visible area and origin. The touch and scissor tests mostly use a 1000 x 400 frame with a
 * 480 x 320 design, where both a scale and an offset apply, so leaving out either one shows.
 * Touches go from the view's handlers to a recording delegate, whose log is compared as text.
 */
#include "engine/CCEGLViewProtocol.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "DirectorTestSupport.h"
#include "engine/CCSet.h"
#include "engine/CCTouch.h"
#include "engine/EGLTouchDelegate.h"

namespace enginetest {
namespace {

using engine::CCPoint;
using engine::CCSet;
using engine::CCTouch;

// Design resolution policies on a 2048 x 1536 screen with a 1024 x 720 design.
struct PolicyCase {
    engine::ResolutionPolicy policy;
    // Pixels per design point. The screen gives 2048 / 1024 = 2 across and 1536 / 720 = 2.13333
    // up; exact fit keeps both, the other policies use one of them for both axes.
    float scaleX, scaleY;
    // The design size after the policy is applied, which can differ from the one asked for: fixed
    // height gives 2048 / 2.13333 = 960 wide, fixed width gives 1536 / 2 = 768 high.
    float designW, designH;
    float visibleW, visibleH;
    // The lower left visible design point. With no border only 960 of the 1024 points fit across,
    // so (1024 - 960) / 2 = 32 are cut off at each side.
    float originX, originY;
};

class CCEGLViewProtocolPolicyTest : public DirectorTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(CCEGLViewProtocolPolicyTest, MapsTheDesignOntoTheScreen) {
    const PolicyCase& c = GetParam();
    view->setFrameSize(2048, 1536);
    view->setDesignResolutionSize(1024, 720, c.policy);
    EXPECT_NEAR(view->getScaleX(), c.scaleX, 1e-4f);
    EXPECT_NEAR(view->getScaleY(), c.scaleY, 1e-4f);
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, c.designW);
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, c.designH);
    EXPECT_NEAR(view->getVisibleSize().width, c.visibleW, 1e-3f);
    EXPECT_NEAR(view->getVisibleSize().height, c.visibleH, 1e-3f);
    EXPECT_NEAR(view->getVisibleOrigin().x, c.originX, 1e-3f);
    EXPECT_NEAR(view->getVisibleOrigin().y, c.originY, 1e-3f);
    // The director has to follow the adjusted design size, not the 1024 x 720 passed in.
    EXPECT_FLOAT_EQ(director->getWinSize().width, c.designW);
}

INSTANTIATE_TEST_SUITE_P(
    Policies, CCEGLViewProtocolPolicyTest,
    ::testing::Values(PolicyCase{engine::kResolutionExactFit, 2.0f, 2.13333f, 1024, 720, 1024, 720, 0, 0},
                      PolicyCase{engine::kResolutionNoBorder, 2.13333f, 2.13333f, 1024, 720, 960, 720, 32, 0},
                      PolicyCase{engine::kResolutionShowAll, 2.0f, 2.0f, 1024, 720, 1024, 720, 0, 0},
                      PolicyCase{engine::kResolutionFixedHeight, 2.13333f, 2.13333f, 960, 720, 960, 720, 0, 0},
                      PolicyCase{engine::kResolutionFixedWidth, 2.0f, 2.0f, 1024, 768, 1024, 768, 0, 0}));

// Records the touches of every set it is handed.
class RecordingDelegate : public engine::EGLTouchDelegate {
public:
    void touchesBegan(CCSet* set, engine::CCEvent*) override { record("began", set); }
    void touchesMoved(CCSet* set, engine::CCEvent*) override { record("moved", set); }
    void touchesEnded(CCSet* set, engine::CCEvent*) override { record("ended", set); }
    void touchesCancelled(CCSet* set, engine::CCEvent*) override { record("cancelled", set); }

    EventLog log;
    CCPoint lastPoint;

private:
    // Logs the event followed by the ID of each touch in the set, so an empty set leaves the bare
    // word, such as "ended". lastPoint keeps its old value then, and otherwise holds the last
    // touch visited.
    void record(const char* what, CCSet* set) {
        std::string line = what;
        for (auto* object : *set) {
            auto* touch = static_cast<CCTouch*>(object);
            line += " " + std::to_string(touch->getID());
            lastPoint = touch->getLocationInView();
        }
        log.push_back(line);
    }
};

class CCEGLViewProtocolTouchTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        // The view is given the address of a fixture member, so the recorder must outlive any
        // touch sent through the view.
        view->setTouchDelegate(&recorder);
    }
    // Each helper sends one finger as arrays of length one. The id is the caller's finger id; the
    // log shows the touch's own ID, which is its slot number.
    void begin(int id, float x = 0, float y = 0) { view->handleTouchesBegin(1, &id, &x, &y); }
    void move(int id, float x = 0, float y = 0) { view->handleTouchesMove(1, &id, &x, &y); }
    void end(int id, float x = 0, float y = 0) { view->handleTouchesEnd(1, &id, &x, &y); }

    RecordingDelegate recorder;
};

TEST_F(CCEGLViewProtocolTouchTest, PixelsBecomeDesignPointsThroughTheViewport) {
    view->setFrameSize(1000, 400);
    // The smaller of 1000 / 480 and 400 / 320 is 1.25, so the picture is 600 pixels wide and (1000
    // - 600) / 2 = 200 remain on each side.
    view->setDesignResolutionSize(480, 320, engine::kResolutionShowAll);  // scale 1.25, 200 px bars
    // The bar is taken off before scaling: (325 - 200) / 1.25 = 100 and 50 / 1.25 = 40.
    begin(42, 200 + 125, 50);
    EXPECT_NEAR(recorder.lastPoint.x, 100.0f, 1e-4f);
    EXPECT_NEAR(recorder.lastPoint.y, 40.0f, 1e-4f);
}

TEST_F(CCEGLViewProtocolTouchTest, FiveSlotsTheSixthFingerIsIgnoredForItsWholeLife) {
    for (int id = 100; id < 106; ++id) {
        begin(id);
    }
    // Finger 105 found no free slot. Its move reaches the delegate not at all, while its end
    // arrives as an empty set, hence the bare "ended" in the log.
    move(105);
    end(105);
    end(101);
    // Ending 101 freed slot 1, so the new finger is reported as touch 1.
    begin(106);  // takes the lowest free slot
    EXPECT_EQ(recorder.log,
              (EventLog{"began 0", "began 1", "began 2", "began 3", "began 4", "ended", "ended 1", "began 1"}));
}

TEST_F(CCEGLViewProtocolTouchTest, UnknownIdsAreSkippedAndAKnownIdBeginsOnce) {
    move(7);
    begin(7);
    begin(7);
    move(7);
    EXPECT_EQ(recorder.log, (EventLog{"began 0", "moved 0"}));
}

TEST_F(CCEGLViewProtocolTouchTest, TouchKeepsItsStartAndPreviousPointsAndKindFlags) {
    CCTouch touch;
    touch.setTouchInfo(2, 2, 5, 6);
    EXPECT_TRUE(touch.isHover());
    // The second call moves the current point (5, 6) to the previous one and leaves the start
    // point alone; the second argument going from 2 to 0 clears the hover flag.
    touch.setTouchInfo(2, 0, 7, 8);
    EXPECT_FALSE(touch.isHover());
    EXPECT_FALSE(touch.isAlternate());
    EXPECT_EQ(touch.getStartLocationInView().x, 5.0f);
    EXPECT_EQ(touch.getPreviousLocationInView().x, 5.0f);
    EXPECT_EQ(touch.getLocationInView().y, 8.0f);
    // GL coordinates flip y against the 320-point window.
    EXPECT_NEAR(touch.getLocation().y, 312.0f, 1.0f);
}

TEST_F(CCEGLViewProtocolTouchTest, ScissorBoxRoundTripsThroughTheDesignMapping) {
    view->setFrameSize(1000, 400);
    view->setDesignResolutionSize(480, 320, engine::kResolutionShowAll);  // scale 1.25, x + 200
    glEnable(GL_SCISSOR_TEST);
    // In pixels: x 40 x 1.25 + 200 = 250, y 16 x 1.25 = 20, size 80 x 1.25 = 100 by 32 x 1.25 =
    // 40. Reading it back must undo both the scale and the offset.
    view->setScissorInPoints(40, 16, 80, 32);
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[0], 250);
    EXPECT_EQ(box[1], 20);
    EXPECT_EQ(box[2], 100);
    EXPECT_EQ(box[3], 40);
    EXPECT_TRUE(view->isScissorEnabled());
    const engine::CCRect rect = view->getScissorRect();
    EXPECT_FLOAT_EQ(rect.origin.x, 40);
    EXPECT_FLOAT_EQ(rect.origin.y, 16);
    EXPECT_FLOAT_EQ(rect.size.width, 80);
    EXPECT_FLOAT_EQ(rect.size.height, 32);
    glDisable(GL_SCISSOR_TEST);
    EXPECT_FALSE(view->isScissorEnabled());
}

// Narrowing cuts the rectangle's own whole pixels (as setScissorInPoints
// places it) out of the current box; a rectangle beside it leaves nothing.
TEST_F(CCEGLViewProtocolTouchTest, NarrowingTheScissorKeepsTheOverlapInWholePixels) {
    view->setFrameSize(1000, 400);
    view->setDesignResolutionSize(480, 320, engine::kResolutionShowAll);  // scale 1.25, x + 200
    glEnable(GL_SCISSOR_TEST);
    struct Case {
        float x, y, w, h;
        GLint box[4];
    };
    const Case cases[] = {
        {60.5f, 0, 200, 30, {275, 20, 75, 17}},  // own box 275, 0, 250, 37
        {0, 0, 480, 320, {250, 20, 100, 40}},    // holds the whole box
        {200, 100, 10, 10, {450, 125, 0, 0}},    // beside it
    };
    // In the first case 60.5 x 1.25 + 200 = 275.625 becomes 275 and the height 37.5 becomes 37.
    // The overlap with the current box runs from 275 to 350 and from 20 to 37, which is 75 x 17.
    // Without overlap the box keeps the rectangle's own corner with zero size.
    for (const Case& c : cases) {
        // Narrowing works on the box in force, so it is set anew for each case; otherwise the cuts
        // would add up.
        view->setScissorInPoints(40, 16, 80, 32);  // box 250, 20, 100, 40
        view->narrowScissorInPoints(c.x, c.y, c.w, c.h);
        GLint box[4];
        glGetIntegerv(GL_SCISSOR_BOX, box);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(box[i], c.box[i]) << "rectangle at " << c.x << ", " << c.y << " value " << i;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

TEST_F(CCEGLViewProtocolTouchTest, ViewNameIsCutTo49Characters) {
    view->setViewName(std::string(80, 'x').c_str());
    EXPECT_EQ(std::string(view->getViewName()), std::string(49, 'x'));
    // An empty name is ignored, so the 49 characters set before are still there.
    view->setViewName("");
    EXPECT_EQ(std::string(view->getViewName()).size(), 49u);
}

}  // namespace
}  // namespace enginetest
