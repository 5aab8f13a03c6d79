#include "db/KVECoreDb.h"

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "db/KVECoreSchemaSql.h"
#include "db/KVEDbKeys.h"
#include "db/KVETrustedSchema.h"
#include "engine/CCFileUtils.h"
#include "models/KVECoreGameModel.h"
#include "models/RowReaders.h"

KVECoreDb::KVECoreDb() = default;

KVECoreDb::~KVECoreDb() = default;

namespace {

std::string s_coreStandInPath;   // empty = the player's own core.db
std::string s_coreStandInOwner;  // the documents folder the stand-in serves

}  // namespace

std::string KVECoreDb::playerFilePath() {
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "core.db";
}

std::string KVECoreDb::filePath() {
    return usesStandIn() ? s_coreStandInPath : playerFilePath();
}

void KVECoreDb::setStandInPath(const std::string& path) {
    s_coreStandInPath = path;
    s_coreStandInOwner = engine::CCFileUtils::sharedFileUtils()->getWritablePath();
}

// A stand-in serves only the home it was made for.
bool KVECoreDb::usesStandIn() {
    return !s_coreStandInPath.empty() &&
           s_coreStandInOwner == engine::CCFileUtils::sharedFileUtils()->getWritablePath();
}

int KVECoreDb::open() {
    m_path = filePath();
    m_db->open(m_path.c_str());
    const std::string key = KVEDbKeys::core();
    // The key must be set before anything reads the file, because the schema check and the version
    // query below already need its decoded pages.
    m_db->setKey(key.data(), static_cast<int>(key.size()));
    KVETrustedSchema::core().check(*m_db, "main");
    int version = readUserVersion();
    // Any version other than 0 is returned as it is, without touching the tables; no upgrade
    // happens here.
    if (version != 0) {
        return version;
    }
    setUpNewFile();
    return readUserVersion();
}

// The schema, the subclass's seed rows and the version stamp commit together:
// a set-up that fails half-way (a template file that cannot be written) leaves
// version 0, and the next open sets the file up again from the start.
void KVECoreDb::setUpNewFile() {
    beginTransaction();
    try {
        // A file can be at version 0 and still hold tables, so each one is created only when
        // absent.
        if (!m_db->hasTable("Games")) {
            m_db->execute(kvcoreschema::kCreateGames);
        }
        if (!m_db->hasTable("Configuration")) {
            m_db->execute(kvcoreschema::kCreateConfiguration);
        }
        // Runs the subclass's override inside the open transaction, so an override must not
        // commit: that would keep a half-built file if a later step failed.
        createTables();
        m_db->execute("pragma user_version=1;");
        commitTransaction();
    } catch (...) {
        // SQLite rolls back by itself on some errors, such as a full disk. Rolling back again
        // would then raise a new error and hide the one being rethrown.
        if (!m_db->isAutocommit()) {
            m_db->execute("rollback transaction");
        }
        throw;
    }
}

int KVECoreDb::createTables() {
    return 0;
}

void KVECoreDb::deleteGameRows(int) {}

int KVECoreDb::countGames() {
    return m_db->queryInt("SELECT count(_id) FROM Games;", 0);
}

// playDate is written in UTC both here and on activation, so that the
// captain list, which sorts by it, orders creation and play alike.
int64_t KVECoreDb::insertGame(int difficult, const char* gameTitle, int characterId, int rHash, const char* gameSetup1,
                              const char* gameSetup2, int regionId, int turn) {
    // The captain's name and look are the player's text: bound, never spliced.
    CppSQLite3Statement insert = m_db->prepare(
        "INSERT INTO Games (difficult, game_title, character_id, rUsed, rHash, active, game_setup1, "
        "game_setup2, region_id, turn, playDate) VALUES (?, ?, ?, 0, ?, 1, ?, ?, ?, ?, DATETIME());");
    // Parameters count from 1 and skip the literal columns: rUsed and active take no index, so
    // rHash is 4 although it is the fifth column. The new row does not clear the mark on other
    // captains; deactivateGames has to run first, or two rows end up active.
    insert.bindInt(1, difficult);
    insert.bindText(2, gameTitle);
    insert.bindInt(3, characterId);
    insert.bindInt(4, rHash);
    insert.bindText(5, gameSetup1);
    insert.bindText(6, gameSetup2);
    insert.bindInt(7, regionId);
    insert.bindInt(8, turn);
    insert.execute();
    return m_db->lastInsertId();
}

// Marks this row without unmarking the others, so deactivateGames belongs before it. An id that
// matches no row gives false.
bool KVECoreDb::activateGame(int gameId) {
    CppSQLite3FormattedSql sql;
    return m_db->execute(
               sql.format("UPDATE Games SET active = 1, playDate = DATETIME('now') WHERE _id = %d;", gameId)) == 1;
}

int KVECoreDb::deactivateGames() {
    return m_db->execute("UPDATE Games SET active = 0;");
}

// Both columns change in one statement, so the count can't rise without the hash dropping when
// lowerHash is set. With two active rows both would change and the result would still be false,
// since the change count is 2.
bool KVECoreDb::incrementRUsed(bool lowerHash) {
    const char* sql = lowerHash ? "UPDATE Games SET rUsed = rUsed + 1, rHash = rHash - 1 WHERE active = 1;"
                                : "UPDATE Games SET rUsed = rUsed + 1 WHERE active = 1;";
    return m_db->execute(sql) == 1;
}

bool KVECoreDb::updateTurn(int turn) {
    CppSQLite3FormattedSql sql;
    return m_db->execute(sql.format("UPDATE Games SET turn = %d WHERE active = 1;", turn)) == 1;
}

bool KVECoreDb::updateGameSetup1(int gameId, const char* text) {
    CppSQLite3Statement update = m_db->prepare("UPDATE Games SET game_setup1 = ?1 WHERE _id = ?2;");
    update.bindText(1, text);
    update.bindInt(2, gameId);
    return update.execute() == 1;
}

bool KVECoreDb::updateGameTitle(int gameId, const char* text) {
    CppSQLite3Statement update = m_db->prepare("UPDATE Games SET game_title = ?1 WHERE _id = ?2;");
    update.bindText(1, text);
    update.bindInt(2, gameId);
    return update.execute() == 1;
}

bool KVECoreDb::updateCharacterId(int characterId) {
    CppSQLite3FormattedSql sql;
    return m_db->execute(sql.format("UPDATE Games SET character_id = %d WHERE active = 1;", characterId)) == 1;
}

void KVECoreDb::deleteGame(int gameId) {
    // Read before beginTransaction, which turns autocommit off either way. When a caller already
    // has a transaction open, this is false: the deletes join it, and committing or rolling back
    // is left to that caller, who gets the exception.
    bool ownTransaction = m_db->isAutocommit();
    beginTransaction();
    try {
        CppSQLite3FormattedSql sql;
        m_db->execute(sql.format("DELETE FROM Games WHERE _id = %d;", gameId));
        // Virtual call: KVECoreDb itself has nothing more to delete, and a subclass removes its
        // own rows here under the same transaction.
        deleteGameRows(gameId);
        if (ownTransaction) {
            commitTransaction();
        }
    } catch (...) {
        if (ownTransaction && !m_db->isAutocommit()) {
            m_db->execute("rollback transaction");
        }
        throw;
    }
}

KVECoreGameModel* KVECoreDb::readActiveGame() {
    // Without an ORDER BY, which row comes back is unspecified if more than one is active.
    CppSQLite3Query rows = m_db->query("SELECT * FROM Games WHERE active = 1 LIMIT 1;");
    return readRow<KVECoreGameModel>(rows);
}
