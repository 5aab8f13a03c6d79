#include "SaveGameHome.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "db/CppSQLite3DB.h"
#include "db/CppSQLite3FormattedSql.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCFileUtils.h"
#include "engine/CCPoolManager.h"
#include "models/KVECoreDataModel.h"
#include "platform/PlatformPaths.h"

namespace {

// The save database with its connection open to the test's own SQL.
class WritableSave : public KWGGameDb {
public:
    void run(const std::string& sql) { m_db->execute(sql.c_str()); }
};

}  // namespace

void SaveGameHome::SetUp()
{
    const char* home = std::getenv("KELVARI_HOME");
    m_hadHome = home != nullptr;
    m_savedHome = home ? home : "";
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kelvari-app-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    m_folder = buffer.data();
    setenv("KELVARI_HOME", (m_folder + "/home").c_str(), 1);
    engine::CCPoolManager::purgePoolManager();
    engine::CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}

void SaveGameHome::TearDown()
{
    engine::CCPoolManager::purgePoolManager();
    if (m_hadHome) {
        setenv("KELVARI_HOME", m_savedHome.c_str(), 1);
    } else {
        unsetenv("KELVARI_HOME");
    }
    engine::CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    std::error_code ignored;
    std::filesystem::permissions(m_folder + "/home/Documents", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_folder, ignored);
}

std::string SaveGameHome::documents() const
{
    return platform::PlatformPaths::documentsPath();
}

std::string SaveGameHome::savePath(int gameId) const
{
    return documents() + "game_" + std::to_string(gameId) + ".db";
}

void SaveGameHome::writeSave(int gameId, const SaveRows& rows)
{
    KWGDataDb data;
    data.open(false);
    data.close();
    KWGMapDb map;
    map.open(1, 1);
    map.close();
    WritableSave save;
    save.open(gameId, 1);
    save.updateMapId(1, "kv-v01-32-4-190827144");
    CppSQLite3FormattedSql sql;
    save.run(sql.format("INSERT INTO GameConfig (_id, defeatMode) VALUES (1, %d);", rows.defeatMode));
    save.run(sql.format("INSERT INTO GameData (_id, turn) VALUES (1, %d);", rows.turn));
    save.run(sql.format("INSERT INTO Character (_id, characterId, level, status, weapon1Id, weapon2Id) "
                        "VALUES (1, 1, %d, %d, 0, 0);",
                        rows.level, rows.status));
    save.run(sql.format("INSERT INTO GameCharacter (_id, gameCharacterId, displayName, crewSkinId, faceId, "
                        "skinAccessoryId) VALUES (1, 1, %Q, 103, 102, 0);",
                        rows.captain.c_str()));
    save.run(sql.format("INSERT INTO GameShip (_id, displayName, shipTypeId, active) VALUES (1, %Q, %d, 1);",
                        rows.ship.c_str(), rows.shipType));
    save.close();
}

void SaveGameHome::changeSave(int gameId, int turn, int level, const std::string& captain)
{
    WritableSave save;
    save.open(gameId, 0);
    CppSQLite3FormattedSql sql;
    save.run(sql.format("UPDATE GameData SET turn = %d WHERE _id = 1;", turn));
    save.run(sql.format("UPDATE Character SET level = %d WHERE _id = 1;", level));
    save.run(sql.format("UPDATE GameCharacter SET displayName = %Q WHERE _id = 1;", captain.c_str()));
    save.close();
}

int SaveGameHome::addCaptain(KVXCoreDb& coreDb, const std::string& title, int level, int status, int turn)
{
    const int id = static_cast<int>(coreDb.insertGame(3, title.c_str(), 1, 0, "", "", 1, turn));
    KVECoreDataModel* row = KVECoreDataModel::create();
    row->setLevel(level);
    row->setStatus(status);
    row->setTurn(turn);
    row->setShipName("Saltwind");
    coreDb.insertCoreData(row);
    return id;
}

std::string SaveGameHome::fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SaveGameHome::writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool SaveGameHome::exists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}
