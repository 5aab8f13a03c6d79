/*
 * Puts the operations screen over a launched game and reads back what it shows. The world delegate
 * is built from the save through the open map, so a game must be open before any screen, and the
 * delegate is rebuilt whenever the controller is opened again. A chosen hand goes through the
 * save: the stored row is rewritten between two openings of the screen.
 */
#include "OrbitOpsStage.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVERumorPlanetModel.h"

void OrbitOpsStage::openGame(float width, float height, const char* deviceName) {
    ASSERT_NO_FATAL_FAILURE(LaunchedGameStage::openGame(width, height, deviceName));
    openStartWorld();
}

void OrbitOpsStage::continueGame() {
    // The delegate goes before the map it was read through. Map, ship and crew pointers taken
    // before this call must be fetched again afterwards.
    world.reset();
    map.reset();
    ASSERT_NO_FATAL_FAILURE(openController());
    openStartWorld();
}

void OrbitOpsStage::openStartWorld() {
    KWGGameDb* gameDb = map->getGameDb();
    world = std::make_unique<KVWorldOrbitDelegate>();
    world->setPlanet(gameDb->readMapPlanetById(gameDb->readGameState(21)->getStateStatus()));
    world->setPlanetRumor(gameDb->readRumorPlanet(world->getPlanet()->getId()));
}

KVWorldOrbitOps* OrbitOpsStage::openOps(int opType) {
    KVWorldOrbitOps* ops = KVWorldOrbitOps::create(world.get(), map.get(), opType, -1);
    if (ops == nullptr) {
        ADD_FAILURE() << "the operations screen was not built";
        return nullptr;
    }
    engine::CCDirector::sharedDirector()->getRunningScene()->addChildKeepZ(ops);
    frames(2);
    return ops;
}

void OrbitOpsStage::closeOps(KVWorldOrbitOps* ops) {
    ops->removeFromParentAndCleanup(true);
    frames(1);
}

KVWorldOrbitOps* OrbitOpsStage::openHand(int opType, const std::vector<int>& codes) {
    KVWorldOrbitOps* dealt = openOps(opType);
    if (dealt == nullptr) return nullptr;
    // The UPDATE below changes only a row that exists, so the screen is opened once beforehand to
    // have a hand of this type stored.
    closeOps(dealt);
    std::string sql = "UPDATE GameOrbitalPending SET ";
    for (size_t i = 0; i < codes.size(); ++i) {
        // Columns count from 1 and codes from 0: {3, 1} gives "slot1Id = 3, slot2Id = 1", with no
        // comma after the last.
        sql += "slot" + std::to_string(i + 1) + "Id = " + std::to_string(codes[i]) + (i + 1 < codes.size() ? ", " : "");
    }
    changeSave(sql + " WHERE pendingType = " + std::to_string(opType) + ";");
    return openOps(opType);
}

bool OrbitOpsStage::hasLine(KVWorldOrbitOps* ops, const std::string& part) {
    return !lineWith(ops, part).empty();
}

std::string OrbitOpsStage::lineWith(KVWorldOrbitOps* ops, const std::string& part) {
    for (const KVOrbitalResultLine& line : ops->getResultLines()) {
        if (line.text.find(part) != std::string::npos) return line.text;
    }
    return std::string();
}

std::string OrbitOpsStage::allLines(KVWorldOrbitOps* ops) {
    std::string all;
    for (const KVOrbitalResultLine& line : ops->getResultLines()) all += "\n  " + line.text;
    return all;
}

std::vector<int> OrbitOpsStage::shownCodes(KVWorldOrbitOps* ops) {
    std::vector<int> codes;
    for (unsigned i = 0; i < ops->getCards()->count(); ++i) {
        codes.push_back(static_cast<KVEExplorerResultModel*>(ops->getCards()->objectAtIndex(i))->getCardCode());
    }
    return codes;
}
