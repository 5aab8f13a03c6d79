#include "OpponentsFixture.h"

#include <filesystem>

#include "db/KVEDbKeys.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCPoolManager.h"
#include "platform/base/PlatformPaths.h"
#include "rules/GameConfigLimits.h"
#include "tests/support/MapTablesSql.h"

namespace {

constexpr int kOpponentsGalaxy = 7;

}  // namespace

void OpponentsTest::SetUp() {
    engine::CCPoolManager::sharedPoolManager()->push();
    m_savedLevelCap = maxCrewLevel;
    m_savedJobCap = maxJobRank;
    maxCrewLevel = 30;  // the game data's Config rows 1 and 2
    maxJobRank = 10;
    data.open(false);
    const std::string documents = platform::PlatformPaths::documentsPath();
    std::filesystem::create_directories(documents);
    {
        CppSQLite3DB map;
        map.open((documents + "map_" + std::to_string(kOpponentsGalaxy) + ".db").c_str());
        const std::string key = KVEDbKeys::map();
        map.setKey(key.data(), static_cast<int>(key.size()));
        map.execute(kMapTablesSql);
    }
    game.open(1, kOpponentsGalaxy);
    game.beginTransaction();
}

void OpponentsTest::TearDown() {
    game.close();
    data.close();
    maxCrewLevel = m_savedLevelCap;
    maxJobRank = m_savedJobCap;
    engine::CCPoolManager::sharedPoolManager()->pop();
}

int OpponentsTest::queryInt(const std::string& sql) {
    CppSQLite3Query row = game.sql().query(sql.c_str());
    return row.atEnd() ? -1 : row.getIntAt(0, -1);
}

std::vector<std::string> OpponentsTest::rows(const std::string& sql) {
    std::vector<std::string> out;
    for (CppSQLite3Query row = game.sql().query(sql.c_str()); !row.atEnd(); row.next()) {
        std::string line;
        for (int i = 0; i < row.columnCount(); ++i) {
            line += (i > 0 ? "|" : "") + std::string(row.getStringAt(i, ""));
        }
        out.push_back(line);
    }
    return out;
}
