// A ship fight opened by the combat router on a launched captain's game and
// played by keys on the running stage: every turn the player orders the
// first weapons and ends the turn by key; the firing animations draw their
// shots, and when the turn's actions are done the screen is no longer held
// and takes keys, touches and hovers again. Screenshots are left of shots
// in flight, in normal and in fast combat.
#include <string>

#include <gtest/gtest.h>

#include "CombatStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "models/KVETalentModel.h"
#include "platform/GameAudioLastEffect.h"
#include "tests/support/StageScreenshot.h"

namespace {

constexpr float kDesktopWidth = 1742;
constexpr float kDesktopHeight = 980;

class ShipCombatPlayTest : public CombatStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openCombatGame(kDesktopWidth, kDesktopHeight, nullptr));
        setAdvancePaintsLastFrameOnly(true);
        map->applyOptions();
    }
    void TearDown() override {
        if (fight != nullptr) {
            fight->release();
        }
        CombatStage::TearDown();
    }
    KVCombatShip* openFight(int seed) {
        setRandomSeed(seed);
        addPending(1, 0, addEnemyShip(2, true), 1, -1);
        pushRouter();
        fight = dynamic_cast<KVCombatShip*>(topScreen());
        if (fight != nullptr) {
            fight->retain();
            advance(1.5f);  // the ships' set-up and the first toast
        }
        return fight;
    }
    // Shots, bursts and marks in flight over the ships (the toast's
    // backdrop aside).
    int shotsInFlight() {
        engine::CCArray* drawn = fight->getOverlay()->getChildren();
        int count = 0;
        for (unsigned int i = 0; drawn != nullptr && i < drawn->count(); ++i) {
            count += static_cast<engine::CCNode*>(drawn->objectAtIndex(i))->getTag() != 21002 ? 1 : 0;
        }
        return count;
    }
    // Orders the first three weapons and ends the turn by keys (saying yes
    // to standing down when nothing could be ordered); then lets the turn
    // play out. True when its shots were seen in flight.
    bool playTurnByKeys(const std::string& screenshot) {
        const int turn = fight->getCombatPendingRow()->getCombatTurn();
        for (int key : {49, 50, 51}) {
            fight->keyReleased(key);
        }
        fight->keyReleased(13);
        if (fight->getDialogNode() != nullptr) {
            fight->onDialogResult(1, 1);
        }
        bool sawShots = false;
        for (int step = 0; step < 400 && !fight->hasEnded(); ++step) {
            advance(0.1f);
            if (!sawShots && shotsInFlight() > 0) {
                sawShots = true;
                advance(0.3f);  // the shots fade in on their way
                if (!screenshot.empty()) {
                    EXPECT_TRUE(writeStageScreenshot(screenshot, static_cast<int>(kDesktopWidth),
                                                     static_cast<int>(kDesktopHeight), [this] { frames(1); }));
                }
            }
            if (fight->getCombatPendingRow()->getCombatTurn() != turn && fight->getQueues().isEmpty() &&
                !fight->isBusy()) {
                break;
            }
        }
        return sawShots;
    }
    void expectInputHandedBack(int turn) {
        EXPECT_FALSE(fight->isBusy()) << "turn " << turn;
        EXPECT_TRUE(fight->getQueues().isEmpty()) << "turn " << turn;
        EXPECT_TRUE(fight->isKeyboardEnabled()) << "turn " << turn;
        EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents()) << "turn " << turn;
        EXPECT_TRUE(fight->getHoverLayer()->isVisible()) << "turn " << turn;
    }

    KVCombatShip* fight = nullptr;  // retained; null before openFight
};

TEST_F(ShipCombatPlayTest, ShotsFlyAndEveryTurnHandsTheScreenBack) {
    ASSERT_NE(openFight(31), nullptr);
    ASSERT_NE(fight->shipSkeletonOf(fight->getOurShip()), nullptr);
    ASSERT_NE(fight->shipSkeletonOf(fight->getEnemyShip()), nullptr);
    bool anyShots = false;
    for (int turn = 1; turn <= 3 && !fight->hasEnded(); ++turn) {
        const std::string shot =
            std::string(KELVARI_SCREENSHOT_DIR) + "/combat_ship_fight_turn" + std::to_string(turn) + "_shots.png";
        anyShots = playTurnByKeys(shot) || anyShots;
        if (!fight->hasEnded()) {
            expectInputHandedBack(turn);
        }
    }
    EXPECT_TRUE(anyShots);
}

// In fast combat the queue is never held, the shots still fly and the turn
// comes back.
TEST_F(ShipCombatPlayTest, FastCombatDrawsShotsWithoutHoldingTheScreen) {
    ASSERT_NE(openFight(31), nullptr);
    fight->keyReleased(70);
    ASSERT_TRUE(map->isShipCombatFast());
    EXPECT_TRUE(playTurnByKeys(std::string(KELVARI_SCREENSHOT_DIR) + "/combat_ship_fight_fast_shots.png"));
    if (!fight->hasEnded()) {
        expectInputHandedBack(1);
    }
}

// A talent's sound comes a moment after its callout.
TEST_F(ShipCombatPlayTest, ATalentSoundsAfterItsCallout) {
    ASSERT_NE(openFight(31), nullptr);
    KVETalentModel* talent = KVETalentModel::create();
    talent->setTalentName("Hammer");
    talent->setActionType(-2);
    talent->setSfx(31);
    KVShipCombatAction announce = KVShipCombatAction::make(KVShipActionCrewTalentAnnounce, 0);
    announce.actorShip = fight->getOurShip();
    announce.targetShip = fight->getEnemyShip();
    announce.talent = talent;
    fight->getQueues().clear();
    fight->announceTalent(announce);
    fight->getQueues().clear();
    advance(0.2f);
    EXPECT_NE(lastEffectPlayed(), 31) << "the sound waits 0.3 s";
    advance(0.2f);
    EXPECT_EQ(lastEffectPlayed(), 31);
}

// The end banner over a ship fight, with the callouts of the last shot put
// away, to look at.
TEST_F(ShipCombatPlayTest, TheEndBannerLeavesAPicture) {
    ASSERT_NE(openFight(31), nullptr);
    ASSERT_TRUE(playTurnByKeys(""));
    fight->showEndBanner(KVShipActionVictory, "Victory!", "The enemy's hull ruptures");
    advance(1.0f);
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/shipcombat_end_banner.png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(kDesktopWidth), static_cast<int>(kDesktopHeight), [this] {
        frames(1);
    })) << shot;
}

}  // namespace
