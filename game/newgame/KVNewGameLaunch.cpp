#include "game/newgame/KVNewGameLaunch.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "db/CppSQLite3Exception.h"
#include "db/KVEOptionDefaults.h"
#include "db/KVEOptionsDelegate.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/KWGMapDb.h"
#include "engine/CCFileUtils.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVGalaxySeed.h"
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
#include "platform/NativeInterface.h"
#include "rules/GameRandom.h"
#include "rules/KVNewGameDifficultyModel.h"

namespace {

const int kStartTurn = 35;
const int kStarterPackBonus = 5000;
// Random planets drawn for the second zone before the region is given up on;
// a region with any fitting planet is found long before.
const int kSecondZoneTries = 2000;

std::string gamePath(int gameId)
{
    char path[64];
    std::snprintf(path, sizeof(path), "game_%d.db", gameId);
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath() + path;
}

std::string backupPath(int gameId, int suffix)
{
    char path[64];
    std::snprintf(path, sizeof(path), "game_%d_%d.bak", gameId, suffix);
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath() + path;
}

// The save attaches "map_<id>.db"; a packaged galaxy is laid there from the
// application package the first time it is played.
void layGalaxyFile(KVEMapModel* map)
{
    KVGalaxySeed seed;
    const int version = KVGalaxySeed::parse(map->getMapSeed(), seed) == KVGalaxySeed::None ? seed.version : 1;
    KWGMapDb galaxy;
    galaxy.open(map->getId(), version);
    galaxy.close();
}

void logNewGameEvent(const KVNewGameLaunchChoices& choices)
{
    char arguments[96];
    std::snprintf(arguments, sizeof arguments, "%d,%d,%d,%d", choices.factionId, choices.difficulty->getPreset(),
                  choices.map->getId(), choices.captain->getProfessionId());
    NativeInterface().logEvent("qo_event_newgame", arguments);
}

}  // namespace

KVNewGameLaunch::KVNewGameLaunch(KVXCoreDb& core, KWGDataDb& data) : m_core(core), m_data(data) {}

void KVNewGameLaunch::stepDone(const char*) {}

int KVNewGameLaunch::startingMoney(int unspentShipBudget, int bonus, int preset)
{
    const int kept = static_cast<int>(std::trunc(0.2 * unspentShipBudget + 20000));
    return kept + bonus - 2500 * preset;
}

KVNewGameLaunch::Result KVNewGameLaunch::launch(const KVNewGameLaunchChoices& choices)
{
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
    if (captain->getShip() == nullptr) {
        result.message = "No game created. The captain has no ship.";
        return result;
    }

    const int previousActive = m_core.readActiveGame()->getId();
    m_core.deactivateGames();
    storeOptions(choices);

    int bonus = 0;
    const int experiencePriority = captain->getPriorityProfession();
    if (choices.boxes.starterPack) {
        captain->setPriority(KVNewGameCategoryExperience, captain->getPriorityProfession() - 1);
        bonus = kStarterPackBonus;
    }
    KVEJobConfigModel* profession = m_data.readJobConfig(captain->getProfessionId() + 100);

    int gameId = -1;
    std::string backup;
    bool pathFree = false;  // true once the old save is out of the way
    KWGGameDb save;
    try {
        gameId = insertCoreRows(choices, profession->getId());
        backup = moveOldSaveAside(gameId);
        pathFree = true;
        layGalaxyFile(choices.map);

        KVNewGameSeed seed;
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
        save.beginTransaction();
        seedSave(choices, seed, bonus);
        save.commitTransaction();
        save.close();
    } catch (const CppSQLite3Exception& error) {
        result = failed(save, gameId, pathFree, previousActive, backup, error.errorMessage());
    } catch (const std::exception& error) {
        result = failed(save, gameId, pathFree, previousActive, backup, error.what());
    }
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

KVNewGameLaunch::Result KVNewGameLaunch::failed(KWGGameDb& save, int gameId, bool pathFree, int previousActive,
                                                const std::string& backup, const std::string& why)
{
    save.close();
    undo(gameId, pathFree, previousActive, backup);
    Result result;
    result.message = "No game created. " + why;
    return result;
}

void KVNewGameLaunch::storeOptions(const KVNewGameLaunchChoices& choices)
{
    if (choices.options == nullptr) {
        return;
    }
    const int preset = choices.difficulty->getPreset();
    if (preset != 0) {
        choices.options->setOption(&m_core, kOptionLastDifficulty, preset, 0);
    }
    choices.options->setOption(&m_core, kOptionLastFaction, choices.factionId, 0);
    choices.options->setOption(&m_core, kOptionSkipIntro, choices.boxes.skipIntro ? 1 : -1, 0);
    choices.options->setOption(&m_core, kOptionManualTalents, choices.boxes.manualTalents ? 1 : -1, 0);
}

int KVNewGameLaunch::insertCoreRows(const KVNewGameLaunchChoices& choices, int professionConfigId)
{
    KVEGameNewCharacterModel* captain = choices.captain;
    const std::string setup2 = std::to_string(professionConfigId);
    const int gameId = static_cast<int>(m_core.insertGame(choices.difficulty->getPreset(),
                                                          choices.captainName.c_str(), choices.faceId, 1,
                                                          choices.appearance.c_str(), setup2.c_str(),
                                                          choices.map->getId(), kStartTurn));
    KVECoreDataModel* summary = KVECoreDataModel::create();
    summary->setLevel(captain->getCaptainLevel());
    summary->setFactionId(choices.factionId);
    summary->setShipId(captain->getShip()->getId());
    summary->setTurn(kStartTurn);
    summary->setStatus(0);
    summary->setShipName(captain->getShip()->getShipTypeName());
    m_core.insertCoreData(summary);
    return gameId;
}

// Answers the backup's path, or empty when there was no old file.
std::string KVNewGameLaunch::moveOldSaveAside(int gameId)
{
    const std::string path = gamePath(gameId);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return std::string();
    }
    const std::string backup = backupPath(gameId, randomFrom1(10000) + 10000);
    std::filesystem::rename(path, backup, error);
    if (error) {
        throw KVNewGameLaunchError("A filesystem error occurred.");
    }
    return backup;
}

