// The region map's save points, the entry into another quadrant, the system
// menu and the Back key, the options it applies, and a few shared
// operations of the controller.
#include <algorithm>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCArray.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCTouchDispatcher.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreens.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEOptionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "platform/NativeInterface.h"
#include "rules/CombatWords.h"

namespace {

constexpr int kIntactDamageLimit = 60;
constexpr int kZoneEconomyKeepTurns = 210;
constexpr int kShortcutGroup = 1;
constexpr int kMenuZ = 23;
constexpr int kMenuTag = 3256;
constexpr int kMenuDimZ = 22;
constexpr float kMenuDimFadeSeconds = 0.3f;

}  // namespace

// ---- Save points

void KVRegionMapScene::saveGame() {
    getGameDb()->updateGameDataPosition(getGameData());
    commitGame();
    NativeInterface().logEvent("qo_event_runturn");
}

void KVRegionMapScene::saveLiveGame() {
    KVRegionMapScene* map = live();
    if (map == nullptr || map->getGameDb() == nullptr || map->getCoreDb() == nullptr || map->getGameData() == nullptr) {
        return;
    }
    try {
        // Mid-voyage the turns and money that passed go with the ship's
        // place and the fuel burnt, as one moment.
        map->writeShipUnderWay();
        map->saveGame();
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("region map: the game could not be saved as the program ended: %s", error.errorMessage());
    }
}

// The save database is always inside a transaction while the map lives.
// Every commit of the save (a voyage's save point, a purchase, a sale, an
// orbital card) is followed by the captain list's copy of its turn, in that
// order: a kill between the two leaves the list behind the save, and the
// start sets the list from the save. A commit whose turn the list already
// holds (each turn of a fight) leaves the list's file unwritten.
void KVRegionMapScene::commitGame() {
    // A save deleted under the game takes commits without a word: the game
    // ends for the main menu, which says the file is missing.
    getGameDb()->checkFileInPlace();
    getGameDb()->commitTransaction();
    getGameDb()->beginTransaction();
    if (getCoreDb() == nullptr || getGameData() == nullptr) {
        return;
    }
    const int savedTurn = getGameDb()->readGameDataTurn(getGameData()->getId());
    if (savedTurn >= 0 && savedTurn != listedTurn && getCoreDb()->updateTurn(savedTurn)) {
        listedTurn = savedTurn;
    }
}

// ---- Quadrant entry

void KVRegionMapScene::enterQuadrant(int quadrantId, int tileColumn, int tileRow) {
    engine::CCTouchDispatcher* touches = engine::CCDirector::sharedDirector()->getTouchDispatcher();
    touches->setDispatchEvents(false);
    KWGGameDb* gameDb = getGameDb();
    KVEGamePathStepModel* next = gameDb->readGamePathStep();
    if (next->getQuadrantId() == quadrantId) {
        gameDb->deleteGamePathStep(next->getId());
    } else if (next->getId() != -1) {
        KVEGamePathStepModel* destination = gameDb->readGamePathDest();
        const int targetQuadrant = destination->getQuadrantId();
        const int targetWorld = destination->getWorldId();
        gameDb->purgeGamePathSteps();
        planRoute(targetQuadrant, targetWorld, quadrantId);
    }
    KVMapShipSprite* ship = getShipSprite();
    KVEGameShipModel* row = ship->getShip();
    getGameData()->setRegionId(quadrantId);
    row->setTileX(tileColumn);
    row->setTileY(tileRow);
    ship->setTileX(tileColumn);
    ship->setTileY(tileRow);
    runRumorLifecycle();
    gameDb->updateGameDataPosition(getGameData());
    gameDb->updateShipPosition(row->getId(), row->getTileX(), row->getTileY(), row->getFacingDir(), row->getFuel());
    gameDb->updateShipDestination(row->getId(), -1, -1);
    row->setDestTileX(-1);
    row->setDestTileY(-1);
    gameDb->purgeGameZoneEcon(getGameData()->getTurn() - kZoneEconomyKeepTurns);
    commitGame();

    buildMap();
    engineEffectsOn = true;
    attachMapDecorations(ship);
    refreshMapMarks();
    touches->setDispatchEvents(true);
    pauseActionQueue();
    if (hud != nullptr) {
        hud->refreshQuadrant();
    }
    coverHudForBanner();
    KVPendingMapAction banner = KVPendingMapAction::make(KVMapActionType::ShowBanner);
    banner.param1 = 1;
    queueMapAction(banner);
}

