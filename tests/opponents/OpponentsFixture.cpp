/*
 * Gives each test an open save, an autorelease pool and fixed level caps, and undoes all three
 * afterwards. The caps are globals, so SetUp keeps the old values before overwriting them and
 * TearDown restores them for later tests. Both query helpers read through the game's own
 * connection, so they see rows its open transaction has not committed.
 */
#include "OpponentsFixture.h"

#include "db/storage/CppSQLite3Query.h"
#include "engine/CCPoolManager.h"
#include "rules/GameConfigLimits.h"
#include "tests/support/SmallGalaxySave.h"

namespace {

constexpr int kOpponentsGalaxy = 7;

}  // namespace

void OpponentsTest::SetUp() {
    engine::CCPoolManager::sharedPoolManager()->push();
    m_savedLevelCap = maxCrewLevel;
    m_savedJobCap = maxJobRank;
    maxCrewLevel = 30;  // the game data's Config rows 1 and 2
    maxJobRank = 10;
    openSmallGalaxySave(data, game, kOpponentsGalaxy);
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
    // A count of 0 stays distinct from a query without rows, which gives -1.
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
