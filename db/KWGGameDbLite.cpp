/*
 * Opens a save file just far enough to show it in a list, reading its map id and seed, the first
 * crew member, the game data and the active ship. open() has to succeed before any of the reads,
 * since they all query the connection it sets up and keys. Each read runs one query, builds its
 * result from a single row and falls back to default values when nothing matches. close() ends the
 * session, releasing this class's statements before the base class closes.
 */
#include "db/KWGGameDbLite.h"

#include <sys/stat.h>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KVEDbKeys.h"
#include "db/KVETrustedSchema.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowReaders.h"

namespace {

// False for a missing path and for a directory, since stat must succeed and report a regular file.
bool isFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The crew member's Character record, joined after its GameCharacter columns.
void fillCharacterRecord(CppSQLite3Query& row, KVEGameCharacterModel* crew) {
    crew->setCharacterId(row.getInt("characterId", -1));
    crew->setHealth(row.getInt("health", -1));
    crew->setSpirit(row.getInt("spirit", -1));
    crew->setExperience(row.getInt("experience", -1));
    crew->setArmorId(row.getInt("armorId", -1));
    crew->setWeapon1Id(row.getInt("weapon1Id", -1));
    crew->setWeapon2Id(row.getInt("weapon2Id", -1));
    crew->setMove1Id(row.getInt("move1Id", -1));
    crew->setMove2Id(row.getInt("move2Id", -1));
    crew->setMove3Id(row.getInt("move3Id", -1));
    crew->setLevel(row.getInt("level", -1));
    crew->setStatus(row.getInt("status", -1));
    crew->setTileX(row.getInt("tileX", -1));
    crew->setTileY(row.getInt("tileY", -1));
    crew->setFacingDir(row.getInt("facingDir", -1));
}

}  // namespace

KWGGameDbLite::KWGGameDbLite() = default;

KWGGameDbLite::~KWGGameDbLite() = default;

// The lists look at saves that may have been deleted meanwhile; opening a
// missing path would leave an empty save file behind.
bool KWGGameDbLite::open(const std::string& path) {
    if (!isFile(path)) {
        return false;
    }
    m_db->open(path.c_str());
    // The key has to be set before the first read of the file, so it precedes the schema check and
    // the version query. The local string keeps the bytes alive during the call.
    const std::string key = KVEDbKeys::save();
    m_db->setKey(key.data(), static_cast<int>(key.size()));
    KVETrustedSchema::save().check(*m_db, "main");
    // SQLite reports 0 when a user_version was never set, so such a file is refused before any
    // statement is prepared on it.
    if (readUserVersion() == 0) {
        return false;
    }
    prepareLiteStatements();
    prepareStatements();
    return true;
}

int KWGGameDbLite::readMapId() {
    return m_db->queryInt("SELECT mapId FROM MapData LIMIT 1;", 0);
}

// Copies the text into a std::string before the query that supplied it goes out of scope.
std::string KWGGameDbLite::readMapSeed() {
    CppSQLite3Query row = m_db->query("SELECT mapSeed FROM MapData LIMIT 1;");
    return row.atEnd() ? std::string() : std::string(row.getStringAt(0, ""));
}

void KWGGameDbLite::close() {
    finalizeLiteStatements();
    KVEGameBaseDb::close();
}

void KWGGameDbLite::prepareLiteStatements() {}

void KWGGameDbLite::finalizeLiteStatements() {}

KVEGameCharacterModel* KWGGameDbLite::readCharacter() {
    CppSQLite3Query row = m_db->query(
        "SELECT * FROM GameCharacter INNER JOIN Character ON GameCharacter.gameCharacterId = Character._id "
        "WHERE GameCharacter._id = 1 LIMIT 1;");
    KVEGameCharacterModel* crew = readRow<KVEGameCharacterModel>(row);
    // The cursor still stands on the joined row, so the Character columns can be added to the
    // model readRow has just built.
    if (!row.atEnd()) {
        fillCharacterRecord(row, crew);
    }
    return crew;
}

// The inner join needs row 1 in both tables; if either is absent, nothing matches.
KVXGameDataModel* KWGGameDbLite::readGameData() {
    CppSQLite3Query row = m_db->query(
        "SELECT * FROM GameData INNER JOIN GameConfig ON GameData._id = GameConfig._id WHERE GameData._id = 1 "
        "LIMIT 1;");
    return readRow<KVXGameDataModel>(row);
}

KVEGameShipModel* KWGGameDbLite::readActiveShip() {
    CppSQLite3Query row = m_db->query("SELECT * FROM GameShip WHERE active = 1 LIMIT 1;");
    return readRow<KVEGameShipModel>(row);
}
