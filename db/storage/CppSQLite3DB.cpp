#include "db/storage/CppSQLite3DB.h"

#include <string>
#include <vector>

#include <sqlite3.h>

#include "db/storage/CodecVfs.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "db/storage/PageCodecHooks.h"

void CppSQLite3DB::seedRandom(int seed) {
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SEED, seed, static_cast<sqlite3*>(nullptr));
}

CppSQLite3DB::~CppSQLite3DB() {
    try {
        close();
    } catch (const CppSQLite3Exception&) {
        // Destructors never raise.
    }
}

void CppSQLite3DB::open(const char* path) {
    // A connection is used by the game's one thread only, so it takes no
    // lock of its own: every column read and step would lock and unlock it.
    int rc = sqlite3_open_v2(path, &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             CodecVfs::name());
    if (rc != SQLITE_OK) {
        throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db), false, sqlite3_system_errno(m_db));
    }
    sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
    // Temporary tables, indexes and statement journals stay in memory: the
    // encrypting layer only encrypts the database file and its journal.
    execute("pragma temp_store=MEMORY;");
}

void CppSQLite3DB::setKey(const void* passphrase, int length) {
    checkOpen();
    int rc = sqlite3_key(m_db, passphrase, length);
    if (rc != SQLITE_OK) {
        throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db), false, sqlite3_system_errno(m_db));
    }
}

void CppSQLite3DB::close() {
    if (!m_db) {
        return;
    }
    if (sqlite3_close(m_db) != SQLITE_OK) {
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Unable to close database");
    }
    m_db = nullptr;
}

void CppSQLite3DB::attach(const char* path, const char* schemaName, const void* passphrase, int length) {
    checkOpen();
    int rc = codecArmAttach(m_db, passphrase, length);
    if (rc != SQLITE_OK) {
        throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db), false, sqlite3_system_errno(m_db));
    }
    try {
        CppSQLite3Statement statement = prepare("attach database ?1 as ?2;");
        statement.bindText(1, path);
        statement.bindText(2, schemaName);
        statement.execute();
    } catch (...) {
        codecDisarmAttach();
        throw;
    }
    codecDisarmAttach();
}

void CppSQLite3DB::holdLocks(bool held) {
    if (!held && !m_db) {
        return;  // a closed connection holds nothing
    }
    execute(held ? "pragma locking_mode=EXCLUSIVE;" : "pragma locking_mode=NORMAL;");
    if (held) {
        return;
    }
    // A file leaves the exclusive mode only when it is next read: each is
    // read once here, so that the end of the transaction unlocks them all.
    std::vector<std::string> schemas;
    for (CppSQLite3Query rows = query("pragma database_list;"); !rows.atEnd(); rows.next()) {
        schemas.emplace_back(rows.getStringAt(1, ""));
    }
    CppSQLite3FormattedSql sql;
    bool written = false;
    for (const std::string& schema : schemas) {
        queryInt(sql.format("select count(*) from \"%w\".sqlite_master;", schema.c_str()), 0);
        written = written || sqlite3_txn_state(m_db, schema.c_str()) == SQLITE_TXN_WRITE;
    }
    // An open transaction that wrote nothing yet ends here and opens again,
    // so that the locks drop now; one that wrote drops them at its commit.
    if (!isAutocommit() && !written) {
        execute("commit transaction;");
        execute("begin transaction;");
    }
}

void CppSQLite3DB::checkOpen() const {
    if (!m_db) {
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open");
    }
}

sqlite3_stmt* CppSQLite3DB::prepareHandle(const char* sql) {
    checkOpen();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db), false, sqlite3_system_errno(m_db));
    }
    return stmt;
}

CppSQLite3Statement CppSQLite3DB::prepare(const char* sql) {
    checkOpen();
    return CppSQLite3Statement(m_db, prepareHandle(sql));
}

int CppSQLite3DB::execute(const char* sql) {
    checkOpen();
    char* error = nullptr;
    int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        throw CppSQLite3Exception(rc, error, true, sqlite3_system_errno(m_db));
    }
    return sqlite3_changes(m_db);
}

CppSQLite3Query CppSQLite3DB::query(const char* sql) {
    checkOpen();
    sqlite3_stmt* stmt = prepareHandle(sql);
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        rc = sqlite3_finalize(stmt);
        throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db), false, sqlite3_system_errno(m_db));
    }
    return CppSQLite3Query(m_db, stmt, rc == SQLITE_DONE, true);
}

int CppSQLite3DB::queryInt(const char* sql, int defaultValue) {
    CppSQLite3Query rows = query(sql);
    if (rows.atEnd() || rows.columnCount() < 1) {
        return defaultValue;
    }
    int value = rows.getIntAt(0, defaultValue);
    rows.finalize();
    return value;
}

bool CppSQLite3DB::hasTable(const char* tableName) {
    CppSQLite3Statement statement = prepare("select count(*) from sqlite_master where type='table' and name=?1;");
    statement.bindText(1, tableName);
    CppSQLite3Query rows = statement.query();
    bool found = !rows.atEnd() && rows.getIntAt(0, 0) > 0;
    rows = CppSQLite3Query();
    statement.finalize();
    return found;
}

int64_t CppSQLite3DB::lastInsertId() {
    // No open check, but a closed connection must not reach SQLite (which
    // would dereference the null handle): it has inserted nothing.
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

bool CppSQLite3DB::isAutocommit() {
    checkOpen();
    return sqlite3_get_autocommit(m_db) != 0;
}
