// The conflict step on a launched captain's save: an expired conflict is
// resolved (a tie goes to the second side, alliances cost the loser
// nothing, the Dissension moves the contenders' tallies), a conflict without
// an end is never resolved, new conflicts are announced (the Coalition's
// leader's side with more points), and a draw that finds no second faction
// starts nothing.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/world/KVFactionConflicts.h"
#include "rules/GameLabels.h"
#include "tests/support/world/WorldSaveFixture.h"

namespace {

class FactionConflictsTest : public WorldSaveFixture {
protected:
    void SetUp() override {
        WorldSaveFixture::SetUp();
        changeSave("DELETE FROM GameConflict; DELETE FROM SystemLog; DELETE FROM GameContact;");
        KVEMapZoneModel* zone = civilZone();
        ASSERT_NE(zone, nullptr);
        zoneId = zone->getId();
    }
    void addConflict(int first, int second, int type, int score, int score2, int ending) {
        changeSave(
            "INSERT INTO GameConflict (factionId, factionId2, turnStarted, turnEnding, conflictType, "
            "factionScore, factionScore2, regionId, gameContactId, factionScorePlayer, factionScore2Player, "
            "blockId) VALUES (" +
            std::to_string(first) + ", " + std::to_string(second) + ", 0, " + std::to_string(ending) + ", " +
            std::to_string(type) + ", " + std::to_string(score) + ", " + std::to_string(score2) + ", 0, 0, 0, 0, 0);");
    }
    void setFlag(int type, int status) {
        changeSave("DELETE FROM GameState WHERE stateType = " + std::to_string(type) +
                   "; INSERT INTO GameState (stateType, stateStatus) VALUES (" + std::to_string(type) + ", " +
                   std::to_string(status) + ");");
    }

    int zoneId = -1;
};

}  // namespace

TEST_F(FactionConflictsTest, AnExpiredConflictIsResolvedForItsWinner) {
    struct Case {
        int type;
        int score;
        int score2;
        int winner;
        int loser;
        bool loserPays;
    };
    const Case cases[] = {
        {4, 10, 10, 2, 1, true},  // a tie goes to the second side
        {3, 12, 3, 1, 2, true},
        {5, 1, 9, 2, 1, false},  // an alliance costs the "loser" nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        changeSave("DELETE FROM GameConflict; DELETE FROM SystemLog; DELETE FROM GameContact;");
        for (KVEShipsLogModel* entry : map->hudEntries) {
            entry->release();
        }
        map->hudEntries.clear();
        addConflict(1, 2, c.type, c.score, c.score2, now() - 1);
        const int winnerContact = addContact(zoneId, c.winner, 50, 0);
        const int loserContact = addContact(zoneId, c.loser, 50, 0);
        KVFactionConflicts(*map).runConflictStep();

        EXPECT_EQ(count("GameConflict"), 0);
        const int gain = contactField(winnerContact, "influenceScore") - 50;
        EXPECT_GE(gain, 1);
        EXPECT_LE(gain, 12);
        if (c.loserPays) {
            EXPECT_LT(contactField(loserContact, "influenceScore"), 50);
        } else {
            EXPECT_EQ(contactField(loserContact, "influenceScore"), 50);
        }
        ASSERT_EQ(news(4).size(), 1u);
        EXPECT_EQ(number("SELECT regionId FROM SystemLog;"), -1);
        EXPECT_EQ(map->hudEntries.size(), 1u);
        if (c.type == 4) {
            EXPECT_EQ(news(4)[0], std::string("Many died on both sides of the Solar War Conflict, but in the end ") +
                                      factionName(2) + " emerged the victor over " + factionName(1) + ".");
        }
    }
}

TEST_F(FactionConflictsTest, TheDissensionMovesOnlyTheContendersTallies) {
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (23, 12);");
    struct Case {
        int first;
        int second;
        int score;
        int score2;
        int lowVeVuviri;  // the change of each tally, both ends inclusive
        int highVeVuviri;
        int lowVidive;
        int highVidive;
    };
    const Case cases[] = {
        {1, 4, 9, 2, 2, 4, -2, -1},  // Ve Vuviri beats House Vidive
        {1, 4, 2, 9, -2, -1, 2, 4},  // House Vidive beats Ve Vuviri
        {2, 3, 9, 2, 0, 0, 0, 0},    // two others move neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        setFlag(10003, 10);
        setFlag(10004, 10);
        changeSave("DELETE FROM GameConflict;");
        addConflict(c.first, c.second, 3, c.score, c.score2, now() - 1);
        KVFactionConflicts(*map).runConflictStep();
        EXPECT_GE(flag(10003) - 10, c.lowVeVuviri);
        EXPECT_LE(flag(10003) - 10, c.highVeVuviri);
        EXPECT_GE(flag(10004) - 10, c.lowVidive);
        EXPECT_LE(flag(10004) - 10, c.highVidive);
    }
}

