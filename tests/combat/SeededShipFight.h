// The seeded ship fight both its plays check: on the screen's queue and on
// the fight's rules alone. A launched captain's trained crew against a twin
// of its ship manned by a copy of it, at range 5 and hostility -3; from the
// first turn's start the generators are seeded 4242 and both ships order
// every working weapon each turn.
#pragma once

#include <functional>
#include <ostream>
#include <vector>

class KVShipFight;
struct KVShipCombatAction;

constexpr int kSeededFightSeed = 4242;

// One step of the fight as the table records it: a shot's damage (code
// 33) or the turn's component damage (code 6), with both hulls and both
// crews after it.
struct FightStep {
    int turn;
    int action;
    bool ours;   // our ship acted
    int result;  // a shot's 1 hit, -1 miss, -2 intercepted; 0 for component damage
    int enemyHull;
    int ourHull;
    int enemyCrew;
    int ourCrew;
    bool operator==(const FightStep& o) const {
        return turn == o.turn && action == o.action && ours == o.ours && result == o.result &&
               enemyHull == o.enemyHull && ourHull == o.ourHull && enemyCrew == o.enemyCrew && ourCrew == o.ourCrew;
    }
};

inline std::ostream& operator<<(std::ostream& out, const FightStep& s) {
    return out << "{" << s.turn << ", " << s.action << ", " << (s.ours ? "true" : "false") << ", " << s.result << ", "
               << s.enemyHull << ", " << s.ourHull << ", " << s.enemyCrew << ", " << s.ourCrew << "}";
}

