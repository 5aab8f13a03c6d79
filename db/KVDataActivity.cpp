#include "db/KVDataActivity.h"

#include "db/storage/CppSQLite3Exception.h"
#include "db/KWGDataDb.h"

KVDataActivity::KVDataActivity() : m_dataDb(new KWGDataDb()) {}

// A close that fails here must not end the program: deleting the object
// closes the connection regardless.
KVDataActivity::~KVDataActivity() {
    try {
        m_dataDb->close();
    } catch (const CppSQLite3Exception&) {
    }
    delete m_dataDb;
}

KWGDataDb* KVDataActivity::getDataDb() {
    return m_dataDb;
}

void KVDataActivity::openDataDb() {
    m_dataDb->open(false);
}
