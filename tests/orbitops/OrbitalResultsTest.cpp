// The results of the mission, storm, fight, distress, payout, salvage,
// stash and offer cards on a launched captain's game: each resolved with a
// seeded generator (its lines and the rows it leaves), the scrap-rights
// arithmetic against hand-worked cases, and the limits of money, hull and
// the counts a result reports.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "OrbitOpsStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "game/map/KVMapShipSprite.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalCombatResults.h"
#include "game/orbitops/KVOrbitalCreditResults.h"
#include "game/orbitops/KVOrbitalMissionResults.h"
#include "game/orbitops/KVOrbitalSalvageResults.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVXGameDataModel.h"

namespace {

// What a drawn card must leave in the save besides its lines.
enum class ResultRows {
    // Still a check of its own: the test expects no crew fight to be waiting after such a card.
    None,
    ShipFight,
    OneCrewFight,
    TwoCrewFights,
    MoreMoney,
    IntelRecord,
    // Checked as an exact count of new StashCargo rows, whereas MoreMoney sets a lower bound.
    Stash,
    Armor,
    Gear,
    Weapon
};

// One card and what drawing it must show. The wording and amounts depend on the seeded draw, so a
// row lists alternatives for the line and a floor for money rather than one exact outcome.
struct ResultCase {
    // Fills the whole hand and also fixes the seed, 2000 + code, so changing the code of a row
    // changes its random draws as well.
    int code;
    // Also the index into kResultSummaryStart, so it has to stay within 0 to 6.
    int opType;
    std::vector<std::string> lineHas;  // one result line holds one of these
    ResultRows rows;
    int amount;  // least money gained, or stash rows written
};

// Shared by cards 47 and 49, whose outcome depends on the draw. Both spellings of the pirate trap
// are listed, so either one is accepted.
const std::vector<std::string> kResultDistressLines = {"We arrived too late",
                                                       "It was a Pirate trap!",
                                                       "It was a pirate trap!",
                                                       "rescue the Ship and help tow it",
                                                       "saving a local",
                                                       "from the wreck",
                                                       "the hull split open",
                                                       "sole survivor",
                                                       "The final distress signal",
                                                       "It was a Bounty Hunter trick!",
                                                       "we extorted a"};

// The money floors of cards 58, 59 and 60 are the payouts of the smallest draws worked through
// below with no bonuses: 26 x 100 + 5000 = 7600, 1 x 100 + 10000 = 10100 and 251 x 100 = 25100. A
// change to that arithmetic has to be carried over to these rows.
const ResultCase kResultCases[] = {
    {40, 6, {"a shower of tiny meteors"}, ResultRows::None, 0},
    {41, 6, {"nightmarish radiation storm"}, ResultRows::None, 0},
    {42, 1, {"xeno ship appears on the instruments"}, ResultRows::ShipFight, 0},
    {44, 2, {"credits from"}, ResultRows::MoreMoney, 450},
    {45, 2, {"we were able to hijack"}, ResultRows::MoreMoney, 1050},
    {47, 1, kResultDistressLines, ResultRows::None, 0},
    {49, 3, kResultDistressLines, ResultRows::None, 0},
    {50, 6, {"Meeting another team of scavengers"}, ResultRows::OneCrewFight, 0},
    {51, 6, {"repair 2 of our ship's components by"}, ResultRows::None, 0},
    {52, 6, {"the raider approaches fast"}, ResultRows::ShipFight, 0},
    {53, 6, {"ambushed by lurking pirates"}, ResultRows::OneCrewFight, 0},
    {54, 6, {"xenoforms have breached the airlock"}, ResultRows::OneCrewFight, 0},
    {55, 6, {"escape the pirates and defend our ship"}, ResultRows::TwoCrewFights, 0},
    {56, 6, {"Records detailing"}, ResultRows::IntelRecord, 0},
    {57, 6, {"Records detailing"}, ResultRows::IntelRecord, 0},
    {58, 6, {"the resulting scrap rights paid out"}, ResultRows::MoreMoney, 7600},
    {59, 6, {"processing the resulting scrap rights paid out"}, ResultRows::MoreMoney, 10100},
    {60, 6, {"scrap rights paid out"}, ResultRows::MoreMoney, 25100},
    {61, 6, {"died during an accident", "nearly died in an accident while salvaging"}, ResultRows::None, 0},
    {62, 6, {"on board accident nearly proved fatal", "moderately wounded"}, ResultRows::None, 0},
    {63, 6, {"on board accident nearly proved fatal", "moderately wounded"}, ResultRows::None, 0},
    {64, 6, {"on board accident nearly proved fatal", "moderately wounded"}, ResultRows::None, 0},
    {65, 6, {"Cycle after cycle, hours stretch into days."}, ResultRows::None, 0},
    {66, 6, {"survive the xeno assault"}, ResultRows::TwoCrewFights, 0},
    {67, 6, {"We have uncovered the location of a hidden cache on "}, ResultRows::Stash, 1},
    {68, 6, {"loading stolen goods from a"}, ResultRows::ShipFight, 0},
    {69, 6, {"approaching fast and weapons hot."}, ResultRows::ShipFight, 0},
    {70, 6, {"approaching fast and demanding surrender."}, ResultRows::ShipFight, 0},
    {71, 6, {"protective armor, a "}, ResultRows::Armor, 0},
    {72, 6, {"piece of specialist gear, a "}, ResultRows::Gear, 0},
    {73, 6, {"piece of specialist gear, a "}, ResultRows::Gear, 0},
    {74, 6, {"We have recovered a Level "}, ResultRows::Weapon, 0},
    {75, 6, {"We have recovered a Level "}, ResultRows::Weapon, 0},
    {78,
     1,
     {"We have learned of a new Contact - ", "Whatever signal we were following, it vanished."},
     ResultRows::None,
     0},
    {79, 6, {"We have uncovered the location of a hidden Stash on "}, ResultRows::Stash, 3},
    {83, 1, {"Orbital operations can be very dangerous, even for local residents."}, ResultRows::None, 0},
    {90, 6, {"We have uncovered the location of a hidden cache on "}, ResultRows::Stash, 1},
    {91, 6, {"units of cargo."}, ResultRows::Stash, 2},
    {95, 6, {"units of cargo."}, ResultRows::Stash, 2},
    {98, 1, {"weak distress beacon"}, ResultRows::None, 0},
    {99,
     1,
     {"We have been offered a high-yield cargo delivery mission by ", "overwhelmed the orbital"},
     ResultRows::None,
     0},
};

// Indexed by operation type. Entries 0, 4 and 5 are empty, and an empty start matches any line, so
// the closing is truly tested for types 1, 2, 3 and 6, which are the ones kResultCases uses.
const char* const kResultSummaryStart[] = {
    "", "Our military patrol took ",          "Our spy sweep took ", "Our blockade action took ", "",
    "", "Our orbital salvage operation took "};

// Each test gets a newly constructed fixture and so opens its own game. Within one test the save
// carries over from draw to draw, which is why the tests compare with counts taken beforehand or
// clear the rows they are about to count.
class OrbitalResultsTest : public OrbitOpsStage {
protected:
    // A fatal assertion inside openGame would just return from openGame; the wrapper makes it stop
    // SetUp too.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openGame(1600, 900, nullptr)); }

