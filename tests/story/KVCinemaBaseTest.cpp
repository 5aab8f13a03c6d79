// The cinematic scene base on the real director, headless: the empty
// cinematic, the scale of narrow scenes, the stack of shown lines, which
// side a speaker takes and how the groups step, the doctor a scene picks,
// narrator lines, and that the scene leaves exactly once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameCharacterModel.h"

namespace {

// The key code TheSceneLeavesOnceWhateverFollowsTheLastTap presses after the closing tap, to show
// that a key arriving during the exit does not take a second scene off the stack.
const int kCinemaKeySpace = 32;
// The skill slot that decides who speaks a line with crewFace 3. The doctor test fills it
// differently for the captain, the officer and the hand.
const int kDoctorSkill = 13;

// One line of a test script.
struct ScriptLine {
    const char* text;
    int crewFace;           // useCrewFace: 1 captain, 2 working crew, 3 doctor, -1 narrator
    int font = 0;           // 1 announcement, 2 thought
    int characterFace = 0;  // useCharacterFace
};

// A cinematic that plays the lines it is given over the base's backdrop.
class ScriptedCinema : public KVCinemaBase {
public:
    // Returns an autoreleased scene, or null when init fails. The script has to be copied in
    // before init runs, so that buildScript finds its lines whenever the base asks for them; set
    // afterwards, it could be read while still empty.
    static ScriptedCinema* create(KVRegionMapBase* regionMap, const std::vector<ScriptLine>& lines) {
        auto* scene = new ScriptedCinema();
        scene->script = lines;
        if (!scene->init(0, regionMap)) {
            // The object still holds the one reference from new and has not been autoreleased, so
            // this release is what frees it.
            scene->release();
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }
    // Replaces the base's script, so only the given lines are queued, in their given order.
    void buildScript() override {
        for (const ScriptLine& line : script)
            queueLine(line.text, line.crewFace, line.font)->setUseCharacterFace(line.characterFace);
    }

    std::vector<ScriptLine> script;
};

// Every test here starts with two people aboard: the captain, who speaks for crewFace 1 from the
// left, and the officer, who is also the working crew and so speaks for crewFace 2 from the right.
class KVCinemaBaseTest : public StoryStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StoryStage::SetUp());
        captain = regionMap.ship.addMember("Ilse Varro", 1);
        officer = regionMap.ship.addMember("Bren Tasker", 2);
        regionMap.ship.workingCrew = officer;
    }

    // Puts a scripted cinematic on top of the scene stack and runs half a second, enough for the
    // first line to be up without a tap. A script of n lines therefore needs n - 1 taps to reach
    // its last line. A null result is passed on unpushed, so callers assert on it before using it.
    ScriptedCinema* play(const std::vector<ScriptLine>& lines) {
        ScriptedCinema* cinema = ScriptedCinema::create(&regionMap, lines);
        if (cinema) pushLayer(cinema);
        advance(0.5f);
        return cinema;
    }

    // Age counts back from the newest line: 0 is the line just spoken, 3 the oldest of four. The
    // casts and the tag lookup are unchecked, so age must be below the count of shown lines.
    static std::string lineText(KVCinemaBase* cinema, unsigned int age) {
        auto* line = static_cast<engine::CCNode*>(cinema->getShownLines()->objectAtIndex(age));
        return static_cast<engine::CCLabelBMFont*>(line->getChildByTag(kKVCinemaLineLabelTag))->getString();
    }

    static int lineOpacity(KVCinemaBase* cinema, unsigned int age) {
        auto* line = static_cast<engine::CCNode*>(cinema->getShownLines()->objectAtIndex(age));
        return static_cast<engine::CCLabelBMFont*>(line->getChildByTag(kKVCinemaLineLabelTag))->getOpacity();
    }

    // Taps off the exact centre of the window. The position is worked out from the current window
    // size, so it also serves tests that resize the window.
    void tapMiddle() { tap(windowSize().width / 2, windowSize().height / 2 + 150); }

    KVEGameCharacterModel* captain = nullptr;
    KVEGameCharacterModel* officer = nullptr;
};

