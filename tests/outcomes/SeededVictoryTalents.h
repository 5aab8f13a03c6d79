// The crew's talents on the victory from a seeded generator: each case beats
// a ship of a faction and captain kind, wears our ship and crew down the
// same way (the hull, every compartment, the small craft, the crew's health
// and morale), gives the captain a talent of the game's data (its result
// and action changed for a talent the data gives no victory action) and
// uses it so many times just after seeding the generator. It records what
// the uses leave: the save's figures that moved, the result rows and the
// next number the generator gives, which tells whether they drew as many
// numbers as before. The victory screen (VictoryTalentsSeededTest) plays the
// table over a launched captain's game to these figures (the launched
// crew's three Vultures add their 30 % to a salvage); the talents' rules
// alone (VictoryTalentOutcomeTest) play its cases on a small save, to
// figures of their own.
#pragma once

#include <string>
#include <vector>

#include "SeededVictoryOrders.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVVictoryOutcome.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/support/combat/FightRows.h"

constexpr int kSeededTalentsSeed = 5150;

struct SeededVictoryTalent {
    const char* name;
    int faction;     // the beaten ship's faction
    int aiType;      // the beaten captain's kind
    int talentType;  // the data's talent (name, picture, skill)
    int dataAction;  // its action in the data, to read it by
    int resultType;  // what it does here; 0 its own
    int actionType;  // the action it answers here; 0 its own
    int uses;
    // The reputation the victory's opening lost with her faction (the
    // screen's balance as the talents are used), for the rules alone.
    int openingBalance;
    // The crew's experience the opening told: an order's row tells the total.
    int openingXp;
    // What the uses leave.
    const char* figures;  // "name +n" of each figure that moved
    int nextDraw;
    const char* rows;  // the result rows the uses added, "title: text" a line
};