    // A fresh game with no fights waiting and the hand of one code drawn.
    KVWorldOrbitOps* drawOnly(int code, int opType, int seed) {
        // Fights left by an earlier card would otherwise be counted as this card's. The rows are
        // changed in the database directly, so continueGame has to follow before the hand is
        // opened. Tests that alter the save just before calling drawOnly rely on this same
        // continueGame.
        changeSave("DELETE FROM GameCombatPending; UPDATE GameShip SET fuel = 30 WHERE active = 1;");
        continueGame();
        // With five copies of one code it does not matter which card the draw takes; the seed then
        // decides the card's outcome and not its identity.
        KVWorldOrbitOps* ops = openHand(opType, {code, code, code, code, code});
        if (ops == nullptr) return nullptr;
        offerStashZone(ops);
        // Seeded after the hand is opened and the zone is set, right before the draw, so random
        // numbers used during the setup cannot shift the sequence the card sees.
        setRandomSeed(seed);
        ops->drawCard(nullptr);
        return ops;
    }

    // The galaxy of the template has no zone of the kind that keeps stashes
    // near the start world: one of the world's zones stands in for it.
    void offerStashZone(KVWorldOrbitOps* ops) {
        // ASSERT macros return without a value, so the helper that uses one has to be void;
        // drawOnly, which returns a pointer, reports trouble with nullptr and leaves the assertion
        // to its caller.
        engine::CCArray* zones = map->getGameDb()->readMapZonesByPlanet(world->getPlanet()->getId());
        ASSERT_GT(zones->count(), 0u);
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0));
        // Set on the model in memory; this helper does not write the new type to the save. The
        // array handed over next holds this one zone.
        zone->setZoneType(9);
        ops->setOrbitalZones(engine::CCArray::createWithObject(zone));
    }

    // SUM over no rows is NULL, which COALESCE turns into 0, so a score that has not been recorded
    // yet can serve as a starting value.
    int score(int type) {
        return saved("SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = " + std::to_string(type) +
                     ";");
    }

    int shipId() { return map->getShipSprite()->getShip()->getId(); }
};