TEST_F(KVCinemaBaseTest, TheEmptyCinematicIsOneLineOfTheCaptainOverAStarfield) {
    // Goes through the base's own factory instead of ScriptedCinema, whose override would replace
    // the built-in script this test is about.
    engine::CCScene* cinemaScene = KVCinemaBase::createScene(0, &regionMap);
    ASSERT_NE(cinemaScene, nullptr);
    director->pushScene(cinemaScene);
    advance(0.5f);
    auto* cinema = dynamic_cast<KVCinemaBase*>(runningLayer());
    ASSERT_NE(cinema, nullptr);
    bool backdrop = false;
    // Looks at direct children only; the or keeps an earlier find, so one sprite anywhere among
    // them is enough.
    for (unsigned int i = 0; i < cinema->getChildren()->count(); ++i)
        backdrop = backdrop || dynamic_cast<engine::CCSprite*>(cinema->getChildren()->objectAtIndex(i)) != nullptr;
    EXPECT_TRUE(backdrop) << "the Spacebox picture covers the scene";
    ASSERT_EQ(cinema->getShownLines()->count(), 1u);
    EXPECT_EQ(lineText(cinema, 0), "This is an empty cinematic.");
    EXPECT_NE(cinema->getLeftPortrait(), nullptr) << "the captain speaks from the left";
    EXPECT_EQ(cinema->getRightPortrait(), nullptr);
    EXPECT_EQ(std::string(cinema->getLeftNameLabel()->getString()), "Ilse Varro");

    tapMiddle();
    advance(0.5f);
    EXPECT_EQ(director->getRunningScene(), scene) << "the next tap ends the scene";
}

// The scale is what remains beside the margins and the text column, over two portraits of 432. At
// 1476 the column is 738, so the scale is 658 / 864, a portrait takes 329 and the text gets 1476 -
// 658 - 80 = 738 again. At 1742 the column stops at 740 and 922 / 864 would exceed 1, so the scale
// stays at 1.0 and the text widens to 798.
TEST_F(KVCinemaBaseTest, NarrowScenesScaleThePortraits) {
    const struct {
        float width;
        double scale;
        int frameWidth, textWidth;
    } cases[] = {
        // A scene under 1296 points scales by its third; the lines keep a
        // column of 740 points, or half of a narrower scene, the portraits
        // drawn smaller beside it.
        {1295, (1295 - 80 - 647) / 864.0, 290, 1295 - 2 * 284 - 80},
        {1296, (1296 - 80 - 648) / 864.0, 290, 1296 - 2 * 284 - 80},
        {1476, (1476 - 80 - 738) / 864.0, 333, 1476 - 2 * 329 - 80},
        {1742, 1.0, 432, 1742 - 2 * 432 - 80},
    };
    for (const auto& c : cases) {
        // The size must be set before the scene is created, since the scene is measured straight
        // after create and is never shown or resized.
        setWindowSize(c.width, 900);
        ScriptedCinema* cinema = ScriptedCinema::create(&regionMap, {{"Hold fast.", 1}});
        ASSERT_NE(cinema, nullptr);
        // Compared exactly, as doubles: half of an odd width has to be rounded down (1295 gives
        // 647) before the division, or this fails.
        EXPECT_EQ(cinema->getUiScale(), c.scale) << c.width;
        EXPECT_EQ(cinema->getFrameWidth(), c.frameWidth) << c.width;
        EXPECT_EQ(cinema->getTextWidth(), c.textWidth) << c.width;
        discard(cinema);
    }
}

TEST_F(KVCinemaBaseTest, FourLinesStayAndTheOlderOnesFade) {
    // On a short screen the oldest line would reach past the top edge: it
    // is hidden rather than cut off.
    const struct {
        float height;
        // Newest line first, matching the age index of lineOpacity.
        std::vector<int> opacities;
    } cases[] = {{1024, {255, 156, 128, 98}}, {720, {255, 156, 128, 0}}};
    for (const auto& c : cases) {
        setWindowSize(1600, c.height);
        KVCinemaBase* cinema = play({{"One.", 1}, {"Two.", 2}, {"Three.", 1}, {"Four.", 2}, {"Five.", 1, 1}});
        ASSERT_NE(cinema, nullptr);
        // The first line is already up after play, so four taps bring the other four. Only four
        // lines are kept, so "One." is gone and "Two." is the oldest at index 3.
        for (int i = 0; i < 4; ++i) {
            tapMiddle();
            advance(0.5f);
        }
        ASSERT_EQ(cinema->getShownLines()->count(), 4u) << "the oldest left when the fifth came";
        EXPECT_EQ(lineText(cinema, 0), "< Five. >") << "an announcement stands between angle brackets";
        EXPECT_EQ(lineText(cinema, 3), "Two.");
        EXPECT_EQ((std::vector<int>{lineOpacity(cinema, 0), lineOpacity(cinema, 1), lineOpacity(cinema, 2),
                                    lineOpacity(cinema, 3)}),
                  c.opacities)
            << c.height;
        // Takes this cinematic off the stack before the next height is set, so each case plays
        // over the stage's own scene.
        director->popScene();
        frame();
    }
}

