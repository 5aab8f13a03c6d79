// Drawing a card of an orbital operation on a launched captain's game: each
// card kind resolved with a seeded generator (its lines and the rows it
// leaves), the closing every draw ends in, a hand with a single card left,
// a hand with none, and a conflict the world's own faction takes no part in.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "OrbitOpsStage.h"
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/orbitops/KVOrbitalRareCardResults.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameOrbitalPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVXGameDataModel.h"

namespace {

// What a drawn card must leave in the save besides its lines.
enum class DrawRows { None, PendingCombat, IntelRecord, SmugglerStory, EmptyTank, MoreMoney };

// One row of the table test. The code fills all five positions of the hand, so whichever position
// is picked gives that card. opType is the operation the hand is opened for, and it also picks the
// closing line from kSummaryStart.
struct DrawCase {
    int code;
    int opType;
    // Several entries are alternatives, for cards whose outcome is rolled. One match is enough, so
    // the row holds whichever outcome the seed gives.
    std::vector<std::string> lineHas;  // one result line holds one of these
    DrawRows rows;
};

// Indexed by opType: 1 is the patrol, 2 the spy sweep, 3 the blockade and 6 the salvage operation.
// The table uses no other types. A case with a new type needs its own text here, and a type above
// 6 would read past the end.
const char* const kSummaryStart[] = {
    "", "Our military patrol took ",          "Our spy sweep took ", "Our blockade action took ", "",
    "", "Our orbital salvage operation took "};

const DrawCase kDrawCases[] = {
    {1, 1, {"We learned a Rumor: ", "Whatever signal we were following, it turned cold."}, DrawRows::None},
    {2, 1, {"We have learned of a new Contact - ", "Whatever signal we were following, it vanished."}, DrawRows::None},
    {24, 2, {"Records detailing"}, DrawRows::IntelRecord},
    {25, 2, {"Records detailing"}, DrawRows::IntelRecord},
    {26, 2, {"Records detailing"}, DrawRows::IntelRecord},
    {3, 1, {"As our ship sweeps through the "}, DrawRows::PendingCombat},
    {4, 1, {"As our ship sweeps through the "}, DrawRows::PendingCombat},
    {9, 1, {"We arrived too late", "It was a pirate trap!", "It was a Bounty Hunter trick!"}, DrawRows::None},
    {6, 6, {"Our scanners discovered the wreckage of a ship"}, DrawRows::None},
    {8, 3, {"During our blockading run, we cornered a vessel", "We extorted $"}, DrawRows::MoreMoney},
    {10, 1, {"While patrolling, "}, DrawRows::None},
    {11, 1, {"While patrolling, "}, DrawRows::None},
    {12, 1, {"While patrolling, "}, DrawRows::None},
    {13, 1, {"While patrolling, "}, DrawRows::None},
    {14, 1, {"During our patrolling attempt, ravaging atmospheric forces"}, DrawRows::None},
    {15, 1, {"Quick thinking by the crew", "An internal explosion ripped"}, DrawRows::None},
    {16, 1, {"accident"}, DrawRows::None},
    {17, 1, {"Hours stretch into days."}, DrawRows::None},
    {18, 1, {"Smuggler just as their ship"}, DrawRows::PendingCombat},
    {19, 1, {"Pirate as the scoundrels"}, DrawRows::PendingCombat},
    {20, 1, {"suddenly lights up our sensors."}, DrawRows::PendingCombat},
    {21, 1, {"flashes onto our sensors"}, DrawRows::PendingCombat},
    {22, 1, {"Military Officer who is also guarding"}, DrawRows::PendingCombat},
    {23, 1, {"Merchant heading toward"}, DrawRows::PendingCombat},
    {27, 2, {"Smuggler suddenly appears"}, DrawRows::PendingCombat},
    {28, 2, {"Merchant heading toward"}, DrawRows::PendingCombat},
    {29, 2, {"Pirate has seemingly appeared"}, DrawRows::PendingCombat},
    {30, 2, {"Explorer heading toward"}, DrawRows::PendingCombat},
    {31, 2, {"Bounty Hunter is spotted"}, DrawRows::PendingCombat},
    {32, 2, {"Military Officer has spotted us"}, DrawRows::PendingCombat},
    {33, 3, {"Smuggler approaches."}, DrawRows::PendingCombat},
    {34, 3, {"competing over the same shipping lanes"}, DrawRows::PendingCombat},
    {35, 3, {"Explorer is passing by."}, DrawRows::PendingCombat},
    {36, 3, {"Bounty Hunter passes into arc sensor range"}, DrawRows::PendingCombat},
    {37, 3, {"Military Officer reaches arc sensor range"}, DrawRows::PendingCombat},
    {38, 3, {"unsuspecting"}, DrawRows::PendingCombat},
    {217, 1, {"now bears the", "While no Traits could be added"}, DrawRows::None},
    {218, 6, {"We have lost all "}, DrawRows::EmptyTank},
    {219, 2, {"Our spying action has hurt "}, DrawRows::None},
    {4220, 1, {"A desperate smuggler has crossed in to our scanners, begging for help."}, DrawRows::SmugglerStory},
    {60, 6, {"scrap rights paid out"}, DrawRows::MoreMoney},
};

class OrbitalDrawTest : public OrbitOpsStage {
protected:
    // A fatal assertion inside a helper only returns from that helper. The wrapper makes SetUp
    // stop as well, so no test body runs on a game that failed to open.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1600, 900, nullptr)); }

