// The results of the standing, crew, fuel, ambush, conflict, loot,
// encounter, salvage, hazard, windfall and lead cards, drawn on one
// launched captain's game with a seeded generator: their lines, the rows
// they leave and the closing; fuel, reputation and influence at their
// bounds; trait lines that tell what happened; a Protector captain's
// standing after piracy; and the Warhawk's share of a conflict.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "OrbitOpsStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVXGameDataModel.h"

namespace {

// What a drawn card must leave in the save besides its lines.
enum class ResultsRows {
    // Not merely unchecked: the draw must leave no combat pending on the screen.
    None,
    // One pending combat of type 1, with an enemy ship that has a captain and compartments.
    ShipCombat,
    // One pending combat of type 2 with opponents in it, whose resAltTypeId equals the case's
    // value, 0 included.
    CrewCombat,
    // One more record under a faction id below 50; science records are told apart by sitting under
    // 50 itself.
    IntelRecord,
    ScienceRecord,
    Stash,
    Cargo,
    // The case's value is the least gain, not the exact one, because the amount is drawn.
    Money,
    Gear,
    // Checked by its result line alone; no rows are counted for it.
    FullTank,
};

// One card of the big table test: the code filling the hand, the operation it is drawn in, and
// what the draw must say and leave behind.
struct ResultsCase {
    int code;
    int opType;
    // Several texts stand for the outcomes one card can have, such as a trait added or a disaster
    // dodged; the seed decides which comes, and one match is enough.
    std::vector<std::string> lineHas;  // one result line holds one of these
    ResultsRows rows;
    int value;  // resAltTypeId of a crew combat, least money gained
};

// Indexed by operation type. Types 0, 4 and 5 are there only to keep the others at their own
// index; the cases below use types 1, 2, 3 and 6. A case of another type needs its opening words
// added here first.
const char* const kResultsSummaryStart[] = {
    "", "Our military patrol took ",          "Our spy sweep took ", "Our blockade action took ", "",
    "", "Our orbital salvage operation took "};

// The order counts: all rows are played on one saved game, so each card meets what the earlier
// ones left. Moving or adding a row can change later outcomes even though every card has its own
// seed.
const ResultsCase kResultsCases[] = {
    {80, 1, {"Experience has been gained among 10 crew members."}, ResultsRows::None, 0},
    {81, 6, {"rapidly drained the ship's fuel"}, ResultsRows::None, 0},
    {82, 2, {"who were also operating here."}, ResultsRows::None, 0},
    {84, 6, {"they will completely loot our cargo hold."}, ResultsRows::CrewCombat, 1001},
    {85, 6, {"The secret location of the cargo will be ours"}, ResultsRows::CrewCombat, 1003},
    {87, 6, {"now bears the", "your crew dodged a disaster."}, ResultsRows::None, 0},
    {88, 6, {"accident"}, ResultsRows::None, 0},
    {89, 6, {"no longer bears the", "Experience has been gained among 4 crew members."}, ResultsRows::None, 0},
    {92, 6, {"Plague ridden scavengers attacked our salvage team! Combat!"}, ResultsRows::CrewCombat, 0},
    {93, 6, {"now bears the", "no one is worse for wear."}, ResultsRows::None, 0},
    {94, 6, {"Records detailing"}, ResultsRows::IntelRecord, 0},
    {96, 6, {"paramilitaries ambush our salvage team!"}, ResultsRows::CrewCombat, 0},
    {97, 6, {"The secret location of their pirate loot will be ours"}, ResultsRows::CrewCombat, 1002},
    {100, 1, {"provided valuable orbital services to "}, ResultsRows::None, 0},
    {101, 6, {"has the the", "This cycle we managed to avoid"}, ResultsRows::None, 0},
    {102, 6, {"Dmg."}, ResultsRows::None, 0},
    {103, 1, {"Contacts and improved their standing."}, ResultsRows::None, 0},
    {104, 1, {"improved our standing with "}, ResultsRows::None, 0},
    {105, 1, {"Disaster strikes! Our patrolling actions"}, ResultsRows::None, 0},
    {106, 1, {"severely damaged our Reputation with the "}, ResultsRows::None, 0},
    {107, 6, {"a rich band of dumped fuel"}, ResultsRows::FullTank, 0},
    {108, 6, {"now bears the", "While no Traits could be added"}, ResultsRows::None, 0},
    {109, 6, {"piece of specialist gear"}, ResultsRows::Gear, 0},
    {110, 6, {"The disaster has been too devastating"}, ResultsRows::None, 0},
    {111, 2, {"cracked open a critical signal in the on-going Spy War."}, ResultsRows::Money, 10001},
    {112, 3, {"in retribution for Trade Ban.", "We extorted $"}, ResultsRows::Money, 8001},
    {113, 3, {"caught up in the on-going Trade War."}, ResultsRows::Money, 10001},
    {114, 6, {"We have uncovered the location of a hidden cache on "}, ResultsRows::Stash, 0},
    {115, 1, {"we intercepted a Vozezeri Pirate"}, ResultsRows::ShipCombat, 0},
    {116, 6, {"With our bomber hard at work"}, ResultsRows::Money, 20100},
    {117, 1, {"Zealot slides into arc sensor range"}, ResultsRows::ShipCombat, 0},
    {118, 1, {"who is also guarding this swathe of the void."}, ResultsRows::ShipCombat, 0},
    {119, 1, {"who is hunting spies and pirates"}, ResultsRows::ShipCombat, 0},
    {120, 3, {"In total, we have looted "}, ResultsRows::Cargo, 0},
    {121, 3, {"In total, we have looted "}, ResultsRows::Cargo, 0},
    {122, 3, {"but the underworld has certainly heard of our pirating."}, ResultsRows::Cargo, 0},
    {123, 1, {"has been tracked by local forces"}, ResultsRows::None, 0},
    {200, 6, {"xeno ship appears on the instruments"}, ResultsRows::ShipCombat, 0},
    {201, 6, {"xeno ship appears on the instruments"}, ResultsRows::ShipCombat, 0},
    {202, 6, {"the shattered hulk of a roviru spore ship"}, ResultsRows::Money, 10100},
    {203, 6, {"roviru are writhing in from every direction"}, ResultsRows::CrewCombat, 0},
    {204, 6, {"a stash of xeno artifacts."}, ResultsRows::CrewCombat, 1005},
    {205, 6, {"We have uncovered the location of a hidden Stash on "}, ResultsRows::Stash, 0},
    {206, 3, {"allowed us to skim $"}, ResultsRows::Money, 11000},
    {207, 3, {"allowed us to redirect $"}, ResultsRows::Money, 101000},
    {208, 6, {"Experience has been gained by 2 crew members."}, ResultsRows::None, 0},
    {209, 6, {"Experience has been gained by 2 crew members."}, ResultsRows::None, 0},
    {210, 6, {"nightmarish radiation storm"}, ResultsRows::None, 0},
    {211, 6, {"Rumor: ", "Whatever conspiracy we were following has gone quiet."}, ResultsRows::None, 0},
    {212, 6, {"Scientific Intel."}, ResultsRows::ScienceRecord, 0},
    {213, 6, {"Scientific Intel."}, ResultsRows::ScienceRecord, 0},
    {214, 6, {"Scientific Intel."}, ResultsRows::ScienceRecord, 0},
    {215, 6, {"the Zucho automated mine"}, ResultsRows::None, 0},
};

// The first number after a text in a line; -1 when the text is missing.
int resultsNumberAfter(const std::string& line, const std::string& before) {
    const size_t at = line.find(before);
    if (at == std::string::npos) return -1;
    // The number must follow the text directly: "We have lost 1 Rep" searched for "We have lost "
    // gives 1. When the text is there but no digits follow, the answer is 0, so -1 means only that
    // the text is absent.
    return std::atoi(line.c_str() + at + before.size());
}

class OrbitalCardResultsTest : public OrbitOpsStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openGame(1600, 900, nullptr));
        // The world and its orbit are given a faction the captain has a
        // standing with, so that every faction-bound result has a side.
        faction = saved("SELECT MIN(factionId) FROM CharacterRank WHERE factionId BETWEEN 1 AND 9;");
        // Rep checks read this faction's standing row and compare it before and after a draw, so a
        // captain without one stops the test here.
        ASSERT_GT(faction, 0);
    }

    // A hand of one code over a world and orbit of the given faction (the
    // fixture's own when -1).
    KVWorldOrbitOps* openCard(int opType, int code, int side = -1) {
        // Only -1 stands for the fixture's faction. 0 is passed through as it is and makes a world
        // and orbit without a faction.
        const int chosen = side == -1 ? faction : side;
        // The captain's standings, as the scene reads them when it opens.
        if (map->getCharacterRanks() == nullptr) map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
        // The planet's side is set before the screen opens, while the orbit zone belongs to the
        // screen and can be set only once it exists. Both must agree, as some cards look at both.
        world->getPlanet()->setFactionId(chosen);
        // All five positions hold the same code, so whichever card the draw picks, its result is
        // the one under test.
        KVWorldOrbitOps* ops = openHand(opType, {code, code, code, code, code});
        if (ops != nullptr) ops->getOrbitZone()->setFactionId(chosen);
        return ops;
    }
    // The first orbital zone of the screen.
    static KVEMapZoneModel* firstZone(KVWorldOrbitOps* ops) {
        return static_cast<KVEMapZoneModel*>(ops->getOrbitalZones()->objectAtIndex(0));
    }

    // Read through the map on each call, because continueGame replaces the map and a stored ship
    // or captain would be stale.
    int shipId() { return map->getShipSprite()->getShip()->getId(); }
    int captainId() { return map->getShipSprite()->getCaptain()->getGameCharacterId(); }
    int rep(int faction) {
        // Reads the save, not the standings in memory, so the tests see what the draw really
        // stored.
        return saved("SELECT rep FROM CharacterRank WHERE factionId = " + std::to_string(faction) + ";");
    }
    // The trait goes into the save, and reopening the game is what brings it to the loaded
    // captain. Screens and model pointers from before the call must not be used after it. The
    // trait stays for the rest of the test.
    void giveCaptainTrait(int trait) {
        changeSave("INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, optionId) VALUES (" +
                   std::to_string(captainId()) + ", " + std::to_string(trait) + ", 1, 0);");
        continueGame();
    }
    // Money and before have to be taken ahead of the draw, as they are the baselines the changes
    // are measured from.
    void checkRows(const ResultsCase& c, KVWorldOrbitOps* ops, int money, int before);

    // The lowest faction from 1 to 9 in which the captain has a standing, set in SetUp.
    int faction = 0;
};

