// What leaving a fight's result leaves in the save, from a seeded generator:
// each case writes a ship or crew fight in a state, our ship with two craft
// out (one with its pilot aboard, one worn nearly through) and one in the
// hangar, effects on ships, craft and members, and, for some, the mission's
// battle step the fight belongs to. The generator is seeded as the result is
// served and again just before leaving. The table records what the save
// holds after: the fight's rows left (its row, the beaten ship, the
// fighters, the raiders and every effect), our craft's wear and how many
// stay out, how leaving moved a checksum of the crew's traits and their
// morale, the rumor steps run, the battle step's action, the victory
// counters (weighted by type) the result added and the next number the
// generator gives. The result screens (FightEndsSeededTest) over a
// launched captain's game and the leaving's rules alone over a small save
// (FightEndRecordsTest) play it to the same figures, but for the crew's
// traits and morale and the numbers they draw, which the rules alone ask
// of a stand-in crew.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/RowText.h"
#include "tests/support/combat/FightRows.h"

constexpr int kSeededFightEndSeed = 4177;
constexpr int kSeededFightEndLeaveSeed = 9311;

struct SeededFightEnd {
    const char* name;
    int type;        // 1 a ship fight, 2 a crew fight
    int state;       // ship: 1 lost, 2 won, 3 drawn, 4 surrendered; crew: 1 lost, 2 won
    int outcome;     // the pending row's resTypeId
    int faction;     // the other side's
    int aiType;      // the other captain's kind
    int where;       // a crew fight's place (CrewResult::Where)
    int stepAction;  // the battle step's action before (0: not a mission's fight)
    // What leaving leaves.
    int rowsLeft;
    int craftWear;
    int craftOut;
    int traits;  // moved by leaving
    int morale;  // moved by leaving
    int rumorSteps;
    int stepActionAfter;  // -1 without a step
    int victoryScores;
    int nextDraw;
};

inline const std::vector<SeededFightEnd>& seededFightEnds() {
    static const std::vector<SeededFightEnd> table = {
        {"a won fight of a mission", 1, 2, 2, 2, 3, 0, 7, 1, 111, 0, 0, 0, 2, 13, 18, 5292},
        {"a won fight against the xeno", 1, 2, 2, 50, 50, 0, 0, 1, 111, 0, 0, 0, 2, -1, 57, 5292},
        {"a lost fight", 1, 1, 1, 2, 3, 0, 0, 1, 111, 0, 0, 0, 0, -1, 0, 1078},
        {"a surrender", 1, 4, 1, 2, 1, 0, 0, 1, 111, 0, 0, 0, 0, -1, 0, 1078},
        {"a draw of a mission", 1, 3, 0, 2, 5, 0, 7, 1, 111, 0, 0, 0, 2, 15, 0, 1078},
        {"a crew fight won on the ground for a mission", 2, 2, 0, 2, 1, 0, 8, 3, 109, 2, 0, -177, 0, 14, 0, 19358},
        {"a crew fight lost on the ground", 2, 1, 0, 2, 1, 0, 0, 3, 109, 2, 0, -177, 0, -1, 0, 19358},
    };
    return table;
}

// Our craft: one out with its pilot aboard, one out without its pilot and
// worn nearly through, one in the hangar; an effect on each side's ship,
// on a craft and on a member.
inline std::string fightEndCraftSql(int ourShip, int pilot, int enemyShip) {
    return rowFormat(
        "DELETE FROM GameSmallCraft WHERE gameShipId = %d; "
        "INSERT INTO GameSmallCraft (shipCompartmentId, smallCraftTypeId, craftLaunched, craftDamage, actionPoints, "
        "gameShipId, gameCharacterId, combatRange, craftMaintenance, craftZoneId, craftSlot, craftSide, "
        "combatTalentId) VALUES (0, 1, 1, 0, 2, %d, %d, 5, 7, 0, 0, 0, 0), (0, 1, 1, 0, 2, %d, 0, 5, 99, 0, 1, 0, 0), "
        "(0, 1, 0, 0, 2, %d, 0, 5, 3, 0, 2, 0, 0); "
        "INSERT INTO GameShipEffect (gameShipId, effectType, activeTurns, ext1, ext2, ext3) VALUES "
        "(%d, 1, 3, 0, 0, 0), (%d, 1, 3, 0, 0, 0); "
        "INSERT INTO GameSmallCraftEffect (gameSmallCraftId, effectType, activeTurns, ext1, ext2, ext3) "
        "SELECT MAX(_id), 1, 3, 0, 0, 0 FROM GameSmallCraft; "
        "INSERT INTO CharacterEffect (gameCharacterId, effectType, activeTurns, ext1, ext2, ext3) VALUES "
        "(%d, 1, 3, 0, 0, 0);",
        ourShip, ourShip, pilot, ourShip, ourShip, ourShip, enemyShip, pilot);
}