    int shipId() { return map->getShipSprite()->getShip()->getId(); }
};

// All cards are drawn in one game, one after another, so each round first clears what an earlier
// card may have left and then compares with values read just before its own draw.
TEST_F(OrbitalDrawTest, EachCardKindWritesItsLinesAndRowsAndTheClosing) {
    for (const DrawCase& c : kDrawCases) {
        SCOPED_TRACE("card " + std::to_string(c.code));
        // The checks below count rows in the whole table: a combat left by card 3 would make card
        // 4 find two instead of one. The fuel is set to 30 so that an empty tank after card 218
        // can only come from the draw.
        changeSave(
            "DELETE FROM GameCombatPending; DELETE FROM GameState WHERE stateType IN (4220, 4231);"
            "UPDATE GameShip SET fuel = 30 WHERE active = 1;");
        continueGame();
        KVWorldOrbitOps* ops = openHand(c.opType, {c.code, c.code, c.code, c.code, c.code});
        ASSERT_NE(ops, nullptr);
        // These baselines are read after the hand is opened and before the draw, so a difference
        // found later belongs to the draw alone.
        const int records = saved("SELECT COUNT(*) FROM GameRecord;");
        const int money = map->getGameData()->getMoney();
        const int turn = map->getGameData()->getTurn();
        // Seeding comes last before the draw, so random numbers used while opening the game or the
        // hand cannot shift the outcome. Each card has its own fixed seed, for example 1003 for
        // card 3.
        setRandomSeed(1000 + c.code);
        ops->drawCard(nullptr);

        bool found = false;
        for (const std::string& part : c.lineHas) found = found || hasLine(ops, part);
        EXPECT_TRUE(found) << allLines(ops);
        // This has to be a fatal check, because back() on an empty vector is undefined behaviour.
        ASSERT_FALSE(ops->getResultLines().empty());
        // rfind with position 0 can match only at the start of the text, so a result of 0 means
        // the last line begins with this summary.
        EXPECT_EQ(ops->getResultLines().back().text.rfind(kSummaryStart[c.opType], 0), 0u)
            << "the operation's summary closes the panel" << allLines(ops);
        EXPECT_GT(map->getGameData()->getTurn(), turn);
        EXPECT_EQ(
            saved("SELECT COUNT(*) FROM GameOrbitalPending WHERE pendingType = " + std::to_string(c.opType) + ";"), 0)
            << "a drawn hand is gone from the committed save";
        switch (c.rows) {
        case DrawRows::PendingCombat:
            EXPECT_NE(ops->getPendingCombatId(), -1);
            EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending WHERE combatState = -1;"), 1);
            break;
        case DrawRows::IntelRecord:
            // Exactly one new record is expected. The next check reads the newest one by its
            // highest _id and wants a recordCount of at least 2.
            EXPECT_EQ(saved("SELECT COUNT(*) FROM GameRecord;"), records + 1);
            EXPECT_GT(saved("SELECT recordCount FROM GameRecord ORDER BY _id DESC LIMIT 1;"), 1);
            break;
        case DrawRows::SmugglerStory:
            EXPECT_EQ(ops->getPendingBlockId(), 4220);
            EXPECT_EQ(saved("SELECT COUNT(*) FROM GameState WHERE stateType IN (4231, 4234, 4235);"), 3);
            break;
        case DrawRows::EmptyTank:
            EXPECT_EQ(saved("SELECT fuel FROM GameShip WHERE _id = " + std::to_string(shipId()) + ";"), 0);
            break;
        case DrawRows::MoreMoney:
            // Only a lower bound is checked: a captain who had 1000 before the draw must have at
            // least 1750 after it.
            EXPECT_GE(map->getGameData()->getMoney(), money + 750);
            break;
        case DrawRows::None:
            // Card 9 is exempt because two of its three possible lines are a pirate trap and a
            // bounty hunter trick, so a pending combat is accepted for it. Every other card in
            // this group must leave the id at -1.
            EXPECT_EQ(ops->getPendingCombatId() == -1 || c.code == 9, true);
            break;
        }
        closeOps(ops);
    }
}

// Bribes extorted by a captain with a full purse stop at its top instead of
// wrapping it.
TEST_F(OrbitalDrawTest, ExtortedBribesStopAtTheTopOfThePurse) {
    // This leaves room for only 100 more. The table test expects card 8 to bring at least 750,
    // which would pass INT_MAX by 650 or more.
    changeSave("UPDATE GameData SET money = " + std::to_string(INT_MAX - 100) + ";");
    continueGame();
    KVWorldOrbitOps* ops = openHand(3, {8, 8, 8, 8, 8});
    ASSERT_NE(ops, nullptr);
    // The same seed the table test gives card 8, 1000 + 8.
    setRandomSeed(1008);
    ops->drawCard(nullptr);
    EXPECT_TRUE(hasLine(ops, "We extorted $")) << allLines(ops);
    // The capped sum is checked twice, in the loaded game data and in the saved row, since either
    // could be wrong alone.
    EXPECT_EQ(map->getGameData()->getMoney(), INT_MAX);
    EXPECT_EQ(saved("SELECT money FROM GameData;"), INT_MAX);
    closeOps(ops);
}

// A 0 in the hand is an empty position. Only the fourth position holds a card, so a draw that
// settled on its first pick would fail for most positions. Four seeds vary that pick.
TEST_F(OrbitalDrawTest, AHandWithOneCardLeftAlwaysDrawsIt) {
    for (int seed = 1; seed <= 4; ++seed) {
        continueGame();
        KVWorldOrbitOps* ops = openHand(1, {0, 0, 0, 17, 0});
        ASSERT_NE(ops, nullptr);
        setRandomSeed(seed);
        ops->drawCard(nullptr);
        EXPECT_TRUE(hasLine(ops, "Hours stretch into days.")) << allLines(ops);
        closeOps(ops);
    }
}

// The position loop redraws while a position is empty: a hand without a
// card must end the draw at once and keep the hand, not spin for ever.
TEST_F(OrbitalDrawTest, AHandWithoutCardsDrawsNothingAndKeepsTheHand) {
    KVWorldOrbitOps* ops = openHand(1, {0, 0, 0, 0, 0});
    ASSERT_NE(ops, nullptr);
    const int turn = map->getGameData()->getTurn();
    ops->drawCard(nullptr);
    EXPECT_FALSE(ops->isDrawing());
    EXPECT_TRUE(ops->getResultLines().empty());
    EXPECT_EQ(map->getGameData()->getTurn(), turn);
    // The hand's row must still be there, the opposite of a successful draw, after which the table
    // test expects none.
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameOrbitalPending WHERE pendingType = 1;"), 1);
}

// A conflict between two other factions has no side for the operation to
// back: nothing is scored or written for the missing faction (-1).
TEST_F(OrbitalDrawTest, AConflictWithoutTheWorldsFactionScoresNothing) {
    const int planetFaction = world->getPlanet()->getFactionId();
    // Steps round the factions 1 to 9 so that neither side is the planet's own: faction 4 gives 5
    // and 6, faction 8 gives 9 and 1, and faction 9 gives 1 and 2.
    const int a = planetFaction % 9 + 1;
    const int b = a % 9 + 1;
    changeSave(
        "INSERT INTO GameConflict (factionId, factionId2, turnStarted, turnEnding, conflictType, factionScore, "
        "factionScore2, regionId, gameContactId, factionScorePlayer, factionScore2Player, blockId) VALUES (" +
        std::to_string(a) + ", " + std::to_string(b) + ", 1, 9999, 2, 0, 0, 0, 0, 0, 0, 0);");
    const int conflictId = saved("SELECT MAX(_id) FROM GameConflict;");
    // SUM over no rows is NULL in SQL, so COALESCE turns a save without such scores into a plain 0
    // that can be compared.
    const std::string scoreSql = "SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 62;";
    const int scoreBefore = saved(scoreSql);
    const int repBefore = saved("SELECT COALESCE(SUM(rep), 0) FROM CharacterRank;");
    KVWorldOrbitOps* ops = openHand(3, {5, 5, 5, 5, 5});
    ASSERT_NE(ops, nullptr);
    // The conflict is put on the screen by hand after the hand is opened and before the draw, so
    // card 5 works on this one. The assertion after it confirms that the row was read and kept.
    ops->setOrbitConflict(map->getGameDb()->readGameConflict(conflictId));
    ASSERT_EQ(ops->getOrbitConflict()->getId(), conflictId);
    setRandomSeed(5);
    ops->drawCard(nullptr);
    EXPECT_TRUE(hasLine(ops, "With our blockading action, we have taken sides in the ongoing ")) << allLines(ops);
    EXPECT_EQ(saved(scoreSql), scoreBefore) << "no conflict score for a side nobody took";
    EXPECT_EQ(
        saved("SELECT factionScore + factionScore2 FROM GameConflict WHERE _id = " + std::to_string(conflictId) + ";"),
        0);
    // Reputation is summed over every CharacterRank row, so a gain or loss written for an
    // unexpected faction would show too.
    EXPECT_EQ(saved("SELECT COALESCE(SUM(rep), 0) FROM CharacterRank;"), repBefore);
}

// Far From Home gives a trait only to a member with none of it: two rows of
// the trait do not make a member eligible for a third.
TEST_F(OrbitalDrawTest, FarFromHomeSkipsAMemberWhoAlreadyBearsTheTrait) {
    KVEGameCharacterModel* member = map->getShipSprite()->pickRandomCrew(true);
    ASSERT_NE(member, nullptr);
    const std::string id = std::to_string(member->getGameCharacterId());
    // The member is a random pick and may already have traits. Clearing them makes the counts
    // below exact: none, then two, then five.
    changeSave("DELETE FROM GameCharacterTrait WHERE gameCharacterId = " + id + ";");
    KWGGameDb* gameDb = map->getGameDb();
    EXPECT_TRUE(KVOrbitalRareCardResults::takesTrait(gameDb, member, 71));
    changeSave("INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, optionId) VALUES (" + id +
               ", 71, 1, 0), (" + id + ", 71, 1, 0);");
    EXPECT_FALSE(KVOrbitalRareCardResults::takesTrait(gameDb, member, 71)) << "two rows of the trait";
    EXPECT_TRUE(KVOrbitalRareCardResults::takesTrait(gameDb, member, 184)) << "another trait, two traits held";
    // Brings the member to five rows: 71 twice, then 2, 93 and 137. Trait 184 is not among them
    // and was accepted at two rows, so the refusal below comes from the number held and not from a
    // duplicate.
    changeSave("INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, optionId) VALUES (" + id +
               ", 2, 1, 0), (" + id + ", 93, 1, 0), (" + id + ", 137, 1, 0);");
    EXPECT_FALSE(KVOrbitalRareCardResults::takesTrait(gameDb, member, 184)) << "five traits held";
}

}  // namespace
