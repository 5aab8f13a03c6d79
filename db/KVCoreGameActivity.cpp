#include "db/KVCoreGameActivity.h"

#include "db/storage/CppSQLite3Exception.h"
#include "db/KVXCoreDb.h"
#include "engine/CCGeometry.h"

KVCoreGameActivity::KVCoreGameActivity() : m_coreDb(new KVXCoreDb()) {}

// A close that fails here must not end the program: deleting the object
// closes the connection regardless.
KVCoreGameActivity::~KVCoreGameActivity() {
    try {
        m_coreDb->close();
    } catch (const CppSQLite3Exception&) {
    }
    delete m_coreDb;
}

KVXCoreDb* KVCoreGameActivity::getCoreDb() {
    return m_coreDb;
}

void KVCoreGameActivity::openCoreDb() {
    m_coreDb->open();
}

void KVCoreGameActivity::closeCoreDb() {
    m_coreDb->close();
}

void KVCoreGameActivity::setScreenSize(const engine::CCSize& size) {
    m_screenHeight = static_cast<int>(size.height);
    m_screenWidth = static_cast<int>(size.width);
}
