/*
 * Seeds the random sources, fills the launch choices from a built-in template, runs the game's
 * launch on them, and then reads or changes the resulting save over separate keyed connections.
 * The launch calls nest: the form without databases goes through KeptLaunch, whose callback runs
 * launchFreshCaptain, which opens the databases and calls the form that takes them. The game id is
 * what joins the two halves, since the save's path is found from it. Helpers given a KVRegionMap
 * make the running game let go of its locks first; those given only an id leave the game alone.
 */
#include "tests/support/launch/LaunchedCaptain.h"

#include <algorithm>
#include <cstdlib>

#include <sqlite3.h>

#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/newgame/KVCaptainTemplate.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameLooks.h"
#include "models/GameRandom.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVETemplateModel.h"
#include "rules/DifficultyPresets.h"
#include "rules/PortraitParts.h"
#include "tests/support/db/OpenKeyed.h"
#include "tests/support/launch/KeptLaunch.h"

void dealLaunchLooks() {
    MaleOutfits = FemaleOutfits = 4;
    MaleHeads = FemaleHeads = 6;
}

bool firstTemplateChoices(KVXCoreDb& core, KWGDataDb& data, LaunchWizard& wizard, KVNewGameLaunchChoices& choices,
                          const std::string& captainName, int mapId, int templateIndex, int difficulty) {
    dealLaunchLooks();
    // All three random sources a launch and the play after it draw from:
    // the game's generator, the engine's random picks (the C library's) and
    // the save database's ORDER BY RANDOM().
    setRandomSeed(kLaunchSeed);
    std::srand(kLaunchSeed);
    CppSQLite3DB::seedRandom(kLaunchSeed);
    // The seeds are set before this read, so a draw made while reading the template or launching
    // starts from the same place on every call.
    engine::CCArray* rows = core.readTemplates();
    // Checked left to right, so objectAtIndex is reached only with an index inside the array: with
    // 5 templates, index 5 gives 5 <= 5 and stops here.
    if (rows == nullptr || templateIndex < 0 || rows->count() <= static_cast<unsigned int>(templateIndex) ||
        KVCaptainTemplate::read(static_cast<KVETemplateModel*>(rows->objectAtIndex(templateIndex)), &data, &wizard) !=
            KVCaptainTemplate::Loaded) {
        return false;
    }
    choices.captain = wizard.getDraft();
    choices.map = core.readMap(mapId);
    // The captain is already in choices by now, so after a false return the caller holds a
    // half-filled set and must not launch it.
    if (choices.map == nullptr) {
        return false;
    }
    choices.factionId = 1;
    choices.difficulty = difficultyPreset(difficulty);
    // Face and uniform come before the appearance, which is built from them and from option 7 of
    // the job config whose id is the profession's plus 100: profession 3 reads config 103.
    choices.faceId = 3;
    choices.uniformId = 2;
    // The look the profile screen draws: the profession's weapon in hand.
    choices.appearance = KVNewGameLooks::appearanceWithProfessionWeapon(
        choices.uniformId, choices.faceId, 0,
        data.readJobConfig(choices.captain->getProfessionId() + 100)->getOption7());
    choices.captainName = captainName;
    // Test captains skip the opening, as a player may: the opening has runs
    // of its own, and the rest start where the game itself begins.
    choices.boxes.skipIntro = true;
    return true;
}

int launchFirstTemplateCaptain(KVXCoreDb& core, KWGDataDb& data, const std::string& captainName, int mapId,
                               int templateIndex, int difficulty) {
    LaunchWizard wizard;
    KVNewGameLaunchChoices choices;
    if (!firstTemplateChoices(core, data, wizard, choices, captainName, mapId, templateIndex, difficulty)) {
        return -1;
    }
    KVNewGameLaunch launch(core, data);
    const KVNewGameLaunch::Result result = launch.launch(choices);
    // A result not ready for the loading scene becomes -1, whatever its gameId holds.
    return result.readyForLoadingScene ? result.gameId : -1;
}

