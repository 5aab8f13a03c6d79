/*
 * Queries and changes go through one cached connection, reused while the save's path, device and
 * inode stay the same. Reopening destroys the previous connection, so a reference to it must not
 * be held across calls.
 */
#include "tests/support/launch/KeptSaveConnection.h"

#include <sys/stat.h>

#include "db/KVEDbKeys.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "game/map/KVRegionMap.h"
#include "tests/support/db/OpenKeyed.h"

KeptSaveConnection::KeptSaveConnection() = default;

KeptSaveConnection::~KeptSaveConnection() = default;

int KeptSaveConnection::committedValue(KVRegionMap* map, const std::string& sql) {
    map->commitGame();
    map->getGameDb()->holdLocks(false);
    return connection(map->getGameDb()->getGameId()).queryInt(sql.c_str(), -99);
}

void KeptSaveConnection::change(KVRegionMap* map, const std::string& sql) {
    map->getGameDb()->holdLocks(false);
    // The commit ends the game's open transaction before this connection writes, and the next one
    // begins only once the change is in.
    map->getGameDb()->commitTransaction();
    connection(map->getGameDb()->getGameId()).execute(sql.c_str());
    map->getGameDb()->beginTransaction();
}

int KeptSaveConnection::savedValue(int gameId, const std::string& sql) {
    return connection(gameId).queryInt(sql.c_str(), -99);
}

CppSQLite3DB& KeptSaveConnection::connection(int gameId) {
    const std::string path = KWGGameDb::gameDbPath(gameId);
    struct stat file {};
    const bool present = ::stat(path.c_str(), &file) == 0;
    // The path alone is not enough: a save removed and written anew under the same name is another
    // file, and the old connection would still read the former one.
    if (m_db != nullptr && present && path == m_path && file.st_dev == m_device && file.st_ino == m_inode) {
        return *m_db;
    }
    m_db = openKeyed(path, KVEDbKeys::save());
    m_path = path;
    // A file the open made is looked at again next time.
    struct stat opened {};
    const bool made = ::stat(path.c_str(), &opened) == 0;
    m_device = made ? opened.st_dev : 0;
    m_inode = made ? opened.st_ino : 0;
    return *m_db;
}
