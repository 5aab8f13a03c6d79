// The base of every database object of the game (core, game data, maps,
// saves): owns one SQLite connection and the path of its file, and gives the
// subclasses the schema version, transactions that never nest, closing, and
// the unscrambling of their stored passphrases. Each subclass adds its open.
#pragma once

#include <memory>
#include <string>

class CppSQLite3DB;

class KVEBaseDb {
public:
    KVEBaseDb();
    KVEBaseDb(const KVEBaseDb&) = delete;
    KVEBaseDb& operator=(const KVEBaseDb&) = delete;
    virtual ~KVEBaseDb();

    // Closes the connection; the object may be opened again.
    virtual void close();

    // The schema version kept in SQLite's user version; 0 for a new file.
    int readUserVersion();

    // At most one transaction per connection, whoever asks: begin opens one
    // only when none is open (else returns 0), commit commits only an open one
    // (else returns 1). Otherwise both return the statement's change count.
    int beginTransaction();
    int commitTransaction();
    // Rolls an open transaction back; nothing when none is open.
    void rollbackTransaction();

    // While held, the connection keeps its files locked between
    // transactions (CppSQLite3DB::holdLocks): commits cost less, and no
    // other connection may open the files meanwhile.
    void holdLocks(bool held);

    // SQLite's quick check of every page; true when the file is whole. A file
    // that does not read at all raises instead.
    bool isIntact();
    // Raises CppSQLite3Exception (SQLITE_READONLY_DBMOVED) when the file the
    // connection holds open is no longer the one at its path (deleted or
    // replaced under the game): what it commits would reach no file the
    // game reads again.
    void checkFileInPlace();
    // The owner stamp in the file's header (SQLite's application id): the
    // captain id a save was made for, carried into every byte copy of it; 0
    // when never stamped.
    int readOwnerStamp();
    void writeOwnerStamp(int ownerId);

    // Durable points. The running game defers the disk's syncs from its
    // launch (deferSyncs): a commit reaches the system, which a killed
    // process does not undo, but no frame waits for the disk. At a durable
    // point (leaving a game, a save slot, quitting, going to the
    // background) syncDeferredWrites makes every open database's writes
    // reach the disk, and raises CppSQLite3Exception when the disk refuses.
    static void deferSyncs(bool deferred);
    static void syncDeferredWrites();

    // Every byte of stored XOR value: how passphrases stored in the program
    // become the bytes handed to the codec (and back).
    static std::string xorString(const std::string& stored, unsigned char value);

protected:
    std::unique_ptr<CppSQLite3DB> m_db;  // the connection; never null
    std::string m_path;                  // full path of the open file; empty when the subclass keeps none
};
