// The key entries of the page-encryption layer and the per-page hook that
// CodecVfs runs for every page of a keyed file. sqlite3_key and sqlite3_rekey
// keep the names and signatures that SQLite codecs use (the system's SQLite
// has none of its own); CppSQLite3DB::setKey and CppSQLite3DB::attach call
// them. A connection must have been opened through CodecVfs.
#pragma once

#include <cstdint>

struct sqlite3;

extern "C" {
// Keys the main database of a connection; call right after opening, before
// any statement. A wrong passphrase fails at the first read, not here.
int sqlite3_key(sqlite3* db, const void* passphrase, int length);
// Re-encrypts the main database under a new passphrase, or writes it plain
// when the passphrase is empty. Must run outside any transaction.
int sqlite3_rekey(sqlite3* db, const void* passphrase, int length);
}

// Installs a new codec on database dbIndex of the connection: keyed by the
// passphrase, or a copy of the main database's codec when it is empty.
// Returns 0, or 1 with the connection's error set.
int codecAttach(sqlite3* db, int dbIndex, const void* passphrase, int length);

// The same codec choice for the database that the next ATTACH statement on
// this thread opens; disarm after the statement, whatever its outcome.
int codecArmAttach(sqlite3* db, const void* passphrase, int length);
void codecDisarmAttach();

// One page through the codec by the pager's mode: 0, 2, 3 decrypt in place
// (read keys), 6 encrypts with the write keys, 7 with the read keys (journal);
// returns the page to use, or null when the cryptography failed. A null codec
// or a codec without the needed key gives the data back unchanged.
void* codecPage(void* codec, void* data, uint32_t pageNumber, int mode);

// Moves a codec's recorded error onto its connection as SQLite error 1,
// "Botan Error: <text>"; returns 1 when there was one, else 0.
int codecReportError(void* codec);