TEST_F(FactionConflictsTest, AConflictWithoutAnEndIsNeverResolvedAndFiveAreTheLimit) {
    for (int i = 0; i < 5; ++i) {
        addConflict(i + 1, i + 2, 1, 5, 5, -1);
    }
    KVFactionConflicts(*map).runConflictStep();
    EXPECT_EQ(count("GameConflict"), 5);
    EXPECT_EQ(count("SystemLog"), 0);
}

TEST_F(FactionConflictsTest, ANewConflictIsAnnouncedToTheGalaxyAndTheHud) {
    for (int seed = 1; seed <= 5; ++seed) {
        setRandomSeed(seed);
        KVFactionConflicts(*map).runConflictStep();
    }
    const int conflicts = count("GameConflict");
    ASSERT_GE(conflicts, 1);
    EXPECT_EQ(static_cast<int>(news(3).size()), conflicts);
    EXPECT_EQ(count("GameConflict WHERE factionId < 1 OR factionId > 9 OR factionId2 < 1 OR factionId2 > 9 OR "
                    "factionId = factionId2"),
              0);
    const int lasts = number("SELECT MIN(turnEnding - turnStarted) FROM GameConflict;");
    EXPECT_GE(lasts, 302);
    EXPECT_LE(number("SELECT MAX(turnEnding - turnStarted) FROM GameConflict;"), 1900);
}

TEST_F(FactionConflictsTest, InACoalitionEraTheFirstConflictIsVidiveAgainstVeVuviri) {
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (23, 11);");
    int checked = 0;
    for (int seed = 1; seed <= 20 && checked < 3; ++seed) {
        changeSave("DELETE FROM GameConflict;");
        setRandomSeed(seed);
        KVFactionConflicts(*map).runConflictStep();
        const int type = number("SELECT conflictType FROM GameConflict;");
        if (type == 5 || type == 6 || type == -99) {
            continue;
        }
        ++checked;
        EXPECT_EQ(number("SELECT factionId FROM GameConflict;"), 4);
        EXPECT_EQ(number("SELECT factionId2 FROM GameConflict;"), 1);
    }
    EXPECT_EQ(checked, 3);
}

// Which contender leads the Coalition gives its side of a new conflict a
// draw of 1 to 30 points more, after the same draws as without a leader; the
// other side's points stay as drawn.
TEST_F(FactionConflictsTest, TheCoalitionsLeaderStartsANewConflictWithMorePoints) {
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (23, 11);");
    auto scores = [this](int seed, int leaderFlag) {
        changeSave("DELETE FROM GameConflict; DELETE FROM GameState WHERE stateType IN (10011, 10012);");
        if (leaderFlag != 0) setFlag(leaderFlag, 1);
        setRandomSeed(seed);
        KVFactionConflicts(*map).runConflictStep();
        return std::make_pair(number("SELECT factionScore FROM GameConflict WHERE conflictType NOT IN (5, 6);"),
                              number("SELECT factionScore2 FROM GameConflict WHERE conflictType NOT IN (5, 6);"));
    };
    int seed = 1;
    while (seed <= 20 && scores(seed, 0).first <= 0) ++seed;
    ASSERT_LE(seed, 20) << "no seed of 1 to 20 starts a conflict between the contenders";
    // House Vidive is the first side, the Ve Vuviri the second.
    const auto [vidive, veVuviri] = scores(seed, 0);
    const auto [vidiveBehind, veVuviriLeading] = scores(seed, 10011);
    EXPECT_EQ(vidiveBehind, vidive);
    EXPECT_GE(veVuviriLeading - veVuviri, 1);
    EXPECT_LE(veVuviriLeading - veVuviri, 30);
    const auto [vidiveLeading, veVuviriBehind] = scores(seed, 10012);
    EXPECT_EQ(veVuviriBehind, veVuviri);
    EXPECT_GE(vidiveLeading - vidive, 1);
    EXPECT_LE(vidiveLeading - vidive, 30);
}

TEST_F(FactionConflictsTest, WithoutASecondFactionNoConflictStarts) {
    // A galaxy whose only faction the draws can give is the first side.
    changeGalaxy("DELETE FROM MapFaction WHERE _id != 1 AND _id != 0;");
    for (int seed = 1; seed <= 10; ++seed) {
        setRandomSeed(seed);
        KVFactionConflicts(*map).runConflictStep();
    }
    EXPECT_EQ(count("GameConflict"), 0);
    EXPECT_EQ(count("SystemLog"), 0);
}