// What the table counts before a draw, by the rows a case leaves.
std::string resultsCountSql(ResultsRows rows) {
    // Kinds that leave no countable rows fall to the default and count 0 both times; checkRows
    // tests those by other means.
    switch (rows) {
    case ResultsRows::IntelRecord:
        return "SELECT COUNT(*) FROM GameRecord WHERE factionId < 50;";
    case ResultsRows::ScienceRecord:
        return "SELECT COUNT(*) FROM GameRecord WHERE factionId = 50;";
    case ResultsRows::Stash:
        return "SELECT COUNT(*) FROM StashCargo;";
    case ResultsRows::Cargo:
        // Cargo is summed, not counted, because loot may join a row already there. COALESCE makes
        // an empty hold 0 instead of NULL.
        return "SELECT COALESCE(SUM(cargoCount), 0) FROM ShipCargo;";
    case ResultsRows::Gear:
        // Only gear under character id 0 counts, so what the crew members hold stays out of the
        // number.
        return "SELECT COUNT(*) FROM GameGear WHERE gameCharacterId = 0;";
    default:
        return "SELECT 0;";
    }
}

void OrbitalCardResultsTest::checkRows(const ResultsCase& c, KVWorldOrbitOps* ops, int money, int before) {
    // The same query as before the draw, so the two counts can be compared directly.
    const int after = saved(resultsCountSql(c.rows));
    switch (c.rows) {
    case ResultsRows::ShipCombat:
        EXPECT_NE(ops->getPendingCombatId(), -1);
        // Exactly one holds only because the caller clears the pending combats before each case; a
        // fight left from an earlier card would make it two.
        EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 1 AND combatState = -1;"), 1);
        // The enemy ship is generated whole: a captain and its compartments.
        EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCharacter g JOIN GameCombatPending p ON p.combatShipId = "
                        "g.gameShipId WHERE p._id = " +
                        std::to_string(ops->getPendingCombatId()) + " AND g.crewTypeId = 1;"),
                  1);
        EXPECT_GT(saved("SELECT COUNT(*) FROM ShipDeckCompartment d JOIN GameCombatPending p ON p.combatShipId = "
                        "d.gameShipId WHERE p._id = " +
                        std::to_string(ops->getPendingCombatId()) + ";"),
                  0);
        break;
    case ResultsRows::CrewCombat:
        EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 2;"), 1);
        EXPECT_GT(saved("SELECT COUNT(*) FROM GameCombatCharacter WHERE characterPlayerId = 1 AND "
                        "gameCombatPendingId = " +
                        std::to_string(ops->getPendingCombatId()) + ";"),
                  0);
        // Looked up by the screen's own combat id, so it also proves that the screen points at the
        // stored row.
        EXPECT_EQ(saved("SELECT resAltTypeId FROM GameCombatPending WHERE _id = " +
                        std::to_string(ops->getPendingCombatId()) + ";"),
                  c.value);
        break;
    case ResultsRows::IntelRecord:
    case ResultsRows::ScienceRecord:
    case ResultsRows::Stash:
    case ResultsRows::Gear:
        // Exactly one new row: a card that stored its find twice would fail as well as one that
        // stored nothing.
        EXPECT_EQ(after, before + 1);
        break;
    case ResultsRows::Cargo:
        // The amount looted is drawn, so any rise in the sum will do.
        EXPECT_GT(after, before);
        break;
    case ResultsRows::Money:
        // For card 116 the value is 20100, so money of 5000 before the draw must be at least 25100
        // after it.
        EXPECT_GE(map->getGameData()->getMoney(), money + c.value);
        break;
    case ResultsRows::FullTank:
        EXPECT_TRUE(hasLine(ops, "We have harvested units of ")) << allLines(ops);
        break;
    case ResultsRows::None:
        EXPECT_EQ(ops->getPendingCombatId(), -1);
        break;
    }
}

