/*
 * Turns the new-captain record and the profile's choices into a playable game spread over two
 * databases. launch() checks the choices and opens a transaction on the core database. It then
 * inserts the captain's rows there, creates the save file under the new id and has seedSave() fill
 * it. One seed object travels through the seeding steps: the location search writes zone and
 * planet ids into it, the row writer adds the ship id, and the crew, story and contact steps
 * receive it last. The save commits before the core rows do, and a failure in between goes through
 * failed(), which undoes both sides.
 */
#include "game/newgame/KVNewGameLaunch.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "db/storage/CppSQLite3Exception.h"
#include "db/KVEOptionDefaults.h"
#include "db/KVEOptionsDelegate.h"
#include "db/KVESaveFiles.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCFileUtils.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/galaxy/KVGalaxySeed.h"
#include "game/newgame/KVNewGameStartingContacts.h"
#include "game/newgame/KVNewGameStartingCrew.h"
#include "game/newgame/KVNewGameStorySetup.h"
#include "models/KVECoreDataModel.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEGameConfigModel.h"
#include "models/KVEGameDataModel.h"
#include "models/KVEGameKnownPlanetModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEMapModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVGameTypes.h"
#include "models/KVRecordStates.h"
#include "platform/NativeInterface.h"
#include "platform/base/CCLog.h"
#include "rules/KVNewGameDifficultyModel.h"
#include "rules/StorageFailureText.h"

namespace {

// The Games row, the CoreData row and the save's game data all take their turn from here, so the
// three agree on a new captain.
const int kStartTurn = 35;
// Shown for failures that are neither a launch error with its own sentence nor a database error,
// such as a filesystem exception.
const char* const kLaunchFilesFailed =
    "The captain's files could not be written. Check that the disk has free space and try again.";
const int kStarterPackBonus = 5000;
// Random planets drawn for the second zone before the region is given up on;
// a region with any fitting planet is found long before.
const int kSecondZoneTries = 2000;

// Id 7 gives "game_7.db" appended directly to the writable path, which therefore has to end in a
// separator. The longest int still fits the buffer with room to spare.
std::string gamePath(int gameId) {
    char path[64];
    std::snprintf(path, sizeof(path), "game_%d.db", gameId);
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath() + path;
}

// The marker says "a launch of this id is under way" to the start-up check
// if the process dies before the core rows commit; it is made before the
// save, so every save a launch leaves half made has one.
void markNewGameLaunch(int gameId) {
    std::FILE* marker = std::fopen(KVESaveFiles::launchMarkerPath(gameId).c_str(), "wb");
    if (marker == nullptr || std::fclose(marker) != 0) {
        throw KVNewGameLaunchError("The captain's files could not be written.");
    }
}

// Runs while a failure is being handled, so removal errors are swallowed instead of thrown; a
// missing file, such as a journal that was never made, does no harm. The marker goes last: if the
// process dies part-way, it still tells the next start that this save is unfinished.
void removeNewGameLaunchFiles(int gameId) {
    std::error_code ignored;
    const std::string path = gamePath(gameId);
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(path + "-journal", ignored);
    std::filesystem::remove(KVESaveFiles::launchMarkerPath(gameId), ignored);
}

// The save attaches "map_<id>.db"; a packaged galaxy is laid there from the
// application package the first time it is played.
void layGalaxyFile(KVEMapModel* map) {
    // A map seed that parses supplies the galaxy's version; with other text the file is opened as
    // version 1. Only the opening matters here, and the connection is closed again before the save
    // attaches the file.
    KVGalaxySeed seed;
    const int version = KVGalaxySeed::parse(map->getMapSeed(), seed) == KVGalaxySeed::None ? seed.version : 1;
    KWGMapDb galaxy;
    galaxy.open(map->getId(), version);
    galaxy.close();
}

// The argument order is faction, difficulty preset, map, profession. Four ints with their commas
// take at most 48 characters including the terminator, so the buffer cannot cut them off.
void logNewGameEvent(const KVNewGameLaunchChoices& choices) {
    char arguments[96];
    std::snprintf(arguments, sizeof arguments, "%d,%d,%d,%d", choices.factionId, choices.difficulty->getPreset(),
                  choices.map->getId(), choices.captain->getProfessionId());
    NativeInterface().logEvent("qo_event_newgame", arguments);
}

}  // namespace

