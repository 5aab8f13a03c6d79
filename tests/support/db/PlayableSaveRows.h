// The rows a save needs for the game to play it, as SQL on a save of the
// game's own schema: the game row with its configuration, the active ship
// (and one docked), the captain aboard with a crew record, a second crew
// member, and a line of the captain's log. For the tests and fuzz targets
// that make a playable save without launching a captain.
#pragma once

inline const char* const kPlayableSaveRowsSql =
    "INSERT INTO GameData (_id, turn, money, gameTitle) VALUES (1, 40, 1500, 'Ilse Varro'); "
    "INSERT INTO GameConfig (_id, defeatMode) VALUES (1, 0); "
    "INSERT INTO GameShip (_id, displayName, shipTypeId, active, fuel) VALUES (1, 'Saltwind', 1, 1, 40); "
    "INSERT INTO GameShip (_id, displayName, shipTypeId, active, fuel) VALUES (2, 'Docked', 1, 0, 10); "
    "INSERT INTO Character (_id, characterId, level, status) VALUES (1, 1, 3, 0); "
    "INSERT INTO Character (_id, characterId, level, status) VALUES (2, 2, 30, 0); "
    "INSERT INTO GameCharacter (_id, gameCharacterId, gameShipId, displayName) VALUES (1, 1, 1, 'Ilse Varro'); "
    "INSERT INTO GameCharacter (_id, gameCharacterId, gameShipId, displayName) VALUES (2, 2, 1, 'Doran Pike'); "
    "INSERT INTO CaptainsLog (gameTurn, logEntry) VALUES (40, 'Set out.');";
