/*
 * Builds the message once, at construction, in memory from SQLite's allocator, and frees it in the
 * destructor. Code names come from static strings, so looking one up allocates nothing.
 */
#include "db/storage/CppSQLite3Exception.h"

#include <sqlite3.h>

CppSQLite3Exception::CppSQLite3Exception(int errorCode, const char* cause, bool freeCause, int systemErrno)
    : m_errorCode(errorCode),
      m_systemErrno(systemErrno),
      m_message(sqlite3_mprintf("%s[%d]: %s", errorCodeName(errorCode), errorCode, cause ? cause : "")) {
    if (cause && freeCause) {
        sqlite3_free(const_cast<char*>(cause));
    }
}

// Copies the text, not the pointer: each object frees its own message, and a shared one would be
// freed twice.
CppSQLite3Exception::CppSQLite3Exception(const CppSQLite3Exception& other)
    : m_errorCode(other.m_errorCode),
      m_systemErrno(other.m_systemErrno),
      m_message(other.m_message ? sqlite3_mprintf("%s", other.m_message) : nullptr) {}

CppSQLite3Exception::~CppSQLite3Exception() {
    sqlite3_free(m_message);
}

const char* CppSQLite3Exception::errorCodeName(int errorCode) {
    static const char* const names[] = {
        "SQLITE_OK",       "SQLITE_ERROR",      "SQLITE_INTERNAL", "SQLITE_PERM",      "SQLITE_ABORT", "SQLITE_BUSY",
        "SQLITE_LOCKED",   "SQLITE_NOMEM",      "SQLITE_READONLY", "SQLITE_INTERRUPT", "SQLITE_IOERR", "SQLITE_CORRUPT",
        "SQLITE_NOTFOUND", "SQLITE_FULL",       "SQLITE_CANTOPEN", "SQLITE_PROTOCOL",  "SQLITE_EMPTY", "SQLITE_SCHEMA",
        "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT", "SQLITE_MISMATCH", "SQLITE_MISUSE",    "SQLITE_NOLFS", "SQLITE_AUTH",
        "SQLITE_FORMAT",   "SQLITE_RANGE",
    };
    // The code itself is the index, so the names must stay in numeric order from 0. The 26 entries
    // cover 0 to 25; an extended code such as 266 ends as UNKNOWN_ERROR.
    if (errorCode >= 0 && errorCode < static_cast<int>(sizeof(names) / sizeof(names[0]))) {
        return names[errorCode];
    }
    switch (errorCode) {
    case SQLITE_ROW:
        return "SQLITE_ROW";
    case SQLITE_DONE:
        return "SQLITE_DONE";
    case CPPSQLITE_ERROR:
        return "CPPSQLITE_ERROR";
    default:
        return "UNKNOWN_ERROR";
    }
}
