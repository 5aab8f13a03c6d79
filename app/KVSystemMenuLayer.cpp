#include "app/KVSystemMenuLayer.h"

#include "app/KVGameExit.h"
#include "app/KWGMainMenu.h"
#include "db/KVEBaseDb.h"
#include "db/storage/CppSQLite3Exception.h"
#include "game/map/KVRegionMap.h"
#include "platform/base/CCLog.h"

namespace {

constexpr int kEscapeKey = 27;
constexpr float kQuitFadeSeconds = 0.5f;
constexpr int kSaveFailedDialog = 3071;  // a save the disk refused, with its cause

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
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("The game could not be saved from the system menu: %s", error.errorMessage());
        tellSaveFailed(error.errorCode(), error.systemErrno());
        return false;
    }
    return true;
}

// A save gone from under the game, or damaged under it, cannot be played on:
// the game ends for the main menu, which says so under the cause's title.
// Any other cause leaves the player here, told.
void KVSystemMenuLayer::tellSaveFailed(int sqliteCode, int systemErrno) {
    const StorageFailureText::Cause cause = KVGameExit::causeInPlay(sqliteCode, systemErrno);
    if (cause == StorageFailureText::Cause::Missing || cause == StorageFailureText::Cause::Damaged) {
        KWGMainMenu::noteForNextMenu(KVGameExit::storageFailureSentence(sqliteCode, systemErrno),
                                     StorageFailureText::title(cause));
        KVGameExit::toMainMenu(kQuitFadeSeconds);
        return;
    }
    setInputEnabled(true);
    showDialog(kSaveFailedDialog, "btn_continue", "", "", StorageFailureText::title(cause),
               StorageFailureText::sentence(cause, "the game could not be saved", "save again",
                                            "What was last saved is kept."),
               "", this);
}

void KVSystemMenuLayer::quitGame(KVRegionMap* regionMap) {
    if (regionMap != nullptr && !saveBeforeQuitting(regionMap)) {
        return;
    }
    setInputEnabled(false);
    KVGameExit::toMainMenu(kQuitFadeSeconds);
}
