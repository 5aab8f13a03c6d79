/*
 * Builds stored-game fixtures by writing SQL straight through the game's own database classes. Two
 * local subclasses reach the inherited m_db connection, so the game's own open and close still
 * frame each change. A save and the core database are filled separately: writeSave and changeSave
 * touch the save file, addCaptain and the play date setters the Games side. A test that needs both
 * passes the id from addCaptain on to writeSave.
 */
#include "SaveGameHome.h"

#include <filesystem>
#include <fstream>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3Statement.h"
#include "db/KWGMapDb.h"
#include "models/KVECoreDataModel.h"

namespace {

// The save database with its connection open to the test's own SQL.
class WritableSave : public KWGGameDb {
public:
    void run(const std::string& sql) { m_db->execute(sql.c_str()); }
    // Runs sql with ?1 bound to the text and ?2 to the number.
    void runBound(const char* sql, const std::string& text, int number) {
        // The statement is local, so it is gone before the caller closes the database.
        CppSQLite3Statement statement = m_db->prepare(sql);
        statement.bindText(1, text.c_str());
        statement.bindInt(2, number);
        statement.execute();
    }
};

// The core database with its connection open to the test's own SQL.
class WritableCore : public KVXCoreDb {
public:
    void run(const std::string& sql) { m_db->execute(sql.c_str()); }
    // A play date as given, bound as the statement's text.
    void setPlayDate(int gameId, const std::string& date) {
        CppSQLite3Statement update = m_db->prepare("UPDATE Games SET playDate = ? WHERE _id = ?;");
        update.bindText(1, date.c_str());
        update.bindInt(2, gameId);
        update.execute();
    }
};

}  // namespace

std::string SaveGameHome::savePath(int gameId) const {
    return documents() + "game_" + std::to_string(gameId) + ".db";
}

// The rows go in under the fixed _id 1, which is the key changeSave later updates by. The data and
// map databases are each opened and closed before the save opens.
void SaveGameHome::writeSave(int gameId, const SaveRows& rows) {
    KWGDataDb data;
    data.open(false);
    data.close();
    KWGMapDb map;
    map.open(1, 1);
    map.close();
    WritableSave save;
    save.open(gameId, 1);
    save.updateMapId(1, "kv-v01-32-4-190827144");
    save.writeOwnerStamp(gameId);
    CppSQLite3FormattedSql sql;
    save.run(sql.format("INSERT INTO GameConfig (_id, defeatMode) VALUES (1, %d);", rows.defeatMode));
    save.run(sql.format("INSERT INTO GameData (_id, turn) VALUES (1, %d);", rows.turn));
    save.run(
        sql.format("INSERT INTO Character (_id, characterId, level, status, weapon1Id, weapon2Id) "
                   "VALUES (1, 1, %d, %d, 0, 0);",
                   rows.level, rows.status));
    // The name is bound rather than formatted in, so an apostrophe in it cannot end the SQL text.
    // The 0 fills ?2, skinAccessoryId.
    save.runBound(
        "INSERT INTO GameCharacter (_id, gameCharacterId, displayName, crewSkinId, faceId, "
        "skinAccessoryId) VALUES (1, 1, ?1, 103, 102, ?2);",
        rows.captain, 0);
    save.runBound("INSERT INTO GameShip (_id, displayName, shipTypeId, active) VALUES (1, ?1, ?2, 1);", rows.ship,
                  rows.shipType);
    save.close();
}

void SaveGameHome::changeSave(int gameId, int turn, int level, const std::string& captain) {
    WritableSave save;
    save.open(gameId, 0);
    CppSQLite3FormattedSql sql;
    save.run(sql.format("UPDATE GameData SET turn = %d WHERE _id = 1;", turn));
    save.run(sql.format("UPDATE Character SET level = %d WHERE _id = 1;", level));
    // %Q adds the quotes and doubles any inside: O'Hara becomes 'O''Hara'.
    save.run(sql.format("UPDATE GameCharacter SET displayName = %Q WHERE _id = 1;", captain.c_str()));
    save.close();
}

// Level and status go only to the CoreData row, while turn goes to both rows. The ship name is
// fixed and equals the SaveRows default, so a save written with another ship differs from it.
int SaveGameHome::addCaptain(KVXCoreDb& coreDb, const std::string& title, int level, int status, int turn,
                             const std::string& profession) {
    const int id = static_cast<int>(coreDb.insertGame(3, title.c_str(), 1, 0, "", profession.c_str(), 1, turn));
    KVECoreDataModel* row = KVECoreDataModel::create();
    row->setLevel(level);
    row->setStatus(status);
    row->setTurn(turn);
    row->setShipName("Saltwind");
    coreDb.insertCoreData(row);
    return id;
}

void SaveGameHome::setPlayedMinutesAgo(int gameId, int minutes) {
    WritableCore core;
    core.open();
    CppSQLite3FormattedSql sql;
    // With minutes 60 the modifier reads '-60 minutes'. The minus is already in the format, so
    // minutes must not be negative. SQLite's 'now' is UTC, as is the text setPlayDate takes.
    core.run(sql.format("UPDATE Games SET playDate = datetime('now', '-%d minutes') WHERE _id = %d;", minutes, gameId));
    core.close();
}

void SaveGameHome::setPlayDate(int gameId, const std::string& utcText) {
    WritableCore core;
    core.open();
    core.setPlayDate(gameId, utcText);
    core.close();
}

void SaveGameHome::writeFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps database bytes unchanged, and trunc drops the old content. The folder must
    // already exist.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool SaveGameHome::exists(const std::string& path) {
    // With an error code passed in, a failed lookup answers false instead of throwing.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}