// For rules that are plain static functions: no stage and no game are opened, so these tests need
// no save.
class OrbitalResultRulesTest : public ::testing::Test {
protected:
    // Objects made with create() belong to the autorelease pool. With no game running here to
    // drain it, the pool is popped after each test.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

// Plays the table on one continuing game. For each card it takes the counts, draws with a fixed
// seed, checks the lines common to all results, then checks the rows its ResultRows value calls
// for and closes the screen before the next card.
TEST_F(OrbitalResultsTest, EachResultWritesItsLinesRowsAndTheClosing) {
    for (const ResultCase& c : kResultCases) {
        SCOPED_TRACE("card " + std::to_string(c.code));
        // Records, stashes and items pile up from card to card, so each is compared with its count
        // just before the draw and not with a fixed number.
        const int records = saved("SELECT COUNT(*) FROM GameRecord;");
        const int stashes = saved("SELECT COUNT(*) FROM StashCargo;");
        const std::string items[] = {"GameArmor", "GameGear", "GameWeapon"};
        int itemCounts[3];
        for (int i = 0; i < 3; ++i) itemCounts[i] = saved("SELECT COUNT(*) FROM " + items[i] + ";");
        changeSave("DELETE FROM GameCombatPending;");
        continueGame();
        // Read after continueGame, so the starting sum is the one the continued game holds, and
        // before drawOnly, so the payout falls between the two readings.
        const int money = map->getGameData()->getMoney();
        KVWorldOrbitOps* ops = drawOnly(c.code, c.opType, 2000 + c.code);
        ASSERT_NE(ops, nullptr);

        bool found = false;
        // One matching alternative is enough; a row with several names the different outcomes the
        // card can have.
        for (const std::string& part : c.lineHas) found = found || hasLine(ops, part);
        EXPECT_TRUE(found) << allLines(ops);
        EXPECT_FALSE(hasLine(ops, "%s") || hasLine(ops, "%d")) << "every placeholder is filled" << allLines(ops);
        // Fatal on purpose: the next check calls back(), which is undefined on an empty vector.
        ASSERT_FALSE(ops->getResultLines().empty());
        // rfind with position 0 finds the text at the very start or not at all, so this is a
        // starts-with test. It also fixes the order: the summary has to be the last line.
        EXPECT_EQ(ops->getResultLines().back().text.rfind(kResultSummaryStart[c.opType], 0), 0u) << allLines(ops);
        // Resolving the card must use up the waiting operation, so no pending row of its type may
        // remain.
        EXPECT_EQ(
            saved("SELECT COUNT(*) FROM GameOrbitalPending WHERE pendingType = " + std::to_string(c.opType) + ";"), 0);
        // Combat type 2 in state 0 is a waiting crew fight. Ship fights are recognised below by
        // state -1 instead.
        const int crewRows = saved("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 2 AND combatState = 0;");
        switch (c.rows) {
        case ResultRows::ShipFight:
            EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending WHERE combatState = -1;"), 1);
            EXPECT_NE(ops->getPendingCombatId(), -1);
            // The fight points at a generated enemy ship with its captain.
            EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending p JOIN GameShip s ON s._id = p.combatShipId "
                            "JOIN GameCharacter g ON g.gameShipId = s._id AND g.crewTypeId = 1 WHERE "
                            "p.combatState = -1 AND s.shipPlayerId = 1 AND s.shipTypeId > 0;"),
                      1);
            break;
        case ResultRows::OneCrewFight:
        case ResultRows::TwoCrewFights:
            EXPECT_EQ(crewRows, c.rows == ResultRows::OneCrewFight ? 1 : 2);
            // Every crew fight has its enemy party enrolled.
            EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending p WHERE p.combatType = 2 AND NOT EXISTS (SELECT "
                            "1 FROM GameCombatCharacter f WHERE f.gameCombatPendingId = p._id AND "
                            "f.characterPlayerId = 1);"),
                      0);
            EXPECT_EQ(ops->getPendingCombatId(), saved("SELECT MAX(_id) FROM GameCombatPending;"))
                << "the screen keeps the newest fight";
            break;
        case ResultRows::MoreMoney:
            // At least, not exactly, because the payout varies with the draw and the bonuses.
            EXPECT_GE(map->getGameData()->getMoney(), money + c.amount);
            // The money in memory and the money in the save must agree, or the payout would be
            // lost on the next load.
            EXPECT_EQ(saved("SELECT money FROM GameData;"), map->getGameData()->getMoney());
            break;
        case ResultRows::IntelRecord:
            EXPECT_EQ(saved("SELECT COUNT(*) FROM GameRecord;"), records + 1);
            break;
        case ResultRows::Stash:
            EXPECT_EQ(saved("SELECT COUNT(*) FROM StashCargo;"), stashes + c.amount);
            break;
        case ResultRows::Armor:
        case ResultRows::Gear:
        case ResultRows::Weapon: {
            // The index must follow the order of items: 0 for armor, 1 for gear, 2 for weapons.
            const int kind = c.rows == ResultRows::Armor ? 0 : c.rows == ResultRows::Gear ? 1 : 2;
            EXPECT_EQ(saved("SELECT COUNT(*) FROM " + items[kind] + ";"), itemCounts[kind] + 1);
            // Packs three columns into one number for a single query. Quantity 1, character 0 and
            // option 0 give 1 x 100 + 0 + 0 = 100; two of the item would give 200, and one carried
            // by character 3 would give 130.
            EXPECT_EQ(saved("SELECT itemQty * 100 + gameCharacterId * 10 + optionId FROM " + items[kind] +
                            " ORDER BY _id DESC LIMIT 1;"),
                      100)
                << "one item in the ship's inventory, carried by nobody";
            break;
        }
        case ResultRows::None:
            EXPECT_EQ(crewRows, 0);
            break;
        }
        closeOps(ops);
    }
}

