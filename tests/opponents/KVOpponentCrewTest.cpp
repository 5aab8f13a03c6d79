// Enemy crew-combat parties from the packaged game data: how many fighters
// each crew type and story fields, the rows that enrol them, grades and
// kinds, the leader's name, the story fighters, a missing catalogue row,
// and a hundred parties of every crew type.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OpponentsFixture.h"
#include "db/storage/CppSQLite3DB.h"
#include "game/opponents/KVOpponentCrew.h"
#include "models/GameRandom.h"

namespace {

std::string num(int value) {
    return std::to_string(value);
}

// party() writes one pending combat and its fighters into the game save; the other helpers read it
// back by pending id, so several parties can stand side by side in one test.
class KVOpponentCrewTest : public OpponentsTest {
protected:
    // A pending crew combat with its party; the pending row's _id.
    int party(int seed, int crewType, int faction, int level, int storyId, std::string leader = "", int gender = 0) {
        // The pending row must exist first, since its id goes into the request and links the
        // fighters to it. max(_id) is read straight after the insert so that it names this row.
        game.sql().execute("INSERT INTO GameCombatPending (combatType, combatTurn, aiType) VALUES (2, 1, 2);");
        const int pending = queryInt("SELECT max(_id) FROM GameCombatPending;");
        setRandomSeed(seed);
        // createCombatCrew may clear the name it is given, so it gets the member, and leader()
        // shows afterwards what is left. Each call of party() overwrites it.
        m_leader = leader;
        KVOpponentCrew::Party request;
        request.crewType = crewType;
        request.factionId = faction;
        request.challengeLevel = level;
        request.combatPendingId = pending;
        request.storyId = storyId;
        EXPECT_EQ(KVOpponentCrew::createCombatCrew(&data, &game, request, m_leader, gender), 1);
        return pending;
    }
    const std::string& leader() const { return m_leader; }

    // The fighters of a pending combat, as "column|column..." in slot order.
    std::vector<std::string> fighters(int pending, const std::string& columns) {
        // f, g and c are the table names that columns may use. The inner joins drop a fighter
        // without its GameCharacter or Character row, so size checks also notice a missing row.
        return rows("SELECT " + columns +
                    " FROM GameCombatCharacter f JOIN GameCharacter g ON g.gameCharacterId = f.gameCharacterId "
                    "JOIN Character c ON c._id = f.gameCharacterId WHERE f.gameCombatPendingId = " +
                    num(pending) + " ORDER BY f.slot;");
    }
    int fighterCount(int pending, const std::string& where = "1") {
        // The parentheses around where keep an OR inside it from reaching fighters of other
        // pending combats; the default 1 counts the whole party.
        return queryInt(
            "SELECT count(*) FROM GameCombatCharacter f JOIN GameCharacter g ON g.gameCharacterId = "
            "f.gameCharacterId JOIN Character c ON c._id = f.gameCharacterId WHERE "
            "f.gameCombatPendingId = " +
            num(pending) + " AND (" + where + ");");
    }

