// A connection of a test's own on a launched game's save, beside the running
// game's: opened and keyed once and kept, where committedSaveValue,
// changeRunningSave and a fresh connection per read open the file, derive the
// key and read the whole save's schema again at every query. Reads and
// changes go through it the same way (the running game lets go of its locks
// first; a change lands between two of its transactions), and, in autocommit,
// it holds no lock between them. It opens again when the save's file is
// another one (the game wrote it anew or removed it).
#pragma once

#include <memory>
#include <string>

#include <sys/types.h>

class CppSQLite3DB;
class KVRegionMap;

class KeptSaveConnection {
public:
    KeptSaveConnection();
    ~KeptSaveConnection();
    KeptSaveConnection(const KeptSaveConnection&) = delete;
    KeptSaveConnection& operator=(const KeptSaveConnection&) = delete;

    // Column 0 of the first row of a query on the running game's save once
    // the game has committed (-99 when no row).
    int committedValue(KVRegionMap* map, const std::string& sql);
    // Runs a change on the running game's save between two of its
    // transactions.
    void change(KVRegionMap* map, const std::string& sql);
    // Column 0 of the first row of a query on a launched game's save (its
    // id) as it stands on disk (-99 when no row); the caller has the game
    // let go of its locks.
    int savedValue(int gameId, const std::string& sql);

private:
    CppSQLite3DB& connection(int gameId);

    std::unique_ptr<CppSQLite3DB> m_db;
    std::string m_path;  // the save m_db has open
    dev_t m_device = 0;  // and its file's identity when opened
    ino_t m_inode = 0;
};