// The scrap rights of the three salvage cards, worked by hand in single
// precision. Card 58 rounds its product and base once (a fused multiply-add):
// 1.3f x 2800 x 1.3f + 5000 is 9731.99..., where two roundings give 9732.
TEST_F(OrbitalResultRulesTest, SalvageCreditsFollowTheirSinglePrecisionArithmetic) {
    // h is the random draw, reward and cargo are multipliers where 1.0 means no bonus, and credits
    // is the whole number expected.
    struct Worked {
        int code;
        int h;
        float reward;
        float cargo;
        int credits;
    };
    // The cards apply their base differently. Card 58 adds 5000 after the bonuses. Card 59 adds
    // 10000 before them: (23 x 100 + 10000) x 1.7 x 1.3 is 27183 in exact decimals, and single
    // precision falls just short of it, giving 27182. Card 60 has no base: 420 x 100 x 1.15 x 1.2
    // = 57960. Reordering the factors can change a result by one credit.
    const Worked worked[] = {
        {58, 26, 1.0f, 1.0f, 7600},   {58, 50, 1.0f, 1.0f, 10000},  {58, 28, 1.3f, 1.3f, 9731},
        {59, 1, 1.0f, 1.0f, 10100},   {59, 200, 1.0f, 1.0f, 30000}, {59, 23, 1.7f, 1.3f, 27182},
        {60, 251, 1.0f, 1.0f, 25100}, {60, 500, 1.0f, 1.0f, 50000}, {60, 420, 1.15f, 1.2f, 57960},
    };
    for (const Worked& w : worked) {
        EXPECT_EQ(KVOrbitalCreditResults::salvageCredits(w.code, w.h, w.reward, w.cargo), w.credits)
            << "card " << w.code << ", draw " << w.h;
    }
}

