#include "app/KVStartupCheck.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

#include "app/KVSaveSlotRestorer.h"
#include "app/KVSaveSlots.h"
#include "db/KVESaveFiles.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/KWGGameDbLite.h"
#include "db/KWGMapDb.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCArray.h"
#include "engine/CCFileUtils.h"
#include "game/newgame/KVNewGameLooks.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/base/CCLog.h"
#include "platform/base/PlatformPaths.h"

namespace {

constexpr int kStartupDeadStatus = 5;
const char* const kStartupRestoreSuffix = ".restoring";
const char* const kStartupStandInName = "core_standin.db";
const char* const kStartupRecoveredGalaxy = "Recovered Galaxy";

std::string startupDocuments() {
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath();
}

bool startupPathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Two names of one save: the same file (a hard link) or the same bytes.
bool startupSameSave(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    if (::stat(first.c_str(), &a) != 0 || ::stat(second.c_str(), &b) != 0) {
        return false;
    }
    if (a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
        return true;
    }
    std::string bytesA;
    std::string bytesB;
    return a.st_size == b.st_size && KVSaveSlots::readWholeFile(first, bytesA) &&
           KVSaveSlots::readWholeFile(second, bytesB) && bytesA == bytesB;
}

void startupMoveBack(const std::string& from, const std::string& to) {
    if (startupPathExists(from) && !startupPathExists(to)) {
        std::rename(from.c_str(), to.c_str());
    }
}

// A probe file answers for the folder whoever runs the game (permission
// bits do not stop every user) and whatever the folder really is.
bool startupFolderWritable(const std::string& folder) {
    const std::string probe = folder + ".kelvari-write-check";
    std::FILE* out = std::fopen(probe.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    const bool written = std::fputc('k', out) != EOF && std::fclose(out) == 0;
    std::remove(probe.c_str());
    return written;
}

std::string startupUnwritableNotice() {
    return "Kelvari cannot write to its folder " + platform::PlatformPaths::homeRoot() +
           ". Check that the disk has free space and that the folder can be written, then start the game again. "
           "Your captains' files were left as they are.";
}

std::string startupRecoveredNotice(int count) {
    return count == 1 ? std::string(
                            "One captain missing from the list of captains was found in its save and "
                            "listed again.")
                      : std::to_string(count) +
                            " captains missing from the list of captains were found in their saves and listed again.";
}

KVStartupCheck::Report s_startupLastReport;
std::string s_startupCheckedHome;

}  // namespace

// ---- The whole check

KVStartupCheck::Report KVStartupCheck::run() {
    Report report;
    settleRestoreLeftovers();
    KVECoreDb::setStandInPath("");
    KVXCoreDb core;
    report.core = openPlayerCore(core);
    if (report.core == CoreState::StandIn && !openStandIn(core)) {
        report.core = CoreState::Unwritable;
    }
    if (report.core == CoreState::Unwritable) {
        report.notices.push_back(startupUnwritableNotice());
        return report;
    }
    report.askAboutDamagedCore = report.core == CoreState::StandIn;
    listCaptainsAgain(core, report);
    core.close();
    return report;
}

KVStartupCheck::Report KVStartupCheck::runOncePerHome() {
    const std::string home = startupDocuments();
    if (home != s_startupCheckedHome) {
        s_startupLastReport = run();
        s_startupCheckedHome = home;
        return s_startupLastReport;
    }
    Report later;
    later.core = s_startupLastReport.core;
    return later;
}

bool KVStartupCheck::setDamagedCoreAside(Report& report) {
    const std::string damaged = KVECoreDb::playerFilePath();
    std::string aside;
    for (int n = 1; aside.empty() || startupPathExists(aside); ++n) {
        aside = damaged + ".damaged-" + std::to_string(n);
    }
    if (std::rename(damaged.c_str(), aside.c_str()) != 0) {
        engine::CCLog("Could not set %s aside as %s", damaged.c_str(), aside.c_str());
        report.notices.push_back(
            "The damaged list of captains could not be set aside. The game goes on with the "
            "captains found in the saves.");
        return false;
    }
    startupMoveBack(damaged + "-journal", aside + "-journal");
    KVECoreDb::setStandInPath("");
    KVXCoreDb core;
    if (openPlayerCore(core) != CoreState::Usable) {
        std::rename(aside.c_str(), damaged.c_str());
        openStandIn(core);
        report.notices.push_back(startupUnwritableNotice());
        return false;
    }
    report.core = CoreState::Usable;
    const size_t slash = aside.find_last_of('/');
    report.notices.push_back("The damaged list of captains was kept as " + aside.substr(slash + 1) +
                             ". A new list was made from your saves.");
    listCaptainsAgain(core, report);
    core.close();
    s_startupLastReport.core = report.core;
    return true;
}

// ---- Steps

void KVStartupCheck::settleRestoreLeftovers() {
    // The leftovers are found by their own names: the save may be missing.
    std::vector<int> ids = KVESaveFiles::gameIdsOfFiles(std::string(".db") + kStartupRestoreSuffix);
    const std::vector<int> journals =
        KVESaveFiles::gameIdsOfFiles(std::string(".db") + kStartupRestoreSuffix + "-journal");
    ids.insert(ids.end(), journals.begin(), journals.end());
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (int gameId : ids) {
        const std::string save = KWGGameDb::gameDbPath(gameId);
        const std::string backup = save + kStartupRestoreSuffix;
        if (!startupPathExists(backup) && !startupPathExists(backup + "-journal")) {
            continue;
        }
        if (!startupPathExists(backup) || !startupPathExists(save) || startupSameSave(save, backup)) {
            // The restore never replaced the save: what it moved aside goes
            // back where it came from, and a second name of the save goes.
            if (startupPathExists(save) && startupPathExists(backup)) {
                std::remove(backup.c_str());
            }
            startupMoveBack(backup, save);
            startupMoveBack(backup + "-journal", save + "-journal");
        } else {
            // The save already holds the slot the player chose to restore;
            // the backup is the game the player agreed to overwrite.
            std::remove(backup.c_str());
            std::remove((backup + "-journal").c_str());
        }
        engine::CCLog("Settled an interrupted restore of captain %d", gameId);
    }
}

int KVStartupCheck::settleInterruptedLaunches(KVXCoreDb& core) {
    int cleared = 0;
    for (int gameId : KVESaveFiles::launchMarkerIds()) {
        const std::string save = KWGGameDb::gameDbPath(gameId);
        if (!core.hasGame(gameId)) {
            KVECoreDataModel* summary = readSaveSummary(save, gameId);
            if (summary == nullptr) {
                // Never listed and never whole: the launch's own files.
                std::remove(save.c_str());
                std::remove((save + "-journal").c_str());
                ++cleared;
                engine::CCLog("Removed the half-made launch of captain %d", gameId);
            }
        }
        std::remove(KVESaveFiles::launchMarkerPath(gameId).c_str());
    }
    return cleared;
}

int KVStartupCheck::recoverLostCaptains(KVXCoreDb& core, std::vector<std::string>& notices) {
    int recovered = 0;
    for (int gameId : KVESaveFiles::savedGameIds()) {
        if (core.hasGame(gameId)) {
            continue;
        }
        const std::string save = KWGGameDb::gameDbPath(gameId);
        KVECoreDataModel* summary = readSaveSummary(save, gameId);
        if (summary == nullptr) {
            notices.push_back("The save file game_" + std::to_string(gameId) +
                              ".db could not be read, so its captain is not listed. The file was left as it is.");
            continue;
        }
        core.insertRecoveredCaptain(summary);
        ++recovered;
    }
    return recovered;
}

namespace {

// The captain's look as the save holds it: the weapons in hand, or for a
// captain who holds none, the starting profession's, as the launch drew it.
// Game data that does not open leaves the look without weapons: the captain
// is listed all the same.
std::string savedLook(KVEGameCharacterModel* captain) {
    KWGDataDb data;
    std::string look;
    try {
        data.open(false);
        captain->setWeapon1(data.readWeapon(captain->getWeapon1Id()));
        captain->setWeapon2(data.readWeapon(captain->getWeapon2Id()));
        if (captain->getWeapon1() == nullptr || captain->getWeapon1()->getId() < 1) {
            const int option7 = data.readJobConfig(captain->getJobType())->getOption7();
            look = KVNewGameLooks::appearanceWithProfessionWeapon(captain->getCrewSkinId(), captain->getFaceId(),
                                                                  captain->getSkinAccessoryId(), option7);
        }
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("The game data does not open for a captain's look: %s", error.errorMessage());
    }
    data.close();
    return look.empty() ? KVSaveSlotRestorer::appearanceOf(captain) : look;
}

}  // namespace

KVECoreDataModel* KVStartupCheck::readSaveSummary(const std::string& savePath, int gameId) {
    KWGGameDbLite save;
    KVECoreDataModel* summary = nullptr;
    try {
        if (save.open(savePath) && save.isIntact()) {
            save.checkSound();
            KVXGameDataModel* data = save.readGameData();
            KVEGameCharacterModel* captain = save.readCharacter();
            KVEGameShipModel* ship = save.readActiveShip();
            const int mapId = save.readMapId();
            if (data->getId() != -1 && captain != nullptr && captain->getId() != -1 && mapId > 0) {
                summary = KVECoreDataModel::create();
                summary->setId(gameId);
                summary->setDifficult(data->getDifficult());
                summary->setGame_title(data->getGameTitle());
                summary->setCharacter_id(data->getCharacterId());
                summary->setGame_setup1(savedLook(captain));
                // The starting profession, which the list shows by its icon.
                if (captain->getJobType() > 0) {
                    summary->setGame_setup2(std::to_string(captain->getJobType()));
                }
                // The captain's charter: the list names the faction and flies its banner.
                summary->setFactionId(captain->getFactionId());
                summary->setTurn(data->getTurn());
                summary->setRegion_id(mapId);
                summary->setLevel(captain->getLevel());
                summary->setShipId(ship != nullptr ? ship->getShipTypeId() : 0);
                summary->setShipName(ship != nullptr ? ship->getDisplayName() : "");
                summary->setStatus(captain->getStatus() == kStartupDeadStatus ? 1 : 0);
                summary->setName(kStartupRecoveredGalaxy);
                summary->setMapSeed(save.readMapSeed());
            }
        }
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("The save %s does not read: %s", savePath.c_str(), error.errorMessage());
        summary = nullptr;
    }
    save.close();
    return summary;
}

// ---- Pieces

KVStartupCheck::CoreState KVStartupCheck::openPlayerCore(KVXCoreDb& core) {
    try {
        // Checked before anything is written to it: a damaged file is never
        // changed by the game on its own.
        core.open();
        if (core.isIntact()) {
            core.upgradeSchema();
            return CoreState::Usable;
        }
        engine::CCLog("The list of captains %s fails its page check", KVECoreDb::playerFilePath().c_str());
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("The list of captains %s does not open: %s", KVECoreDb::playerFilePath().c_str(),
                      error.errorMessage());
    }
    core.close();
    return startupFolderWritable(startupDocuments()) ? CoreState::StandIn : CoreState::Unwritable;
}

// The stand-in is this game's own scratch file, made afresh every start.
bool KVStartupCheck::openStandIn(KVXCoreDb& core) {
    const std::string caches = startupDocuments() + "../Library/Caches/";
    platform::PlatformPaths::makeDirectories(caches);
    const std::string path = caches + kStartupStandInName;
    std::remove(path.c_str());
    std::remove((path + "-journal").c_str());
    KVECoreDb::setStandInPath(path);
    try {
        core.open();
        return true;
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("The stand-in list of captains %s does not open: %s", path.c_str(), error.errorMessage());
    }
    core.close();
    KVECoreDb::setStandInPath("");
    return false;
}

// Listed captains whose save is gone or does not read stay listed (their
// slots may bring the game back); the player is told which. A save and the
// list commit apart, so a kill between the two can leave the list's turn or
// level behind or ahead of the save's (a level is written to the list as it
// is reached, before the save commits it): the save is the game, the list
// follows it.
void KVStartupCheck::reportDamagedSaves(KVXCoreDb& core, std::vector<std::string>& notices) {
    engine::CCArray* games = core.readSavedGames();
    for (unsigned int i = 0; i < games->count(); ++i) {
        auto* captain = static_cast<KVECoreDataModel*>(games->objectAtIndex(i));
        KVECoreDataModel* summary = readSaveSummary(KWGGameDb::gameDbPath(captain->getId()), captain->getId());
        if (summary != nullptr) {
            followTheSave(core, captain, summary);
        }
        if (summary == nullptr) {
            notices.push_back("The save of " + captain->getGame_title() +
                              " is missing or damaged. It was left as it is; a save slot can bring the game back "
                              "from the captain list.");
        }
    }
    reportDamagedGalaxies(games, notices);
}

// A galaxy file is shared by every captain of that galaxy: one sentence
// for each that does not read, however many captains it holds.
void KVStartupCheck::reportDamagedGalaxies(engine::CCArray* games, std::vector<std::string>& notices) {
    std::vector<int> checked;
    for (unsigned int i = 0; i < games->count(); ++i) {
        auto* captain = static_cast<KVECoreDataModel*>(games->objectAtIndex(i));
        const int mapId = captain->getRegion_id();
        if (std::find(checked.begin(), checked.end(), mapId) != checked.end()) {
            continue;
        }
        checked.push_back(mapId);
        if (!isGalaxyPlayable(captain)) {
            notices.push_back("The galaxy file map_" + std::to_string(mapId) +
                              ".db is missing or damaged, so its captains cannot be launched. It was left as it "
                              "is.");
        }
    }
}

bool KVStartupCheck::isGalaxyPlayable(KVECoreDataModel* captain) {
    const int mapId = captain->getRegion_id();
    if (KWGMapDb::isPlayable(mapId)) {
        return true;
    }
    return mapId == kDefaultGalaxy && captain->getMapSeed() == kDefaultGalaxySeed && KWGMapDb::isUnlaid(mapId);
}

void KVStartupCheck::followTheSave(KVXCoreDb& core, KVECoreDataModel* listed, KVECoreDataModel* saved) {
    if (saved->getTurn() != listed->getTurn()) {
        core.updateGameTurn(listed->getId(), saved->getTurn());
        engine::CCLog("Captain %d was listed at turn %d; the save holds turn %d", listed->getId(), listed->getTurn(),
                      saved->getTurn());
    }
    if (saved->getLevel() != listed->getLevel()) {
        core.updateCaptainLevel(listed->getId(), saved->getLevel());
        engine::CCLog("Captain %d was listed at level %d; the save holds level %d", listed->getId(), listed->getLevel(),
                      saved->getLevel());
    }
}

void KVStartupCheck::listCaptainsAgain(KVXCoreDb& core, Report& report) {
    try {
        settleInterruptedLaunches(core);
        std::vector<std::string> unreadable;
        const int recovered = recoverLostCaptains(core, unreadable);
        if (recovered > 0 && report.core == CoreState::Usable) {
            report.notices.push_back(startupRecoveredNotice(recovered));
        }
        report.notices.insert(report.notices.end(), unreadable.begin(), unreadable.end());
        reportDamagedSaves(core, report.notices);
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("The saves could not all be checked: %s", error.errorMessage());
        report.notices.push_back(
            "Some saves could not be checked, so their captains may be missing from the list "
            "until the next start.");
    }
}
