#include "app/KVGameExit.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sqlite3.h>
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

enum class FilesState {
    There,    // every file where the game keeps it, with bytes in it
    Missing,  // a file is gone
    Emptied,  // a file is there but was cut to nothing
};

// How the files a running game works on stand on the disk.
FilesState runningGameFiles() {
    std::vector<std::string> paths = {KVECoreDb::playerFilePath(), KWGDataBaseDb::workingCopyPath()};
    KVRegionMapScene* map = KVRegionMapScene::live();
    KVECoreDataModel* captain = map != nullptr ? map->getCoreData() : nullptr;
    if (captain != nullptr) {
        paths.emplace_back(KWGGameDb::gameDbPath(captain->getId()));
    }
    FilesState state = FilesState::There;
    for (const std::string& path : paths) {
        std::error_code failed;
        const std::uintmax_t size = std::filesystem::file_size(path, failed);
        if (failed) {
            return FilesState::Missing;
        }
        state = size == 0 ? FilesState::Emptied : state;
    }
    return state;
}

}  // namespace

// A file cut to nothing reads as an empty database, whose first query finds
// no table: it is damaged, whatever SQLite answered.
StorageFailureText::Cause KVGameExit::causeInPlay(int sqliteCode, int systemErrno) {
    const FilesState files = runningGameFiles();
    if (files == FilesState::Emptied) {
        return StorageFailureText::Cause::Damaged;
    }
    return StorageFailureText::causeOf(sqliteCode, files == FilesState::There, systemErrno);
}

bool KVGameExit::isFilesFailure(int sqliteCode, int systemErrno) {
    return causeInPlay(sqliteCode, systemErrno) != StorageFailureText::Cause::Unknown ||
           (sqliteCode & 0xff) == SQLITE_IOERR;
}

std::string KVGameExit::storageFailureSentence(int sqliteCode, int systemErrno) {
    using Cause = StorageFailureText::Cause;
    const Cause cause = causeInPlay(sqliteCode, systemErrno);
    const bool unsaved = cause == Cause::DiskFull || cause == Cause::NotWritable;
    return StorageFailureText::sentence(
        cause,
        unsaved ? "the game could not save and came back to the main menu" : "the game came back to the main menu",
        "continue the captain", "What was last saved is kept.");
}