// A payout added to a purse near the largest amount stops there instead of
// wrapping round to a debt; a charge larger than the purse leaves it empty.
TEST_F(OrbitalResultsTest, PayoutsNeverMakeMoneyNegative) {
    // Leaves room for 100 more credits, while the smallest payout listed for card 60 is 25100, so
    // the sum has to hit the limit. drawOnly continues the game, which brings the new amount into
    // play.
    changeSave("UPDATE GameData SET money = " + std::to_string(INT_MAX - 100) + ";");
    KVWorldOrbitOps* ops = drawOnly(60, 6, 7);
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(map->getGameData()->getMoney(), INT_MAX) << allLines(ops);
    EXPECT_EQ(saved("SELECT money FROM GameData;"), INT_MAX);
    // The most negative charge there is: INT_MAX + INT_MIN is -1, so the purse must stop at 0.
    // INT_MIN also has no positive counterpart in an int, so code that negates the amount first
    // would overflow.
    KVOrbitalCardProcedures::addMoney(*ops, INT_MIN);
    EXPECT_EQ(map->getGameData()->getMoney(), 0);
    // From the emptied purse, an ordinary payout must count in full.
    KVOrbitalCardProcedures::addMoney(*ops, 450);
    EXPECT_EQ(map->getGameData()->getMoney(), 450);
}

// Reusable Parts on a ship whose hull is whole repairs nothing, so it must
// not claim a repair; on a hull one point short it repairs exactly that.
TEST_F(OrbitalResultsTest, ReusablePartsReportsTheHullItActuallyRepaired) {
    const int hullMax = map->getShipSprite()->getShip()->getHullMax();
    // Keeps the hull above zero in the case where one point is missing.
    ASSERT_GT(hullMax, 1);
    // 0 is the whole hull, where no repair line may appear; 1 is the smallest damage, where the
    // line must say exactly 1.
    for (int missing : {0, 1}) {
        SCOPED_TRACE("missing " + std::to_string(missing));
        changeSave("UPDATE GameShip SET hull = " + std::to_string(hullMax - missing) + " WHERE active = 1;");
        KVWorldOrbitOps* ops = drawOnly(51, 6, 11);
        ASSERT_NE(ops, nullptr);
        // Fetched again after the draw because drawOnly has continued the game since hullMax was
        // read.
        KVEGameShipModel* model = map->getShipSprite()->getShip();
        EXPECT_EQ(model->getHull(), model->getHullMax());
        EXPECT_EQ(hasLine(ops, "Our ship's hull has been repaired by 1."), missing == 1) << allLines(ops);
        EXPECT_FALSE(hasLine(ops, "Our ship's hull has been repaired by 0.")) << allLines(ops);
        closeOps(ops);
    }
}

// A morale loss is a loss on the faint distress signal too: its line
// carries the warning icon, never the good-news one.
TEST_F(OrbitalResultsTest, ALostShipsMoraleLossIsAWarning) {
    // Losing a ship is one of several outcomes, so seeds 1 to 24 are tried until one shows it. The
    // counter keeps the test from passing when no seed does.
    int seen = 0;
    for (int seed = 1; seed <= 24 && seen == 0; ++seed) {
        KVWorldOrbitOps* ops = drawOnly(49, 3, seed);
        ASSERT_NE(ops, nullptr);
        for (const KVOrbitalResultLine& line : ops->getResultLines()) {
            if (line.text.find("suffered Morale loss.") != std::string::npos) {
                ++seen;
                EXPECT_EQ(line.icon, "icon_event_warning.png") << "seed " << seed;
            }
        }
        closeOps(ops);
    }
    EXPECT_GT(seen, 0) << "no draw lost a ship";
}