// Runs every case through the same steps: reset, reopen, deal, take the baselines, seed, draw,
// then check lines, closing and rows. Money, traits and turns carry over from card to card, which
// is why every check compares with a value taken just before the draw.
TEST_F(OrbitalCardResultsTest, EachResultWritesItsLinesAndRowsAndTheClosing) {
    for (const ResultsCase& c : kResultsCases) {
        SCOPED_TRACE("card " + std::to_string(c.code));
        // Old fights would upset the count of one pending combat, and fuel at 30 leaves the drain
        // card something to take and keeps an earlier harvest or drain from deciding the next
        // case. The change is made in the save, so the game is reopened to load it.
        changeSave("DELETE FROM GameCombatPending; UPDATE GameShip SET fuel = 30 WHERE active = 1;");
        continueGame();
        KVWorldOrbitOps* ops = openCard(c.opType, c.code);
        ASSERT_NE(ops, nullptr);
        // A stash is kept at a zone of the world when it has a station.
        if (c.rows == ResultsRows::Stash) firstZone(ops)->setZoneType(9);
        // Taken with the screen already open, so that only the draw can account for a difference.
        const int before = saved(resultsCountSql(c.rows));
        const int money = map->getGameData()->getMoney();
        const int turn = map->getGameData()->getTurn();
        // Seeding comes right before the draw, so random numbers used while opening and dealing
        // cannot shift the outcome. Card 80 runs on seed 2080.
        setRandomSeed(2000 + c.code);
        ops->drawCard(nullptr);

        bool found = false;
        for (const std::string& part : c.lineHas) found = found || hasLine(ops, part);
        EXPECT_TRUE(found) << allLines(ops);
        // The line for an operation without a result must be absent, which shows that the card's
        // own result wrote the text.
        EXPECT_FALSE(hasLine(ops, "The operation turned up nothing worth reporting.")) << allLines(ops);
        ASSERT_FALSE(ops->getResultLines().empty());
        // rfind from position 0 is a starts-with test. The summary has to be the last line, after
        // everything the card itself wrote.
        EXPECT_EQ(ops->getResultLines().back().text.rfind(kResultsSummaryStart[c.opType], 0), 0u) << allLines(ops);
        // A draw takes game time, so the turn must move on.
        EXPECT_GT(map->getGameData()->getTurn(), turn);
        // The hand is used up by the draw; a row left behind would let the same hand be played
        // again.
        EXPECT_EQ(
            saved("SELECT COUNT(*) FROM GameOrbitalPending WHERE pendingType = " + std::to_string(c.opType) + ";"), 0);
        checkRows(c, ops, money, before);
        closeOps(ops);
    }
}

