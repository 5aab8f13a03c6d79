// A statement prepared once on an open connection and then bound, run and
// reset any number of times: the fast path of the database classes' frequent
// reads and writes. Made by CppSQLite3DB::prepare; finalized before its
// connection closes.
#pragma once

struct sqlite3;
struct sqlite3_stmt;
class CppSQLite3Query;

class CppSQLite3Statement {
public:
    // Creation: empty, or holding a freshly prepared handle.
    CppSQLite3Statement() = default;
    CppSQLite3Statement(sqlite3* db, sqlite3_stmt* stmt);
    // Takes over the other's handle (the other keeps none); a handle this
    // statement still held is finalized first, so none is ever lost.
    CppSQLite3Statement(CppSQLite3Statement&& other) noexcept;
    CppSQLite3Statement& operator=(CppSQLite3Statement&& other);
    CppSQLite3Statement(const CppSQLite3Statement&) = delete;
    CppSQLite3Statement& operator=(const CppSQLite3Statement&) = delete;
    virtual ~CppSQLite3Statement();

    // Running: execute returns the rows changed; query reads rows through
    // this statement's handle (reset before running the statement again).
    int execute();
    CppSQLite3Query query();

    // Parameters, 1-based; bound values stay bound across reset.
    void bindText(int index, const char* value);
    void bindInt(int index, int value);
    void bindDouble(int index, double value);

    void reset();
    void finalize();

private:
    void checkOpen() const;
    void checkHandle() const;
    [[noreturn]] void throwAfterReset();

    sqlite3* m_db = nullptr;         // connection it was prepared on; not owned
    sqlite3_stmt* m_stmt = nullptr;  // owned; null once finalized or moved away
};
