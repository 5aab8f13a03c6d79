// A crew fight played as a player plays it, to its end: on each of our
// fighters' turns a talent key chooses the first talent that lights an
// enemy's cell and a tap on that cell fires it (a Move key and a tap on our
// own cell when none does); the enemy plays by itself. Pictures of its
// start, of an aimed talent and of its end's banner are kept for a look by eye.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "CrewFightStage.h"
#include "engine/CCArray.h"
#include "engine/CCMenuItemSprite.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/GameRandom.h"
#include "models/RowText.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StageScreenshot.h"

namespace {

using test_support::advanceUntil;

class CrewFightPlayedTest : public CrewFightStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCrewGame(1742, 980, nullptr)); }

    void shoot(const std::string& name) {
        const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/crewcombat_played_" + name + ".png";
        EXPECT_TRUE(writeStageScreenshot(shot, 1742, 980, [this] { frames(1); })) << shot;
    }

    static bool ourTurnWaits(KVCombatCrew* screen) {
        KVCombatCharacterSprite* acting = screen->getCurrentFighter();
        return acting != nullptr && acting->getSide() == -1 && !screen->isBusy() && screen->getQueues().isEmpty() &&
               !screen->hasEnded();
    }

    // The key of the talent at grid position i (0 is Move): "1" to "9", "0".
    static int talentKey(int i) { return i < 9 ? '1' + i : '0'; }

    // The cell of side's slot lit by the chosen talent; -1 none.
    static int litSlot(KVCombatCrew* screen, int side) {
        for (int slot = 0; slot < 4; ++slot) {
            if (screen->isCellLit(side, slot)) {
                return slot;
            }
        }
        return -1;
    }

    // One of our turns, played by keys and a tap; false when nothing could be done.
    bool playOurTurn(KVCombatCrew* screen, bool& shotTaken) {
        const int talents = std::min(static_cast<int>(screen->getShownTalents()->count()), 10);
        for (int side : {1, -1}) {
            for (int i = side == 1 ? 1 : 0; i < (side == 1 ? talents : 1); ++i) {
                pressKey(talentKey(i));
                const int slot = litSlot(screen, side);
                if (slot < 0) {
                    if (screen->getSelectedTalentIndex() == i) {
                        pressKey(talentKey(i));  // let it go again
                    }
                    continue;
                }
                if (!shotTaken) {
                    shoot("aimed");
                    shotTaken = true;
                }
                tap(worldCentre(screen->targetCell(side, slot)));
                return !screen->getQueues().isEmpty();
            }
        }
        return false;
    }
};

TEST_F(CrewFightPlayedTest, AFightPlayedByKeysAndTapsReachesItsEnd) {
    setRandomSeed(21);
    std::srand(21);
    map->setCrewCombatFast(true);
    addCrewFight(3, 2, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    screen->retain();
    shoot("start");
    bool shotTaken = false;
    int ourTurns = 0;
    while (true) {
        ASSERT_TRUE(advanceUntil(
            *this, [screen] { return ourTurnWaits(screen) || screen->hasEnded(); }, 300.0f,
            "our next turn or the fight's end"));
        if (screen->hasEnded()) {
            break;
        }
        ASSERT_TRUE(playOurTurn(screen, shotTaken)) << "no talent of our fighter could be used";
        ASSERT_LT(++ourTurns, 500) << "the fight goes on and on";
    }
    ASSERT_EQ(topScreen(), screen) << "the end's banner shows over the field";
    advance(0.3f);  // the banner fades in
    shoot("end");
    EXPECT_TRUE(advanceUntil(
        *this, [this, screen] { return topScreen() != screen && test_support::sceneChangeOver(); }, 60.0f,
        "the ended fight to hand over"));
    EXPECT_GT(ourTurns, 0);
    EXPECT_TRUE(shotTaken);
    const int state = committed(rowFormat("SELECT combatState FROM GameCombatPending WHERE _id = %d;", pendingId));
    EXPECT_TRUE(state == 1 || state == 2) << state;
    screen->release();
}

}  // namespace