// The wreck's parts repair the first damaged compartment only, and no more
// than its damage; the others keep theirs, in the ship and in the save.
TEST_F(OrbitalCardResultsTest, AWreckRepairsOnlyTheFirstDamagedCompartment) {
    KVWorldOrbitOps* ops = openCard(6, 6);
    ASSERT_NE(ops, nullptr);
    engine::CCArray* compartments = map->getShipSprite()->getCompartments();
    // The three damages below need three compartments to stand on.
    ASSERT_GE(compartments->count(), 3u);
    // The undamaged first compartment must be passed over and the second repaired. The third would
    // show any carry-over: at least 21 points less the 10 used leaves 11, which must not reach the
    // 70.
    const int damages[] = {0, 10, 70};
    std::vector<KVEShipDeckCompartmentModel*> parts;
    for (unsigned i = 0; i < compartments->count(); ++i) {
        auto* part = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        // Compartments after the third are set to 0 so that no older damage can take part.
        part->setComponentDamage(i < 3 ? damages[i] : 0);
        // The save gets the same damage as the model, so that the stored 70 checked below is known
        // to start at 70.
        map->getGameDb()->updateShipDeckCompartmentDamage(part->getId(), part->getComponentDamage());
        parts.push_back(part);
    }
    setRandomSeed(2006);
    ops->drawCard(nullptr);
    EXPECT_EQ(parts[1]->getComponentDamage(), 0) << "a 10 % damage takes 10 of the 21 to 40 points";
    EXPECT_EQ(parts[2]->getComponentDamage(), 70) << "only the first damaged compartment is repaired";
    EXPECT_EQ(
        saved("SELECT componentDamage FROM ShipDeckCompartment WHERE _id = " + std::to_string(parts[2]->getId()) + ";"),
        70);
    // The line names the damage really removed, 10, and not the 21 to 40 points the parts were
    // worth.
    EXPECT_TRUE(hasLine(ops, "We have scavenged parts that have allowed us to repair our ship's " +
                                 parts[1]->getComponentName() + " by 10%."))
        << allLines(ops);
    closeOps(ops);
}