inline const std::vector<SeededVictoryTalent>& seededVictoryTalents() {
    static const std::vector<SeededVictoryTalent> table = {
        {"the hull patched", 2, 3, 741, 83, 0, 0, 1, -6, 178, "hull +200 cooling +1", 13149,
         "Hull Repaired: Repaired 200 units of Hull damage.\n"},
        {"one compartment patched", 2, 3, 178, 66, 0, 0, 1, -5, 129, "damage -10 cooling +1", 13149,
         "Components Repaired: Wren Calder's Patch the Hull repaired 10% of damage (Standard Bridge by 10%).\n"},
        {"a few compartments welded", 2, 3, 147, -2, 0, 0, 1, -5, 129, "damage -40 cooling +1", 22266,
         "Components Repaired: Wren Calder's Hull Welding repaired 40% of damage (Standard Bridge by 10%, Standard "
         "Void Engine M1000 by 10%, Standard Hyperwarp Drive H1000 by 10%, Standard Autocannon by 10%).\n"},
        {"a salvage's hull repaired", 2, 4, 147, -2, 0, 67, 1, -9, 163,
         "money +44 reputation -10 weighted -20 hull +3 cooling +1 valueBonus +10 crewXp +35 dealtWith +1", 2174,
         "Hull Welding: Wren Calder's Hull Welding repaired 3 Hull Points and increased our salvage profit by 10%.\n"
         "Ship Salvaged: We earned $44 in salvage and lost 10 Reputation. The 3 crew with the Vulture Trait added 30% "
         "in "
         "value.\n"},
        {"the weapons repaired", 2, 3, 147, -2, 21, 0, 1, -6, 129, "damage -30 cooling +1", 13149,
         "Weapon Components Repaired: Wren Calder's Hull Welding Talent repaired 30% of damage across 3 weaponry "
         "components (Standard Autocannon by 10%, Standard Autocannon by 10%, Standard Missile Launcher by 10%).\n"},
        {"a smuggler's hold searched three times", 2, 2, 82, 42, 0, 0, 3, -5, 129, "theirCargo +3720 cooling +1", 17461,
         "Hidden Cargo Discovered: Discovered 20 units of Explosives.\n"
         "Hidden Cargo Discovered: Discovered 10 units of Small Craft Components.\n"
         "Search Already Performed: The Smuggler's ship has already been searched twice -- nothing more will be "
         "found.\n"},
        {"an honourable approach", 2, 4, 92, -2, 0, 0, 1, -7, 136, "reputation +5 weighted +10 cooling +1 fate +3",
         13149,
         "Reputation Bonus: Our honorable approach to victory has restored 5 Reputation with Rezaz Syndicate.\n"},
        {"the wreck bombed", 2, 4, 101, 71, 0, 0, 1, -8, 129,
         "reputation -22 weighted -44 cooling +1 valueBonus +19 rewardBonus +19 crewXp +35 fate -1", 2174,
         "Stiff Salute: Wheeling over the disabled capital ship, Wren Calder's Stiff Salute Talent bombs the ship into "
         "oblivion and adds a 19% bonus to credits and Rep gains from both Destroy and Salvage.\n"
         "Ship Destroyed: We open fire on the helpless ship, destroying her and killing her crew. 22 Reputation lost "
         "but gained 164 Experience across the crew. \n"},
        {"xeno artifacts recovered", 50, 50, 269, 97, 0, 116, 1, 0, 129,
         "money +46 reputation +19 weighted +38 cargo +1 cargoValue +2601 cooling +1 shownCargo +1 crewXp +160 "
         "dealtWith +1",
         15637,
         "Xeno Artifacts Recovered: We combed the wreck and recovered 1 units of Daruru Xeno Artifacts.\n"
         "Ship Salvaged: We earned $46 in salvage and gained 19 Reputation with Rezaz Syndicate. 3 Vulture crew added "
         "+30% in value. \n"},
        {"the crew's morale raised", 2, 3, 423, -1, 0, 0, 1, -4, 193, "cooling +1 spirit +152", 13149,
         "Crush Morale: Invigorated, 8 crew members recovered 19 Morale each.\n"},
        {"the whole crew's morale raised", 50, 50, 423, -1, 0, 105, 1, 0, 129, "cooling +1 spirit +152", 13149,
         "Crush Morale: Invigorated, 8 crew members recovered 19 Morale each.\n"},
        {"the wounded healed", 2, 3, 423, -1, 19, 0, 1, -5, 129, "cooling +1 health +57", 13149,
         "Healed Wounds: Wren Calder's Crush Morale Talent treated 3 crew members in the medical ward and each "
         "recovered 19 HP.\n"},
        {"the prisoners interrogated twice", 2, 1, 82, 42, 22, 0, 2, -6, 129,
         "reputation -2 weighted -4 records +12 cooling +1", 22266,
         "Intel Records Gathered: Wren Calder's Make an Example Talent has forced 4 Intel Records from the enemy "
         "crew.\n"
         "Reputation Lost: We lost 2 Reputation with Rezaz.\n"
         "No Further Intel: They have already told us everything they know. Wren Calder's Make an Example Talent did "
         "not activate.\n"},
        {"the small craft repaired", 2, 3, 147, -2, 31, 0, 1, -6, 163, "", 22266,
         "No Small Craft Repairs Needed: There were no damaged small craft to repair, so Wren Calder's Hull Welding "
         "Talent did not activate.\n"},
    };
    return table;
}

// Our ship and crew worn down as every case finds them: the hull 300 short,
// each compartment 40 % damaged, each small craft 20 hull short, every
// other member at half health (the rest whole) and the first three at 10
// morale (the rest at 70).
inline void wearShipDown(KVRegionMap* map, const SaveChange& changeSave) {
    KVEGameShipModel* ship = map->getShipSprite()->getShip();
    ship->setHull(ship->getHullMax() - 300);
    map->getGameDb()->updateGameShipCombat(ship);
    engine::CCArray* compartments = map->getShipSprite()->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* each = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        each->setComponentDamage(40);
        map->getGameDb()->updateShipDeckCompartmentDamage(each->getId(), 40);
    }
    changeSave(rowFormat("UPDATE GameSmallCraft SET craftDamage = 20 WHERE gameShipId = %d;", ship->getId()));
    int i = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        member->setHealth(i % 2 == 1 ? member->getMaxHealth() / 2 : member->getMaxHealth());
        member->setSpirit(i < 3 ? 10 : 70);
        ++i;
    }
}

