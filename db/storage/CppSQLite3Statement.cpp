#include "db/storage/CppSQLite3Statement.h"

#include <utility>

#include <sqlite3.h>

#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3Query.h"

CppSQLite3Statement::CppSQLite3Statement(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}

CppSQLite3Statement::CppSQLite3Statement(CppSQLite3Statement&& other) noexcept
    : m_db(other.m_db), m_stmt(std::exchange(other.m_stmt, nullptr)) {}

CppSQLite3Statement& CppSQLite3Statement::operator=(CppSQLite3Statement&& other) {
    if (this != &other) {
        try {
            finalize();
        } catch (const CppSQLite3Exception&) {
            // The old handle is released either way.
        }
        m_db = other.m_db;
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

CppSQLite3Statement::~CppSQLite3Statement() {
    try {
        finalize();
    } catch (const CppSQLite3Exception&) {
        // Destructors never raise.
    }
}

void CppSQLite3Statement::checkOpen() const {
    if (!m_db) {
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open");
    }
}

void CppSQLite3Statement::checkHandle() const {
    if (!m_stmt) {
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
    }
}

void CppSQLite3Statement::throwAfterReset() {
    int rc = sqlite3_reset(m_stmt);
    throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db), false, sqlite3_system_errno(m_db));
}

int CppSQLite3Statement::execute() {
    checkOpen();
    checkHandle();
    int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_DONE) {
        throwAfterReset();
    }
    int changes = sqlite3_changes(m_db);
    rc = sqlite3_reset(m_stmt);
    if (rc != SQLITE_OK) {
        throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db), false, sqlite3_system_errno(m_db));
    }
    return changes;
}

CppSQLite3Query CppSQLite3Statement::query() {
    checkOpen();
    checkHandle();
    int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        throwAfterReset();
    }
    return CppSQLite3Query(m_db, m_stmt, rc == SQLITE_DONE, false);
}

void CppSQLite3Statement::bindText(int index, const char* value) {
    checkHandle();
    int rc = sqlite3_bind_text(m_stmt, index, value, -1, SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) {
        throw CppSQLite3Exception(rc, "Error binding string param");
    }
}

void CppSQLite3Statement::bindInt(int index, int value) {
    checkHandle();
    int rc = sqlite3_bind_int(m_stmt, index, value);
    if (rc != SQLITE_OK) {
        throw CppSQLite3Exception(rc, "Error binding int param");
    }
}

void CppSQLite3Statement::bindDouble(int index, double value) {
    checkHandle();
    int rc = sqlite3_bind_double(m_stmt, index, value);
    if (rc != SQLITE_OK) {
        throw CppSQLite3Exception(rc, "Error binding double param");
    }
}

void CppSQLite3Statement::reset() {
    if (m_stmt) {
        int rc = sqlite3_reset(m_stmt);
        if (rc != SQLITE_OK) {
            throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db), false, sqlite3_system_errno(m_db));
        }
    }
}

void CppSQLite3Statement::finalize() {
    if (m_stmt) {
        int rc = sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        if (rc != SQLITE_OK) {
            throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db), false, sqlite3_system_errno(m_db));
        }
    }
}