TEST_F(KVCinemaBaseTest, OnlyAChangeOfSideStepsTheSpeakerGroups) {
    KVCinemaBase* cinema = play({{"Report.", 1}, {"All quiet.", 2}, {"Mostly.", 2}, {"Mostly?", 1}});
    ASSERT_NE(cinema, nullptr);
    // Both homes are read while the opening line is up. That line steps neither group back,
    // although the right side is silent; only later does a silent side move, as the third expected
    // step shows.
    const float leftHome = cinema->getLeftSpeakerNode()->getPositionX();
    const float rightHome = cinema->getRightSpeakerNode()->getPositionX();
    // The silent side steps back as far as the groups stand in from the
    // window's sides, so its frame meets the edge.
    const float stepBack = leftHome;
    struct Step {
        float left, right, leftScale, rightScale;
    };
    const Step expected[] = {
        {leftHome - stepBack, rightHome, 0.9f, 1.0f},  // first right line: the left side steps back
        {leftHome - stepBack, rightHome, 0.9f, 1.0f},  // same side again: nothing moves
        {leftHome, rightHome + stepBack, 1.0f, 0.9f},  // back to the left: both groups move
    };
    for (const Step& step : expected) {
        tapMiddle();
        advance(0.5f);
        EXPECT_FLOAT_EQ(cinema->getLeftSpeakerNode()->getPositionX(), step.left);
        EXPECT_FLOAT_EQ(cinema->getRightSpeakerNode()->getPositionX(), step.right);
        EXPECT_FLOAT_EQ(cinema->getLeftSpeakerNode()->getScale(), step.leftScale);
        EXPECT_FLOAT_EQ(cinema->getRightSpeakerNode()->getScale(), step.rightScale);
    }
}

// The captain's 10 is the highest skill in each case and is never chosen. The hand's 7 is above
// the officer's 5 and still loses, while 9 wins, so being merely ahead is not enough. With nobody
// skilled, the officer speaks.
TEST_F(KVCinemaBaseTest, TheDoctorIsTheBestOfficerUnlessSomeoneBeatsTheLead) {
    const struct {
        int officerSkill, crewSkill;
        bool officerChosen;
    } cases[] = {{5, 7, true}, {5, 9, false}, {0, 0, true}};
    for (const auto& c : cases) {
        // Clears out the members SetUp added, and those of the previous case, so that only the
        // three added below compete. The working crew is then pointed at the new hand before the
        // scene is created.
        regionMap.ship.crew->removeAllObjects();
        KVEGameCharacterModel* boss = regionMap.ship.addMember("Captain", 1);
        boss->setStoredSkill(kDoctorSkill, 10);
        KVEGameCharacterModel* medic = regionMap.ship.addMember("Officer", 2);
        medic->setStoredSkill(kDoctorSkill, c.officerSkill);
        KVEGameCharacterModel* hand = regionMap.ship.addMember("Hand", 3);
        regionMap.ship.workingCrew = hand;
        hand->setStoredSkill(kDoctorSkill, c.crewSkill);
        ScriptedCinema* cinema = ScriptedCinema::create(&regionMap, {{"Patch him up.", 3}});
        ASSERT_NE(cinema, nullptr);
        // Read without playing the scene: the choice is already made when create returns.
        EXPECT_EQ(cinema->getChosenCrew(), c.officerChosen ? medic : hand)
            << "officer " << c.officerSkill << ", crew " << c.crewSkill;
        discard(cinema);
    }
}

TEST_F(KVCinemaBaseTest, ANarratorLineHidesTheRightSpeaker) {
    // Opens with a right-side line so that the right speaker is visible first; otherwise its being
    // hidden afterwards would prove nothing.
    KVCinemaBase* cinema = play({{"Aye.", 2}, {"The station fell silent.", -1}});
    ASSERT_NE(cinema, nullptr);
    ASSERT_TRUE(cinema->getRightSpeakerNode()->isVisible());
    tapMiddle();
    advance(0.5f);
    EXPECT_FALSE(cinema->getRightSpeakerNode()->isVisible());
    EXPECT_FALSE(cinema->getSpeechArrow()->isVisible());
    EXPECT_FALSE(cinema->getThoughtBubbles()->isVisible());
    EXPECT_EQ(std::string(cinema->getRightNameLabel()->getString()), "");
    EXPECT_EQ(lineText(cinema, 0), "The station fell silent.");
}

