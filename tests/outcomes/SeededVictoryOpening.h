// What a won ship fight gives and costs as the victory screen opens, from a
// seeded generator: the crew's experience and the reputation the beaten
// captain's kind charges or earns, by faction and kind. The generator is
// seeded just before the fight's result is served; each case records the
// reputation over every faction (and weighted by faction), the crew's
// experience, the result rows and the next number the generator gives.
// The victory screen (VictoryOrdersSeededTest) over a launched captain's
// game and the outcome's rules alone over a small save
// (VictoryOpeningRulesTest) play the same table to the same figures, but
// for the crew's experience, which the rules alone ask of a stand-in crew.
#pragma once

#include <vector>

constexpr int kSeededOpeningSeed = 2718;
// The combat router tosses a coin for the map's music before it serves the
// result: the rules alone toss it too, to stand where the screen's opening
// starts.
constexpr int kRouterCoinsBeforeTheResult = 1;

struct SeededVictoryOpening {
    const char* name;
    int faction;  // the beaten ship's faction
    int aiType;   // the beaten captain's kind
    // What the opening leaves.
    int reputation;
    int weightedReputation;
    int crewXp;
    int nextDraw;
    const char* rows;  // the result rows, "title: text" a line
};

inline const std::vector<SeededVictoryOpening>& seededVictoryOpenings() {
    static const std::vector<SeededVictoryOpening> table = {
        {"a hunter of the quadrant's faction", 2, 1, -7, -14, 133, 18439,
         "Reputation Lost: For interfering with a lawful hunter of the quadrant's dominant faction, we lost 7 "
         "Reputation with Rezaz.\n"},
        {"a smuggler of the quadrant's faction", 2, 2, -6, -12, 133, 18439,
         "Reputation Lost: For damaging the illicit traders supporting the quadrant's dominant faction, we lost 6 "
         "Reputation with Rezaz.\n"},
        {"a smuggler of another faction", 3, 2, -1, -5, 133, 8077,
         "Reputation Lost: For damaging the illicit traders supporting the faction, we lost 3 Reputation with "
         "Rychart.\n"
         "Reputation Gained: For persecuting a foreign Smuggler who was running illegal cargo, we gained 2 Reputation "
         "with Rezaz.\n"},
        {"a pirate of another faction", 3, 3, 1, -1, 133, 8077,
         "Reputation Lost: For hampering a pirate who raided the enemies of the faction, we lost 3 Reputation with "
         "Rychart.\n"
         "Reputation Gained: For defeating a foreign Pirate who was raiding local shipping lanes, we gained 4 "
         "Reputation with Rezaz.\n"},
        {"a trader of another faction", 3, 5, -6, -18, 133, 18439,
         "Reputation Lost: For attacking the trading lanes of the faction, we lost 6 Reputation with Rychart.\n"},
        {"an indie zealot", 0, 8, 0, 0, 133, 18439, ""},
        {"a xeno ship", 50, 50, 0, 0, 133, 32606, ""},
    };
    return table;
}
