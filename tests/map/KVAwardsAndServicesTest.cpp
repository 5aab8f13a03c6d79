// Awards, earned unlocks and the map's game services on a launched
// captain's save: a tally's threshold grants its award each time and writes
// its earned unlock once; the unlock gates follow difficulty, turn and
// counters; combat requests pay their fuel and count the battle; contacts
// of the Coalition's types belong to the Coalition.
#include <string>

#include <gtest/gtest.h>

#include "db/KVXCoreDb.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEUnlock2Model.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

// Each test sets difficulty, turn, counters or fuel on the launched game's map, calls one map
// service, then compares its answer with the HUD entries, the queued actions and the rows left in
// the save and core databases. Awards are counted in the save and unlocks in the core database, so
// the tests read the two separately. State carries over within a test, so the order of its calls
// and table rows matters.
class AwardsAndServicesTest : public LaunchedGameFixture<> {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the lines below already use the map.
        // Difficulty 5 and turn 100 then let unlock 1 be written unless a test changes them.
        LaunchedGameFixture<>::SetUp();
        map->checkTraitsForReal = false;
        map->getGameData()->setDifficult(5);
        map->getGameData()->setTurn(100);
    }
    KVEGameScoreModel* score(int type, int value) {
        KVEGameScoreModel* row = KVEGameScoreModel::create();
        row->setScoreType(type);
        row->setScoreValue(value);
        return row;
    }
    // Counts every row of the award type without filtering by character, so callers compare
    // against an earlier count when rows may already exist.
    int awardRows(int award) {
        return committed("SELECT COUNT(*) FROM CharacterAward WHERE award_type_id = " + std::to_string(award) + ";");
    }
    int unlockRows(int lockId) { return map->getCoreDb()->countUnlock2(lockId); }
};

}  // namespace

TEST_F(AwardsAndServicesTest, AThresholdWritesItsUnlockOnce) {
    ASSERT_EQ(unlockRows(1), 0);
    EXPECT_EQ(map->awards.checkAwards(score(1, 10)), 1);
    EXPECT_EQ(awardRows(1), 1);
    EXPECT_EQ(unlockRows(1), 1);
    ASSERT_EQ(map->hudEntries.size(), 1u);
    EXPECT_EQ(map->hudEntries[0]->getEntryTypeId(), 37);
    // rfind with position 0 can match only at the start, so 0 means the subtitle begins with this
    // prefix.
    EXPECT_EQ(map->hudEntries[0]->getSubtitle().rfind("UNLOCKED ", 0), 0u);
    EXPECT_EQ(map->hudEntries[0]->getXpCrew(), 25);

    // Crossing it again grants the award again, announced as an award.
    EXPECT_EQ(map->awards.checkAwards(score(1, 10)), 1);
    EXPECT_EQ(awardRows(1), 2);
    EXPECT_EQ(unlockRows(1), 1);
    ASSERT_EQ(map->hudEntries.size(), 2u);
    EXPECT_EQ(map->hudEntries[1]->getSubtitle(), "Award Achieved");
}

TEST_F(AwardsAndServicesTest, UnlocksNeedTheirDifficultyTurnAndCounters) {
    struct Case {
        int scoreType;
        int value;
        int turn;
        int difficulty;
        int returned;
        int award;
        int unlock;
        bool unlocked;
    };
    // The rows share one save and run in order: the fifth writes unlock 17, which is why the
    // sixth, with a higher value, expects no further row.
    const Case cases[] = {
        {1, 10, 555, 5, 1, 1, 1, false},     // past the turn limit: the award only
        {1, 10, 554, 1, 1, 1, 1, false},     // too easy a game
        {1, 11, 100, 5, 0, 1, 1, false},     // stepping over a threshold grants nothing
        {8, 25, 100, 5, 1, 26, 3, false},    // a failed mission closes Perfect Contractor
        {116, 3, 100, 5, 0, 57, 17, true},   // every later hunt counts as the second
        {116, 4, 100, 5, 0, 57, 17, false},  // written once
        {5, 1, 100, 5, 0, 0, 0, false},      // crew deaths grant nothing
    };
    // Stored before the loop because the unlock check for score 8 depends on this saved counter,
    // not on the row passed to checkAwards.
    KVEGameScoreModel* failed = score(9, 1);
    map->getGameDb()->updateGameScore(failed);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scoreType) + " at " + std::to_string(c.value));
        map->getGameData()->setTurn(c.turn);
        map->getGameData()->setDifficult(c.difficulty);
        const int awardsBefore = c.award > 0 ? awardRows(c.award) : 0;
        const int unlocksBefore = unlockRows(c.unlock);
        EXPECT_EQ(map->awards.checkAwards(score(c.scoreType, c.value)), c.returned);
        // The returned value cannot stand in for this: score type 116 returns 0 yet still adds a
        // row for award 57.
        const bool granted = c.scoreType != 5 && c.value != 11;
        if (c.award > 0) {
            EXPECT_EQ(awardRows(c.award), awardsBefore + (granted ? 1 : 0));
        }
        EXPECT_EQ(unlockRows(c.unlock), unlocksBefore + (c.unlocked ? 1 : 0));
    }
}

