// What a won crew fight pays as its victory screen opens, from a seeded
// generator: each case writes a crew fight of a length against a faction,
// fought on the ground or aboard a ship, with the reward it carries and the
// era the story stands in, seeds the generator just before the result is
// served, and records what the opening leaves: the experience paid in all
// and to each fighter, the score counters, the stash rows a reward hides,
// the Roviru brood's progress, the result rows and the next number the
// generator gives, which tells whether the opening drew as many numbers as
// before. The crew victory screen (CrewVictorySeededTest) plays the table
// over a launched captain's game to these figures; the crew victory's rules
// alone (CrewVictoryOutcomeTest) play its cases on a small save, to figures
// of their own.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewResultRows.h"
#include "db/KWGGameDb.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"

constexpr int kSeededCrewVictorySeed = 5150;
// The wilderness a reward's stash is hidden in: the galaxy's first.
inline int hideoutZone(KWGGameDb* gameDb) {
    for (int id = 1; id < 5000; ++id) {
        KVEMapZoneModel* zone = gameDb->readMapZone(id);
        if (zone != nullptr && zone->getId() == id && zone->getZoneType() == 9) {
            return id;
        }
    }
    return 0;
}

struct SeededCrewVictory {
    const char* name;
    CrewResult fight;
    int reward;              // the pending row's resAltTypeId: 1002-1005 a reward, 0 none
    int era;                 // the era the story stands in
    const char* saveChange;  // run on the save before the fight's rows; "" none
    // What the opening leaves.
    int totalXp;
    std::string fighterXps;  // each paid fighter's amount, in order
    int scores;              // the victory, xeno and stash counters gained, weighted by their type
    std::string stash;       // the stash rows added: "count type faction" a line
    int broodProgress;       // the brood's progress after; -1 without its row
    int nextDraw;
    const char* rows;  // the result rows, "title: text" a line
};

// The brood's progress at 30 with its first milestone reached.
constexpr const char* kCrewBroodPastAQuarter =
    "DELETE FROM GameState WHERE stateType IN (9012, 9050, 9051, 9052, 9053, 9082); "
    "INSERT INTO GameState (stateType, stateStatus) VALUES (9012, 30), (9050, 1);";

inline const std::vector<SeededCrewVictory>& seededCrewVictories() {
    static const std::vector<SeededCrewVictory> table = {
        {"a ground win of three turns",
         {2, CrewResult::Ground, 3, 2, 3, 0},
         0,
         0,
         "",
         93,
         "31 31 31",
         20,
         "",
         -1,
         2174,
         ""},
        {"a boarding won against the Daruru",
         {2, CrewResult::BoardedEnemy, 5, 50, 3, 0},
         0,
         0,
         "",
         125,
         "25 50 50",
         57,
         "",
         -1,
         19664,
         ""},
        {"a pirate stash",
         {2, CrewResult::Ground, 2, 3, 2, 0},
         1002,
         0,
         "",
         66,
         "33 33",
         63,
         "13 58 0\n",
         -1,
         17461,
         "Cargo Location Stolen!: We've successfully defeated the pirates and we have the location of their Stash "
         "hidden on the surface of Pitiful Glades which contains 13 Iridlaentine.\n"},
        {"a large pirate stash",
         {2, CrewResult::Ground, 9, 3, 2, 0},
         1003,
         0,
         "",
         18,
         "9 9",
         63,
         "16 52 0\n15 55 0\n",
         -1,
         6505,
         "Cargo Location Stolen!: We've successfully defeated the Pirates and we have the location of their Stash "
         "hidden on the surface of Pitiful Glades which contains 16 Kaffange Royal Jelly and 15 Pruvia Blooms.\n"},
        {"a Daruru spore",
         {2, CrewResult::Ground, 4, 50, 2, 0},
         1004,
         0,
         "",
         87,
         "29 58",
         57,
         "9 51 50\n",
         -1,
         19664,
         "Daruru Location Traced!: We've successfully defeated the Daruru and we have traced their source, a spore "
         "hidden on the surface of Pitiful Glades which contains 9 Daruru Xeno Artifacts.\n"},
        {"a Roviru spore",
         {2, CrewResult::Ground, 4, 51, 2, 0},
         1005,
         0,
         "",
         87,
         "29 58",
         57,
         "9 61 51\n",
         -1,
         19664,
         "Roviru Location Traced!: We've successfully defeated the Roviru and we have traced their source, a spore "
         "hidden on the surface of Pitiful Glades which contains 9 Roviru Xeno Artifacts.\n"},
        {"a Roviru party in the brood's era",
         {2, CrewResult::Ground, 6, 51, 2, 0},
         0,
         4,
         kCrewBroodPastAQuarter,
         63,
         "21 42",
         57,
         "",
         32,
         19664,
         "Gutting the Roviru Brood: Our efforts to help stem the tide of roviru are paying off. The roviru brood "
         "score has been reduced by 2 to 68/100.\n"},
    };
    return table;
}

// The figures the table keeps, read from the save.
inline int crewVictoryScores(const SaveQuery& committed) {
    return committed("SELECT COALESCE(SUM(scoreValue * scoreType), 0) FROM GameScore WHERE scoreType IN (20, 37, 43);");
}
inline int lastStashRow(const SaveQuery& committed) {
    return committed("SELECT COALESCE(MAX(_id), 0) FROM StashCargo;");
}
inline std::string stashSince(const SaveQuery& committed, int lastRowBefore) {
    std::string rows;
    const int added = committed(rowFormat("SELECT COUNT(*) FROM StashCargo WHERE _id > %d;", lastRowBefore));
    for (int i = 0; i < added; ++i) {
        const std::string row =
            rowFormat("FROM StashCargo WHERE _id > %d ORDER BY _id LIMIT 1 OFFSET %d;", lastRowBefore, i);
        rows += rowFormat("%d %d %d\n", committed("SELECT cargoCount " + row), committed("SELECT cargoTypeId " + row),
                          committed("SELECT cargoFactionId " + row));
    }
    return rows;
}
inline int broodProgress(const SaveQuery& committed) {
    return committed("SELECT COALESCE(MAX(stateStatus), -1) FROM GameState WHERE stateType = 9012;");
}
inline std::string xpFigures(const std::vector<int>& amounts) {
    std::string text;
    for (int amount : amounts) {
        text += (text.empty() ? "" : " ") + std::to_string(amount);
    }
    return text;
}

struct SeededCrewVictoryFigures {
    int totalXp;
    std::string fighterXps;
    int scores;
    std::string stash;
    int broodProgress;
    int nextDraw;
    std::string rows;
};

inline void expectCrewVictoryFigures(const SeededCrewVictory& c, const SeededCrewVictoryFigures& got) {
    EXPECT_EQ(got.totalXp, c.totalXp);
    EXPECT_EQ(got.fighterXps, c.fighterXps);
    EXPECT_EQ(got.scores, c.scores);
    EXPECT_EQ(got.stash, c.stash);
    EXPECT_EQ(got.broodProgress, c.broodProgress);
    EXPECT_EQ(got.nextDraw, c.nextDraw) << "the opening drew a different count of numbers";
    EXPECT_EQ(got.rows, c.rows);
    if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "figures: " << got.totalXp << ", \"" << got.fighterXps << "\", " << got.scores << ", \""
                      << got.stash << "\", " << got.broodProgress << ", " << got.nextDraw << ",\n"
                      << got.rows;
    }
}