void KVNewGameLaunch::undo(int gameId, bool pathFree, int previousActive, const std::string& backup)
{
    if (gameId > 0 && pathFree) {
        std::error_code ignored;
        const std::string path = gamePath(gameId);
        std::filesystem::remove(path, ignored);
        std::filesystem::remove(path + "-journal", ignored);
        if (!backup.empty()) {
            std::filesystem::rename(backup, path, ignored);
        }
    }
    if (gameId > 0) {
        m_core.deleteGame(gameId);
    }
    if (previousActive > 0) {
        m_core.activateGame(previousActive);
    }
}

void KVNewGameLaunch::seedSave(const KVNewGameLaunchChoices& choices, KVNewGameSeed& seed, int bonus)
{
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

void KVNewGameLaunch::findStartLocation(KVNewGameSeed& seed)
{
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

    for (int tries = 0; seed.secondZoneId < 0; ++tries) {
        if (tries == kSecondZoneTries) {
            throw KVNewGameLaunchError("The start quadrant has no other planet to visit.");
        }
        KVEMapPlanetModel* planet = save.readMapPlanetRandomByRegion(seed.startRegionId);
        engine::CCArray* zones = save.readMapZonesByPlanet(planet->getId());
        if (planet->getId() < 0 || zones->count() == 0) {
            continue;
        }
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0));
        if (zone->getZoneType() != 9 && zone->getPlanetId() != seed.anchorPlanetId &&
            planet->getId() != seed.startPlanetId) {
            seed.secondZoneId = zone->getId();
        }
    }
}

void KVNewGameLaunch::writeGameRows(const KVNewGameLaunchChoices& choices, KVNewGameSeed& seed, int bonus)
{
    KWGGameDb& save = *seed.save;
    KVEMapPlanetModel* planet = save.readMapPlanetById(seed.startPlanetId);
    KVERegionMapWorldModel* world = save.readRegionMapWorld(seed.startRegionId, planet->getWorldId());

    save.insertGameState(20, seed.startRegionId);
    save.insertGameState(21, seed.startPlanetId);
    KVEGameKnownPlanetModel* known = KVEGameKnownPlanetModel::create();
    known->setPlanetId(seed.startPlanetId);
    known->setTurnCreated(0);
    save.insertGameKnownPlanet(known);
    save.insertGameState(22, seed.startZoneId);
    save.insertGameState(5040, seed.secondZoneId);

    KVNewGameDifficultyModel* difficulty = choices.difficulty;
    KVEGameDataModel* game = KVEGameDataModel::create();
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

    KVEGameConfigModel* config = KVEGameConfigModel::create();
    config->setBaseDeathChance(difficulty->getBaseDeathChance());
    config->setDefeatMode(difficulty->getDefeatMode());
    config->setHostileIndex(difficulty->getHostileIndex());
    config->setCombatScale(difficulty->getCombatScale());
    config->setCrewCombatScale(difficulty->getCrewCombatScale());
    save.insertGameConfig(config);

    save.updateMapId(choices.map->getId(), choices.map->getMapSeed().c_str());

    KVEShipTypeModel* ship = seed.captain->getShip();
    seed.shipId = save.createShipDatabase(ship->getId(), world->getTileX(), world->getTileY(),
                                          ship->getShipTypeName().c_str());
    save.updateShipActive(seed.shipId);
}