// Both databases are kept by reference and must outlive this object.
KVNewGameLaunch::KVNewGameLaunch(KVXCoreDb& core, KWGDataDb& data) : m_core(core), m_data(data) {}

// Does nothing here. An override that wants to stop a launch must throw one of the kinds launch()
// catches; anything else would bypass failed() and leave the core transaction open.
void KVNewGameLaunch::stepDone(const char*) {}

// A fifth of the unspent ship budget is kept on top of a base of 20000, and the fraction is cut
// off before the whole numbers are added. With 10003 unspent, the starter pack's 5000 and preset
// 1, that is 22000.6 cut to 22000, plus 5000, minus 2500, so 24500.
int KVNewGameLaunch::startingMoney(int unspentShipBudget, int bonus, int preset) {
    const int kept = static_cast<int>(std::trunc(0.2 * unspentShipBudget + 20000));
    return kept + bonus - 2500 * preset;
}

// Answers with either a message or a game id, never both. Missing choices return before anything
// is written; later failures return only after failed() has cleaned up.
KVNewGameLaunch::Result KVNewGameLaunch::launch(const KVNewGameLaunchChoices& choices) {
    Result result;
    if (choices.map == nullptr || choices.map->getId() < 1) {
        result.message = "No map selected. Select map to continue.";
        return result;
    }
    if (choices.factionId == 0) {
        result.message = "No Faction selected. Declare your loyalty to continue.";
        return result;
    }
    KVEGameNewCharacterModel* captain = choices.captain;
    // The event counts only launches that get past the checks.
    logNewGameEvent(choices);
    // insertCoreRows() and writeGameRows() both read the ship's id and type name without a check
    // of their own, so a captain without a ship has to stop here.
    if (captain->getShip() == nullptr) {
        result.message = "No game created. The captain has no ship.";
        return result;
    }

    // This runs before the core transaction opens, so rolling back a failed launch does not take
    // the remembered choices with it.
    try {
        storeOptions(choices);
    } catch (const CppSQLite3Exception& error) {
        // Remembering the choices is a courtesy; the launch says what failed.
        engine::CCLog("The new-game choices were not stored: %s", error.errorMessage());
    }

    int bonus = 0;
    // Kept so that a failed launch can put the record back as the player left it.
    const int experiencePriority = captain->getPriorityProfession();
    if (choices.boxes.starterPack) {
        // A lower number is a higher level: priority 3 (C) becomes 2 (B). The change is made
        // before insertCoreRows() reads the captain's level and before the seed takes the record.
        captain->setPriority(KVNewGameCategoryExperience, captain->getPriorityProfession() - 1);
        bonus = kStarterPackBonus;
    }
    // Profession 4 is read from row 104. That row's own id, not the profession's, is what
    // insertCoreRows() stores in the Games row.
    KVEJobConfigModel* profession = m_data.readJobConfig(captain->getProfessionId() + 100);

    // All or nothing across both files: the core rows stay in an open
    // transaction until the save is seeded and committed, so a failure (or a
    // kill, which the next start finishes or clears by the marker) never
    // lists a captain without a whole save.
    int gameId = -1;
    // Tells the handlers whether files under gameId belong to this launch. Until it is set they
    // pass -1, so when checkPathFree() finds somebody else's save, failed() does not delete it.
    bool marked = false;
    // Declared outside the try so that the handlers can still close it.
    KWGGameDb save;
    try {
        m_core.beginTransaction();
        // Inside the transaction, so a rollback also makes the previously active captain active
        // again.
        m_core.deactivateGames();
        // Has to come before the insert, which hands out the new id.
        m_core.reserveGameIds(KVESaveFiles::highestGameIdOnDisk());
        gameId = insertCoreRows(choices, profession->getId());
        // Must run before the marker is made, because it also refuses an existing marker and would
        // trip over this launch's own.
        checkPathFree(gameId);
        markNewGameLaunch(gameId);
        marked = true;
        stepDone("core rows");
        // Has to be finished before save.open() below, which needs the galaxy's file in place.
        layGalaxyFile(choices.map);

        KVNewGameSeed seed;
        // The seed holds plain pointers to the save and the data database and owns neither. It
        // ends with this block, before the save does.
        seed.save = &save;
        seed.data = &m_data;
        seed.captain = captain;
        seed.profession = profession;
        seed.boxes = choices.boxes;
        seed.captainName = choices.captainName;
        seed.factionId = choices.factionId;
        seed.faceId = choices.faceId;
        seed.uniformId = choices.uniformId;
        seed.accessoryId = choices.accessoryId;

        save.open(gameId, choices.map->getId());
        save.writeOwnerStamp(gameId);
        stepDone("save created");
        save.beginTransaction();
        seedSave(choices, seed, bonus);
        save.commitTransaction();
        save.close();
        stepDone("save seeded");
        m_core.commitTransaction();
    } catch (const KVNewGameLaunchError& error) {
        // The error's text reaches the player as it stands, after "No game created. ", so whoever
        // throws this type must write a sentence a player can read.
        result = failed(save, marked ? gameId : -1, error.what());
    } catch (const CppSQLite3Exception& error) {
        // The database's own words go to the log; the player reads its cause.
        engine::CCLog("New captain launch failed: %s", error.errorMessage());
        const StorageFailureText::Cause cause = StorageFailureText::causeOf(error.errorCode(), true);
        result = failed(save, marked ? gameId : -1,
                        StorageFailureText::sentence(cause, "the captain could not be launched", "launch again"));
        // Set after failed(), because that returns a fresh Result and would wipe a title set
        // earlier.
        result.title = StorageFailureText::title(cause);
    } catch (const std::exception& error) {
        engine::CCLog("New captain launch failed: %s", error.what());
        result = failed(save, marked ? gameId : -1, kLaunchFilesFailed);
    }
    // Reached on success as well as failure. After success the core rows are committed, so the
    // marker has nothing left to warn of; after a failure it is normally gone already and the
    // ignored error covers that.
    if (marked) {
        std::error_code ignored;
        std::filesystem::remove(KVESaveFiles::launchMarkerPath(gameId), ignored);
    }
    // An empty message is the sign of success. failed() always puts a prefix in front of its
    // reason, so a failure cannot be mistaken for one.
    if (!result.message.empty()) {
        if (choices.boxes.starterPack) {
            // A second tap must not take the starter pack's rank twice.
            captain->setPriority(KVNewGameCategoryExperience, experiencePriority);
        }
        return result;
    }
    result.readyForLoadingScene = true;
    result.gameId = gameId;
    return result;
}