// Difficult Passage drains about half the tank, and never more than it
// holds: an empty tank loses nothing and says nothing of a loss.
TEST_F(OrbitalCardResultsTest, AFuelDrainTakesAboutHalfTheTankAndNeverGoesBelowEmpty) {
    struct Tank {
        int fuel;
        int least;
        int most;
    };
    // Fuel 10 loses 6 to 10 and keeps 0 to 4. At 2 and 1 the drain is cut to what is there, so the
    // whole tank goes, and an empty tank loses 0.
    const Tank tanks[] = {{10, 6, 10}, {2, 2, 2}, {1, 1, 1}, {0, 0, 0}};
    for (const Tank& tank : tanks) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE("fuel " + std::to_string(tank.fuel) + ", seed " + std::to_string(seed));
            KVWorldOrbitOps* ops = openCard(6, 81);
            ASSERT_NE(ops, nullptr);
            KVEGameShipModel* ship = map->getShipSprite()->getShip();
            ship->setFuel(tank.fuel);
            setRandomSeed(seed);
            // The drain is first called on its own, where its return value can be compared exactly
            // with the fuel missing from the ship.
            const int lost = KVOrbitalCardProcedures::drainShipFuel(*ops);
            EXPECT_GE(lost, tank.least);
            EXPECT_LE(lost, tank.most);
            EXPECT_EQ(ship->getFuel(), tank.fuel - lost);
            EXPECT_GE(ship->getFuel(), 0);

            // The direct call has already emptied part of the tank, so it is filled again for the
            // draw. The generator is not seeded again, so the second loss may differ from the
            // first and is held only to the range.
            ship->setFuel(tank.fuel);
            ops->drawCard(nullptr);
            const int reported = resultsNumberAfter(lineWith(ops, "We have lost "), "We have lost ");
            if (tank.fuel == 0) {
                // The helper gives -1 when the text is missing, so this proves that no loss line
                // was written, not that a loss of 0 was reported.
                EXPECT_EQ(reported, -1) << "no loss from an empty tank" << allLines(ops);
            } else {
                EXPECT_GE(reported, tank.least) << allLines(ops);
                EXPECT_LE(reported, tank.most) << allLines(ops);
            }
            // The stored fuel is checked as well, since a value below zero could reach the save
            // even if the lines looked right.
            EXPECT_GE(saved("SELECT fuel FROM GameShip WHERE _id = " + std::to_string(shipId()) + ";"), 0);
            closeOps(ops);
        }
    }
}