// The stash line counts the units the batches stored, after the bonuses
// and the hold's components, all at one zone.
TEST_F(OrbitalResultsTest, AStashLineCountsTheUnitsItsBatchesStored) {
    // Marks where the new rows begin; 0 stands in when the table is empty.
    const int before = saved("SELECT COALESCE(MAX(_id), 0) FROM StashCargo;");
    KVWorldOrbitOps* ops = drawOnly(79, 6, 21);
    ASSERT_NE(ops, nullptr);
    // Shared tail of the queries below. It ends the statement, so it can only be appended last.
    const std::string added = " FROM StashCargo WHERE _id > " + std::to_string(before) + ";";
    ASSERT_EQ(saved("SELECT COUNT(*)" + added), 3);
    EXPECT_EQ(saved("SELECT COUNT(DISTINCT mapZoneId)" + added), 1);
    // Takes the first two new rows by id: if the highest id was 10, rows 11 and 12 must hold cargo
    // types 23 to 32, while row 13, the third batch, may hold another type.
    EXPECT_EQ(saved("SELECT COUNT(*) FROM StashCargo WHERE _id <= " + std::to_string(before + 2) + " AND _id > " +
                    std::to_string(before) + " AND cargoTypeId BETWEEN 23 AND 32;"),
              2)
        << "the two batches of refined goods";
    // The expected number is read from the stored rows, so the line is held to what was really
    // saved and not to the amount first drawn.
    const int total = saved("SELECT SUM(cargoCount)" + added);
    EXPECT_TRUE(hasLine(ops, "containing " + std::to_string(total) + " units of cargo.")) << allLines(ops);
}

// Back-to-back fights: both rows wait, the newest on the screen; the count
// of crew fights rises once per fight and the xeno count only for xenoforms.
TEST_F(OrbitalResultsTest, BackToBackFightsQueueBothAndCountEach) {
    // xenoRise is how far the xeno count must climb over both fights, and newestResult is the
    // resAltTypeId of the fight left on the screen. Card 55 has no xenoforms, hence 0 and 0; card
    // 66 has them in both fights, hence 2.
    struct Fights {
        int code;
        int xenoRise;
        int newestResult;
    };
    for (const Fights& f : {Fights{55, 0, 0}, Fights{66, 2, 1004}}) {
        SCOPED_TRACE("card " + std::to_string(f.code));
        // Scores carry over from the first card to the second, so rises are measured from here.
        const int crewFights = score(19);
        const int xeno = score(31);
        KVWorldOrbitOps* ops = drawOnly(f.code, 6, 31);
        ASSERT_NE(ops, nullptr);
        EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 2;"), 2);
        EXPECT_EQ(score(19), crewFights + 2);
        EXPECT_EQ(score(31), xeno + f.xenoRise);
        EXPECT_EQ(saved("SELECT resAltTypeId FROM GameCombatPending WHERE _id = " +
                        std::to_string(ops->getPendingCombatId()) + ";"),
                  f.newestResult);
        closeOps(ops);
    }
}

// An enemy of the world's conflict comes as the kind its war sends, against
// the side the world does not take.
TEST_F(OrbitalResultsTest, AConflictsEnemyShipIsOfTheKindItsWarSends) {
    const int own = world->getPlanet()->getFactionId();
    ASSERT_NE(own, 0) << "the start world belongs to a faction";
    // Picks the next faction in the circle 1 to 9, which always differs from the world's own: 3
    // gives 4, and 9 gives 9 % 9 + 1 = 1.
    const int enemy = own % 9 + 1;
    struct War {
        int conflictType;
        int aiType;
        const char* name;
    };
    // The same pairs of conflict and kind that conflictEnemyKind is tested for at the end, here
    // followed through to the pending fight and the name in its line.
    for (const War& w : {War{3, 7, "Spy"}, War{4, 4, "Military Officer"}, War{1, 3, "Pirate"}}) {
        SCOPED_TRACE("conflict type " + std::to_string(w.conflictType));
        // Older conflicts are deleted so that this is the one the card can find, and the span from
        // turn 1 to 99999 keeps it running at the time of the draw.
        changeSave(
            "DELETE FROM GameConflict; INSERT INTO GameConflict (factionId, factionId2, turnStarted, turnEnding, "
            "conflictType, factionScore, factionScore2, regionId, gameContactId, factionScorePlayer, "
            "factionScore2Player, blockId) VALUES (" +
            std::to_string(own) + ", " + std::to_string(enemy) + ", 1, 99999, " + std::to_string(w.conflictType) +
            ", 0, 0, 0, 0, 0, 0, 0);");
        KVWorldOrbitOps* ops = drawOnly(46, 1, 71);
        ASSERT_NE(ops, nullptr);
        const std::string pending =
            " FROM GameCombatPending WHERE _id = " + std::to_string(ops->getPendingCombatId()) + ";";
        EXPECT_EQ(saved("SELECT aiType" + pending), w.aiType);
        EXPECT_EQ(saved("SELECT hostilityIndex" + pending), -4);
        EXPECT_TRUE(hasLine(ops, std::string("we intercepted a ") + w.name + " who was prowling the void in support"))
            << allLines(ops);
        closeOps(ops);
    }
}