// The save is closed before its files are removed, since some systems refuse to delete an open
// file. Each step has its own try, so a database error in one does not keep the next from running.
KVNewGameLaunch::Result KVNewGameLaunch::failed(KWGGameDb& save, int markedGameId, const std::string& why) {
    try {
        save.close();
    } catch (const CppSQLite3Exception&) {
        // Closing a connection always lets go of the file.
    }
    try {
        m_core.rollbackTransaction();
    } catch (const CppSQLite3Exception&) {
        // A rollback that cannot be written is finished by the next open.
    }
    if (markedGameId > 0) {
        // The id was fresh: everything under it is this launch's own.
        removeNewGameLaunchFiles(markedGameId);
    }
    Result result;
    result.message = "No game created. " + why;
    return result;
}

void KVNewGameLaunch::storeOptions(const KVNewGameLaunchChoices& choices) {
    if (choices.options == nullptr) {
        return;
    }
    // Preset 0 is not stored, so the last nonzero preset stays remembered.
    const int preset = choices.difficulty->getPreset();
    if (preset != 0) {
        choices.options->setOption(&m_core, kOptionLastDifficulty, preset, 0);
    }
    choices.options->setOption(&m_core, kOptionLastFaction, choices.factionId, 0);
    // An unticked box is stored as -1 and not as 0, which keeps a stored "no" distinct from 0.
    choices.options->setOption(&m_core, kOptionSkipIntro, choices.boxes.skipIntro ? 1 : -1, 0);
    choices.options->setOption(&m_core, kOptionManualTalents, choices.boxes.manualTalents ? 1 : -1, 0);
}