// A grievous accident names as many wounded as it hurt, never more than are
// aboard (its draws may hit a member twice), and the Skill Save roll before
// it takes no side: the line after the roll says whether it failed.
TEST_F(OrbitalCardResultsTest, AnAccidentCountsTheCrewItHurtAndTheRollTakesNoSide) {
    int accidents = 0;
    // Card 12 brings the accident only on some rolls. Up to 30 seeds are tried, and the search
    // ends once three accidents have been checked.
    for (int seed = 1; seed <= 30 && accidents < 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        continueGame();
        KVWorldOrbitOps* ops = openCard(6, 12);
        ASSERT_NE(ops, nullptr);
        // Health by character id before the draw. It is taken anew for each seed because earlier
        // accidents may have left wounds in the save.
        std::map<int, int> health;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            health[member->getGameCharacterId()] = member->getHealth();
        }
        setRandomSeed(seed);
        ops->drawCard(nullptr);
        for (const KVOrbitalResultLine& line : ops->getResultLines()) {
            // Only the roll's own line must be without an icon; the lines after it may carry one
            // to show the outcome.
            if (line.text.rfind("[Skill Save] Rolled", 0) == 0) {
                EXPECT_EQ(line.icon, "") << line.text;
            }
        }
        const std::string line = lineWith(ops, "grievously wounded ");
        if (!line.empty()) {
            ++accidents;
            int hurt = 0;
            for (const auto& [id, before] : health) {
                KVEGameCharacterModel* member = map->getShipSprite()->findCrewMember(id);
                // A member no longer found aboard counts as hurt, and one hit twice counts once,
                // because the loop goes over members and not over hits. Two draws on one member
                // and one on another make 2, the number the line must name.
                if (member == nullptr || member->getHealth() < before) ++hurt;
            }
            EXPECT_EQ(resultsNumberAfter(line, "grievously wounded "), hurt) << line;
            EXPECT_LE(hurt, static_cast<int>(health.size()));
        }
        closeOps(ops);
    }
    // Seeds that bring no accident skip the count above, so without this the test could pass
    // having compared nothing.
    EXPECT_GT(accidents, 0) << "no seed brought the accident";
}

TEST_F(OrbitalCardResultsTest, AFullTankHarvestsNothingAndSaysSoOnce) {
    KVWorldOrbitOps* ops = openCard(6, 107);
    ASSERT_NE(ops, nullptr);
    KVEGameShipModel* ship = map->getShipSprite()->getShip();
    // Filled on the loaded ship after the screen is open, so the draw starts from the full tank.
    ship->setFuel(ship->getFuelMax());
    setRandomSeed(3);
    ops->drawCard(nullptr);
    // The card still tells of the fuel it found; only the harvest line is left out.
    EXPECT_TRUE(hasLine(ops, "a rich band of dumped fuel")) << allLines(ops);
    EXPECT_FALSE(hasLine(ops, "We have harvested")) << allLines(ops);
}

// Influence tops out at 100 (the zone still gets its line) and bottoms out
// at the save's floor of -10; a zone without contacts gets no line.
TEST_F(OrbitalCardResultsTest, InfluenceStopsAtItsBoundsAndOnlyZonesWithContactsAreNamed) {
    // This screen is opened only to learn the first zone's id and name, which are needed before
    // the save can be changed. Both are copied, as the screen is closed before they are used.
    KVWorldOrbitOps* probe = openCard(1, 103);
    ASSERT_NE(probe, nullptr);
    const std::string zoneId = std::to_string(firstZone(probe)->getId());
    const std::string zoneName = firstZone(probe)->getName();
    closeOps(probe);
    ASSERT_GT(saved("SELECT COUNT(*) FROM GameContact;"), 0);
    // One contact is moved to that zone, so at least one influence score there can change and the
    // zone has a reason to be named.
    changeSave("UPDATE GameContact SET mapZoneId = " + zoneId + " WHERE _id = (SELECT MIN(_id) FROM GameContact);");

    struct Bound {
        int code;
        int start;
        int expected;
        const char* line;
    };
    // Card 103 starts at the top, so the gain must leave 100 as it is. Card 105 starts at 10 and
    // must end at -10, so a drawn loss above 20 has to be cut there.
    const Bound bounds[] = {{103, 100, 100, " have gained "}, {105, 10, -10, " have lost "}};
    for (const Bound& bound : bounds) {
        SCOPED_TRACE("card " + std::to_string(bound.code));
        changeSave("UPDATE GameContact SET influenceScore = " + std::to_string(bound.start) +
                   " WHERE mapZoneId = " + zoneId + ";");
        KVWorldOrbitOps* ops = openCard(1, bound.code);
        ASSERT_NE(ops, nullptr);
        // A second zone that no contact lives in.
        KVEMapZoneModel* empty = KVEMapZoneModel::create();
        empty->setId(987654);
        empty->setName("Empty Reach");
        // Added to the screen's list only, not to the save, so the card's loop meets a zone for
        // which no contact is found. It must come before the draw.
        ops->getOrbitalZones()->addObject(empty);
        setRandomSeed(bound.code);
        ops->drawCard(nullptr);
        // Lowest and highest score are both compared with the same number, which holds only if
        // every contact of the zone ends there.
        EXPECT_EQ(saved("SELECT MIN(influenceScore) FROM GameContact WHERE mapZoneId = " + zoneId + ";"),
                  bound.expected);
        EXPECT_EQ(saved("SELECT MAX(influenceScore) FROM GameContact WHERE mapZoneId = " + zoneId + ";"),
                  bound.expected);
        // The named line must belong to the zone with the contact, so that line is searched for
        // the zone's name.
        EXPECT_NE(lineWith(ops, bound.line).find(zoneName), std::string::npos) << allLines(ops);
        EXPECT_FALSE(hasLine(ops, "Empty Reach")) << allLines(ops);
        closeOps(ops);
    }
}

