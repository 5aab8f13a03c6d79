// The seeded ship fight with small craft both its plays check: on the
// screen's queue and on the fight's rules alone. A launched captain's
// trained crew with a bomber and a boarding shuttle against a twin of its
// ship manned by a doubled copy of its crew, with an interdictor; at range
// 5 and hostility -3. From the first turn's start the generators are seeded
// 808: every craft is ordered out in the first turn, and each turn our ship
// orders every weapon within a band of the range.
#pragma once

#include <ostream>
#include <set>
#include <vector>

#include "tests/support/combat/FightRows.h"
#include "game/combat/KVShipCombatAction.h"

class KVRegionMap;

constexpr int kSeededCraftFightSeed = 808;

// Small craft kinds as their rows name them.
constexpr int kInterdictor = 1;
constexpr int kBomber = 6;
constexpr int kShuttle = 11;
// Flight plans are talents of this action.
constexpr int kFlightPlanTalents = 113;

// One entry of the fight: its action, the craft it concerns (craft type, 0
// none), the outcome it carries (a hit 1, a miss -1; 0 for others), and the
// range and both hulls after it.
struct CraftFightStep {
    int turn;
    int action;
    int craftType;
    int result;
    int range;
    int ourHull;
    int enemyHull;
    bool operator==(const CraftFightStep& o) const {
        return turn == o.turn && action == o.action && craftType == o.craftType && result == o.result &&
               range == o.range && ourHull == o.ourHull && enemyHull == o.enemyHull;
    }
};

inline std::ostream& operator<<(std::ostream& out, const CraftFightStep& s) {
    return out << "{" << s.turn << ", " << s.action << ", " << s.craftType << ", " << s.result << ", " << s.range
               << ", " << s.ourHull << ", " << s.enemyHull << "}";
}

// The actions the table records.
inline const std::set<int> kCraftActions = {9, 11, 13, 17, 18, 21, 22, 24, 34};

// Seed 808: all three craft launch in the first turn; in the second our
// guns hit the enemy interdictor, our bomber's run misses, the enemy's guns
// miss our shuttle, whose run fails but leaves its boarding order, and the
// boarding roll of the turn's end puts our party aboard.
inline const std::vector<CraftFightStep> kCraftFight = {
    {1, 18, 2, 0, 5, 320, 320},  {1, 18, 3, 0, 5, 320, 320}, {1, 18, 1, 0, 5, 320, 320},  {2, 9, 1, 1, 5, 320, 320},
    {2, 13, 2, -1, 5, 320, 320}, {2, 9, 3, -1, 5, 320, 320}, {2, 17, 3, -1, 5, 320, 320}, {2, 34, 0, 0, 5, 320, 320},
};

// The generator's next draw below kCraftFightDrawRange once the boarding
// has run: where the play leaves it when every draw was made in its place.
constexpr int kCraftFightDrawRange = 1000000;
constexpr int kCraftFightNextDraw = 31330;

// The craft type of the craft an action concerns (the acting one first); 0
// for none.
int craftTypeOf(const KVShipCombatAction& action);
// The enemy flies an interdictor on a dogfight plan and has a crew big
// enough to fight off a boarding.
void prepareCraftFightEnemy(const SaveChange& changeSave, const SaveQuery& committed, int shipId);
// Ours: a bomber on a bombing run and a boarding shuttle, read aboard.
void prepareCraftFightOurs(KVRegionMap* map, const SaveChange& changeSave, const SaveQuery& committed);