// The Games row goes in first because its new id is also the id of the CoreData row. Both belong
// to the transaction launch() opened, so neither lasts if the seeding fails later.
int KVNewGameLaunch::insertCoreRows(const KVNewGameLaunchChoices& choices, int professionConfigId) {
    KVEGameNewCharacterModel* captain = choices.captain;
    const std::string setup2 = std::to_string(professionConfigId);
    const int gameId = static_cast<int>(m_core.insertGame(choices.difficulty->getPreset(), choices.captainName.c_str(),
                                                          choices.faceId, 1, choices.appearance.c_str(), setup2.c_str(),
                                                          choices.map->getId(), kStartTurn));
    KVECoreDataModel* summary = KVECoreDataModel::create();
    summary->setId(gameId);
    summary->setLevel(captain->getCaptainLevel());
    summary->setFactionId(choices.factionId);
    summary->setShipId(captain->getShip()->getId());
    summary->setTurn(kStartTurn);
    summary->setStatus(0);
    summary->setShipName(captain->getShip()->getShipTypeName());
    m_core.insertCoreData(summary);
    return gameId;
}

// The id is above every id that files on disk bear; a file there all the
// same (made since by another program) is never moved or overwritten.
void KVNewGameLaunch::checkPathFree(int gameId) {
    // The save and the marker are both looked for because both are deleted if the launch fails
    // after this point.
    std::error_code error;
    if (std::filesystem::exists(gamePath(gameId), error) ||
        std::filesystem::exists(KVESaveFiles::launchMarkerPath(gameId), error)) {
        throw KVNewGameLaunchError("A save of this captain's number is already on disk.");
    }
}

// The order matters. writeGameRows() stores the zones and planets that findStartLocation() puts
// into the seed, and sets the ship id before crew, story and contacts are given the seed. The
// story and contact objects live side by side because their steps interleave: story rivals are
// linked only once the contacts exist and are linked.
void KVNewGameLaunch::seedSave(const KVNewGameLaunchChoices& choices, KVNewGameSeed& seed, int bonus) {
    findStartLocation(seed);
    stepDone("location");
    writeGameRows(choices, seed, bonus);
    stepDone("ship");
    KVNewGameStartingCrew(seed).make();
    stepDone("crew");
    KVNewGameStorySetup story(seed);
    story.prepareAndWriteStory();
    stepDone("story");
    KVNewGameStartingContacts contacts(seed);
    contacts.makeContacts();
    contacts.linkContacts();
    story.linkStoryRivals();
    contacts.writeRanksAndScores();
    story.writeClosingFlags();
    contacts.writeConflicts();
    stepDone("contacts");
}

// Picks three places: an anchor zone of the faction, a start zone of another type in the same
// region, and a second zone on a different planet from both. A negative id from a query means that
// no row fitted.
void KVNewGameLaunch::findStartLocation(KVNewGameSeed& seed) {
    KWGGameDb& save = *seed.save;
    KVEMapQuadrantModel* quadrant = save.readMapQuadrantStarter(seed.factionId);
    if (quadrant->getId() < 0) {
        throw KVNewGameLaunchError("The faction holds no safe quadrant to start in.");
    }
    seed.startQuadrantId = quadrant->getId();
    seed.startRegionId = quadrant->getRegionId();

    KVEMapZoneModel* anchor =
        save.readMapZoneBestByNotTypeRandomInRegionExcludeStoryZones(9, seed.startRegionId, seed.factionId);
    if (anchor->getId() < 0) {
        throw KVNewGameLaunchError("The start quadrant holds no zone of the faction.");
    }
    seed.anchorZoneId = anchor->getId();
    seed.anchorZoneType = anchor->getZoneType();
    seed.anchorPlanetId = anchor->getPlanetId();

    // The anchor's type is the one to avoid here, so an anchor of type 3 asks for a start zone of
    // any other type.
    KVEMapZoneModel* start =
        save.readMapZoneBestByNotTypeRandomInRegion(seed.anchorZoneType, seed.startRegionId, seed.factionId);
    if (start->getId() < 0) {
        // All the faction's zones there are of one kind (the default faction
        // of the first ready-made galaxy is such a case): the captain starts
        // at the anchor zone rather than not at all.
        start = anchor;
    }
    seed.startZoneId = start->getId();
    seed.startPlanetId = start->getPlanetId();

    // Relies on the seed starting with a negative second zone id. Draws are random and can repeat,
    // so the loop needs its limit, and a draw skipped by continue counts as a try too.
    for (int tries = 0; seed.secondZoneId < 0; ++tries) {
        if (tries == kSecondZoneTries) {
            throw KVNewGameLaunchError("The start quadrant has no other planet to visit.");
        }
        KVEMapPlanetModel* planet = save.readMapPlanetRandomByRegion(seed.startRegionId);
        engine::CCArray* zones = save.readMapZonesByPlanet(planet->getId());
        if (planet->getId() < 0 || zones->count() == 0) {
            continue;
        }
        // Only the planet's first zone is considered. With the anchor on planet 7 and the start on
        // planet 12, both are refused, while planet 30 is taken if its first zone is not of type
        // 9.
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0));
        if (zone->getZoneType() != 9 && zone->getPlanetId() != seed.anchorPlanetId &&
            planet->getId() != seed.startPlanetId) {
            seed.secondZoneId = zone->getId();
        }
    }
}

