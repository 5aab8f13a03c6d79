// The least save rows of a crew fight, for the crew combat tests until the
// opponents' generator writes them: our first members (by row id) stand in
// the fight, and an enemy party of plain crew, copies of our first members
// under new character ids and new names, stands against them. Header only;
// the SQL runs on the save beside the game (changeSave of the fixtures).
#pragma once

#include <string>

#include "models/RowText.h"

namespace crewfight {

// Our first `ours` members of the ship join the pending fight.
inline std::string ourFightersSql(int pendingId, int shipId, int ours) {
    return rowFormat(
        "CREATE TEMP TABLE Ours AS SELECT gameCharacterId FROM GameCharacter WHERE gameShipId = %d "
        "ORDER BY _id LIMIT %d;"
        "INSERT INTO GameCombatCharacter (gameCombatPendingId, combatType, gameCharacterId, slot, "
        "characterPlayerId, fromCombatShipId, initScore) "
        "SELECT %d, 2, gameCharacterId, (SELECT COUNT(*) FROM Ours AS o WHERE o.rowid < Ours.rowid), -1, 0, 0 "
        "FROM Ours;"
        "DROP TABLE Ours;",
        shipId, ours, pendingId);
}

// `enemies` copies of our first members (plain crew, full health, no ship)
// join the fight on the enemy side, named "Raider 1", "Raider 2" ...
inline std::string enemyFightersSql(int pendingId, int shipId, int enemies) {
    return rowFormat(
        "CREATE TEMP TABLE Shift AS SELECT (SELECT MAX(_id) FROM Character) AS ch, "
        "(SELECT MAX(_id) FROM GameCharacter) AS gc;"
        "CREATE TEMP TABLE Twin AS SELECT * FROM GameCharacter WHERE gameShipId = %d ORDER BY _id LIMIT %d;"
        "CREATE TEMP TABLE TwinChar AS SELECT * FROM Character WHERE _id IN (SELECT gameCharacterId FROM Twin);"
        "UPDATE TwinChar SET _id = _id + (SELECT ch FROM Shift);"
        "UPDATE Twin SET _id = _id + (SELECT gc FROM Shift), "
        "gameCharacterId = gameCharacterId + (SELECT ch FROM Shift), gameShipId = 0, crewTypeId = 3, "
        "storyCharacterId = 0, displayName = 'Raider ' || (SELECT COUNT(*) FROM Twin AS t WHERE t.rowid <= "
        "Twin.rowid);"
        "INSERT INTO Character SELECT * FROM TwinChar;"
        "INSERT INTO GameCharacter SELECT * FROM Twin;"
        "INSERT INTO GameCombatCharacter (gameCombatPendingId, combatType, gameCharacterId, slot, "
        "characterPlayerId, fromCombatShipId, initScore) "
        "SELECT %d, 2, gameCharacterId, (SELECT COUNT(*) FROM Twin AS t WHERE t.rowid < Twin.rowid), 1, 0, 0 "
        "FROM Twin;"
        "DROP TABLE Twin; DROP TABLE TwinChar; DROP TABLE Shift;",
        shipId, enemies, pendingId);
}

}  // namespace crewfight