// Mission Success turns the waiting step into the operation's orbital action,
// except in a segment of type 9, and leaves the step for the mission run.
TEST_F(OrbitalResultsTest, MissionSuccessCompletesTheWaitingStep) {
    struct StepCase {
        int opType;
        int segmentType;
        int action;
    };
    // The first four rows map operations 1, 2, 3 and 6 to actions 19, 21, 20 and 23. The last
    // repeats operation 1 in a segment of type 9, where the step must keep the 77 it was inserted
    // with.
    const StepCase cases[] = {{1, 1, 19}, {2, 1, 21}, {3, 1, 20}, {6, 1, 23}, {1, 9, 77}};
    for (const StepCase& c : cases) {
        SCOPED_TRACE("operation " + std::to_string(c.opType) + ", segment " + std::to_string(c.segmentType));
        changeSave("INSERT INTO GameMissionSegment (missionId, counter, counterMax, segmentTypeId) VALUES (1, 0, 1, " +
                   std::to_string(c.segmentType) + ");");
        // The highest id is the row just inserted; the step below is tied to it through
        // missionSegmentId.
        const std::string segment = std::to_string(saved("SELECT MAX(_id) FROM GameMissionSegment;"));
        changeSave(
            "INSERT INTO GameMissionStep (missionId, missionSegmentId, forContactId, againstContactId, forFactionId, "
            "againstFactionId, missionActionId, payment, mapZoneId, counterValue, altId, altCount, characterKnows) "
            "VALUES (1, " +
            segment + ", 0, 0, 1, 0, 77, 100, 4321, 0, 0, 0, 1);");
        const int step = saved("SELECT MAX(_id) FROM GameMissionStep;");
        continueGame();
        // drawOnly is not used here, because the step id must be set on the screen after the hand
        // is opened and before the card is drawn.
        KVWorldOrbitOps* ops = openHand(c.opType, {39, 39, 39, 39, 39});
        ASSERT_NE(ops, nullptr);
        ops->setMissionStepId(step);
        setRandomSeed(41);
        ops->drawCard(nullptr);
        EXPECT_EQ(saved("SELECT missionActionId FROM GameMissionStep WHERE _id = " + std::to_string(step) + ";"),
                  c.action);
        // Holds for the segment of type 9 as well: its action stays unchanged, yet the step is
        // still reported as completed and its zone 4321 passed on.
        EXPECT_EQ(ops->getCompletedStepId(), step);
        EXPECT_EQ(ops->getMissionZoneId(), 4321);
        EXPECT_TRUE(
            hasLine(ops, "Our " + std::string(KVWorldOrbitOps::opActionWord(c.opType)) + " action has yielded results"))
            << allLines(ops);
        closeOps(ops);
    }
    // Operations 4 and 5 have no orbital action, which -1 reports.
    EXPECT_EQ(KVOrbitalMissionResults::orbitalActionFor(4), -1);
    EXPECT_EQ(KVOrbitalMissionResults::orbitalActionFor(5), -1);
}