// The case's talent among the talents usable, its result and action types
// set as the case gives them; null when it is not there.
inline KVETalentModel* seededTalentAmong(engine::CCArray* talents, const SeededVictoryTalent& c) {
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (talent->getTalentType() == c.talentType) {
            if (c.resultType != 0) {
                talent->setResultType(c.resultType);
            }
            if (c.actionType != 0) {
                talent->setActionType(c.actionType);
            }
            return talent;
        }
    }
    return nullptr;
}

// The case's talent held by our captain, ready, as the victory reads it.
inline KVETalentModel* captainsTalent(KVRegionMap* map, const SaveChange& changeSave, const SeededVictoryTalent& c) {
    const int captain = map->getShipSprite()->getCaptain()->getId();
    changeSave(
        rowFormat("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn) "
                  "VALUES (%d, %d, 1, -1000);",
                  captain, c.talentType));
    return seededTalentAmong(map->getGameDb()->readTalentsUsableByAction(map->getGameData()->getTurn(), c.dataAction,
                                                                         map->getShipSprite()->getShip()->getId()),
                             c);
}

// The case's talent taken back from our captain after it.
inline void takeTalentBack(KVRegionMap* map, const SaveChange& changeSave, const SeededVictoryTalent& c) {
    changeSave(rowFormat("DELETE FROM GameTalent WHERE gameCharacterId = %d AND talentType = %d;",
                         map->getShipSprite()->getCaptain()->getId(), c.talentType));
}

// The figures a talent may move, by name, read from the save, the crew on
// the map and the victory's tally (the beaten ship's id for her hold, the
// fight row's fate). An intel record's world and conflict are picked by the
// save's own SQL random order, which no seed holds, and are left out.
struct TalentFigure {
    std::string name;
    int value;
};

inline std::vector<TalentFigure> talentFigures(KVRegionMap* map, const SaveQuery& committed, int enemyShipId,
                                               const KVVictoryTally& tally, int fate) {
    const int ours = map->getShipSprite()->getShip()->getId();
    int health = 0;
    int spirit = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        health += member->getHealth();
        spirit += member->getSpirit();
    }
    return {
        {"money", committed("SELECT money FROM GameData;")},
        {"reputation", reputationOverAll(committed)},
        {"weighted", reputationByFaction(committed)},
        {"hull", committed(rowFormat("SELECT hull FROM GameShip WHERE _id = %d;", ours))},
        {"damage",
         committed(rowFormat("SELECT IFNULL(SUM(componentDamage), 0) FROM ShipDeckCompartment WHERE gameShipId = %d;",
                             ours))},
        {"craft",
         committed(rowFormat("SELECT IFNULL(SUM(craftDamage), 0) FROM GameSmallCraft WHERE gameShipId = %d;", ours))},
        {"cargo",
         committed(rowFormat("SELECT IFNULL(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId = %d;", ours))},
        {"cargoValue",
         committed(rowFormat("SELECT IFNULL(SUM(cargoCount * cargoTypeId * (cargoFactionId + 1)), 0) FROM ShipCargo "
                             "WHERE gameShipId = %d;",
                             ours))},
        {"theirCargo",
         committed(rowFormat("SELECT IFNULL(SUM(cargoCount * cargoTypeId * (cargoFactionId + 1)), 0) FROM ShipCargo "
                             "WHERE gameShipId = %d;",
                             enemyShipId))},
        {"records", committed("SELECT IFNULL(SUM(recordCount * (factionId + 1)), 0) FROM GameRecord;")},
        {"cooling", committed("SELECT COUNT(*) FROM GameTalent WHERE talentUsedTurn = (SELECT turn FROM GameData);")},
        {"health", health},
        {"spirit", spirit},
        {"shownCargo", map->getShipSprite()->getCargoTotal()},
        {"valueBonus", tally.valueBonusPercent},
        {"rewardBonus", tally.rewardBonusPercent},
        {"crewXp", tally.crewXpTotal},
        {"dealtWith", tally.shipDealtWith ? 1 : 0},
        {"fate", fate},
    };
}

// "name +n" (or -n) of each figure that moved, a space between.
inline std::string movedFigures(const std::vector<TalentFigure>& before, const std::vector<TalentFigure>& after) {
    std::string moved;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
        const int change = after[i].value - before[i].value;
        if (change != 0) {
            moved += (moved.empty() ? "" : " ") + before[i].name + (change > 0 ? " +" : " ") + std::to_string(change);
        }
    }
    return moved;
}
