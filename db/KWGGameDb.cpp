#include "db/KWGGameDb.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include <sqlite3.h>
#include <unistd.h>

#include "db/storage/CodecVfs.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "db/KVEDbKeys.h"
#include "db/KVETrustedSchema.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDbStatements.h"
#include "db/KWGGalaxyReadCache.h"
#include "db/KWGSaveSchemaSteps.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "models/KVERowTable.h"
#include "models/KVXGameDataModel.h"
#include "models/RowReaders.h"

namespace {

const char* const kSchemaScript = "datag.mp3";

[[noreturn]] void fail(const char* message) {
    throw CppSQLite3Exception(CPPSQLITE_ERROR, message);
}

[[noreturn]] void fail(int code, const char* message) {
    throw CppSQLite3Exception(code, message);
}

std::string savePath(int gameId) {
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "game_" + std::to_string(gameId) + ".db";
}

std::string mapPath(int mapId) {
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "map_" + std::to_string(mapId) + ".db";
}

// The slot is written beside itself, synced, and renamed over the old one
// only when complete: a full disk, a missing folder or a power cut never
// leaves half a save. Answers 0, or the system's error number of the step
// that failed.
int writeSlot(const std::string& slotPath, const unsigned char* bytes, unsigned long size) {
    const std::string partial = slotPath + ".partial";
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    if (out == nullptr) {
        return errno != 0 ? errno : EIO;
    }
    int failed = 0;
    const auto step = [&failed](bool done) {
        if (!done && failed == 0) {
            failed = errno != 0 ? errno : EIO;
        }
    };
    errno = 0;
    step(std::fwrite(bytes, 1, size, out) == size);
    step(std::fflush(out) == 0);
    step(::fsync(::fileno(out)) == 0);
    step(std::fclose(out) == 0);
    if (failed == 0) {
        step(std::rename(partial.c_str(), slotPath.c_str()) == 0);
    }
    if (failed != 0) {
        std::remove(partial.c_str());
    }
    return failed;
}

}  // namespace

KWGGameDb::KWGGameDb()
    : m_statements(std::make_unique<KWGGameDbStatements>()), m_galaxyReads(std::make_unique<KWGGalaxyReadCache>()) {}

KWGGameDb::~KWGGameDb() = default;

// ---- Opening and closing

void KWGGameDb::open(int gameId, int mapId) {
    const std::string path = savePath(gameId);
    m_db->open(path.c_str());
    setDbPath(path);
    const std::string key = KVEDbKeys::save();
    m_db->setKey(key.data(), static_cast<int>(key.size()));
    KVETrustedSchema::save().check(*m_db, "main");

    const int version = readUserVersion();
    if (version == 0) {
        createSchema();
    } else if (version >= 1 && version < KWGSaveSchemaSteps::kNewest) {
        upgradeSchema(version);
    } else if (version != KWGSaveSchemaSteps::kNewest) {
        fail(SQLITE_CORRUPT, "The save holds a schema version no game wrote");
    }
    attachDatabases(mapId);
    m_galaxyReads->attach(*m_db);
    prepareGameStatements();
    prepareStatements();
    setGameId(gameId);
    setMapId(mapId);
}

void KWGGameDb::close() {
    m_galaxyReads->clear();
    finalizeGameStatements();
    KVEGameBaseDb::close();
}

void KWGGameDb::createSchema() {
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    const std::string script = files->fullPathForFilename(kSchemaScript);
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> bytes(files->getFileData(script.c_str(), "rb", &size));
    if (!bytes || size == 0) {
        fail("Cannot read the save schema script datag.mp3");
    }
    const std::string text(reinterpret_cast<const char*>(bytes.get()), size);
    const char* const statements[] = {text.c_str()};
    runSchemaStep(statements, 1, KWGSaveSchemaSteps::kNewest);
}

// A step fails only on a save whose tables are not those of its version (a
// version set back by hand, a table dropped): no game wrote that save, so it
// is told as damaged.
void KWGGameDb::upgradeSchema(int version) {
    try {
        for (int next = version + 1; next <= KWGSaveSchemaSteps::kNewest; ++next) {
            const std::vector<const char*> statements = KWGSaveSchemaSteps::statementsTo(next);
            runSchemaStep(statements.data(), static_cast<int>(statements.size()), next);
        }
    } catch (const CppSQLite3Exception& error) {
        const int code = error.errorCode() & 0xff;
        if (code != SQLITE_ERROR) {
            throw;  // the disk's answer (full, read-only, busy) keeps its cause
        }
        const std::string cause =
            std::string("The save's tables are not those of its version: ") + error.errorMessage();
        fail(SQLITE_CORRUPT, cause.c_str());
    }
}