// ---- The system menu and Back

// A ship under way stops where it is for the save, paying one step's fuel,
// and flies on to its destination once the menu has closed.
void KVRegionMapScene::openGameMenu() {
    KVMapShipSprite* ship = getShipSprite();
    if (ship != nullptr && ship->isMoving()) {
        chargeOneStep();
        stopShip(false);
        voyageHeldByMenu = true;
    }
    saveGame();
    engine::CCNode* menu = KVScreens::make(KVScreenId::GameMenu, screenArgs(nullptr));
    engine::CCNode* host = getParent();
    if (menu == nullptr || host == nullptr) {
        resumeHeldVoyage();
        return;
    }
    pauseActionQueue();
    dimMapForMenu();
    host->addChild(menu, kMenuZ, kMenuTag);
    if (hud != nullptr) {
        hud->setMenuOpen(true, false);
        hud->setHudTab(kHudTabGameMenu);
    }
}

void KVRegionMapScene::keyBackClicked() {
    if (isAskingBeforeVoyage()) {
        KVLayer::keyBackClicked();  // Back answers the fuel question with no
        return;
    }
    engine::CCNode* host = getParent();
    if (host != nullptr && host->getChildByTag(kMenuTag) != nullptr) {
        return;  // the open menu takes Back itself
    }
    if (hud != nullptr && hud->closeLinks()) {
        return;  // Back closes open links first
    }
    // A voyage keeps its steps' checks and refreshes queued nearly all the
    // time it flies: Back opens the menu over them, which holds the voyage.
    KVMapShipSprite* ship = getShipSprite();
    const bool flying = ship != nullptr && ship->isMoving() && getActionBusy() == 0;
    if ((isActionQueueIdle() || flying) && (hud == nullptr || !hud->isOverlayOpen())) {
        openGameMenu();
    }
}

void KVRegionMapScene::menuBoxClosed() {
    resumeActionQueue();
    if (hud != nullptr) {
        hud->setMenuOpen(false, true);
        hud->setHudTab(kHudTabNone);
    }
    fadeOutMenuDim(kMenuDimFadeSeconds);
    // A screen the menu opens as it closes (options, save slots) comes over
    // the map in this frame; the voyage waits for it.
    runAction(engine::CCCallFunc::create(this, callfunc_selector(KVRegionMapScene::resumeHeldVoyage)));
}

void KVRegionMapScene::resumeHeldVoyage() {
    KVMapShipSprite* ship = getShipSprite();
    if (!voyageHeldByMenu || ship == nullptr || (hud != nullptr && hud->isOverlayOpen())) {
        return;
    }
    voyageHeldByMenu = false;
    KVEGameShipModel* row = ship->getShip();
    const engine::CCPoint destination(static_cast<float>(row->getDestTileX()), static_cast<float>(row->getDestTileY()));
    if (ship->isMoving() || getActionBusy() != 0 || !containsTile(destination)) {
        return;
    }
    moveShip(destination);
    showWaypointMarker(tileToPosition(destination));
}

void KVRegionMapScene::dimMapForMenu() {
    engine::CCSprite* dim = engine::CCSprite::createWithSpriteFrameName("block.png");
    if (hud == nullptr || dim == nullptr) {
        return;
    }
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    dim->setAnchorPoint(engine::CCPoint(0, 0));
    dim->setPosition(engine::CCPoint(0, 0));
    dim->setOpacity(192);
    dim->setScaleX(window.width / dim->getContentSize().width);
    dim->setScaleY(window.height / dim->getContentSize().height);
    hud->addChild(dim, kMenuDimZ, kRegionMenuDimTag);
    coverWorldNames(kNamesUnderMenu, true);
}

void KVRegionMapScene::fadeOutMenuDim(float seconds) {
    engine::CCNode* dim = hud != nullptr ? hud->getChildByTag(kRegionMenuDimTag) : nullptr;
    if (dim == nullptr) {
        return;
    }
    dim->runAction(engine::CCSequence::createWithTwoActions(engine::CCFadeOut::create(seconds),
                                                            engine::CCRemoveSelf::create(true)));
    dim->setTag(-kRegionMenuDimTag);
    coverWorldNames(kNamesUnderMenu, false);
}

void KVRegionMapScene::menuBoxHook() {
    resumeActionQueue();
    if (hud != nullptr) {
        hud->setMenuOpen(false, false);
    }
}

void KVRegionMapScene::overlayClosed() {
    if (hud != nullptr) {
        hud->overlayClosed();
    }
    resumeHeldVoyage();
}