TEST_F(KVCinemaBaseTest, TheSceneLeavesOnceWhateverFollowsTheLastTap) {
    // An extra scene between the stage and the cinematic makes a double exit visible: one pop
    // leaves this scene running with a stack of 2, a second would uncover the stage.
    engine::CCScene* below = engine::CCScene::create();
    director->pushScene(below);
    frame();
    KVCinemaBase* cinema = play({{"Go.", 1}});
    ASSERT_NE(cinema, nullptr);
    backKey();
    advance(0.3f);
    EXPECT_EQ(director->getSceneStackCount(), 3u) << "the back key cannot leave a cinematic";

    tapMiddle();
    // The scene stops being ready within the closing tap itself, before any time passes, so the
    // key, skip and tap that follow all arrive during the exit.
    EXPECT_FALSE(cinema->isReady());
    pressKey(kCinemaKeySpace);
    cinema->onSkipAll(nullptr);
    cinema->onTapAdvance(nullptr);
    advance(0.6f);
    EXPECT_EQ(director->getRunningScene(), below);
    EXPECT_EQ(director->getSceneStackCount(), 2u);
}

TEST_F(KVCinemaBaseTest, SkipAllLeavesWithLinesStillQueued) {
    KVCinemaBase* cinema = play({{"One.", 1}, {"Two.", 2}, {"Three.", 1}});
    ASSERT_NE(cinema, nullptr);
    cinema->onSkipAll(nullptr);
    // Skipping twice with two lines still queued must remove one scene only and leave the stage's
    // own on the stack.
    cinema->onSkipAll(nullptr);
    advance(0.6f);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

TEST_F(KVCinemaBaseTest, ParticleSystemsAreReusedOnceTheyHaveLeft) {
    KVCinemaBase* cinema = play({{"Look.", 1}});
    ASSERT_NE(cinema, nullptr);
    const char* plist = "peffs/peff_engine_blue.plist";
    engine::CCParticleSystemQuad* first = cinema->spawnParticle(plist, 2.0f);
    ASSERT_NE(first, nullptr);
    // Being in the scene is what marks the system as taken. The next request for the same plist
    // must then build another one.
    cinema->addChildKeepZ(first);
    engine::CCParticleSystemQuad* second = cinema->spawnParticle(plist, 1.0f);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "a system still running is not taken";
    first->removeFromParent();
    // The second system was never added to the scene, so it has no parent either; the pool still
    // hands out the earlier one. The scale goes from 2.0 to 0.5, so it is applied again on reuse.
    EXPECT_EQ(cinema->spawnParticle(plist, 0.5f), first) << "a finished system comes back from the pool";
    EXPECT_FLOAT_EQ(first->getScale(), 0.5f);
    EXPECT_EQ(cinema->spawnParticle("peffs/no_such_effect.plist", 1.0f), nullptr);
}

TEST_F(KVCinemaBaseTest, AFloatingBubblePointsFromItsHalfAndLeavesOnTime) {
    KVCinemaBase* cinema = play({{"Look.", 1}});
    ASSERT_NE(cinema, nullptr);
    const struct {
        float x;
        bool withPointer;
        float anchorX, rotation;
        bool flipped;
    } cases[] = {
        {200, false, 0, 0, false}, {1400, false, 1, 0, true}, {200, true, 0, -90, false}, {1400, true, 1, 90, true}};
    // A bubble in the left half is anchored at 0 and extends to the right, one in the right half
    // at 1 and extends to the left, so both grow towards the middle. The two times give 0.5 + 0.6
    // + 1.0 = 2.1 seconds: it is still up at 1.9 and gone at 2.3.
    for (const auto& c : cases) {
        engine::CCNode* bubble = cinema->showFloatingBubble(engine::CCPoint(c.x, 500), 300, "Over here!",
                                                            kKWGFontSmallWhite, c.withPointer, 0.5f, 1.0f);
        ASSERT_NE(bubble, nullptr);
        bubble->retain();  // watched after it leaves
        cinema->addChildKeepZ(bubble);
        auto* pointer = static_cast<engine::CCSprite*>(bubble->getChildByTag(3));
        EXPECT_FLOAT_EQ(bubble->getAnchorPoint().x, c.anchorX) << c.x;
        EXPECT_FLOAT_EQ(pointer->getRotation(), c.rotation) << c.x;
        EXPECT_EQ(pointer->isFlipX(), c.flipped) << c.x;
        advance(1.9f);
        EXPECT_NE(bubble->getParent(), nullptr) << "still up before delay + 0.6 + duration";
        advance(0.4f);
        EXPECT_EQ(bubble->getParent(), nullptr) << "gone after delay + 0.6 + duration";
        bubble->release();
    }
}

}  // namespace