// The version is stamped inside the step's transaction: a step is either
// wholly applied with its version or not at all, so a failed or interrupted
// step is simply tried again on the next open.
void KWGGameDb::runSchemaStep(const char* const* statements, int count, int version) {
    beginTransaction();
    try {
        for (int i = 0; i < count; ++i) {
            m_db->execute(statements[i]);
        }
        CppSQLite3FormattedSql pragma;
        m_db->execute(pragma.format("pragma user_version=%d;", version));
        commitTransaction();
    } catch (...) {
        if (!m_db->isAutocommit()) {
            m_db->execute("rollback transaction");
        }
        throw;
    }
}

// Paths and keys go to SQLite as bound values, never as SQL text.
void KWGGameDb::attachDatabases(int mapId) {
    KWGDataDb::attachWorkingCopy(*m_db);
    const int galaxy = mapId != 0 ? mapId : readMapId();
    if (galaxy <= 0) {
        // Attaching would create an empty map_0.db and fail later, far from
        // the cause.
        fail("The save database names no galaxy");
    }
    // Attaching a missing file would make an empty one and leave it behind.
    if (::access(mapPath(galaxy).c_str(), F_OK) != 0) {
        fail(SQLITE_CANTOPEN, "The galaxy file the save names is missing");
    }
    const std::string mapKey = KVEDbKeys::map();
    m_db->attach(mapPath(galaxy).c_str(), "map", mapKey.data(), static_cast<int>(mapKey.size()));
    KVETrustedSchema::galaxy().check(*m_db, "map");
}

void KWGGameDb::prepareGameStatements() {
    m_statements->prepare(*m_db);
}

void KWGGameDb::finalizeGameStatements() {
    m_statements->finalize();
}

// ---- Accessors

int KWGGameDb::getGameId() const {
    return m_gameId;
}

void KWGGameDb::setGameId(int gameId) {
    m_gameId = gameId;
}

int KWGGameDb::getMapId() const {
    return m_mapId;
}

void KWGGameDb::setMapId(int mapId) {
    m_mapId = mapId;
}

std::string KWGGameDb::getDbPath() const {
    return m_path;
}

void KWGGameDb::setDbPath(const std::string& path) {
    m_path = path;
}

const char* KWGGameDb::gameDbPath(int gameId) {
    return engine::CCString::createWithFormat("%s", savePath(gameId).c_str())->getCString();
}

// ---- Save slots

// A save slot is a durable point: what the slot copies is on the disk.
bool KWGGameDb::copyToSaveSlot(int slot) {
    commitTransaction();
    m_slotFailureCode = CodecVfs::syncDeferred();
    m_slotFailureErrno = m_slotFailureCode == SQLITE_OK ? 0 : errno;
    close();
    const std::string path = getDbPath();
    unsigned long size = 0;
    errno = 0;
    std::unique_ptr<unsigned char[]> bytes(
        engine::CCFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size));
    if (m_slotFailureCode == SQLITE_OK && (!bytes || size == 0)) {
        m_slotFailureCode = bytes ? SQLITE_CORRUPT : SQLITE_CANTOPEN;
        m_slotFailureErrno = bytes ? 0 : errno;
    }
    if (m_slotFailureCode == SQLITE_OK) {
        m_slotFailureErrno = writeSlot(path + "." + std::to_string(slot), bytes.get(), size);
        m_slotFailureCode = m_slotFailureErrno == 0 ? SQLITE_OK : SQLITE_IOERR_WRITE;
    }
    open(getGameId(), getMapId());
    beginTransaction();
    return m_slotFailureCode == SQLITE_OK;
}

int KWGGameDb::slotFailureCode() const {
    return m_slotFailureCode;
}

int KWGGameDb::slotFailureErrno() const {
    return m_slotFailureErrno;
}

// ---- Call counting and the save's own rows

