// The encrypting file layer under SQLite: a VFS of ours, stacked on the
// system's default one, that passes every database file and its rollback
// journal through the file's page codec. Pages of a keyed database, page 1
// included, reach the disk only encrypted; so do the page images in its
// journal (each under the page number written just before it). WAL and
// on-disk temporary files are refused, so nothing else of a database is
// written. A database file that no longer holds a good first page (zeroed,
// cut short or overwritten under a running game) is never written on: the
// transaction fails with an I/O error and the file stays as it was found.
// CppSQLite3DB opens every connection through it; the key entries
// (PageCodecHooks) install codecs on the files it opened.
//
// The running game defers the disk syncs SQLite asks for (setSyncsDeferred):
// a commit still hands every byte to the system in SQLite's order, so a
// killed process loses nothing committed, but no frame waits for the disk.
// The syncs owed are paid at the game's durable points (syncDeferred) and
// when a file that owes one closes.
#pragma once

#include <memory>

#include "db/storage/SqlitePageCodec.h"

struct sqlite3;
struct sqlite3_file;

class CodecVfs {
public:
    // What one open database file carries, shared with its journal.
    struct Slot {
        std::unique_ptr<SqlitePageCodec> codec;  // null: pages are plain
        // True while the pager copies journal pages back into the file: those
        // go back under the read keys, the keys they were journaled with.
        bool restoring = false;
        // The database's own file, whose first page its journal looks at
        // before a transaction starts; null once that file is closed.
        sqlite3_file* databaseFile = nullptr;
        // Its rollback journal while one is open; null otherwise.
        sqlite3_file* journalFile = nullptr;
    };

    // The VFS name to open connections with; registers the layer on first use.
    static const char* name();

    // The slot of a database of a connection (schema "main", or an attached
    // name); null when that file was not opened through this layer.
    static Slot* slotOf(sqlite3* db, const char* schemaName);

    // Gives the next database file opened on this thread (the one an ATTACH
    // statement opens) its codec before SQLite reads a byte of it.
    static void armNextOpen(std::unique_ptr<SqlitePageCodec> codec);
    static void disarmNextOpen();

    // ---- When writes reach the disk (for the whole process)

    // While deferred, a sync SQLite asks for is only noted on its file, and a
    // deletion does not sync its folder. Off (every sync done) by default.
    static void setSyncsDeferred(bool deferred);
    // A durable point: makes what the system holds of every open database
    // reach the disk, in SQLite's order: the open journals, then the
    // database files that owe a sync, then their folders. SQLITE_OK or the
    // first error.
    static int syncDeferred();
    // The syncs of files and folders the layer has asked the system for
    // since the process started.
    static long syncsDone();
};
