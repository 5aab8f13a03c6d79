#include "db/storage/CppSQLite3Query.h"

#include <cstring>
#include <utility>

#include <sqlite3.h>

#include "db/storage/CppSQLite3Exception.h"

CppSQLite3Query::CppSQLite3Query(sqlite3* db, sqlite3_stmt* stmt, bool atEnd, bool ownsStatement)
    : m_db(db),
      m_stmt(stmt),
      m_atEnd(atEnd),
      m_columnCount(sqlite3_column_count(stmt)),
      m_ownsStatement(ownsStatement) {}

CppSQLite3Query::CppSQLite3Query(CppSQLite3Query&& other) noexcept
    : m_db(other.m_db),
      m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_atEnd(other.m_atEnd),
      m_columnCount(other.m_columnCount),
      m_ownsStatement(other.m_ownsStatement),
      m_columnNames(std::move(other.m_columnNames)),
      m_firstOfItsName(std::move(other.m_firstOfItsName)),
      m_columnByName(std::move(other.m_columnByName)),
      m_lastColumn(other.m_lastColumn) {}

CppSQLite3Query& CppSQLite3Query::operator=(CppSQLite3Query&& other) {
    if (this != &other) {
        try {
            finalize();
        } catch (const CppSQLite3Exception&) {
            // The old handle is gone either way; its error no longer matters.
        }
        m_db = other.m_db;
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_atEnd = other.m_atEnd;
        m_columnCount = other.m_columnCount;
        m_ownsStatement = other.m_ownsStatement;
        m_columnNames = std::move(other.m_columnNames);
        m_firstOfItsName = std::move(other.m_firstOfItsName);
        m_columnByName = std::move(other.m_columnByName);
        m_lastColumn = other.m_lastColumn;
    }
    return *this;
}

CppSQLite3Query::~CppSQLite3Query() {
    try {
        finalize();
    } catch (const CppSQLite3Exception&) {
        // Destructors never raise: an unwinding must not meet a second error.
    }
}

void CppSQLite3Query::finalize() {
    if (m_stmt && m_ownsStatement) {
        int rc = sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        if (rc != SQLITE_OK) {
            throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db), false, sqlite3_system_errno(m_db));
        }
    }
}

void CppSQLite3Query::checkHandle() const {
    if (!m_stmt) {
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
    }
}

bool CppSQLite3Query::atEnd() {
    checkHandle();
    return m_atEnd;
}

void CppSQLite3Query::next() {
    checkHandle();
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        return;
    }
    if (rc == SQLITE_DONE) {
        m_atEnd = true;
        return;
    }
    releaseHandle();
}

// A failed step leaves the cursor without a handle: an owned one is
// finalized, a borrowed one stays with its statement.
void CppSQLite3Query::releaseHandle() {
    sqlite3_stmt* stmt = std::exchange(m_stmt, nullptr);
    int rc = m_ownsStatement ? sqlite3_finalize(stmt) : sqlite3_reset(stmt);
    throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db), false, sqlite3_system_errno(m_db));
}

// A name stays valid while the statement lives and is not compiled again,
// which a cursor standing on a row never sees.
void CppSQLite3Query::readColumnNames() {
    m_columnNames.reserve(static_cast<size_t>(m_columnCount));
    m_firstOfItsName.reserve(static_cast<size_t>(m_columnCount));
    for (int i = 0; i < m_columnCount; ++i) {
        const char* column = sqlite3_column_name(m_stmt, i);
        m_columnNames.push_back(column);
        m_firstOfItsName.push_back(column != nullptr && m_columnByName.emplace(column, i).second ? 1 : 0);
    }
}

int CppSQLite3Query::columnIndex(const char* name) {
    checkHandle();
    if (name) {
        if (m_columnNames.empty()) {
            readColumnNames();
        }
        const int next = m_lastColumn + 1;
        if (next < m_columnCount && m_firstOfItsName[next] != 0 && std::strcmp(m_columnNames[next], name) == 0) {
            m_lastColumn = next;
            return next;
        }
        auto found = m_columnByName.find(name);
        if (found != m_columnByName.end()) {
            m_lastColumn = found->second;
            return found->second;
        }
    }
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field name requested");
}

int CppSQLite3Query::columnType(int index) {
    checkHandle();
    if (index < 0 || index >= m_columnCount) {
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field index requested");
    }
    return sqlite3_column_type(m_stmt, index);
}

int CppSQLite3Query::getIntAt(int index, int defaultValue) {
    return columnType(index) == SQLITE_NULL ? defaultValue : sqlite3_column_int(m_stmt, index);
}

int CppSQLite3Query::getInt(const char* name, int defaultValue) {
    return getIntAt(columnIndex(name), defaultValue);
}

int64_t CppSQLite3Query::getInt64At(int index, int64_t defaultValue) {
    return columnType(index) == SQLITE_NULL ? defaultValue : sqlite3_column_int64(m_stmt, index);
}

int64_t CppSQLite3Query::getInt64(const char* name, int64_t defaultValue) {
    return getInt64At(columnIndex(name), defaultValue);
}

double CppSQLite3Query::getDoubleAt(int index, double defaultValue) {
    return columnType(index) == SQLITE_NULL ? defaultValue : sqlite3_column_double(m_stmt, index);
}

double CppSQLite3Query::getDouble(const char* name, double defaultValue) {
    return getDoubleAt(columnIndex(name), defaultValue);
}

const char* CppSQLite3Query::getStringAt(int index, const char* defaultValue) {
    if (columnType(index) == SQLITE_NULL) {
        return defaultValue;
    }
    return reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
}

const char* CppSQLite3Query::getString(const char* name, const char* defaultValue) {
    return getStringAt(columnIndex(name), defaultValue);
}
