#include "app/KVGameExit.h"

#include <filesystem>
#include <system_error>

#include "app/KWGMainMenu.h"
#include "db/KVECoreDb.h"
#include "db/KWGDataBaseDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVECoreDataModel.h"
#include "platform/base/CCLog.h"
#include "ui/base/SceneFade.h"

void KVGameExit::toMainMenu(float seconds) {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    // Screens over the map (a fight, a hub, an orbit) look at it as they
    // leave, which happens as the menu comes in: the map stays alive until
    // then. Its own scene, under them, is never the running one the menu
    // replaces, so it is stopped here, or its actions would keep it (and
    // the game's open databases) for ever.
    KVRegionMapScene* map = KVRegionMapScene::live();
    if (map != nullptr) {
        map->retain();
        map->autorelease();
    }
    try {
        director->popToRootScene();
    } catch (const CppSQLite3Exception& leaving) {
        engine::CCLog("a screen left behind could not finish with its files: %s", leaving.errorMessage());
    }
    if (map != nullptr && map->getParent() != nullptr) {
        map->getParent()->cleanup();
    }
    if (seconds <= 0) {
        replaceScreenNow(KWGMainMenu::scene());
        return;
    }
    replaceSceneWithFade(KWGMainMenu::scene(), seconds);
}

namespace {

// Whether the files a running game works on are all where the game keeps them.
bool runningGameFilesThere() {
    std::error_code ignored;
    KVRegionMapScene* map = KVRegionMapScene::live();
    KVECoreDataModel* captain = map != nullptr ? map->getCoreData() : nullptr;
    if (captain != nullptr && !std::filesystem::exists(KWGGameDb::gameDbPath(captain->getId()), ignored)) {
        return false;
    }
    return std::filesystem::exists(KVECoreDb::playerFilePath(), ignored) &&
           std::filesystem::exists(KWGDataBaseDb::workingCopyPath(), ignored);
}

}  // namespace

StorageFailureText::Cause KVGameExit::causeInPlay(int sqliteCode) {
    return StorageFailureText::causeOf(sqliteCode, runningGameFilesThere());
}

std::string KVGameExit::storageFailureSentence(int sqliteCode) {
    using Cause = StorageFailureText::Cause;
    const Cause cause = causeInPlay(sqliteCode);
    const bool unsaved = cause == Cause::DiskFull || cause == Cause::NotWritable;
    return StorageFailureText::sentence(
        cause,
        unsaved ? "the game could not save and came back to the main menu" : "the game came back to the main menu",
        "continue the captain", "What was last saved is kept.");
}
