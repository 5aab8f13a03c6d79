// A crew fight's rows as its result screens find them: the pending row in a
// state, of a length and against a faction, with our first members and a
// party of raiders as its fighters, fought on the ground, aboard a beaten
// ship or aboard ours. Header only.
#pragma once

#include <string>

#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameShipModel.h"
#include "models/RowText.h"
#include "tests/support/combat/FightRows.h"
#include "tests/support/map/CrewFightRows.h"

// Result rows as one line, each row's end and quote escaped, the way a
// seeded table writes them; a table's capture prints its figures so.
inline std::string escapedLines(const std::string& rows) {
    std::string line;
    for (char c : rows) {
        if (c == '\n') {
            line += "\\n";
        } else {
            if (c == '"' || c == '\\') line += '\\';
            line += c;
        }
    }
    return line;
}

struct CrewResult {
    // Where the fight was fought.
    enum Where { Ground, BoardedEnemy, BoardedOurs };
    int state;  // 1 lost, 2 won
    Where where;
    int turns;
    int faction;
    int ours;     // our members standing
    int raiders;  // raiders standing
};

// Writes the fight; the raiders belong to the enemy ship when there is one
// (enemyShipId is set to her then). Answers the pending row's id.
inline int addCrewResultRows(KVRegionMap* map, const SaveChange& changeSave, const CrewResult& fight,
                             int& enemyShipId) {
    const int ourShip = map->getShipSprite()->getShip()->getId();
    int shipId = 0;
    if (fight.where == CrewResult::BoardedEnemy) {
        enemyShipId = addEnemyTwin(map, changeSave, fight.faction, false);
        shipId = enemyShipId;
    } else if (fight.where == CrewResult::BoardedOurs) {
        shipId = ourShip;
    }
    const int id = addFightPending(map, 2, fight.state, shipId, 1, -3);
    changeSave(rowFormat("UPDATE GameCombatPending SET combatTurn = %d, combatFactionId = %d WHERE _id = %d;",
                         fight.turns, fight.faction, id));
    changeSave(crewfight::ourFightersSql(id, ourShip, fight.ours));
    changeSave(crewfight::enemyFightersSql(id, ourShip, fight.raiders));
    if (fight.where == CrewResult::BoardedEnemy) {
        changeSave(
            rowFormat("UPDATE GameCharacter SET gameShipId = %d WHERE displayName LIKE 'Raider %%';", enemyShipId));
    }
    return id;
}
