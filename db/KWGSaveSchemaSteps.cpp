/*
 * Keeps one table of everything the save upgrades add, and answers two questions from it. An
 * upgrade asks for the SQL of a single step; a check asks whether a save's stamped version agrees
 * with what its file contains. Both walk the same rows, so a step and its check cannot drift
 * apart. The check probes the open database once for each addition newer than the stamp and stops
 * at the first one found.
 */
#include "db/KWGSaveSchemaSteps.h"

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"

namespace {

using Addition = KWGSaveSchemaSteps::Addition;

// Rows run in the order they stand here within a version, so one that needs another's table or
// column must come after it. The added columns have no default, so rows already in a save read
// NULL there. None of the SQL says IF NOT EXISTS: running a step on a file that already has its
// additions fails. A new step needs its rows here and kNewest raised with them, or the range check
// in versionFitsTables refuses saves stamped with it.
const Addition kAdditions[] = {
    {2, "GameZoneEcon", "RareRes10", "ALTER TABLE GameZoneEcon ADD COLUMN RareRes10 REAL;"},
    {2, "GameZoneEcon", "RareRes11", "ALTER TABLE GameZoneEcon ADD COLUMN RareRes11 REAL;"},
    {2, "GameZoneEcon", "RareRes12", "ALTER TABLE GameZoneEcon ADD COLUMN RareRes12 REAL;"},
    {2, "ShipDeckCompartment", "typeLocked", "ALTER TABLE ShipDeckCompartment ADD COLUMN typeLocked INTEGER;"},
    {2, "GameContact", "contactUsedTurnAlt", "ALTER TABLE GameContact ADD COLUMN contactUsedTurnAlt INTEGER;"},
    {2, "GameCharacterTrait", "optionId", "ALTER TABLE GameCharacterTrait ADD COLUMN optionId INTEGER;"},
    {2, "GameSmallCraft", "gameShipId", "ALTER TABLE GameSmallCraft ADD COLUMN gameShipId INTEGER;"},
    {2, "GameSmallCraft", "gameCharacterId", "ALTER TABLE GameSmallCraft ADD COLUMN gameCharacterId INTEGER;"},
    {2, "GameSmallCraft", "combatRange", "ALTER TABLE GameSmallCraft ADD COLUMN combatRange INTEGER;"},
    {2, "idx_gamesmallcrafteffect_craft", nullptr,
     "CREATE INDEX idx_gamesmallcrafteffect_craft ON GameSmallCraftEffect (gameSmallCraftId);"},
    {3, "QuestState", "gameTurn", "ALTER TABLE QuestState ADD COLUMN gameTurn INTEGER;"},
    {4, "CrewLog", nullptr,
     "CREATE TABLE CrewLog (_id INTEGER PRIMARY KEY AUTOINCREMENT, gameTurn INTEGER, logEntry TEXT, "
     "entryTypeId INTEGER, regionId INTEGER, gameCharacterId INTEGER);"},
    {4, "GameSmallCraft", "craftMaintenance", "ALTER TABLE GameSmallCraft ADD COLUMN craftMaintenance INTEGER;"},
    {4, "GameSmallCraft", "craftZoneId", "ALTER TABLE GameSmallCraft ADD COLUMN craftZoneId INTEGER;"},
    {4, "GameSmallCraft", "craftSlot", "ALTER TABLE GameSmallCraft ADD COLUMN craftSlot INTEGER;"},
    {4, "GameSmallCraft", "craftSide", "ALTER TABLE GameSmallCraft ADD COLUMN craftSide INTEGER;"},
    {4, "GameSmallCraft", "combatTalentId", "ALTER TABLE GameSmallCraft ADD COLUMN combatTalentId INTEGER;"},
    {4, "GameCombatPending", "combatVisualId", "ALTER TABLE GameCombatPending ADD COLUMN combatVisualId INTEGER;"},
    {4, "GameCombatPending", "resAltTypeId2", "ALTER TABLE GameCombatPending ADD COLUMN resAltTypeId2 INTEGER;"},
    {4, "GameMission", "rumorId", "ALTER TABLE GameMission ADD COLUMN rumorId INTEGER;"},
    {4, "GameMission", "rumorType", "ALTER TABLE GameMission ADD COLUMN rumorType INTEGER;"},
    {4, "GameMission", "medicalRequired", "ALTER TABLE GameMission ADD COLUMN medicalRequired INTEGER;"},
    {4, "GameConflict", "factionScorePlayer", "ALTER TABLE GameConflict ADD COLUMN factionScorePlayer INTEGER;"},
    {4, "GameConflict", "factionScore2Player", "ALTER TABLE GameConflict ADD COLUMN factionScore2Player INTEGER;"},
    {4, "GameConflict", "blockId", "ALTER TABLE GameConflict ADD COLUMN blockId INTEGER;"},
    {4, "GameShip", "shipMaintenance", "ALTER TABLE GameShip ADD COLUMN shipMaintenance INTEGER;"},
    {5, "GameMission", "offerRank", "ALTER TABLE GameMission ADD COLUMN offerRank INTEGER;"},
    // The lists find a contact's traits by it, not by a pass over every trait.
    {6, "idx_gamecontacttrait_contact", nullptr,
     "CREATE INDEX idx_gamecontacttrait_contact ON GameContactTrait (gameContactId);"},
};

}  // namespace

// Gives one step only, not the path up to it: a save at 3 going to 6 needs the calls for 4, 5 and
// 6 in turn. A version without rows, such as 1, gives an empty list. The pointers are to string
// literals, so they outlive the vector and are not freed.
std::vector<const char*> KWGSaveSchemaSteps::statementsTo(int version) {
    std::vector<const char*> statements;
    for (const Addition& addition : kAdditions) {
        if (addition.version == version) {
            statements.push_back(addition.sql);
        }
    }
    return statements;
}

bool KWGSaveSchemaSteps::versionFitsTables(CppSQLite3DB& db, int version) {
    if (version < 1 || version > kNewest) {
        return false;
    }
    for (const Addition& addition : kAdditions) {
        // A save stamped 3 that already has CrewLog, a version 4 row, stops here. One stamped 6
        // has no later rows, so the file is not queried at all.
        if (addition.version > version && holds(db, addition)) {
            return false;
        }
    }
    return true;
}

// Only the save's own file is asked: the game's working copies attached
// beside it have tables of their own.
bool KWGSaveSchemaSteps::holds(CppSQLite3DB& db, const Addition& addition) {
    // A table that does not exist yields no column rows, so the count is 0 and not an error.
    CppSQLite3Statement count = addition.column == nullptr
                                    ? db.prepare("SELECT count(*) FROM main.sqlite_master WHERE name = ?1;")
                                    : db.prepare("SELECT count(*) FROM pragma_table_info(?1, 'main') WHERE name = ?2;");
    count.bindText(1, addition.object);
    // Only the column query has a second parameter to bind.
    if (addition.column != nullptr) {
        count.bindText(2, addition.column);
    }
    CppSQLite3Query row = count.query();
    return !row.atEnd() && row.getIntAt(0, 0) > 0;
}