void KWGGameDb::countCall(const char* name) {
    ++m_callCounts[name];
}

int KWGGameDb::callCount(const char* name) const {
    auto found = m_callCounts.find(name);
    return found == m_callCounts.end() ? 0 : found->second;
}

int KWGGameDb::readMapId() {
    return m_db->queryInt("SELECT mapId FROM MapData LIMIT 1;", 0);
}

KVXGameDataModel* KWGGameDb::readGameDataModel2(int gameDataId) {
    countCall("readGameDataModel2");
    m_db->isAutocommit();  // raises "Database not open" on a closed save
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        m_db->query(sql.format("SELECT * FROM GameData INNER JOIN GameConfig ON GameData._id = GameConfig._id "
                               "WHERE GameData._id = %d LIMIT 1;",
                               gameDataId));
    return readRow<KVXGameDataModel>(row);
}

// ---- Helpers of the query families

KWGGameDb::PreparedCall::~PreparedCall() {
    try {
        m_statement->reset();
    } catch (...) {
        // The call's own error is the one to report.
    }
}

KWGGameDb::PreparedCall KWGGameDb::prepared(const KWGGameDbStatementFamily& family, int index) {
    m_db->checkOpen();
    return PreparedCall(m_statements->statement(family, index));
}

CppSQLite3Query KWGGameDb::countedQuery(const char* name, const char* sql) {
    countCall(name);
    return m_db->query(sql);
}

int KWGGameDb::countedExecute(const char* name, const char* sql) {
    countCall(name);
    return m_db->execute(sql);
}

int64_t KWGGameDb::countedInsert(const char* name, const char* sql) {
    countCall(name);
    m_db->execute(sql);
    return m_db->lastInsertId();
}

int KWGGameDb::countedInt(const char* name, const char* sql, int defaultValue) {
    countCall(name);
    return m_db->queryInt(sql, defaultValue);
}

int KWGGameDb::firstInt(CppSQLite3Query&& rows, int defaultValue) {
    return rows.atEnd() ? defaultValue : rows.getIntAt(0, defaultValue);
}

CppSQLite3Statement KWGGameDb::countedStatement(const char* name, const char* sql) {
    countCall(name);
    return m_db->prepare(sql);
}

KWGGameDb::PreparedCall KWGGameDb::countedKeptStatement(const char* name, const std::string& sql) {
    countCall(name);
    m_db->checkOpen();
    return PreparedCall(m_statements->kept(*m_db, sql));
}

// Every parameter of a row writer's statement is bound on each call, so
// nothing of an earlier row's values is left in a kept statement.
int64_t KWGGameDb::insertBoundRow(const char* name, const KVERowTable& table, const void* row, RowBinder bind) {
    PreparedCall insert = countedKeptStatement(name, table.insertSql(1));
    bind(row, *insert, 1);
    return executeInsertStatement(*insert);
}

int KWGGameDb::updateBoundRow(const char* name, const KVERowTable& table, const void* row, RowBinder bind,
                              const char* keyColumn, const char* const* skip) {
    PreparedCall update = countedKeptStatement(name, updateByColumnSql(table, keyColumn, 1, skip));
    bind(row, *update, 0);
    return update->execute();
}

std::string KWGGameDb::updateByColumnSql(const KVERowTable& table, const char* keyColumn, int firstColumn,
                                         const char* const* skip) {
    auto skipped = [skip](const char* name) {
        for (const char* const* entry = skip; entry != nullptr && *entry != nullptr; ++entry) {
            if (std::string(*entry) == name) {
                return true;
            }
        }
        return false;
    };
    std::string assignments;
    for (int i = firstColumn; i < table.columnCount(); ++i) {
        const char* name = table.column(i).name;
        if (std::string(name) == keyColumn || skipped(name)) {
            continue;
        }
        assignments += assignments.empty() ? "" : ", ";
        assignments += std::string("\"") + name + "\" = ?" + std::to_string(i + 1);
    }
    return std::string("UPDATE \"") + table.name() + "\" SET " + assignments + " WHERE \"" + keyColumn + "\" = ?" +
           std::to_string(table.columnIndex(keyColumn) + 1) + ";";
}

int64_t KWGGameDb::executeInsertStatement(CppSQLite3Statement& insert) {
    insert.execute();
    return m_db->lastInsertId();
}