// Reputation losses report the amount drawn and take it all, below zero
// too; a world without a faction costs nothing.
TEST_F(OrbitalCardResultsTest, ReputationLossesTakeTheirRangeAndGoBelowZero) {
    struct Loss {
        int code;
        int faction;
        int least;
        int most;
    };
    // Faction -1 means the fixture's own and 0 none. The same two cards appear with each, so the
    // zero loss comes from the missing faction and not from the card.
    const Loss losses[] = {{123, -1, 7, 12}, {106, -1, 31, 60}, {123, 0, 0, 0}, {106, 0, 0, 0}};
    for (const Loss& loss : losses) {
        SCOPED_TRACE("card " + std::to_string(loss.code) + ", faction " + std::to_string(loss.faction));
        // A start of 3 lies below the smallest loss of 7, so every real loss must cross zero: card
        // 123 ends between -4 and -9. Setting the row afresh also undoes the loss of the case
        // before.
        changeSave("UPDATE CharacterRank SET rep = 3, rank = 0, permit = 0, edict = 0 WHERE factionId = " +
                   std::to_string(faction) + ";");
        continueGame();
        KVWorldOrbitOps* ops = openCard(1, loss.code, loss.faction);
        ASSERT_NE(ops, nullptr);
        setRandomSeed(40 + loss.code);
        ops->drawCard(nullptr);
        // Worked from the stored standing: a rep of -4 means 7 were taken. In the cases without a
        // faction the row must still hold 3, which gives 0.
        const int taken = 3 - rep(faction);
        EXPECT_GE(taken, loss.least);
        EXPECT_LE(taken, loss.most);
        // For this card the number in the line must equal what the save lost, so a line telling
        // only the part above zero would fail.
        if (loss.code == 123 && loss.faction == -1) {
            EXPECT_EQ(resultsNumberAfter(lineWith(ops, "We have lost "), "We have lost "), taken) << allLines(ops);
        }
        closeOps(ops);
    }
}

// A trait card names the trait a member came away with, and only then: a
// member who already bore the rolled trait gets no new row and no line
// that says it is new.
TEST_F(OrbitalCardResultsTest, TraitLinesTellTheTraitThatWasAdded) {
    for (int code : {87, 93, 101}) {
        int addedRuns = 0;
        int keptRuns = 0;
        for (int seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("card " + std::to_string(code) + ", seed " + std::to_string(seed));
            // Every member bears four of the card's possible traits.
            changeSave(
                "DELETE FROM GameCharacterTrait; INSERT INTO GameCharacterTrait (gameCharacterId, traitId, "
                "characterKnows, optionId) SELECT gameCharacterId, t.id, 1, 0 FROM GameCharacter, (SELECT 146 AS id "
                "UNION SELECT 92 UNION SELECT 91 UNION SELECT 95) AS t WHERE gameShipId = " +
                std::to_string(shipId()) + ";");
            continueGame();
            // Set after continueGame, because that call makes a new map and would drop a value set
            // earlier.
            map->checkTraitsForReal = false;
            // Counted after the crew's traits were rewritten and before the draw, so a difference
            // of one is the trait this card added.
            const int rows = saved("SELECT COUNT(*) FROM GameCharacterTrait;");
            KVWorldOrbitOps* ops = openCard(6, code);
            ASSERT_NE(ops, nullptr);
            setRandomSeed(seed);
            ops->drawCard(nullptr);
            const bool added = saved("SELECT COUNT(*) FROM GameCharacterTrait;") == rows + 1;
            // Cards 87 and 93 say "now bears the", while 101 has its own wording, so either counts
            // as telling of a new trait.
            const bool told = hasLine(ops, "now bears the") || hasLine(ops, "has the the");
            EXPECT_EQ(told, added) << allLines(ops);
            if (!added) {
                // Not added means only that the count did not grow by exactly one. This check also
                // rules out two new rows or a lost one.
                EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCharacterTrait;"), rows);
            }
            // The conditional picks which of the two counters is raised.
            ++(added ? addedRuns : keptRuns);
            closeOps(ops);
        }
        // The seeds reach both sides: a trait added and told, and one
        // already borne and not told.
        EXPECT_GT(addedRuns, 0) << "card " << code;
        EXPECT_GT(keptRuns, 0) << "card " << code;
    }
}

