// The starport raid (the uprising, 4000, and the assault, 4008): the fight
// plays by itself and ignores taps, the report opens after it, and however
// the scene ends (the last tap, skip all, skip all pressed twice or during
// the report) it hands block 4016 to the block player exactly once, pops
// only itself and plays no step after it. On a compact screen the fight
// narrows, the assault's as well as the uprising's.
#include <vector>

#include <gtest/gtest.h>

#include "CinemaStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"
#include "game/cinema/KVCinemaStarportRaid.h"
#include "ui/base/KVESelectBlockBoxDelegate.h"

namespace {

// Stands in for the block player and remembers what it was handed.
class RaidBlockRecorder : public KVESelectBlockBoxDelegate {
public:
    void selectBlockBoxClosed() override {}
    void blockSelected(int blockId) override { blocks.push_back(blockId); }
    std::vector<int> blocks;
};

class KVCinemaStarportRaidTest : public CinemaStage {
protected:
    // Plays the raid over a screen of its own (the block player's place),
    // so that a second pop would show.
    KVCinemaStarportRaid* openRaid(int eventId) {
        director->pushScene(engine::CCScene::create());
        frames(2);
        auto* raid = dynamic_cast<KVCinemaStarportRaid*>(playCinema(eventId));
        EXPECT_NE(raid, nullptr);
        if (raid != nullptr) raid->setBlockDelegate(&recorder);
        return raid;
    }
    void tapMiddle() { tap(windowSize().width / 2, windowSize().height / 2 + 150); }
    // The scene pushed under the raid is on top again, and nothing else left.
    bool backOnTheBlockPlayer() { return director->getSceneStackCount() == 2u && !backAtRoot(); }

    RaidBlockRecorder recorder;
};

TEST_F(KVCinemaStarportRaidTest, TheFightIgnoresTapsAndTheReportEndsWithTheDecision) {
    for (int eventId : {4000, 4008}) {
        SCOPED_TRACE(eventId);
        recorder.blocks.clear();
        KVCinemaStarportRaid* raid = openRaid(eventId);
        ASSERT_NE(raid, nullptr);
        EXPECT_EQ(raid->getLineQueue()->count(), 5u);
        for (int i = 0; i < 30; ++i) {
            tapMiddle();
            advance(1);
        }
        EXPECT_EQ(raid->getShownLines()->count(), 0u) << "taps do nothing during the fight";
        EXPECT_EQ(raid->getStepIndex(), 2) << "the firefight has begun";
        advance(9);  // on to the report
        EXPECT_EQ(raid->getStepIndex(), 6);
        EXPECT_EQ(raid->getShownLines()->count(), 1u) << "the report opens by itself";
        for (int i = 0; i < 5; ++i) {
            tapMiddle();
            advance(0.5f);
        }
        advance(1);
        EXPECT_TRUE(backOnTheBlockPlayer());
        EXPECT_EQ(recorder.blocks, std::vector<int>{KVCinemaStarportRaid::kFollowUpBlock});
        director->popScene();
        frames(2);
    }
}

TEST_F(KVCinemaStarportRaidTest, HoweverItIsSkippedTheDecisionIsHandedOnOnce) {
    const struct {
        const char* name;
        float before;  // seconds played before the first skip
        bool twice;    // skip pressed again at once
        bool tapAfter;
    } cases[] = {
        {"during the search", 1, false, false},
        {"pressed twice", 5, true, false},
        {"during the firefight, then a tap", 30, false, true},
        {"during the report", 39, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.blocks.clear();
        KVCinemaStarportRaid* raid = openRaid(4000);
        ASSERT_NE(raid, nullptr);
        advance(c.before);
        const int step = raid->getStepIndex();
        raid->onSkipAll(nullptr);
        if (c.twice) raid->onSkipAll(nullptr);
        if (c.tapAfter) tapMiddle();
        EXPECT_EQ(raid->getStepIndex(), step) << "no step is played after the skip";
        advance(45);  // every step that was still due
        EXPECT_TRUE(backOnTheBlockPlayer()) << "only the raid left";
        EXPECT_EQ(recorder.blocks, std::vector<int>{KVCinemaStarportRaid::kFollowUpBlock});
        director->popScene();
        frames(2);
    }
}

TEST_F(KVCinemaStarportRaidTest, BothRaidsNarrowTheirFightOnACompactScreen) {
    // The stage (1600 x 900) is a compact screen.
    for (int eventId : {4000, 4008}) {
        SCOPED_TRACE(eventId);
        const float fighterSize = 0.92f * 0.75f;
        KVCinemaStarportRaid* raid = openRaid(eventId);
        ASSERT_NE(raid, nullptr);
        ASSERT_NE(raid->getAnimationLayer(), nullptr);
        engine::CCNode* sniper = raid->getAnimationLayer()->getChildByTag(5000);
        ASSERT_NE(sniper, nullptr);
        EXPECT_FLOAT_EQ(sniper->getScaleY(), fighterSize);
        EXPECT_FLOAT_EQ(sniper->getScaleX(), -fighterSize) << "the fighters face the right";
        raid->onSkipAll(nullptr);
        advance(1);
        director->popScene();
        frames(2);
    }
}

}  // namespace
