// Enemy ships built from the packaged game data: the ship and its fit-out,
// cargo, captain and complement for each AI type on fixed seeds, the story
// encounters' fixed hulls, the fallback for a missing catalogue row and the
// crew loop's bound.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OpponentsFixture.h"
#include "db/storage/CppSQLite3DB.h"
#include "game/opponents/KVOpponentComplement.h"
#include "game/opponents/KVOpponentShip.h"
#include "models/GameRandom.h"

namespace {

std::string text(int value) {
    return std::to_string(value);
}

// build() makes one ship in the game save and the other helpers read it back by id.
// expectSoundShip() holds the rules common to the ships built here, so a test adds only what is
// special to its case.
class KVOpponentShipTest : public OpponentsTest {
protected:
    int build(int seed, int aiType, int factionId, int level, int storyId, std::string captainName = "",
              int rumor = 0) {
        setRandomSeed(seed);
        // The name goes in through a member because createCombatShip fills it when it is empty;
        // captainName() then returns the given or the rolled name of the latest ship.
        m_captainName = captainName;
        return KVOpponentShip::createCombatShip(&game, aiType, factionId, level, "", m_captainName, rumor, storyId);
    }
    const std::string& captainName() const { return m_captainName; }

    int shipValue(int ship, const char* column) {
        return queryInt(std::string("SELECT ") + column + " FROM GameShip WHERE _id = " + text(ship) + ";");
    }
    int typeValue(int shipType, const char* column) {
        return queryInt(std::string("SELECT ") + column + " FROM data.ShipType WHERE _id = " + text(shipType) + ";");
    }
    int members(int ship, const std::string& where = "1") {
        return queryInt("SELECT count(*) FROM GameCharacter WHERE gameShipId = " + text(ship) + " AND " + where + ";");
    }
    // Adds up one column over the components fitted in the ship, so a component in two
    // compartments counts twice. It gives the room actually fitted: with 20 and 1 for holdsCargo
    // the hold is 21, and the cargo check below allows 22 units.
    int summaryValue(int ship, const char* column) {
        return queryInt(std::string("SELECT sum(c.") + column +
                        ") FROM ShipDeckCompartment d JOIN data.ShipComponent c ON c._id = d.shipComponentId "
                        "WHERE d.gameShipId = " +
                        text(ship) + ";");
    }

