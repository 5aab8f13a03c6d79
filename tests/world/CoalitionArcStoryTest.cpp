// The Coalition eras of the packaged game data played through the world's
// own block tests and effects: the contact's first word of the union debate
// plays in era 1 and only once; the briefing before the strike on the
// demagogue's headquarters pays nothing; the envoy's two ways to the bunker are one or
// the other; the vault scene of the evidence plays at the bunker's vault, the
// way the crew came there; the council's vote is held once one contender
// leads the power struggle, names that contender and seats the winner as the
// Coalition's new voice.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGDataDb.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEMapZoneModel.h"
#include "tests/support/world/WorldSaveFixture.h"

namespace {

class CoalitionArcStoryTest : public WorldSaveFixture {
protected:
    void setFlags(const std::string& typeStatusPairs) {
        changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES " + typeStatusPairs + ";");
    }

    // The ship landed at a civil port of the faction.
    void landAtPort(int factionId) { landOn(1, factionId); }
};

// In era 1, begun by its era row (flag 24), the first entry at a contact of
// the right kind plants the debate and opens block 2001; the block plays
// there and marks the debate begun, so a later entry plants it no more.
TEST_F(CoalitionArcStoryTest, TheDebatesFirstWordPlaysInEraOneAndOnlyOnce) {
    changeSave("DELETE FROM GameState WHERE stateType IN (23, 24, 2001, 2003);");
    setFlags("(23, 1), (24, 1), (2003, 1)");
    ASSERT_TRUE(mayPlay(2001)) << "the contact's first word plays in era 1";
    apply(2001);
    EXPECT_TRUE(flagSet(2001)) << "the debate is begun";
    EXPECT_EQ(flag(23), 1) << "the contact's word opens no era";
}

// The Senate's contract (mission 2001) briefs the crew before it storms the
// demagogue's headquarters (block 2014): nobody is taken yet and nothing is
// paid; the step pays when the strike is won.
TEST_F(CoalitionArcStoryTest, TheStrikesBriefingPaysNothingBeforeTheStrike) {
    const int money = map->getGameData()->getMoney();
    apply(2014);
    EXPECT_EQ(map->getGameData()->getMoney(), money) << "the briefing pays before the strike";
}

// The envoy's tasks after the camp are two ways to the one bunker: the
// prisoner interrogated (mission 2023) or taken along (2024). Taking one
// closes the other, so the bunker is raided once, the way the crew chose.
TEST_F(CoalitionArcStoryTest, TheEnvoysTwoWaysToTheBunkerAreOneOrTheOther) {
    const int ways[][2] = {{2060, 2061}, {2061, 2060}};
    for (const auto& way : ways) {
        changeSave("DELETE FROM GameState WHERE stateType IN (2060, 2061);");
        ASSERT_TRUE(mayPlay(way[0])) << way[0];
        apply(way[0]);
        EXPECT_FALSE(mayPlay(way[1])) << "block " << way[0] << " taken, block " << way[1] << " is closed";
    }
}

// The vault scene ends as battle is joined in the bunker: it plays before
// the vault step of either mission, not at the envoy's first meeting. The
// prisoner who gave the bunker up under interrogation (mission 2023's win
// block) is not there, so the scene plays the crew opening the vault alone.
TEST_F(CoalitionArcStoryTest, TheVaultScenePlaysAtTheVaultTheWayTheCrewCame) {
    EXPECT_FALSE(block(2022)->getEventType() == "CinemaEvent" && block(2022)->getEventId() == 2022)
        << "the envoy's first meeting shows no vault";
    for (int vaultStep : {2139, 2142}) {
        EXPECT_EQ(block(vaultStep)->getEventType(), "CinemaEvent") << vaultStep;
        EXPECT_EQ(block(vaultStep)->getEventId(), 2022) << "block " << vaultStep << " plays the vault scene";
    }
    ASSERT_FALSE(flagSet(2109));
    apply(2109);
    EXPECT_TRUE(flagSet(2109)) << "the prisoner stays with his interrogators";
}

// The vote (block 10001) waits at a civil port of a great faction until the
// tallies of the power struggle differ, then marks the contender ahead; the
// address that follows reads that mark for its winner.
TEST_F(CoalitionArcStoryTest, TheCouncilsVoteNamesTheContenderWhoLeads) {
    struct Case {
        int veVuviri, vidive;  // the tallies 10003 and 10004
        bool held;
        int ahead;  // the flag the vote sets; 0 when it waits
    };
    const Case cases[] = {{0, 8, true, 10012}, {9, 4, true, 10011}, {5, 5, false, 0}};
    landAtPort(4);
    for (const Case& c : cases) {
        changeSave("DELETE FROM GameState WHERE stateType IN (23, 10003, 10004, 10011, 10012);");
        setFlags("(23, 12), (10003, " + std::to_string(c.veVuviri) + "), (10004, " + std::to_string(c.vidive) + ")");
        const std::string label = std::to_string(c.veVuviri) + " to " + std::to_string(c.vidive);
        EXPECT_EQ(mayPlay(10001), c.held) << label;
        map->commitGame();
        for (int flagType : {10011, 10012}) {
            EXPECT_EQ(flagSet(flagType), flagType == c.ahead) << label << ", flag " << flagType;
        }
    }
}

// The era of dissension opens without a new voice: the Coalition's new
// leader is whoever wins the vote, seated at its headquarters as a contact of
// the winner's faction once the vote is held.
TEST_F(CoalitionArcStoryTest, TheNewVoiceIsTheWinnerOfTheVote) {
    const std::string newVoice = "GameContact WHERE storyContactId = 10015";
    changeSave("DELETE FROM GameState WHERE stateType IN (23, 93, 95, 10003, 10004, 10011, 10012); DELETE FROM " +
               newVoice + ";");
    setFlags("(93, 1)");
    ASSERT_TRUE(mayPlay(10005)) << "the era of dissension may open";
    apply(10005);
    ASSERT_EQ(flag(23), 12);
    EXPECT_EQ(count(newVoice), 0) << "no new voice before the vote";

    changeSave("DELETE FROM GameState WHERE stateType IN (10003, 10004);");
    setFlags("(10003, 9), (10004, 4)");
    landAtPort(4);
    ASSERT_TRUE(mayPlay(10001)) << "Ve Vuviri leads, so the vote is held";
    apply(10001);
    ASSERT_EQ(count(newVoice), 1) << "the winner takes the chair";
    EXPECT_EQ(number("SELECT factionId FROM " + newVoice + ";"), 1) << "the new voice is Ve Vuviri's";
    // The address and the vote's follow-up name the winner De Valtos.
    const std::vector<std::string> name = texts("SELECT displayName FROM " + newVoice + ";");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_NE(name[0].find("De Valtos"), std::string::npos) << name[0] << " is the councilor the vote chose";
}

}  // namespace