// Seed 4242: our missiles and autocannons wear the enemy down while its
// shots miss, and after the thirteenth turn it fires no more; its crew
// falls to 1 of 8 in 26 turns and it can no longer man its stations.
inline const std::vector<FightStep> kSeededFight = {
    {1, 33, true, 1, 316, 320, 8, 8},    {1, 33, true, -1, 316, 320, 8, 8},   {1, 33, false, -1, 316, 320, 8, 8},
    {1, 33, false, -1, 316, 320, 8, 8},  {1, 33, false, -1, 316, 320, 8, 8},  {1, 33, true, -1, 316, 320, 8, 8},
    {1, 6, false, 0, 316, 320, 8, 8},    {2, 33, false, -1, 316, 320, 8, 8},  {2, 33, true, -1, 316, 320, 8, 8},
    {2, 33, true, -1, 316, 320, 8, 8},   {2, 33, false, -1, 316, 320, 8, 8},  {2, 33, false, -1, 316, 320, 8, 8},
    {2, 33, true, 1, 309, 320, 8, 8},    {2, 6, false, 0, 309, 320, 8, 8},    {3, 33, false, -1, 309, 320, 8, 8},
    {3, 33, true, -1, 309, 320, 8, 8},   {3, 33, true, -1, 309, 320, 8, 8},   {3, 33, false, -1, 309, 320, 8, 8},
    {3, 33, true, -1, 309, 320, 8, 8},   {3, 33, false, -1, 309, 320, 8, 8},  {3, 6, false, 0, 309, 320, 8, 8},
    {4, 33, true, 1, 304, 320, 8, 8},    {4, 33, false, -1, 304, 320, 8, 8},  {4, 33, false, -1, 304, 320, 8, 8},
    {4, 33, true, 1, 298, 320, 8, 8},    {4, 33, false, -1, 298, 320, 8, 8},  {4, 33, true, -1, 298, 320, 8, 8},
    {4, 6, false, 0, 298, 320, 8, 8},    {5, 33, false, -1, 298, 320, 8, 8},  {5, 33, true, 1, 291, 320, 8, 8},
    {5, 33, true, -1, 291, 320, 8, 8},   {5, 33, false, -1, 291, 320, 8, 8},  {5, 33, true, 1, 287, 320, 8, 8},
    {5, 33, false, -1, 287, 320, 8, 8},  {5, 6, false, 0, 287, 320, 8, 8},    {6, 33, true, 1, 283, 320, 8, 8},
    {6, 33, true, 1, 275, 320, 8, 8},    {6, 33, false, -1, 275, 320, 8, 8},  {6, 33, true, -1, 275, 320, 8, 8},
    {6, 33, false, -1, 275, 320, 8, 8},  {6, 33, false, -1, 275, 320, 8, 8},  {6, 6, false, 0, 275, 320, 8, 8},
    {7, 33, true, -1, 275, 320, 8, 8},   {7, 33, false, -1, 275, 320, 8, 8},  {7, 33, true, -1, 275, 320, 8, 8},
    {7, 33, false, -1, 275, 320, 8, 8},  {7, 33, true, 1, 270, 320, 8, 8},    {7, 33, false, -1, 270, 320, 8, 8},
    {7, 6, false, 0, 270, 320, 8, 8},    {8, 33, true, 1, 264, 320, 8, 8},    {8, 33, true, -1, 264, 320, 8, 8},
    {8, 33, false, -1, 264, 320, 8, 8},  {8, 33, false, -1, 264, 320, 8, 8},  {8, 33, true, -1, 264, 320, 8, 8},
    {8, 33, false, -1, 264, 320, 8, 8},  {8, 6, false, 0, 264, 320, 8, 8},    {9, 33, false, -1, 264, 320, 8, 8},
    {9, 33, false, -1, 264, 320, 8, 8},  {9, 33, true, -1, 264, 320, 8, 8},   {9, 33, false, -1, 264, 320, 8, 8},
    {9, 33, true, 1, 259, 320, 8, 8},    {9, 33, true, -1, 259, 320, 8, 8},   {9, 6, false, 0, 259, 320, 8, 8},
    {10, 33, true, 1, 250, 320, 8, 8},   {10, 33, true, -1, 250, 320, 8, 8},  {10, 33, false, -1, 250, 320, 8, 8},
    {10, 33, false, -1, 250, 320, 8, 8}, {10, 33, true, 1, 244, 320, 8, 8},   {10, 33, false, -1, 244, 320, 8, 8},
    {10, 6, false, 0, 244, 320, 8, 8},   {11, 33, true, 1, 235, 320, 8, 8},   {11, 33, false, -1, 235, 320, 8, 8},
    {11, 33, false, -1, 235, 320, 8, 8}, {11, 33, false, -1, 235, 320, 8, 8}, {11, 33, true, 1, 231, 320, 8, 8},
    {11, 33, true, 1, 227, 320, 8, 8},   {11, 6, false, 0, 227, 320, 8, 8},   {12, 33, true, 1, 223, 320, 8, 8},
    {12, 33, true, 1, 219, 320, 8, 8},   {12, 33, false, -1, 219, 320, 8, 8}, {12, 33, true, 1, 210, 320, 8, 8},
    {12, 6, false, 0, 210, 320, 7, 8},   {13, 33, false, -1, 210, 320, 7, 8}, {13, 33, true, 1, 204, 320, 7, 8},
    {13, 33, true, -1, 204, 320, 7, 8},  {13, 33, true, 1, 197, 320, 7, 8},   {13, 6, false, 0, 197, 320, 7, 8},
    {14, 33, true, -1, 197, 320, 7, 8},  {14, 33, true, -1, 197, 320, 7, 8},  {14, 33, true, -1, 197, 320, 7, 8},
    {14, 6, false, 0, 197, 320, 7, 8},   {15, 33, true, 1, 191, 320, 7, 8},   {15, 33, true, 1, 186, 320, 7, 8},
    {15, 33, true, -1, 186, 320, 7, 8},  {15, 6, false, 0, 186, 320, 7, 8},   {16, 33, true, -1, 186, 320, 7, 8},
    {16, 33, true, -1, 186, 320, 7, 8},  {16, 33, true, -1, 186, 320, 7, 8},  {16, 6, false, 0, 186, 320, 7, 8},
    {17, 33, true, -1, 186, 320, 7, 8},  {17, 33, true, 1, 180, 320, 7, 8},   {17, 33, true, 1, 176, 320, 7, 8},
    {17, 6, false, 0, 176, 320, 7, 8},   {18, 33, true, -1, 176, 320, 7, 8},  {18, 33, true, -1, 176, 320, 7, 8},
    {18, 33, true, -1, 176, 320, 7, 8},  {18, 6, false, 0, 176, 320, 7, 8},   {19, 33, true, -1, 176, 320, 7, 8},
    {19, 33, true, -1, 176, 320, 7, 8},  {19, 33, true, -1, 176, 320, 7, 8},  {19, 6, false, 0, 176, 320, 7, 8},
    {20, 33, true, 1, 170, 320, 7, 8},   {20, 33, true, 1, 163, 320, 7, 8},   {20, 33, true, 1, 157, 320, 7, 8},
    {20, 6, false, 0, 157, 320, 7, 8},   {21, 33, true, 1, 150, 320, 7, 8},   {21, 33, true, 1, 145, 320, 7, 8},
    {21, 33, true, -1, 145, 320, 7, 8},  {21, 6, false, 0, 145, 320, 7, 8},   {22, 33, true, -1, 145, 320, 7, 8},
    {22, 33, true, 1, 138, 320, 7, 8},   {22, 33, true, 1, 134, 320, 7, 8},   {22, 6, false, 0, 134, 320, 7, 8},
    {23, 33, true, -1, 134, 320, 7, 8},  {23, 33, true, -1, 134, 320, 7, 8},  {23, 33, true, 1, 129, 320, 7, 8},
    {23, 6, false, 0, 129, 320, 7, 8},   {24, 33, true, -1, 129, 320, 7, 8},  {24, 33, true, -1, 129, 320, 7, 8},
    {24, 33, true, 1, 125, 320, 7, 8},   {24, 6, false, 0, 125, 320, 7, 8},   {25, 33, true, -1, 125, 320, 7, 8},
    {25, 33, true, 1, 116, 320, 7, 8},   {25, 33, true, 1, 110, 320, 7, 8},   {25, 6, false, 0, 110, 320, 4, 8},
    {26, 33, true, 1, 105, 320, 4, 8},   {26, 33, true, 1, 98, 320, 4, 8},    {26, 33, true, 1, 90, 320, 4, 8},
    {26, 6, false, 0, 90, 320, 1, 8},
};

// What a seeded fight's play gave: its table, the endings and result screens
// run while it was fought, and those run after it had ended (none may).
struct SeededFightPlay {
    std::vector<FightStep> steps;
    int endings = 0;
    int resultScreens = 0;
    int lateEndings = 0;
};

// Plays the fight from its first turn's start with the generators seeded:
// each turn `sendTurn` orders every working weapon of both ships and sends
// the orders, and `step` pops and runs one action (false when both queues
// are empty), until the fight ends or 40 turns have passed; then what the
// queues still hold runs into the ended fight.
SeededFightPlay playSeededFight(KVShipFight& fight, const std::function<void()>& sendTurn,
                                const std::function<bool(KVShipCombatAction&)>& step);
