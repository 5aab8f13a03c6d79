#include "db/KVEBaseGameActivity.h"

#include "db/storage/CppSQLite3Exception.h"
#include "db/KVECoreDb.h"

KVEBaseGameActivity::KVEBaseGameActivity() : m_coreDb(new KVECoreDb()) {}

// A close that fails here must not end the program: deleting the object
// closes the connection regardless.
KVEBaseGameActivity::~KVEBaseGameActivity() {
    try {
        m_coreDb->close();
    } catch (const CppSQLite3Exception&) {
    }
    delete m_coreDb;
}

KVECoreDb* KVEBaseGameActivity::getCoreDb() {
    return m_coreDb;
}

void KVEBaseGameActivity::openCoreDb() {
    m_coreDb->open();
}

void KVEBaseGameActivity::closeCoreDb() {
    m_coreDb->close();
}
