// One connection to an SQLite database file of the game, opened through the
// page-encryption layer (CodecVfs) so that a key set with setKey or given to
// attach encrypts every page. Owned by KVEBaseDb; the database classes run
// their SQL through it. Every failure raises CppSQLite3Exception.
#pragma once

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;
class CppSQLite3Query;
class CppSQLite3Statement;

class CppSQLite3DB {
public:
    CppSQLite3DB() = default;
    CppSQLite3DB(const CppSQLite3DB&) = delete;
    CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;
    virtual ~CppSQLite3DB();

    // Seeds SQL's random() for every connection of the process, so that a
    // run started with a fixed seed orders "ORDER BY RANDOM()" rows the same
    // way each time. Unseeded, SQLite draws its seed from the system.
    static void seedRandom(int seed);

    // Opening and closing. open creates a missing file; setKey is called
    // right after open, before any statement, with the passphrase's bytes.
    void open(const char* path);
    void setKey(const void* passphrase, int length);
    void close();
    // Attaches the database file at path under schemaName, encrypted under
    // the passphrase (the main database's keys when length is 0). The path,
    // the name and the key are never spliced into SQL text.
    void attach(const char* path, const char* schemaName, const void* passphrase, int length);

    // Running SQL.
    CppSQLite3Statement prepare(const char* sql);
    int execute(const char* sql);
    CppSQLite3Query query(const char* sql);
    int queryInt(const char* sql, int defaultValue);

    // Held, the connection keeps the locks of its files (the main one and
    // every attached one) from one transaction to the next, and with them
    // its page cache and its rollback journals: no lock is taken, no journal
    // looked for and no first page read again at each transaction, but no
    // other connection may read or write those files meanwhile. Let go,
    // they drop at once, unless the open transaction wrote something: then
    // at its end. A killed process loses nothing committed either way.
    void holdLocks(bool held);

    // Queries about the connection.
    bool hasTable(const char* tableName);
    int64_t lastInsertId();
    bool isAutocommit();
    void checkOpen() const;
    sqlite3* handle() const { return m_db; }

private:
    sqlite3_stmt* prepareHandle(const char* sql);

    sqlite3* m_db = nullptr;      // owned; null while closed
    int m_busyTimeoutMs = 60000;  // handed to SQLite on every open
};
