/*
 * Turns a save into four strings by letting SQLite join the columns and rows, so two saves compare
 * by plain string equality. The rows are sorted by _id in inner selects to keep that comparison
 * steady.
 */
#include "tests/support/run/SaveLines.h"

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"

SaveLines SaveLines::read(CppSQLite3DB& save) {
    SaveLines lines;
    lines.game = text(save,
                      "SELECT turn || '/' || regionId || '/' || tileX || ',' || tileY || '/' || money "
                      "FROM GameData;");
    // Ten of type 3 and two of type 5 read "3x10 5x2".
    lines.cargo = text(save,
                       "SELECT group_concat(cargoTypeId || 'x' || cargoCount, ' ') FROM (SELECT * FROM ShipCargo "
                       "WHERE gameShipId = (SELECT _id FROM GameShip WHERE active = 1) ORDER BY _id);");
    lines.crew = text(save,
                      "SELECT group_concat(_id || ':' || gameCharacterId || ':' || crewTypeId, ' ') FROM (SELECT * "
                      "FROM GameCharacter WHERE gameShipId = (SELECT _id FROM GameShip WHERE active = 1) "
                      "ORDER BY _id);");
    // Joining NULL with || gives NULL, which group_concat skips: without the IFNULL a mission with
    // no steps would vanish from the line.
    lines.missions = text(save,
                          "SELECT group_concat(row, ' ') FROM (SELECT GameMission._id || ':' || acceptState || "
                          "':' || IFNULL((SELECT group_concat(_id) FROM GameMissionStep WHERE missionId = "
                          "GameMission._id), '') AS row FROM GameMission ORDER BY GameMission._id);");
    return lines;
}

// group_concat over no rows still gives one row, holding NULL; the "" default turns that into
// empty text too.
std::string SaveLines::text(CppSQLite3DB& save, const std::string& sql) {
    CppSQLite3Query rows = save.query(sql.c_str());
    return rows.atEnd() ? std::string() : std::string(rows.getStringAt(0, ""));
}