    // What holds for every party: enrolment, one level, sound values.
    void expectSoundParty(int pending, int crewType, const std::string& label) {
        EXPECT_EQ(fighterCount(pending,
                               "f.combatType <> 2 OR f.characterPlayerId <> 1 OR f.fromCombatShipId <> -1 "
                               "OR f.initScore <> -1 OR g.gameShipId <> -1 OR g._id <> g.gameCharacterId"),
                  0)
            << label;
        // Wants exactly 1, so it also fails for an empty party, which the other checks here would
        // pass because they count offending rows and want 0.
        EXPECT_EQ(queryInt("SELECT count(DISTINCT c.level) FROM GameCombatCharacter f JOIN Character c ON c._id = "
                           "f.gameCharacterId WHERE f.gameCombatPendingId = " +
                           num(pending) + ";"),
                  1)
            << label;
        EXPECT_EQ(fighterCount(pending, "c.health < 1 OR c.spirit < 1"), 0) << label;
        // With several arguments SQLite's max works within one row. Story fighter 9041 is left out
        // because its fixed attributes go up to 42.
        EXPECT_EQ(fighterCount(pending,
                               "max(g.attQuickness, g.attStrength, g.attFortitude, g.attWisdom, "
                               "g.attCharisma, g.attResilience) > 30 AND g.storyCharacterId <> 9041"),
                  0)
            << label;
        EXPECT_EQ(fighterCount(pending, "g.crewTypeId NOT IN (2, 3, 4, 5)"), 0) << label;
        if (crewType == 4 || crewType == 10) {
            EXPECT_EQ(fighterCount(pending, "g.crewTypeId <> 3"), 0) << label;
        }
        EXPECT_EQ(queryInt("SELECT count(*) FROM GameCombatCharacter f JOIN GameJob j ON j.gameCharacterId = "
                           "f.gameCharacterId WHERE f.gameCombatPendingId = " +
                           num(pending) + " AND (j.jobLevel > 10 OR j.jobLevel < 1);"),
                  0)
            << label;
        // The CharacterLevel row caps the talents. Kind 3 has its own levelType, while kinds 2, 4
        // and 5 are all held to levelType 2.
        EXPECT_EQ(fighterCount(pending,
                               "(SELECT count(*) FROM GameTalent t WHERE t.gameCharacterId = "
                               "f.gameCharacterId) > (SELECT l.talent FROM data.CharacterLevel l WHERE "
                               "l.level = c.level AND l.levelType = (CASE WHEN g.crewTypeId = 3 THEN 3 "
                               "ELSE 2 END))"),
                  0)
            << label;
    }

private:
    std::string m_leader;
};

struct CountCase {
    int crewType;
    int storyId;
    int fighters;
};

// Four fighters is the usual size; only crew type 9 with story 2023 or 2024 is smaller in this
// table.
const CountCase kCountCases[] = {
    {9, 2023, 2}, {9, 2024, 3}, {9, 0, 4}, {1, 0, 4}, {2, 0, 4}, {4, 0, 4}, {7, 0, 4}, {10, 0, 4}, {3, 3210, 4},
};

TEST_F(KVOpponentCrewTest, EachCrewTypeFieldsItsParty) {
    for (const CountCase& c : kCountCases) {
        for (int seed = 1; seed <= 3; ++seed) {
            const std::string label = "crew type " + num(c.crewType) + " story " + num(c.storyId);
            const int pending = party(seed, c.crewType, 3, 12, c.storyId);
            EXPECT_EQ(fighterCount(pending), c.fighters) << label;
            expectSoundParty(pending, c.crewType, label);
        }
    }
}

TEST_F(KVOpponentCrewTest, CrewTypeSevenBringsAVatgrownInItsSecondPlace) {
    const int pending = party(4, 7, 2, 10, 0);
    // fighters() orders by slot, so index 1 is the second place. The text reads slot 1,
    // characterId 4, crewTypeId 4, jobType 1004 and the name.
    EXPECT_EQ(fighters(pending, "f.slot, c.characterId, g.crewTypeId, g.jobType, g.displayName")[1],
              "1|4|4|1004|Gestalt Vatgrown");
}

TEST_F(KVOpponentCrewTest, StoryTwentyTwentyFourSendsTwoDroidsAndItsLeader) {
    const int pending = party(6, 9, 2, 10, 2024);
    // From here on the local party hides the fixture's party(), so the build has to come before
    // it.
    const std::vector<std::string> party = fighters(pending,
                                                    "c.characterId, g.crewTypeId, g.jobType, g.displayName, "
                                                    "g.storyCharacterId, g.crewSkinId, g.faceId");
    ASSERT_EQ(party.size(), 3u);
    // rfind from position 0 tests for a prefix; the droids' skin and face, the last two columns,
    // are left open. The leader is expected between the two droids.
    EXPECT_EQ(party[0].rfind("5|5|5|Autonomous Strikedroid|0|", 0), 0u) << party[0];
    EXPECT_EQ(party[1], "2|2|10|Vekka Tann|2024|9|98");
    EXPECT_EQ(party[2].rfind("5|5|7|Autonomous Strikedroid|0|", 0), 0u) << party[2];
}

TEST_F(KVOpponentCrewTest, TheLeaderNamesTheFirstOfficerAndIsCleared) {
    for (int seed = 1; seed <= 20; ++seed) {
        const int pending = party(seed, 1, 4, 9, 0, "Tarn Okoro", 1);
        // Whether a party has an officer depends on the seed, so both outcomes are handled: an
        // officer takes the name and the string is emptied, or nobody takes it and it stays for
        // the caller.
        const int officerCount = fighterCount(pending, "g.crewTypeId = 2");
        const int named = fighterCount(pending, "g.displayName = 'Tarn Okoro'");
        if (officerCount > 0) {
            EXPECT_EQ(named, 1) << "seed " << seed;
            EXPECT_EQ(leader(), "") << "seed " << seed;
            // The inner SELECT finds the lowest slot held by an officer, which need not be 0, so
            // the name must sit on the first officer and not just on any.
            EXPECT_EQ(fighterCount(pending,
                                   "g.displayName = 'Tarn Okoro' AND g.crewTypeId = 2 AND f.slot = (SELECT "
                                   "min(f2.slot) FROM GameCombatCharacter f2 JOIN GameCharacter g2 ON "
                                   "g2.gameCharacterId = f2.gameCharacterId WHERE f2.gameCombatPendingId = "
                                   "f.gameCombatPendingId AND g2.crewTypeId = 2)"),
                      1)
                << "seed " << seed;
        } else {
            EXPECT_EQ(named, 0) << "seed " << seed;
            EXPECT_EQ(leader(), "Tarn Okoro") << "seed " << seed;
        }
    }
}

struct StoryFighterCase {
    int storyId;
    int crewType;
    int slot;
    const char* expected;  // job|storyCharacterId|crewSkinId|faceId|skinAccessoryId|weapon1Id|armorId|move1Id
};

// Read the first row as job 10, story 4104, skin 4, face 13, accessory 1009000, weapon 203, armour
// 100 and move 62. The number before the text is the fighter's position in the slot order that
// fighters() returns.
const StoryFighterCase kStoryFighters[] = {
    {4104, 2, 0, "10|4104|4|13|1009000|203|100|62"},
    {4102, 2, 2, "29|4102|117|118|6001000|86|101|89"},
    {3210, 2, 2, "18|3210|19|34|6009000|0|0|0"},
};

TEST_F(KVOpponentCrewTest, StoryFightersTakeTheirJobsLooksAndGear) {
    for (const StoryFighterCase& c : kStoryFighters) {
        const int pending = party(8, c.crewType, 2, 10, c.storyId);
        const std::vector<std::string> party =
            fighters(pending,
                     "g.jobType, g.storyCharacterId, g.crewSkinId, g.faceId, g.skinAccessoryId, "
                     "c.weapon1Id, c.armorId, c.move1Id");
        ASSERT_EQ(party.size(), 4u) << c.storyId;
        EXPECT_EQ(party[static_cast<size_t>(c.slot)], c.expected) << c.storyId;
        EXPECT_EQ(party[3].substr(0, 2), "7|") << c.storyId;  // every one of these fields a job-7 fourth
    }
    const int leader4104 = party(8, 2, 2, 10, 4104);
    // The last column is a comparison: it gives 1 when wisdom, strength and fortitude are all at
    // most 24.
    EXPECT_EQ(fighters(leader4104,
                       "g.displayName, g.attQuickness, g.skEvasion, g.skMelee, "
                       "max(g.attWisdom, g.attStrength, g.attFortitude) <= 24")[0],
              "Drex Kolvar|30|8|12|1");
    const int pending9041 = party(8, 2, 2, 10, 9041);
    EXPECT_EQ(fighters(pending9041,
                       "g.jobType, g.storyCharacterId, g.attQuickness, g.attFortitude, g.attStrength, "
                       "g.attResilience, c.weapon1Id, c.armorId, c.move1Id")[3],
              "2014|9041|28|42|32|38|334|102|119");
}

TEST_F(KVOpponentCrewTest, AKindMissingFromTheCatalogueKeepsFullHealth) {
    game.sql().execute("DELETE FROM data.CharacterType WHERE _id = 6;");
    game.commitTransaction();  // the catalogue's own connection reads committed rows
    game.beginTransaction();
    const int pending = party(2, 10, 51, 10, 0);
    EXPECT_EQ(fighterCount(pending), 4);
    // All four fighters are of the deleted kind 6; with no row to read, each must still be made
    // and start at 100 health and spirit.
    EXPECT_EQ(fighterCount(pending, "c.health = 100 AND c.spirit = 100 AND c.characterId = 6"), 4);
}

TEST_F(KVOpponentCrewTest, TheLevelIsScaledByTheCrewType) {
    // Each row is crew type, level and expected result. Fractions are cut toward zero, not rounded
    // down: type 3 halves, so 9 gives 4 and -3 gives -1.
    const int cases[][3] = {{1, 10, 12}, {2, 10, 7},  {3, 9, 4},  {3, -3, -1}, {4, 7, 10},
                            {5, 10, 13}, {6, 10, 12}, {10, 3, 4}, {11, 10, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVOpponentCrew::scaledLevel(c[0], c[1]), c[2]) << "crew type " << c[0] << " level " << c[1];
    }
}

// Every crew type's row and scaled levels, as the crew types gave them
// before they were tables; 0 and 11 name no row.
TEST_F(KVOpponentCrewTest, EveryCrewTypeHasItsRowAndItsLevelScale) {
    struct Case {
        int crewType;
        KVOpponentCrew::TypeRow row;
        int levels[3];  // challenge levels 7, 10 and -3 scaled
    };
    // Types 0 and 11 expect the same default row and an unchanged level, so a number outside the
    // table is handled and is not an error.
    const Case cases[] = {
        {0, {10, 10, 1, 2, 10, 5}, {7, 10, -3}},   {1, {10, 16, 1, 2, 20, 5}, {8, 12, -3}},
        {2, {10, 14, 1, 2, 10, 5}, {5, 7, -2}},    {3, {8, 12, 1, 2, 10, 5}, {3, 5, -1}},
        {4, {10, 15, 1, 3, 10, 5}, {10, 15, -4}},  {5, {10, 16, 2, 2, 10, 40}, {9, 13, -3}},
        {6, {10, 15, 2, 2, 10, 5}, {8, 12, -3}},   {7, {10, 16, 2, 2, 10, 5}, {8, 12, -3}},
        {8, {10, 16, 2, 2, 10, 40}, {9, 13, -3}},  {9, {10, 16, 1, 2, 10, 5}, {8, 12, -3}},
        {10, {10, 15, 1, 6, 10, 5}, {10, 15, -4}}, {11, {10, 10, 1, 2, 10, 5}, {7, 10, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crewType);
        const KVOpponentCrew::TypeRow row = KVOpponentCrew::typeRow(c.crewType);
        EXPECT_EQ(row.range, c.row.range);
        EXPECT_EQ(row.minimum, c.row.minimum);
        EXPECT_EQ(row.officerBudget, c.row.officerBudget);
        EXPECT_EQ(row.kind, c.row.kind);
        EXPECT_EQ(row.w30, c.row.w30);
        EXPECT_EQ(row.w10, c.row.w10);
        EXPECT_EQ(KVOpponentCrew::scaledLevel(c.crewType, 7), c.levels[0]);
        EXPECT_EQ(KVOpponentCrew::scaledLevel(c.crewType, 10), c.levels[1]);
        EXPECT_EQ(KVOpponentCrew::scaledLevel(c.crewType, -3), c.levels[2]);
    }
}

TEST_F(KVOpponentCrewTest, EveryCrewTypeFieldsAPartyForAHundredSeeds) {
    for (int crewType = 1; crewType <= 10; ++crewType) {
        for (int seed = 1; seed <= 100; ++seed) {
            // Types 4 and 10 get factions 50 and 51; the others run through 1 to 9 with the seed,
            // so seed 8 gives 9 and seed 9 gives 1. Levels run from 0 to 34.
            const int faction = crewType == 4 ? 50 : (crewType == 10 ? 51 : 1 + seed % 9);
            const int pending = party(seed, crewType, faction, seed % 35, 0);
            expectSoundParty(pending, crewType, "crew type " + num(crewType) + " seed " + num(seed));
            // Stops at the first bad party, which the label names, rather than repeating the
            // failure through up to a thousand parties.
            if (HasFailure()) return;
        }
    }
}

}  // namespace