void KVRegionMapScene::optionsClosed() {
    overlayClosed();
}

void KVRegionMapScene::optionsChanged() {
    applyOptions();
}

// ---- Options

void KVRegionMapScene::applyOptions() {
    loadOptions(getCoreDb(), kShortcutGroup);
    setCardSpeedDouble(getOption(15) == 1);
    setMapSpeedDouble(getOption(14) == 1);
    setCrewCombatFast(getOption(19) == 1);
    setShipCombatFast(getOption(20) == 1);
    setTapOnlyWaypoint(getOption(21) == 1);
    setTouchScreen(getOption(27) == 1);
    actionInterval = getOption(14) == 1 ? 0.05f : 0.2f;
    setMusicVolume(getOption(5) / 10.0f);
    setEffectsVolume(getOption(4) / 10.0f);
    setEffectsMuted(getOption(1) == 1);
    setMusicMuted(getOption(2) == 1);
    if (getOption(2) == 1) {
        stopMusic();
    } else {
        playMapMusic();
    }
    hotkeyCommands.clear();
    engine::CCDictionary* options = getOptions();
    if (options == nullptr) {
        return;
    }
    engine::CCDictElement* e = nullptr;
    CCDICT_FOREACH(options, e) {
        auto* option = static_cast<KVEOptionModel*>(e->getObject());
        if (option->getOptionGroup() != kShortcutGroup) {
            continue;
        }
        hotkeyCommands[option->getOptionValue()] = option->getOptionKey();
        hotkeyNames[option->getOptionKey()] = hotkeyName(option->getOptionValue());
    }
}

// ---- Shared operations

void KVRegionMapScene::refreshCompartments() {
    KVMapShipSprite* ship = getShipSprite();
    if (ship == nullptr) {
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    const int shipId = ship->getShip()->getId();
    KVEShipComponentModel* summary = gameDb->readShipComponentSummary(shipId, kIntactDamageLimit);
    summary->setMass(gameDb->sumShipComponentMass(shipId));
    ship->setComponentSummary(summary);
    ship->setCompartments(gameDb->readShipDeckCompartments(shipId));
    ship->setSmallCraft(gameDb->readGameSmallCrafts(shipId));
    ship->setDamagedCompartments(0);
    ship->setCompartmentsToRepair(0);
    ship->resetShipEffects();
    engine::CCArray* compartments = ship->getCompartments();
    for (unsigned int i = 0; i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getComponentDamage() > kIntactDamageLimit) {
            ship->setDamagedCompartments(ship->getDamagedCompartments() + 1);
            ship->setCompartmentsToRepair(ship->getCompartmentsToRepair() + 1);
        } else if (compartment->getShipEffectId() > 0) {
            ship->addShipEffect(getDataDb()->readShipEffect(compartment->getShipEffectId()));
        }
    }
    if (ship->getEngine()->getId() != summary->getShipEngineId()) {
        ship->setEngine(getDataDb()->readShipEngine(summary->getShipEngineId()));
    }
    ship->applyShipLimits();
    ship->setCargoTotal(gameDb->sumShipCargo(shipId));
    ship->setAverageSpirit(gameDb->averageCrewSpirit(shipId));
    ship->setUnpaidCrew(gameDb->countCrewUnpaid(shipId, getGameData()->getTurn()));
}

engine::CCParticleSystemQuad* KVRegionMapScene::createParticle(const char* plistPath, float scale) {
    engine::CCParticleSystemQuad* particle = engine::CCParticleSystemQuad::create(plistPath);
    if (particle == nullptr) {
        return nullptr;
    }
    particle->setAutoRemoveOnFinish(true);
    particle->setPositionType(engine::kCCPositionTypeRelative);
    particle->setScale(scale);
    return particle;
}

int KVRegionMapScene::planRouteToZone(int zoneId) {
    KWGGameDb* gameDb = getGameDb();
    KVEMapZoneModel* zone = gameDb->readMapZone(zoneId);
    if (zone->getId() == -1) {
        return -1;
    }
    KVEMapPlanetModel* planet = gameDb->readMapPlanetById(zone->getPlanetId());
    if (planet->getId() == -1) {
        return -1;
    }
    KVEMapQuadrantModel* quadrant = gameDb->readMapQuadrantByRegion(planet->getRegionId());
    if (quadrant->getId() == -1) {
        return -1;
    }
    return planRoute(quadrant->getId(), planet->getWorldId(), 0);
}
