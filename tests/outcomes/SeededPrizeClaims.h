// The victory's prize claims from a seeded generator: each case beats a ship
// of a faction at war with a faction whose court sits in the region (or one
// whose court does not), the captain standing high enough with the court's
// side to claim her, seeds the generator and claims her as a tap on the
// "Lawful Prize" row would. It records what the claim leaves in the save,
// the result rows and the next number the generator gives, which tells
// whether the claim drew as many numbers as before. The victory screen
// plays it (VictoryPrizeSeededTest), a case to a game.
#pragma once

#include <string>
#include <vector>

#include "SeededVictoryOrders.h"
#include "SeededVictoryTalents.h"
#include "models/RowText.h"
#include "tests/combat/FightRows.h"

constexpr int kSeededPrizeSeed = 2718;

struct SeededPrizeClaim {
    const char* id;  // the case's name in the test's
    const char* name;
    bool courtHere;  // the court's faction has a zone in the region
    bool allied;     // the beaten faction is allied to a third faction
    // What the claim leaves.
    const char* figures;  // "name +n" of each figure that moved
    int nextDraw;
    const char* rows;  // the result rows the claim added, "title: text" a line
};

inline const std::vector<SeededPrizeClaim>& seededPrizeClaims() {
    static const std::vector<SeededPrizeClaim> table = {
        {"InAWar", "a lawful claim in a war", true, false,
         "money -277500 turn +16 reputation +22 weighted +66 conflictScores +57 prizes +1 berthed +1 owner -2 "
         "theirCrew -8",
         24061,
         "Prize Ship Claimed: At the nearby Rychart Faction Court on Cadonya, Wren Calder's Lawful Prize Talent "
         "claimed the Vesta Corvette as a prize ship.\n"
         "Conflict Victory: Our actions have added +19 Conflict Score for Syndicate Rychart in their Solar War against "
         "Rezaz and we have gained +22 Rep with Rychart. \n"
         "Court Reputation Loss: While our claim is justified by the ongoing Conflict, the Rezaz are enraged by our "
         "action. We lost 0 Reputation.\n"
         "Court Fees Paid: Our claim is judged valid, but the Rychart must be paid. We have tithed $277.5k for the "
         "towing, docking and court fees.\n"},
        {"OnAnAlly", "a claim on a ship whose faction has an ally", true, true,
         "money -277500 turn +16 reputation +5 weighted +49 conflictScores +57 prizes +1 berthed +1 owner -2 theirCrew "
         "-8",
         32606,
         "Prize Ship Claimed: At the nearby Rychart Faction Court on Cadonya, Wren Calder's Lawful Prize Talent "
         "claimed the Vesta Corvette as a prize ship.\n"
         "Conflict Victory: Our actions have added +19 Conflict Score for Syndicate Rychart in their Solar War against "
         "Rezaz and we have gained +22 Rep with Rychart. \n"
         "Court Reputation Loss: While our claim is justified by the ongoing Conflict, the Rezaz are enraged by our "
         "action. We lost 0 Reputation.\n"
         "Court Fees Paid: Our claim is judged valid, but the Rychart must be paid. We have tithed $277.5k for the "
         "towing, docking and court fees.\n"
         "Reputation Lost: Our actions echo through the Rezaz and Ve Vuviri Alliance, we lost 17 Reputation with Ve "
         "Vuviri.\n"},
        {"WithoutACourt", "a claim without a court in the region", false, false, "", 22388,
         "Faction Court Not Found: There is no Ve Vuviri Faction Court within this quadrant, so Wren Calder's Lawful "
         "Prize Talent did not activate.\n"},
    };
    return table;
}

// The figures a claim may move, by name, in the save (the beaten ship's id
// for her berth and crew). The court's zone that berths her is the save's
// pick, not the generator's: only that she is berthed counts.
inline std::vector<TalentFigure> prizeFigures(const SaveQuery& committed, int enemyShipId) {
    return {
        {"money", committed("SELECT money FROM GameData;")},
        {"turn", committed("SELECT turn FROM GameData;")},
        {"reputation", reputationOverAll(committed)},
        {"weighted", reputationByFaction(committed)},
        {"conflictScores", committed("SELECT IFNULL(SUM(factionScore + 3 * factionScore2 + 7 * factionScorePlayer + "
                                     "11 * factionScore2Player), 0) FROM GameConflict;")},
        {"prizes", committed("SELECT IFNULL((SELECT scoreValue FROM GameScore WHERE scoreType = 6), 0);")},
        {"berthed", committed(rowFormat("SELECT mapZoneId > 0 FROM GameShip WHERE _id = %d;", enemyShipId))},
        {"owner", committed(rowFormat("SELECT shipPlayerId FROM GameShip WHERE _id = %d;", enemyShipId))},
        {"theirCrew", committed(rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = %d;", enemyShipId))},
    };
}
