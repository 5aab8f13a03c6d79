// The error every database call of the game raises: an SQLite result code (or
// CPPSQLITE_ERROR for misuse of the wrapper) and the message
// "<code name>[<code>]: <cause>". Thrown by the SQLite wrapper classes; the
// screens that open, save or load catch it and show the message.
#pragma once

// Misuse of the wrapper (closed connection, finalized statement, bad column).
constexpr int CPPSQLITE_ERROR = 1000;

class CppSQLite3Exception {
public:
    // cause may be null; with freeCause the cause was allocated by SQLite and
    // is released here once copied into the message. systemErrno is the
    // system's error number behind an input or output failure (EROFS,
    // ENOSPC, ...), 0 when none is known.
    CppSQLite3Exception(int errorCode, const char* cause, bool freeCause = false, int systemErrno = 0);
    CppSQLite3Exception(const CppSQLite3Exception& other);
    CppSQLite3Exception& operator=(const CppSQLite3Exception&) = delete;
    virtual ~CppSQLite3Exception();

    int errorCode() const { return m_errorCode; }
    int systemErrno() const { return m_systemErrno; }
    const char* errorMessage() const { return m_message; }

    // The name of an SQLite result code, "UNKNOWN_ERROR" for codes the game
    // does not name.
    static const char* errorCodeName(int errorCode);

private:
    int m_errorCode;    // SQLite result code or CPPSQLITE_ERROR
    int m_systemErrno;  // the system's error number; 0 when none is known
    char* m_message;    // owned, from sqlite3_mprintf; null only if out of memory
};