int launchFirstTemplateCaptain(const std::string& captainName, int mapId, int templateIndex, int difficulty) {
    // The key carries all four arguments, so captains differing in any one are kept apart. The
    // callback has to be the fresh launch: calling this function again would recurse.
    return KeptLaunch::into(KeptLaunch::Key{captainName, mapId, templateIndex, difficulty},
                            [&] { return launchFreshCaptain(captainName, mapId, templateIndex, difficulty); });
}

int launchFreshCaptain(const std::string& captainName, int mapId, int templateIndex, int difficulty) {
    KVXCoreDb core;
    KWGDataDb data;
    core.open();
    data.open(false);
    // The id is held until both databases are closed, so a failed launch closes them too.
    const int gameId = launchFirstTemplateCaptain(core, data, captainName, mapId, templateIndex, difficulty);
    data.close();
    core.close();
    return gameId;
}

void openLaunchedSave(CppSQLite3DB& db, int gameId) {
    openKeyed(db, KWGGameDb::gameDbPath(gameId), KVEDbKeys::save());
}

namespace {

// Another connection opens the save only while the game's own does not keep
// it locked, as it does through a fight.
void letGoOfSave(KVRegionMap* map) {
    map->getGameDb()->holdLocks(false);
}

}  // namespace

int committedSaveValue(KVRegionMap* map, const std::string& sql) {
    // Another connection sees only committed rows, so the commit must come before the query.
    map->commitGame();
    letGoOfSave(map);
    CppSQLite3DB db;
    openLaunchedSave(db, map->getGameDb()->getGameId());
    return db.queryInt(sql.c_str(), -99);
}

int saveValueSeenNow(int gameId, const std::string& sql) {
    CppSQLite3DB db;
    openLaunchedSave(db, gameId);
    // Zero turns off SQLite's waiting, so a locked save fails at once with SQLITE_BUSY. The
    // setting belongs to the connection and so follows the open.
    sqlite3_busy_timeout(db.handle(), 0);
    try {
        return db.queryInt(sql.c_str(), -99);
    } catch (const CppSQLite3Exception& error) {
        // The low byte is the primary code; extended forms add higher bits, as 517 & 0xff = 5,
        // which is SQLITE_BUSY. Other errors go on to the caller.
        if ((error.errorCode() & 0xff) != SQLITE_BUSY) {
            throw;
        }
        return -1;
    }
}

void changeRunningSave(KVRegionMap* map, const std::string& sql) {
    letGoOfSave(map);
    // Ends the game's transaction so the other connection can write. It goes to the database
    // directly, not through commitGame, so a controller's own commit steps do not run.
    map->getGameDb()->commitTransaction();
    CppSQLite3DB db;
    openLaunchedSave(db, map->getGameDb()->getGameId());
    db.execute(sql.c_str());
    db.close();
    map->getGameDb()->beginTransaction();
}

std::vector<std::string> launchedSaveRows(int gameId) {
    CppSQLite3DB db;
    openLaunchedSave(db, gameId);
    std::vector<std::string> tables;
    CppSQLite3Query names = db.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;");
    for (; !names.atEnd(); names.next()) {
        tables.push_back(names.getStringAt(0, ""));
    }
    names.finalize();
    std::vector<std::string> rows;
    for (const std::string& table : tables) {
        const std::string sql = "SELECT * FROM \"" + table + "\" ORDER BY rowid;";
        CppSQLite3Query query = db.query(sql.c_str());
        for (; !query.atEnd(); query.next()) {
            std::string row = table;
            for (int i = 0; i < query.columnCount(); ++i) {
                row += "|" + std::string(query.getStringAt(i, "NULL"));
            }
            rows.push_back(row);
        }
    }
    return rows;
}

std::string firstDifferingRow(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    const size_t common = std::min(first.size(), second.size());
    for (size_t i = 0; i < common; ++i) {
        if (first[i] != second[i]) {
            return "row " + std::to_string(i) + ": " + first[i] + " / " + second[i];
        }
    }
    // Every shared row matched, so the longer dump has a row at index common: with 3 and 5 rows,
    // the answer is row 3 of the second, counting from 0.
    if (first.size() != second.size()) {
        const bool firstLonger = first.size() > second.size();
        return "row " + std::to_string(common) + " only in the " + (firstLonger ? "first: " : "second: ") +
               (firstLonger ? first : second)[common];
    }
    return "";
}