// The battle step a fight belongs to; its id.
inline int addBattleStep(const SaveChange& changeSave, const SaveQuery& committed, int pendingId, int action) {
    changeSave(
        rowFormat("INSERT INTO GameMissionStep (missionId, missionSegmentId, missionActionId, payment, mapZoneId) "
                  "VALUES (0, 0, %d, 0, 0);",
                  action));
    const int stepId = committed("SELECT MAX(_id) FROM GameMissionStep;");
    changeSave(rowFormat("UPDATE GameCombatPending SET missionStepId = %d WHERE _id = %d;", stepId, pendingId));
    return stepId;
}

// What a case leaves that the next must not find.
constexpr const char* kFightEndCleanup =
    "DELETE FROM GameCombatPending; DELETE FROM GameCombatCharacter; DELETE FROM GameShipEffect; "
    "DELETE FROM GameSmallCraftEffect; DELETE FROM CharacterEffect; "
    "DELETE FROM GameCharacter WHERE displayName LIKE 'Raider %';";

struct SeededFightEndFigures {
    int rowsLeft;
    int craftWear;
    int craftOut;
    int traits;
    int morale;
    int rumorSteps;
    int stepActionAfter;
    int victoryScores;
    int nextDraw;
};

// What the save holds of a fight's end; enemyShip 0 without one.
class FightEndSave {
public:
    FightEndSave(SaveQuery committed, int ourShip, int enemyShip)
        : committed(std::move(committed)), ourShip(ourShip), enemyShip(enemyShip) {}
    int rowsLeft() {
        return committed("SELECT COUNT(*) FROM GameCombatPending;") +
               committed(rowFormat("SELECT COUNT(*) FROM GameShip WHERE _id = %d AND %d > 0;", enemyShip, enemyShip)) +
               committed("SELECT COUNT(*) FROM GameCombatCharacter;") +
               committed("SELECT COUNT(*) FROM GameCharacter WHERE displayName LIKE 'Raider %';") +
               committed("SELECT COUNT(*) FROM GameShipEffect;") +
               committed("SELECT COUNT(*) FROM GameSmallCraftEffect;") +
               committed("SELECT COUNT(*) FROM CharacterEffect;");
    }
    int craftWear() {
        return committed(
            rowFormat("SELECT COALESCE(SUM(craftMaintenance), 0) FROM GameSmallCraft WHERE gameShipId = %d;", ourShip));
    }
    int craftOut() {
        return committed(
            rowFormat("SELECT COALESCE(SUM(craftLaunched), 0) FROM GameSmallCraft WHERE gameShipId = %d;", ourShip));
    }
    int traits() {
        return committed(
            rowFormat("SELECT COALESCE(SUM(t.traitId * 31 + t.gameCharacterId), 0) + 100000 * COUNT(*) FROM "
                      "GameCharacterTrait t JOIN GameCharacter c ON c.gameCharacterId = t.gameCharacterId WHERE "
                      "c.gameShipId = %d;",
                      ourShip));
    }
    int morale() {
        return committed(
            rowFormat("SELECT COALESCE(SUM(c.spirit), 0) FROM Character c JOIN GameCharacter g ON "
                      "g.gameCharacterId = c.characterId WHERE g.gameShipId = %d;",
                      ourShip));
    }
    int stepAction(int stepId) {
        return stepId > 0 ? committed(rowFormat("SELECT COALESCE((SELECT missionActionId FROM GameMissionStep WHERE "
                                                "_id = %d), -2);",
                                                stepId))
                          : -1;
    }
    int victoryScores() {
        return committed(
            "SELECT COALESCE(SUM(scoreValue * scoreType), 0) FROM GameScore WHERE scoreType IN (18, 39, 121);");
    }

private:
    SaveQuery committed;
    int ourShip;
    int enemyShip;
};

inline void expectFightEndFigures(const SeededFightEnd& c, const SeededFightEndFigures& got) {
    EXPECT_EQ(got.rowsLeft, c.rowsLeft);
    EXPECT_EQ(got.craftWear, c.craftWear);
    EXPECT_EQ(got.craftOut, c.craftOut);
    EXPECT_EQ(got.traits, c.traits);
    EXPECT_EQ(got.morale, c.morale);
    EXPECT_EQ(got.rumorSteps, c.rumorSteps);
    EXPECT_EQ(got.stepActionAfter, c.stepActionAfter);
    EXPECT_EQ(got.victoryScores, c.victoryScores);
    EXPECT_EQ(got.nextDraw, c.nextDraw) << "leaving drew a different count of numbers";
    if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "figures: " << got.rowsLeft << ", " << got.craftWear << ", " << got.craftOut << ", "
                      << got.traits << ", " << got.morale << ", " << got.rumorSteps << ", " << got.stepActionAfter
                      << ", " << got.victoryScores << ", " << got.nextDraw;
    }
}
