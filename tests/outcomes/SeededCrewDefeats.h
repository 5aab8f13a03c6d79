// What a lost crew fight leaves as its defeat screen opens, from a seeded
// generator: each case writes a crew fight lost on the ground, aboard a
// ship we boarded or aboard ours, against a faction, with the struck
// compartment and what the boarders took, seeds the generator just before
// the result is served, and records the score counters, the save's figures
// over our ship (its compartments' damage weighted by their place, its
// effects, its hold), the result rows and the next number the generator
// gives, which tells whether the opening drew as many numbers as before.
// The crew defeat screen (CrewDefeatSeededTest) plays the table over a
// launched captain's game to these figures; the crew defeat's rules alone
// (CrewDefeatOutcomeTest) play its cases on a small save, to figures of
// their own.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewResultRows.h"
#include "models/RowText.h"

constexpr int kSeededCrewDefeatSeed = 6262;

struct SeededCrewDefeat {
    const char* name;
    CrewResult fight;
    int stolen;       // the pending row's resAltTypeId: 1001 our hold stolen
    bool struckRoom;  // the fight was over our ship's first compartment
    // What the opening leaves.
    int scores;        // the defeat and xeno counters gained, weighted by their type
    std::string save;  // seededCrewDefeatSave
    int nextDraw;
    const char* rows;  // the result rows, "title: text" a line
};

inline const std::vector<SeededCrewDefeat>& seededCrewDefeats() {
    static const std::vector<SeededCrewDefeat> table = {
        {"lost on the ground",
         {1, CrewResult::Ground, 3, 2, 2, 2},
         0,
         true,
         21,
         "damage 860; effects 0 0; hold 255",
         18761,
         ""},
        {"lost boarding the enemy",
         {1, CrewResult::BoardedEnemy, 3, 2, 2, 2},
         0,
         true,
         21,
         "damage 860; effects 0 0; hold 255",
         18761,
         ""},
        {"boarded and sabotaged",
         {1, CrewResult::BoardedOurs, 3, 2, 2, 2},
         0,
         true,
         21,
         "damage 944; effects 1 220; hold 255",
         10922,
         "Ship Sabotaged: Enemy damaged our Standard Bridge, component damage is 52.\nCrippling Dread!: Your ship and "
         "crew are now suffering from 'Crippling Dread' effect.\n"},
        {"boarded without a struck compartment",
         {1, CrewResult::BoardedOurs, 3, 2, 2, 2},
         0,
         false,
         21,
         "damage 860; effects 1 220; hold 255",
         18761,
         "Crippling Dread!: Your ship and crew are now suffering from 'Crippling Dread' effect.\n"},
        {"boarded and robbed",
         {1, CrewResult::BoardedOurs, 3, 3, 2, 2},
         1001,
         true,
         21,
         "damage 944; effects 1 220; hold 0",
         10922,
         "Ship Sabotaged: Enemy damaged our Standard Bridge, component damage is 52.\nCrippling Dread!: Your ship and "
         "crew are now suffering from 'Crippling Dread' effect.\nCargo Stolen!: All of our cargo has been stolen by "
         "the pirate's daring boarding assault crew.\n"},
        {"boarded by the Daruru",
         {1, CrewResult::BoardedOurs, 3, 50, 2, 2},
         0,
         true,
         59,
         "damage 944; effects 1 220; hold 255",
         10922,
         "Ship Sabotaged: Enemy damaged our Standard Bridge, component damage is 52.\nCrippling Dread!: Your ship and "
         "crew are now suffering from 'Crippling Dread' effect.\n"},
        {"robbed on the ground",
         {1, CrewResult::Ground, 3, 3, 2, 2},
         1001,
         false,
         21,
         "damage 860; effects 0 0; hold 0",
         18761,
         "Cargo Stolen!: All of our cargo has been stolen by the pirate's daring boarding assault crew.\n"},
    };
    return table;
}

// The defeat and xeno defeat counters, weighted by their type.
inline int crewDefeatScores(const SaveQuery& committed) {
    return committed("SELECT COALESCE(SUM(scoreValue * scoreType), 0) FROM GameScore WHERE scoreType IN (21, 38);");
}

// Our ship's figures a defeat moves: its compartments' damage weighted by
// their place, its effects and its hold.
inline std::string seededCrewDefeatSave(const SaveQuery& committed, int ourShipId) {
    return rowFormat(
        "damage %d; effects %d %d; hold %d",
        committed(rowFormat("SELECT COALESCE(SUM(componentDamage * (_id %% 13 + 1)), 0) FROM ShipDeckCompartment "
                            "WHERE gameShipId = %d;",
                            ourShipId)),
        committed(rowFormat("SELECT COUNT(*) FROM GameShipEffect WHERE gameShipId = %d;", ourShipId)),
        committed(rowFormat("SELECT COALESCE(SUM(effectType * activeTurns), 0) FROM GameShipEffect WHERE gameShipId "
                            "= %d;",
                            ourShipId)),
        committed(rowFormat("SELECT COALESCE(SUM(cargoCount * cargoTypeId), 0) FROM ShipCargo WHERE gameShipId = %d;",
                            ourShipId)));
}

// The save each case starts from: our ship whole, without effects, with one
// batch in the hold.
inline std::string seededCrewDefeatStart(int ourShipId) {
    return rowFormat(
        "DELETE FROM GameShipEffect; UPDATE ShipDeckCompartment SET componentDamage = _id %% 3 * 10; "
        "DELETE FROM ShipCargo WHERE gameShipId = %d; "
        "INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) VALUES (%d, 51, 0, 5, "
        "10);",
        ourShipId, ourShipId);
}
inline int firstCompartment(const SaveQuery& committed, int shipId) {
    return committed(rowFormat("SELECT MIN(_id) FROM ShipDeckCompartment WHERE gameShipId = %d;", shipId));
}

struct SeededCrewDefeatFigures {
    int scores;
    std::string save;
    int nextDraw;
    std::string rows;
};

inline void expectCrewDefeatFigures(const SeededCrewDefeat& c, const SeededCrewDefeatFigures& got) {
    EXPECT_EQ(got.scores, c.scores);
    EXPECT_EQ(got.save, c.save);
    EXPECT_EQ(got.nextDraw, c.nextDraw) << "the opening drew a different count of numbers";
    EXPECT_EQ(got.rows, c.rows);
    if (got.scores != c.scores || got.save != c.save || got.nextDraw != c.nextDraw || got.rows != c.rows) {
        ADD_FAILURE() << "figures of " << c.name << "|" << got.scores << "|" << got.save << "|" << got.nextDraw << "|"
                      << escapedLines(got.rows);
    }
}
