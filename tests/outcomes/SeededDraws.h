// What a ship encounter that ended without a winner costs or earns, from a
// seeded generator: each case writes a parting with a faction's ship, her
// captain's kind, hostility, the end reason and the turns fought, seeds the
// generator just before the result is served, and records what the draw
// leaves: the reputation over every faction (and weighted by faction), the
// draw counters (weighted by their type), the result rows, the rumors
// learned (a smuggler's nod may teach one) and the next number the
// generator gives, which tells whether the draw drew as many
// numbers as before. The draw screen (DrawSeededTest) over a launched
// captain's game and the draw's rules alone over a small save
// (DrawOutcomeTest) play the same table to the same figures, but for the
// crew's experience, which the rules alone ask of a stand-in crew, and the
// zone of the rumor learned.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "tests/support/combat/FightRows.h"

constexpr int kSeededDrawSeed = 8081;
constexpr int kDrawnFight = 3;

struct SeededDraw {
    const char* name;
    int faction;
    int aiType;
    int hostility;
    int endReason;  // the pending row's resAltTypeId
    int turns;
    // What the draw leaves.
    int reputation;
    int weightedReputation;
    int scores;
    int nextDraw;
    const char* rows;  // the result rows, "title: text" a line
    // Our captain holds the smuggler's nod (the draw's end reason is hers)
    // with this stealth skill (-1: she does not), and the rumors the draw
    // taught us.
    int nodStealth = -1;
    int rumorsLearned = 0;
};

constexpr int kSmugglersNod = 373;

inline const std::vector<SeededDraw>& seededDraws() {
    static const std::vector<SeededDraw> table = {
        {"a hostile hunter parts", 2, 1, -4, 9, 3, -1, -2, 16, 29046,
         "Reputation Lost: We lost 1 Reputation with Rezaz.\n"
         "Crew Experience: Crew gained 24 experience points.\n"},
        {"a wary officer flees", 2, 4, -2, 8, 5, -1, -2, 16, 29046,
         "Reputation Lost: We lost 1 Reputation with Rezaz.\n"
         "Crew Experience: The crew gained 25 experience points.\n"},
        {"a neutral trader withdraws", 2, 5, 0, 9, 2, 0, 0, 16, 10261,
         "Mutual Withdraw: Our Vesta Corvette and the Rezaz Syndicate Merchant are leaving the area.\n"
         "Crew Experience: The crew gained 20 experience points.\n"},
        {"a friendly acknowledgment", 2, 1, 3, 12, 2, 2, 4, 16, 29046,
         "Crew Experience: Crew gained 20 experience points.\n"
         "Reputation Gained: A friendly acknowledgment has passed between the Rezaz Syndicate Bounty Hunter and our "
         "ship. We are both traveling under good terms. \nWe have gained 2 Reputation with Rezaz Syndicate.\n"},
        {"the xeno escaped from", 50, 50, -5, 7, 4, 0, 0, 57, 10261,
         "Crew Experience: We have faced the xeno and survived. Gained 140 experience points.\n"},
        {"a pirate escaped from", 2, 3, -4, 7, 6, 0, 0, 16, 17064, ""},
        {"an unskilled smuggler's nod to a pirate", 2, 3, -4, kSmugglersNod, 3, 0, 0, 16, 10261,
         "Dubious Handshake: A cunning greeting between criminals has eased tensions and both ships have continued. "
         "No Rumor was learned.\n",
         0, 0},
        {"a master smuggler's nod to a trader", 2, 5, 0, kSmugglersNod, 2, 0, 0, 16, 29046,
         "Dubious Handshake and Learned a Zone Rumor: Wren Calder executes a cunning greeting between criminals and "
         "the exchange of information has revealed a new Rumor: Shortage at Ve Vuviri Prime.\n"
         "Mutual Withdraw: Our Vesta Corvette and the Rezaz Syndicate Merchant are leaving the area.\n",
         70, 1},
    };
    return table;
}

inline int drawScores(const SaveQuery& committed) {
    return committed("SELECT COALESCE(SUM(scoreValue * scoreType), 0) FROM GameScore WHERE scoreType IN (16, 41);");
}

inline std::string drawRowSql(const SeededDraw& c, int enemyShip) {
    return rowFormat(
        "UPDATE GameCombatPending SET hostilityIndex = %d, resAltTypeId = %d, combatTurn = %d WHERE combatShipId = %d;",
        c.hostility, c.endReason, c.turns, enemyShip);
}

// The rumors of every kind we know.
inline int knownRumors(const SaveQuery& committed) {
    return committed(
        "SELECT (SELECT COUNT(*) FROM RumorZone WHERE characterKnows != 0) + (SELECT COUNT(*) FROM RumorPlanet WHERE "
        "characterKnows != 0) + (SELECT COUNT(*) FROM RumorQuadrant WHERE characterKnows != 0);");
}

// The case's smuggler's nod given to our captain's crew row, with one zone
// rumor she may learn, or both taken away.
inline std::string nodTalentSql(const SeededDraw& c, int captainRowId) {
    std::string sql = rowFormat(
        "DELETE FROM GameTalent WHERE talentType = %d; DELETE FROM RumorZone WHERE "
        "turnEnding = 99999;",
        kSmugglersNod);
    if (c.nodStealth >= 0) {
        sql += rowFormat(
            "INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, ext1, "
            "ext2, ext3) VALUES (%d, %d, 1, -100, 0, 0, 0);"
            "INSERT INTO RumorZone (mapZoneId, rumorType, turnStarted, turnEnding, characterKnows, "
            "characterIgnored, altId, altCount, gameContactId) VALUES (1, 1, 0, 99999, 0, 0, 0, 0, 0);",
            captainRowId, kSmugglersNod);
    }
    return sql;
}

// Our captain as the draw's rules find her among the crew (the talent's
// holder), with the case's stealth while the case runs.
class NodHolder {
public:
    NodHolder(KVMapShipSprite* ship, const SeededDraw& c)
        : captain(ship->findCrewMember(ship->getCaptain()->getId())),
          stealth(captain != nullptr ? captain->getSkStealth() : 0) {
        if (captain != nullptr && c.nodStealth >= 0) {
            captain->setSkStealth(c.nodStealth);
        }
    }
    ~NodHolder() {
        if (captain != nullptr) {
            captain->setSkStealth(stealth);
        }
    }
    NodHolder(const NodHolder&) = delete;
    NodHolder& operator=(const NodHolder&) = delete;

    KVEGameCharacterModel* const captain;

private:
    const int stealth;
};

struct SeededDrawFigures {
    int reputation;
    int weightedReputation;
    int scores;
    int nextDraw;
    std::string rows;
    int rumorsLearned;
};

inline void expectDrawFigures(const SeededDraw& c, const SeededDrawFigures& got) {
    EXPECT_EQ(got.reputation, c.reputation);
    EXPECT_EQ(got.weightedReputation, c.weightedReputation);
    EXPECT_EQ(got.scores, c.scores);
    EXPECT_EQ(got.nextDraw, c.nextDraw) << "the draw drew a different count of numbers";
    EXPECT_EQ(got.rows, c.rows);
    EXPECT_EQ(got.rumorsLearned, c.rumorsLearned);
    if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "figures: " << got.reputation << ", " << got.weightedReputation << ", " << got.scores << ", "
                      << got.nextDraw << ", rumors " << got.rumorsLearned << ",\n"
                      << got.rows;
    }
}
