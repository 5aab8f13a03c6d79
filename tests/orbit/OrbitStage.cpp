/*
 * Sets up a launched game for the orbit tests and puts the orbit screen on its scene. The screens
 * an orbit can lead to are installed for the length of a test and uninstalled after it. The
 * helpers read the map that the base stage holds, so they need an opened game.
 */
#include "OrbitStage.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/map/KVScreens.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "rules/KVEShipsLogModel.h"

void OrbitStage::SetUp() {
    LaunchedGameStage<OrbitRegionMap>::SetUp();
    KVScreens::install(KVScreenId::ZoneHub, KVZone::make);
    KVScreens::install(KVScreenId::OrbitOps, KVWorldOrbitOps::make);
}

void OrbitStage::TearDown() {
    // The base stage is taken down while both screens are still installed.
    LaunchedGameStage<OrbitRegionMap>::TearDown();
    KVScreens::uninstall(KVScreenId::ZoneHub);
    KVScreens::uninstall(KVScreenId::OrbitOps);
}

KVEMapPlanetModel* OrbitStage::startWorld() {
    KWGGameDb* gameDb = map->getGameDb();
    // Game state 21 holds the planet's row id, which is not the world id that openOrbit passes on.
    return gameDb->readMapPlanetById(gameDb->readGameState(21)->getStateStatus());
}

KVWorldOrbit* OrbitStage::openOrbit() {
    KVWorldOrbit* orbit = KVWorldOrbit::create(startWorld()->getWorldId(), map.get());
    if (orbit == nullptr) {
        // This failure does not stop the test, so callers must check for null themselves.
        ADD_FAILURE() << "the orbit screen was not built";
        return nullptr;
    }
    scene->addChild(orbit, 1, -1);
    frames(3);
    return orbit;
}

std::vector<std::string> OrbitStage::logTexts() {
    std::vector<std::string> texts;
    engine::CCArray* history = map->getEventHistory();
    // A null history counts as empty and gives an empty list.
    const unsigned int count = history != nullptr ? history->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* entry = static_cast<KVEShipsLogModel*>(history->objectAtIndex(i));
        texts.push_back(entry->getLogEntry() + " | " + entry->getSubtitle() + " | " + entry->getDetail());
    }
    return texts;
}
