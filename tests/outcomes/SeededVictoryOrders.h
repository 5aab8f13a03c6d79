// The victory's orders over the beaten ship from a seeded generator: each
// case beats a ship of a faction and captain kind, seeds the generator just
// before its orders, and records what they leave: the credits, the
// reputation over every faction (and weighted by faction, so that a change
// moved from one faction to another shows), the crew's experience, the
// result rows they add and the next number the generator gives, which
// tells whether the orders drew as many numbers as before. The victory
// screen (VictoryOrdersSeededTest) plays the table over a launched
// captain's game to these figures; the outcome's rules alone
// (VictoryOutcomeTest) play its cases on a small save, to figures of their
// own.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/combat/FightRows.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameShipModel.h"
#include "models/RowText.h"

constexpr int kSeededOrdersSeed = 4711;
constexpr int kSeededEnemyFuel = 50;

struct SeededVictoryOrders {
    const char* name;
    int faction;             // the beaten ship's faction
    int aiType;              // the beaten captain's kind
    int era;                 // the era the story stands in
    const char* saveChange;  // run on the save before the fight's rows; "" none
    bool lowTanks;           // our tanks 10 short of full, the beaten ship's holding 50
    // The crew's experience the victory screen has told before the orders:
    // an order's result row tells the screen's total.
    int openingXp;
    std::vector<std::string> orders;
    // What the orders leave.
    int money;
    int reputation;
    int weightedReputation;
    int crewXp;
    int nextDraw;
    const char* rows;  // the result rows the orders added, "title: text" a line
};

// The brood's progress at 30 with its first milestone reached.
constexpr const char* kBroodPastAQuarter =
    "DELETE FROM GameState WHERE stateType IN (9012, 9050, 9051, 9052, 9053, 9082); "
    "INSERT INTO GameState (stateType, stateStatus) VALUES (9012, 30), (9050, 1);";

inline const std::vector<SeededVictoryOrders>& seededVictoryOrders() {
    static const std::vector<SeededVictoryOrders> table = {
        {"an indie ship destroyed",
         0,
         5,
         0,
         "",
         false,
         178,
         {"Destroy"},
         0,
         0,
         0,
         65,
         12962,
         "Ship Destroyed: We open fire on the helpless ship, destroying her and killing her crew. 100 Morale lost but "
         "gained 243 Experience across the crew. \n"},
        {"a trader destroyed and salvaged",
         2,
         4,
         0,
         "",
         false,
         129,
         {"Destroy", "Salvage"},
         72,
         -22,
         -44,
         105,
         12962,
         "Ship Destroyed: We open fire on the helpless ship, destroying her and killing her crew. 14 Reputation lost "
         "but gained 194 Experience across the crew. \n"
         "Ship Salvaged: We earned $72 in salvage and lost 8 Reputation. The 3 crew with the Vulture Trait added 30% "
         "in value.\n"},
        {"a xeno ship destroyed and salvaged",
         50,
         50,
         0,
         "",
         false,
         129,
         {"Destroy", "Salvage"},
         85,
         15,
         30,
         535,
         2322,
         "Ship Destroyed: Our guns blaze with righteous fury, annihilating the xeno ship. Vengeance is ours and we "
         "gained 524 Experience across the crew. \n"
         "Ship Salvaged: We earned $85 in salvage and gained 15 Reputation with Rezaz Syndicate. 3 Vulture crew added "
         "+30% in value. \n"},
        {"a roviru ship destroyed in the brood's era",
         51,
         51,
         4,
         kBroodPastAQuarter,
         false,
         123,
         {"Destroy", "Salvage"},
         85,
         13,
         26,
         595,
         12805,
         "Ship Destroyed: Our guns blaze with righteous fury, annihilating the xeno ship. Vengeance is ours and we "
         "gained 518 Experience across the crew. \n"
         "Gutting the Roviru Brood: Our efforts to help stem the tide of roviru are paying off. The roviru brood score "
         "has been reduced by 3 to 67/100.\n"
         "Ship Salvaged: We earned $85 in salvage and gained 13 Reputation with Rezaz Syndicate. 3 Vulture crew added "
         "+30% in value. \n"},
        {"a trader ransomed",
         2,
         5,
         0,
         "",
         false,
         123,
         {"Ransom"},
         24,
         -2,
         -4,
         24,
         12511,
         "Ship Ransomed: Rezaz Syndicate was willing to pay $24 in ransom to regain the ship and crew in working "
         "condition. We have lost 2 Reputation but gained 24 Experience across the crew. \n"},
        {"fuel taken from a military ship, then a ransom",
         2,
         4,
         0,
         "",
         true,
         112,
         {"Take Fuel", "Ransom"},
         24,
         -8,
         -16,
         45,
         12962,
         "Fuel Stolen: We stole 10 units of Fuel. We lost 6 Reputation.\n"
         "Ship Ransomed: Rezaz Syndicate was willing to pay $24 in ransom to regain the ship and crew in working "
         "condition. We have lost 2 Reputation but gained 20 Experience across the crew. \n"},
        {"fuel taken from a pirate",
         2,
         3,
         0,
         "",
         true,
         129,
         {"Take Fuel"},
         0,
         0,
         0,
         25,
         4643,
         "Fuel Stolen: We stole 10 units of Fuel. A minor theft from these pirates will not cost us any "
         "Reputation.\n"},
    };
    return table;
}

// The reputation over every faction, and weighted by faction, in the save.
inline int reputationOverAll(const SaveQuery& committed) {
    return committed("SELECT SUM(rep) FROM CharacterRank;");
}
inline int reputationByFaction(const SaveQuery& committed) {
    return committed("SELECT SUM(rep * factionId) FROM CharacterRank;");
}

// Our tanks 10 short of full, the beaten ship's holding kSeededEnemyFuel.
inline void lowerTanks(KVRegionMap* map, const SaveChange& changeSave, int enemyShip) {
    KVEGameShipModel* ours = map->getShipSprite()->getShip();
    ours->setFuelMax(std::max(ours->getFuelMax(), 40));
    ours->setFuel(ours->getFuelMax() - 10);
    changeSave(rowFormat("UPDATE GameShip SET fuel = %d WHERE _id = %d;", kSeededEnemyFuel, enemyShip));
}

// The figures of a case as the table writes them, for a message.
inline std::string seededFigures(int money, int reputation, int weighted, int crewXp, int nextDraw,
                                 const std::string& rows) {
    std::string quoted;
    for (char c : rows) {
        if (c == '\n') {
            quoted += "\\n\"\n\"";
        } else if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else {
            quoted += c;
        }
    }
    return std::to_string(money) + ", " + std::to_string(reputation) + ", " + std::to_string(weighted) + ", " +
           std::to_string(crewXp) + ", " + std::to_string(nextDraw) + ",\n\"" + quoted + "\"";
}
