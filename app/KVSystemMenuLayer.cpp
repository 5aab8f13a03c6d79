#include "app/KVSystemMenuLayer.h"

#include "db/KVEBaseDb.h"
#include "db/storage/CppSQLite3Exception.h"
#include "game/map/KVRegionMap.h"

namespace {

constexpr int kEscapeKey = 27;

}  // namespace

KVEMenuBoxDelegate* KVSystemMenuLayer::getDelegate() {
    return m_delegate;
}
void KVSystemMenuLayer::setDelegate(KVEMenuBoxDelegate* delegate) {
    m_delegate = delegate;
}
KVRegionMap* KVSystemMenuLayer::getRegionMap() {
    return m_regionMap;
}
void KVSystemMenuLayer::setRegionMap(KVRegionMap* regionMap) {
    m_regionMap = regionMap;
}

void KVSystemMenuLayer::keyReleased(int keyCode) {
    if (keyCode == kEscapeKey) {
        resume(nullptr);
        return;
    }
    KVLayer::keyReleased(keyCode);
}

void KVSystemMenuLayer::keyBackClicked() {
    resume(nullptr);
}

bool KVSystemMenuLayer::saveBeforeQuitting(KVRegionMap* regionMap) {
    setInputEnabled(false);
    try {
        regionMap->saveGame();
        // Leaving the game is a durable point: the save is on the disk.
        KVEBaseDb::syncDeferredWrites();
    } catch (const CppSQLite3Exception&) {
        setInputEnabled(true);
        showToast("The game could not be saved.");
        return false;
    }
    return true;
}