// Weakening a quarantine moves its end 26 weeks earlier, even into the past;
// breaking it removes the rumor, so landing is open again.
TEST_F(OrbitalResultsTest, QuarantineCardsShortenOrEndTheWorldsQuarantine) {
    const std::string planet = std::to_string(world->getPlanet()->getId());
    // Other rumors about the world are cleared first, so the quarantine inserted here, of type 5
    // and ending on turn 100, is the one the cards act on.
    changeSave("DELETE FROM RumorPlanet WHERE mapPlanetId = " + planet +
               "; INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, characterKnows, "
               "characterIgnored, gameContactId) VALUES (" +
               planet + ", 5, 1, 100, 1, 0, 0);");
    const int rumor = saved("SELECT MAX(_id) FROM RumorPlanet;");
    const std::string ending = "SELECT turnEnding FROM RumorPlanet WHERE _id = " + std::to_string(rumor) + ";";
    KVWorldOrbitOps* ops = drawOnly(76, 1, 51);
    ASSERT_NE(ops, nullptr);
    // The 26 weeks are 260 turns, so the end goes from 100 to -160. It must not be held at 0, and
    // the row itself stays until card 77.
    EXPECT_EQ(saved(ending), 100 - 260);
    EXPECT_TRUE(hasLine(ops, "Crew members gained +35 experience points.")) << allLines(ops);
    closeOps(ops);

    // Works on the rumor the first card left behind, whose end already lies in the past; card 77
    // must still find it and delete its row.
    ops = drawOnly(77, 1, 52);
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM RumorPlanet WHERE _id = " + std::to_string(rumor) + ";"), 0);
    // With no rumor left the world still returns a model, and its id of -1 marks it as empty.
    EXPECT_EQ(world->getPlanetRumor()->getId(), -1);
    EXPECT_TRUE(hasLine(ops, "The Quarantine Rumor has ended.")) << allLines(ops);
    EXPECT_TRUE(hasLine(ops, "Crew members gained +50 experience points.")) << allLines(ops);
}

// Assassins never kill a contact of the story: with only story contacts in
// the save, the card ends after its first line.
TEST_F(OrbitalResultsTest, AssassinsSpareTheStorysContacts) {
    // Marks all contacts as belonging to the story, which leaves the card no victim to choose. The
    // unchanged count below shows that nobody was removed.
    changeSave("UPDATE GameContact SET storyContactId = 7;");
    const int contacts = saved("SELECT COUNT(*) FROM GameContact;");
    KVWorldOrbitOps* ops = drawOnly(83, 1, 61);
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameContact;"), contacts);
    EXPECT_FALSE(hasLine(ops, "has been killed.")) << allLines(ops);
}

TEST_F(OrbitalResultRulesTest, EnemyKindsGearGroupsAndTheLevelFilter) {
    EXPECT_EQ(KVOrbitalCombatResults::conflictEnemyKind(3), 7);
    EXPECT_EQ(KVOrbitalCombatResults::conflictEnemyKind(4), 4);
    EXPECT_EQ(KVOrbitalCombatResults::conflictEnemyKind(1), 3);
    // Conflict types 1 and 2 share kind 3.
    EXPECT_EQ(KVOrbitalCombatResults::conflictEnemyKind(2), 3);
    struct Group {
        int rumorType;
        bool rare;
        int group;
    };
    // Rumor types 9 and 10 have a separate group for rare gear, one above the common one. Types 0
    // and 11 fall back to 103, where rarity makes no difference.
    for (const Group& g : {Group{0, false, 103}, Group{0, true, 103}, Group{9, false, 105}, Group{9, true, 106},
                           Group{10, false, 107}, Group{10, true, 108}, Group{11, true, 103}}) {
        EXPECT_EQ(KVOrbitalSalvageResults::gearGroupFor(g.rumorType, g.rare), g.group) << g.rumorType;
    }
    engine::CCArray* rows = engine::CCArray::create();
    // Rows above the limit stand first and next to last, so the filter has to fill a gap as well
    // as shorten the list.
    for (int level : {3, 1, 2, 4, 1}) {
        KVEGearModel* gear = KVEGearModel::create();
        gear->setLevel(level);
        rows->addObject(gear);
    }
    // With limit 2, levels 3 and 4 go and level 2 itself stays. The last 1 moves into the place of
    // the 3, giving 1, 1, 2; shifting the rows down would give 1, 2, 1. The order of the rows is
    // therefore not kept.
    KVOrbitalSalvageResults::dropAboveLevel(rows, KVOrbitalSalvageResults::ItemKind::Gear, 2);
    ASSERT_EQ(rows->count(), 3u);
    std::vector<int> left;
    for (unsigned i = 0; i < rows->count(); ++i)
        left.push_back(static_cast<KVEGearModel*>(rows->objectAtIndex(i))->getLevel());
    EXPECT_EQ(left, (std::vector<int>{1, 1, 2})) << "the last row fills each gap";
}

}  // namespace