// Piracy under a faction's eyes costs one Rep; a Protector captain turns
// it into a gain, and the line says it was gained.
TEST_F(OrbitalCardResultsTest, APiracyLineSaysWhetherRepWasLostOrGained) {
    // The plain captain has to come first, as the trait is written to the save and cannot be taken
    // back for a later round.
    for (bool protector : {false, true}) {
        SCOPED_TRACE(protector ? "protector" : "no protector");
        if (protector) giveCaptainTrait(170);
        const int before = rep(faction);
        KVWorldOrbitOps* ops = openCard(3, 120);
        ASSERT_NE(ops, nullptr);
        // Both rounds use the same seed, so the trait is the intended difference between them.
        setRandomSeed(12);
        ops->drawCard(nullptr);
        const int change = rep(faction) - before;
        // The gain may vary from 2 up, so the line is held to the change found in the save. The
        // loss is always 1 and can be matched as text.
        if (protector) {
            EXPECT_GE(change, 2);
            EXPECT_EQ(resultsNumberAfter(lineWith(ops, "We have gained "), "We have gained "), change) << allLines(ops);
            // A gain told next to a loss line would be contradictory, so the loss line must be
            // absent altogether.
            EXPECT_FALSE(hasLine(ops, "We have lost ")) << allLines(ops);
        } else {
            EXPECT_EQ(change, -1);
            EXPECT_TRUE(hasLine(ops, "We have lost 1 Rep with ")) << allLines(ops);
        }
        closeOps(ops);
    }
}

// Taking a side: the Warhawk adds the one or two points its line names,
// and the conflict's scores grow by the total the next line names.
TEST_F(OrbitalCardResultsTest, AConflictContributionAddsWhatItsLinesName) {
    // Given once before the loop; it stays in the save for all six draws.
    giveCaptainTrait(178);
    // Leaves one conflict only, so the score query below reads a single row. The other side is
    // faction % 9 + 1: 1 faces 2 and 9 faces 1, so it stays within 1 to 9 and is never the same
    // faction. Type 3 is the Spy War that card 111 belongs to.
    changeSave(
        "DELETE FROM GameConflict; INSERT INTO GameConflict (factionId, factionId2, turnStarted, turnEnding, "
        "conflictType, factionScore, factionScore2, regionId, gameContactId, factionScorePlayer, "
        "factionScore2Player, blockId) VALUES (" +
        std::to_string(faction) + ", " + std::to_string(faction % 9 + 1) + ", 1, 9999, 3, 0, 0, 0, 0, 0, 0, 0);");
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string scoreSql = "SELECT factionScore + factionScore2 FROM GameConflict;";
        // Adding both sides' scores makes the check independent of which side the captain helped.
        // Scores pile up over the seeds, so each round compares with the sum just before it.
        const int scoreBefore = saved(scoreSql);
        const int foeBefore = rep(faction);
        KVWorldOrbitOps* ops = openCard(2, 111);
        ASSERT_NE(ops, nullptr);
        setRandomSeed(seed);
        ops->drawCard(nullptr);
        // The trait's points are read from its own line; a missing line gives -1 and fails the
        // lower bound.
        const int warhawk = resultsNumberAfter(lineWith(ops, "Warhawk Trait"), "Conflict Score by +");
        EXPECT_GE(warhawk, 1) << allLines(ops);
        EXPECT_LE(warhawk, 2) << allLines(ops);
        // This line names the total, trait included. With 2 points from the trait it must name at
        // least 3, as the action itself adds at least one.
        const int named = resultsNumberAfter(lineWith(ops, "Our actions have added +"), "added +");
        EXPECT_GE(named, warhawk + 1) << allLines(ops);
        EXPECT_EQ(saved(scoreSql) - scoreBefore, named);
        // The world and its orbit belong to this faction, and the operation against it costs 3 or
        // 4 Rep each time. The difference is taken as before less after, so a loss is positive.
        const int foeLoss = foeBefore - rep(faction);
        EXPECT_GE(foeLoss, 3);
        EXPECT_LE(foeLoss, 4);
        closeOps(ops);
    }
}

}  // namespace