TEST_F(AwardsAndServicesTest, UnlockStatesFollowDifficultyAndTurn) {
    struct Case {
        int id;
        int difficulty;
        int turn;
        int state;
    };
    // State 2 is open, 3 past the turn limit, 4 too low a difficulty, and -1 answers id 29.
    // Difficulty is judged before the turn: unlock 1 at difficulty 1 and turn 556 fails both and
    // gives 4. Turn 555 still reads as open here, although an award reached on that turn no longer
    // writes the unlock.
    const Case cases[] = {{29, 5, 100, -1}, {1, 2, 555, 2},  {1, 2, 556, 3},   {1, 1, 556, 4}, {0, 5, 1075, 2},
                          {0, 5, 1076, 3},  {0, 2, 1076, 4}, {17, 5, 9000, 2}, {3, 2, 100, 2}, {20, 2, 9000, 2}};
    for (const Case& c : cases) {
        map->getGameData()->setDifficult(c.difficulty);
        map->getGameData()->setTurn(c.turn);
        EXPECT_EQ(map->getUnlockState(c.id), c.state) << c.id << " at " << c.turn;
    }
    map->getGameDb()->updateGameScore(score(9, 1));
    EXPECT_EQ(map->getUnlockState(3), 5);
    KVEUnlock2Model* unlock = KVEUnlock2Model::create();
    unlock->setLockId(0);
    unlock->setUnlockTypeId(1);
    map->getCoreDb()->insertUnlock2(unlock);
    // Unlock 0 now fails its difficulty, and turn 9000 from the last row is past its limit, yet
    // the stored row makes the state 1: owning an unlock outranks both.
    map->getGameData()->setDifficult(1);
    EXPECT_EQ(map->getUnlockState(0), 1);
}

TEST_F(AwardsAndServicesTest, ACustomGamePassesADifficultyOnlyWithEveryBound) {
    KVXGameDataModel* game = map->getGameData();
    // Difficulty 0 marks a custom game, which is judged by the scales below instead of by its
    // number.
    game->setDifficult(0);
    game->setBaseDeathChance(40);
    game->setDefeatMode(2);
    game->setHostileIndex(1.15);
    game->setCrewCombatScale(0.9);
    game->setCombatScale(0.9);
    game->setLvlScale(1.1);
    game->setXpScale(1.05);
    game->setGoldScale(1.05);
    EXPECT_TRUE(map->isDifficultyAtLeast(5));
    EXPECT_TRUE(map->isDifficultyAtLeast(2));
    // A custom game that passes 5 still fails 3, so the answers do not descend level by level.
    EXPECT_FALSE(map->isDifficultyAtLeast(3));
    // One scale just over its bound, 1.06 against 1.05, is enough to lose level 5, while level 2
    // still holds.
    game->setGoldScale(1.06);
    EXPECT_FALSE(map->isDifficultyAtLeast(5));
    EXPECT_TRUE(map->isDifficultyAtLeast(2));
    game->setDifficult(3);
    EXPECT_TRUE(map->isDifficultyAtLeast(2));
    EXPECT_FALSE(map->isDifficultyAtLeast(5));
}

TEST_F(AwardsAndServicesTest, ACombatRequestPaysItsFuelAndCountsTheBattle) {
    KVMapShipSprite* ship = map->getShipSprite();
    ship->getEngine()->setCombatFuelCost(7);
    // Less fuel than the cost of 7, so the request still goes through and the tank stops at 0
    // rather than -2.
    ship->getShip()->setFuel(5);
    EXPECT_FALSE(map->hasPendingCombat());
    const int id = map->createPendingCombat(44, -3, 50, 0, true);
    EXPECT_GT(id, 0);
    EXPECT_EQ(ship->getShip()->getFuel(), 0);
    EXPECT_TRUE(map->hasPendingCombat());
    EXPECT_EQ(committed("SELECT hostilityIndex FROM GameCombatPending WHERE _id = " + std::to_string(id) + ";"), -3);
    EXPECT_EQ(saved("SELECT combatRange FROM GameCombatPending WHERE _id = " + std::to_string(id) + ";"), 5);
    EXPECT_EQ(saved("SELECT scoreValue FROM GameScore WHERE scoreType = 15;"), 1);
    EXPECT_EQ(saved("SELECT scoreValue FROM GameScore WHERE scoreType = 34;"), 1);
    // The request leaves exactly one queued action, the one that resumes the stored combat.
    const std::vector<KVPendingMapAction> queued = map->takeQueuedActions();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].type, static_cast<int>(KVMapActionType::ResumePendingCombat));
}

TEST_F(AwardsAndServicesTest, SmallServices) {
    map->setLastEncounterTurn(40);
    // 40 - 100 would give -60, but the turn is held at 2; the next shift starts from that held
    // value, 2 + 10 = 12.
    map->shiftLastEncounterTurn(-100);
    EXPECT_EQ(map->getLastEncounterTurn(), 2);
    map->shiftLastEncounterTurn(10);
    EXPECT_EQ(map->getLastEncounterTurn(), 12);
    EXPECT_EQ(map->eraProgressScore(), 0);
    map->getGameData()->setLvlScale(1.5);
    // The scaled level is truncated, not rounded: a captain of level 3 would give 4.5 and so 4.
    EXPECT_EQ(map->getEncounterLevel(), static_cast<int>(1.5 * map->getShipSprite()->getCaptain()->getLevel()));

    const int contact = map->createContact(55, 3, 1, "", 1);
    EXPECT_GT(contact, 0);
    // No argument of the call is 12, so the faction follows from contact type 55.
    EXPECT_EQ(committed("SELECT factionId FROM GameContact WHERE _id = " + std::to_string(contact) + ";"), 12);
    EXPECT_GE(saved("SELECT COUNT(*) FROM GameContactTrait WHERE gameContactId = " + std::to_string(contact) + ";"), 3);
}