    // What holds for every generated ship, whatever the draws.
    void expectSoundShip(int ship, int aiType, int faction, const std::string& label) {
        const int shipType = shipValue(ship, "shipTypeId");
        // The type lookups below need a real type. ASSERT leaves only this helper, not the test
        // that called it.
        ASSERT_GT(shipType, 0) << label;
        EXPECT_EQ(shipValue(ship, "hull"), typeValue(shipType, "hullPoints")) << label;
        EXPECT_EQ(shipValue(ship, "hullMax"), typeValue(shipType, "hullPoints")) << label;
        EXPECT_EQ(shipValue(ship, "fuel"), typeValue(shipType, "baseFuel")) << label;
        EXPECT_EQ(shipValue(ship, "shipPlayerId"), 1) << label;
        EXPECT_EQ(shipValue(ship, "factionId"), faction) << label;
        // The fit-out may change what a compartment holds but not how many there are, so the ship
        // needs as many rows as its type has compartments.
        EXPECT_EQ(queryInt("SELECT count(*) FROM ShipDeckCompartment WHERE gameShipId = " + text(ship) + ";"),
                  queryInt("SELECT count(*) FROM data.ShipDataCompartment WHERE shipId = " + text(shipType) + ";"))
            << label;
        // One captain of the AI type, the rest officers and crew.
        EXPECT_EQ(members(ship, "crewTypeId = 1 AND jobType = " + text(aiType + 100)), 1) << label;
        // The kinds 4 and 5 that a crew-combat party may contain are not allowed aboard a ship.
        EXPECT_EQ(members(ship, "crewTypeId NOT IN (1, 2, 3)"), 0) << label;
        // The captain takes one place from both limits. With room for 4 and maxOfficer 6 that
        // leaves 3 officers; with no officer room it gives -1, which the next line raises to 0.
        const int officerRoom = std::min(summaryValue(ship, "holdsOfficer") - 1, typeValue(shipType, "maxOfficer") - 1);
        EXPECT_LE(members(ship, "crewTypeId = 2"), std::max(officerRoom, 0)) << label;
        // Every member's rows carry the member's one id.
        EXPECT_EQ(queryInt("SELECT count(*) FROM GameCharacter g LEFT JOIN Character c ON c._id = g.gameCharacterId "
                           "WHERE g.gameShipId = " +
                           text(ship) + " AND (c._id IS NULL OR g._id <> g.gameCharacterId);"),
                  0)
            << label;
        // NOT EXISTS finds members without a job; the check of job levels further down would pass
        // them, since it starts from GameJob.
        EXPECT_EQ(queryInt("SELECT count(*) FROM GameCharacter g WHERE g.gameShipId = " + text(ship) +
                           " AND NOT EXISTS (SELECT 1 FROM GameJob j WHERE j.gameCharacterId = g._id);"),
                  0)
            << label;
        // Personal and captain skills stay within 0 to 6 (no story overrides on ships).
        EXPECT_EQ(members(ship,
                          "max(skLightFirearms, skHeavyFirearms, skMelee, skEvasion, skTactics, skStealth, "
                          "skRepair, skDoctor, skCommand, skNegotiate, skIntimidate, skExplorer) > 6"),
                  0)
            << label;
        EXPECT_EQ(members(ship,
                          "min(attQuickness, attStrength, attFortitude, attWisdom, attCharisma, "
                          "attResilience) < 11 OR max(attQuickness, attStrength, attFortitude, attWisdom, "
                          "attCharisma, attResilience) > 30"),
                  0)
            << label;
        // Job levels within the cap, talents within each member's level row.
        EXPECT_EQ(queryInt("SELECT count(*) FROM GameJob j JOIN GameCharacter g ON g._id = j.gameCharacterId "
                           "WHERE g.gameShipId = " +
                           text(ship) + " AND (j.jobLevel > 10 OR j.jobLevel < 1);"),
                  0)
            << label;
        // levelType equals crewTypeId here, so captain, officers and crew are each held to the
        // talent number of their own kind and level.
        EXPECT_EQ(queryInt("SELECT count(*) FROM GameCharacter g JOIN Character c ON c._id = g.gameCharacterId "
                           "JOIN data.CharacterLevel l ON l.level = c.level AND l.levelType = g.crewTypeId "
                           "WHERE g.gameShipId = " +
                           text(ship) +
                           " AND (SELECT count(*) FROM GameTalent t WHERE t.gameCharacterId = g._id) > l.talent;"),
                  0)
            << label;
        // Every craft flies from a bay of this ship with a pilot of its crew.
        EXPECT_EQ(queryInt("SELECT count(*) FROM GameSmallCraft s WHERE s.gameShipId = " + text(ship) +
                           " AND NOT EXISTS (SELECT 1 FROM GameCharacter g WHERE g._id = s.gameCharacterId AND "
                           "g.gameShipId = s.gameShipId AND g.crewTypeId = 3);"),
                  0)
            << label;
        // The cargo fits the holds: only a hold of 0 or 1, where the first
        // two batches count -1 or 0, leaves room for a unit or two more.
        EXPECT_LE(queryInt("SELECT coalesce(sum(cargoCount), 0) FROM ShipCargo WHERE gameShipId = " + text(ship) + ";"),
                  std::max(summaryValue(ship, "holdsCargo"), 2) + 1)
            << label;
    }

private:
    std::string m_captainName;
};

// faction is what the caller asks for and expectedFaction what the ship must carry. In the table
// they differ only for AI types 50 and 51, which put their own number in place of the one asked
// for.
struct ShipCase {
    int aiType;
    int faction;
    int level;
    int expectedFaction;
    const char* namePrefix;
};

const ShipCase kShipCases[] = {
    {1, 2, 5, 2, "Hunter "},    {2, 3, 12, 3, "Smuggler "}, {3, 4, 20, 4, "Pirate "}, {4, 1, 8, 1, "Commander "},
    {5, 5, 15, 5, "Merchant "}, {6, 6, 3, 6, "Explorer "},  {7, 7, 25, 7, "Spy "},    {8, 8, 30, 8, "Zealot "},
    {50, 3, 18, 50, "Daruru "}, {51, 1, 22, 51, "Roviru "},
};

TEST_F(KVOpponentShipTest, EveryAiTypeFliesASoundShipOfItsKind) {
    for (const ShipCase& c : kShipCases) {
        for (int seed = 1; seed <= 3; ++seed) {
            const std::string label = "ai " + text(c.aiType) + " seed " + text(seed);
            // The formula gives each build in this test its own seed, for example 2 * 97 + 5 =
            // 199, so no two AI types start from the same draws.
            const int ship = build(seed * 97 + c.aiType, c.aiType, c.faction, c.level, 0);
            ASSERT_GT(ship, 0) << label;
            expectSoundShip(ship, c.aiType, c.expectedFaction, label);
            EXPECT_EQ(captainName().rfind(c.namePrefix, 0), 0u) << label << ": " << captainName();
            // The ship type is one its AI type may fly.
            EXPECT_GT(queryInt("SELECT count(*) FROM data.ShipTypeAiRoller WHERE aiTypeId = " + text(c.aiType) +
                               " AND shipTypeId = " + text(shipValue(ship, "shipTypeId")) + " AND rollerWeight > 0;"),
                      0)
                << label;
        }
    }
}

TEST_F(KVOpponentShipTest, TheCaptainTakesTheJobsOfItsAiType) {
    // Each row is the AI type, then the captain's two jobs in the order of their row ids. These
    // are GameJob rows and are separate from the captain's own jobType, which is the AI type plus
    // 100.
    const int jobs[][3] = {{1, 29, 23}, {2, 27, 24}, {3, 28, 23}, {4, 30, 23},  {5, 26, 33},
                           {6, 31, 23}, {7, 32, 30}, {8, 23, 30}, {50, 23, 28}, {51, 23, 28}};
    for (const auto& row : jobs) {
        const int ship = build(11, row[0], 1, 14, 0);
        const std::vector<std::string> captainJobs = rows(
            "SELECT j.jobType FROM GameJob j JOIN GameCharacter g ON g._id = j.gameCharacterId WHERE "
            "g.gameShipId = " +
            text(ship) + " AND g.crewTypeId = 1 ORDER BY j._id;");
        EXPECT_EQ(captainJobs, (std::vector<std::string>{text(row[1]), text(row[2])})) << "ai " << row[0];
        const int roviruTraits = queryInt(
            "SELECT count(*) FROM GameCharacterTrait t JOIN GameCharacter g ON g._id = t.gameCharacterId WHERE "
            "g.gameShipId = " +
            text(ship) + " AND t.traitId = 214;");
        // Among these AI types only 51 gives trait 214, and there the count must equal the number
        // aboard; on the other ships it must be 0.
        EXPECT_EQ(roviruTraits, row[0] == 51 ? members(ship) : 0) << "ai " << row[0];
    }
}

// A story with one fixed hull lists it twice, while 19997 may fly 76 or 77. An outfit of -1 marks
// a captain without a fixed look, who must then have 0 for outfit, face and accessory.
struct StoryCase {
    int storyId;
    int shipTypes[2];
    int outfit, face, accessory;
};

const StoryCase kStoryCases[] = {
    {1104, {6, 6}, 9, 14, 3000},      {1105, {18, 18}, 9, 14, 3000},    {2023, {21, 21}, -1, -1, 0},
    {3205, {67, 67}, 116, 141, 2000}, {4040, {14, 14}, 7, 15, 2001000}, {4102, {15, 15}, 117, 105, 5001000},
    {5303, {15, 15}, 3, 30, 1000},    {19997, {76, 77}, -1, -1, 0},     {19998, {75, 75}, -1, -1, 0},
};

TEST_F(KVOpponentShipTest, StoryEncountersFlyTheirFixedHullsAndCaptains) {
    for (const StoryCase& c : kStoryCases) {
        for (int seed = 1; seed <= 4; ++seed) {
            const std::string label = "story " + text(c.storyId) + " seed " + text(seed);
            const int ship = build(seed, 3, 4, 10, c.storyId);
            const int shipType = shipValue(ship, "shipTypeId");
            EXPECT_TRUE(shipType == c.shipTypes[0] || shipType == c.shipTypes[1]) << label << ": " << shipType;
            const std::vector<std::string> captain = rows(
                "SELECT crewSkinId, faceId, skinAccessoryId, storyCharacterId FROM GameCharacter WHERE "
                "gameShipId = " +
                text(ship) + " AND crewTypeId = 1;");
            ASSERT_EQ(captain.size(), 1u) << label;
            if (c.outfit >= 0) {
                EXPECT_EQ(captain[0],
                          text(c.outfit) + "|" + text(c.face) + "|" + text(c.accessory) + "|" + text(c.storyId))
                    << label;
            } else {
                EXPECT_EQ(captain[0], "0|0|0|" + text(c.storyId)) << label;
            }
            // The story changes the hull and the look, not the rest: AI type 3 and faction 4 still
            // hold, so the captain's jobType must be 103.
            expectSoundShip(ship, 3, 4, label);
        }
    }
}

TEST_F(KVOpponentShipTest, ANamedCaptainKeepsItsNameAndAnEmptyOneIsFilled) {
    const int named = build(3, 1, 2, 6, 0, "Kessa Wynd");
    EXPECT_EQ(captainName(), "Kessa Wynd");
    EXPECT_EQ(rows("SELECT displayName FROM GameCharacter WHERE gameShipId = " + text(named) + " AND crewTypeId = 1;"),
              std::vector<std::string>{"Kessa Wynd"});
    // build() empties the name first, so the one given above cannot carry over, and captainName()
    // below is what this call filled in; the saved row must hold the same name.
    const int rolled = build(3, 1, 2, 6, 0);
    EXPECT_EQ(rows("SELECT displayName FROM GameCharacter WHERE gameShipId = " + text(rolled) + " AND crewTypeId = 1;"),
              std::vector<std::string>{captainName()});
}

TEST_F(KVOpponentShipTest, AnAiTypeWithoutShipsFliesTheFallbackHull) {
    // AI type 99 has no hull to draw from, yet the ship must be complete, with a captain of
    // jobType 199.
    const int ship = build(5, 99, 2, 10, 0);
    EXPECT_EQ(shipValue(ship, "shipTypeId"), KVOpponentShip::kFallbackShipType);
    expectSoundShip(ship, 99, 2, "ai 99");
}

TEST_F(KVOpponentShipTest, AStoryHullMissingFromTheCatalogueFallsBack) {
    // Row 21 is the hull story 2023 asks for. The delete goes through the same game object the
    // ship is built with, so there is no commit as in the crew test.
    game.sql().execute("DELETE FROM data.ShipType WHERE _id = 21;");
    const int ship = build(5, 3, 2, 10, 2023);
    EXPECT_EQ(shipValue(ship, "shipTypeId"), KVOpponentShip::kFallbackShipType);
    expectSoundShip(ship, 3, 2, "story 2023 without its hull");
}

TEST_F(KVOpponentShipTest, NoChallengeKeepsEveryDefaultComponent) {
    const int ship = build(9, 4, 1, 0, 0);
    // Pairs each compartment with its type's entry by tmx id and counts those whose component is
    // not the default. Level 0 gives a budget of 0, so there must be none.
    EXPECT_EQ(queryInt("SELECT count(*) FROM ShipDeckCompartment d JOIN data.ShipDataCompartment c ON c.shipId = " +
                       text(shipValue(ship, "shipTypeId")) + " AND c.tmxId = d.tmxObjectId WHERE d.gameShipId = " +
                       text(ship) + " AND d.shipComponentId <> c.defaultComponent;"),
              0);
}

TEST_F(KVOpponentShipTest, TheUpgradeBudgetIsTwiceTheChallengeLevel) {
    for (int level : {1, 2, 3}) {
        for (int seed = 1; seed <= 15; ++seed) {
            const int ship = build(seed, 8, 8, level, 0);
            // A roll that lands on the default leaves no trace here, so the budget is checked as a
            // ceiling and not as an exact number: level 1 allows 2 changed compartments, level 3
            // allows 6.
            EXPECT_LE(queryInt("SELECT count(*) FROM ShipDeckCompartment d JOIN data.ShipDataCompartment c ON "
                               "c.shipId = " +
                               text(shipValue(ship, "shipTypeId")) +
                               " AND c.tmxId = d.tmxObjectId WHERE d.gameShipId = " + text(ship) +
                               " AND d.shipComponentId <> c.defaultComponent;"),
                      2 * level)
                << "level " << level << " seed " << seed;
        }
    }
}

TEST_F(KVOpponentShipTest, ARumoredEncounterCarriesAtMostFifteenLuxuryUnitsMore) {
    for (int seed = 1; seed <= 30; ++seed) {
        // The last argument, rumor, is what adds the luxury batch; the ship must stay sound with
        // it, so that cargo too has to fit the hold.
        const int ship = build(seed, 1, 2, 12, 0, "", 1);
        expectSoundShip(ship, 1, 2, "rumor seed " + text(seed));
        // Hunters load types 3 to 5 and 34 to 38; the rumor batch is 42 to 51.
        EXPECT_LE(queryInt("SELECT coalesce(sum(cargoCount), 0) FROM ShipCargo WHERE gameShipId = " + text(ship) +
                           " AND cargoTypeId BETWEEN 42 AND 51;"),
                  15);
    }
}

TEST_F(KVOpponentShipTest, TheCrewLoopEndsWhenShipOperationsCannotBeCovered) {
    // Hands that cover every station at once but ship operations never: the
    // ship-operations need stays and its hands take no crew place.
    game.sql().execute(
        "UPDATE data.Job SET skShipOps = 0, skPilot = 50, skNavigation = 50, skElectronics = 50, skGunnery = 50;");
    for (int ai : {1, 4, 5}) {
        const int ship = build(21, ai, 1, 24, 0);
        // At most four members a round besides the officers and pilots.
        EXPECT_LE(members(ship), 4 * KVOpponentComplement::kMaxCrewRounds + 20) << "ai " << ai;
        // The need that stays open must not leave the ship without any crew.
        EXPECT_GT(members(ship, "crewTypeId = 3"), 0) << "ai " << ai;
        // The loop gives up once a round covers nothing, not after a crowd
        // of hands that cannot cover ship operations.
        EXPECT_LE(members(ship, "jobType = 1"), 8) << "ai " << ai;
    }
}

TEST_F(KVOpponentShipTest, EveryKindOfShipIsBuiltForAHundredSeeds) {
    for (const ShipCase& c : kShipCases) {
        for (int seed = 1; seed <= 100; ++seed) {
            // The level runs through 0 to 39, as seed 6 gives 42 % 40 = 2, and odd seeds are
            // rumored encounters.
            const int ship = build(seed, c.aiType, c.faction, (seed * 7) % 40, 0, "", seed % 2);
            ASSERT_GT(ship, 0);
            expectSoundShip(ship, c.aiType, c.expectedFaction, "ai " + text(c.aiType) + " seed " + text(seed));
            // Ends the run at the first unsound ship, before its rows are deleted, instead of
            // repeating the failure for up to a thousand ships.
            if (HasFailure()) return;
            // The save stays small, as a finished fight leaves it.
            game.sql().execute(("DELETE FROM GameTalent WHERE gameCharacterId IN (SELECT _id FROM GameCharacter "
                                "WHERE gameShipId = " +
                                text(ship) + ");")
                                   .c_str());
            // Has to come after the talents are deleted, as that statement finds the members
            // through the GameCharacter rows that still name this ship.
            game.deleteGameShip(ship);
        }
    }
}

}  // namespace
