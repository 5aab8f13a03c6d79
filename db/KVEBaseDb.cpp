/*
 * Passes each request to the one SQLite connection it owns and keeps no transaction state of its
 * own: begin, commit and rollback ask the connection whether it is in autocommit mode. Deferring
 * and flushing syncs are static and go to CodecVfs, so they act on the whole process and not on
 * one object.
 */
#include "db/KVEBaseDb.h"

#include <sqlite3.h>

#include "db/storage/CodecVfs.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3Query.h"

KVEBaseDb::KVEBaseDb() : m_db(new CppSQLite3DB()) {}

// The connection's own destructor closes it, swallowing any error.
KVEBaseDb::~KVEBaseDb() = default;

void KVEBaseDb::close() {
    m_db->close();
}

int KVEBaseDb::readUserVersion() {
    return m_db->queryInt("pragma user_version;", 0);
}

// A begin inside an open transaction joins it, yet a commit from the inner caller would end the
// outer one. Code that may run inside another's transaction must note beforehand whether it opened
// its own, as KVECoreDb::deleteGame does.
int KVEBaseDb::beginTransaction() {
    if (!m_db->isAutocommit()) {
        return 0;
    }
    return m_db->execute("begin transaction");
}

int KVEBaseDb::commitTransaction() {
    if (m_db->isAutocommit()) {
        return 1;
    }
    return m_db->execute("commit transaction");
}

void KVEBaseDb::rollbackTransaction() {
    if (!m_db->isAutocommit()) {
        m_db->execute("rollback transaction");
    }
}

void KVEBaseDb::holdLocks(bool held) {
    m_db->holdLocks(held);
}

bool KVEBaseDb::isIntact() {
    // The argument 1 stops the check at the first problem; a sound file yields the single row
    // "ok".
    CppSQLite3Query rows = m_db->query("pragma quick_check(1);");
    return !rows.atEnd() && std::string(rows.getStringAt(0, "")) == "ok";
}

void KVEBaseDb::checkFileInPlace() {
    m_db->checkOpen();
    int moved = 0;
    // A file control that does not succeed counts as not moved, so only a definite answer raises.
    if (sqlite3_file_control(m_db->handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0) {
        throw CppSQLite3Exception(SQLITE_READONLY_DBMOVED, "The file was deleted or replaced under the game");
    }
}

int KVEBaseDb::readOwnerStamp() {
    return m_db->queryInt("pragma application_id;", 0);
}

void KVEBaseDb::writeOwnerStamp(int ownerId) {
    // A pragma takes no bound value; the id is a number formatted as one.
    m_db->execute(("pragma application_id=" + std::to_string(ownerId) + ";").c_str());
}

void KVEBaseDb::deferSyncs(bool deferred) {
    CodecVfs::setSyncsDeferred(deferred);
}

void KVEBaseDb::syncDeferredWrites() {
    const int rc = CodecVfs::syncDeferred();
    if (rc != SQLITE_OK) {
        throw CppSQLite3Exception(rc, "The saved game could not be written to the disk");
    }
}

// XOR undoes itself: 0x41 with 0x03 gives 0x42, and 0x42 with 0x03 gives 0x41 again. The length is
// kept, and the result may contain zero bytes, so callers need its size and not a C string.
std::string KVEBaseDb::xorString(const std::string& stored, unsigned char value) {
    std::string text(stored);
    for (char& byte : text) {
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ value);
    }
    return text;
}