// Writes the location, game data, difficulty and ship into the save. It needs the ids
// findStartLocation() found, and it leaves the new ship's id in the seed for the steps after it.
void KVNewGameLaunch::writeGameRows(const KVNewGameLaunchChoices& choices, KVNewGameSeed& seed, int bonus) {
    KWGGameDb& save = *seed.save;
    KVEMapPlanetModel* planet = save.readMapPlanetById(seed.startPlanetId);
    KVERegionMapWorldModel* world = save.readRegionMapWorld(seed.startRegionId, planet->getWorldId());

    save.insertGameState(20, seed.startRegionId);
    save.insertGameState(KVRecordStates::kStartWorld, seed.startPlanetId);
    KVEGameKnownPlanetModel* known = KVEGameKnownPlanetModel::create();
    known->setPlanetId(seed.startPlanetId);
    // The start planet counts as known from turn 0, although play begins at kStartTurn.
    known->setTurnCreated(0);
    save.insertGameKnownPlanet(known);
    save.insertGameState(22, seed.startZoneId);
    save.insertGameState(KVRecordStates::kSecondZone, seed.secondZoneId);

    KVNewGameDifficultyModel* difficulty = choices.difficulty;
    KVEGameDataModel* game = KVEGameDataModel::create();
    // This field takes the quadrant's id; the region's own id is the one stored as state 20 above.
    game->setRegionId(seed.startQuadrantId);
    game->setMoney(startingMoney(seed.captain->unspentShipBudget(), bonus, difficulty->getPreset()));
    game->setDifficult(difficulty->getPreset());
    game->setGameTitle(seed.captainName);
    game->setCharacterId(seed.faceId);
    game->setCurrentCharacterId(seed.faceId);
    game->setTurn(kStartTurn);
    game->setGoldScale(difficulty->getGoldScale());
    game->setXpScale(difficulty->getXpScale());
    game->setLvlScale(difficulty->getLvlScale());
    save.insertGameData(game);

    // The difficulty is split over two rows: the gold, experience and level scales are in the game
    // data above, the combat and defeat settings here.
    KVEGameConfigModel* config = KVEGameConfigModel::create();
    config->setBaseDeathChance(difficulty->getBaseDeathChance());
    config->setDefeatMode(difficulty->getDefeatMode());
    config->setHostileIndex(difficulty->getHostileIndex());
    config->setCombatScale(difficulty->getCombatScale());
    config->setCrewCombatScale(difficulty->getCrewCombatScale());
    save.insertGameConfig(config);

    save.updateMapId(choices.map->getId(), choices.map->getMapSeed().c_str());

    KVEShipTypeModel* ship = seed.captain->getShip();
    // The id passed in is the ship type's; the one returned is the ship's own in this save, and it
    // is the one to activate and to hand on. The ship is placed on the tile of the start planet's
    // world.
    seed.shipId =
        save.createShipDatabase(ship->getId(), world->getTileX(), world->getTileY(), ship->getShipTypeName().c_str());
    save.updateShipActive(seed.shipId);
}
