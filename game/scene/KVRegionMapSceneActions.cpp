// The handlers of the region map's action queue: one popped entry at a time,
// they play story blocks, save and enter orbit, open gate jumps, start
// combats, show banners and create contacts. Screens open through the
// screen registry; one that is not in the game yet answers with a toast and
// the queue runs on.
#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCTouchDispatcher.h"
#include "game/opponents/KVOpponentShip.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVScreens.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/story/KVBlockRules.h"
#include "models/GameRandom.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "rules/GameLabels.h"

namespace {

constexpr float kBannerHoldSeconds = 2.4f;
constexpr int kContactBanner = 28;  // "Ship Contact!"
constexpr int kMutinyCombat = 3;
constexpr int kMutinyScore = 26;
constexpr int kXenoFirstTurn = 2635;
constexpr int kPirateType = 3;
constexpr float kQuadrantChatterDelay = 2.4f;
constexpr float kEndedGameToastSeconds = 2.5f;

bool blockAppliesAtOnce(const std::string& type) {
    return type == "Event" || type == "StartingEvent" || type == "EraEvent" || type == "VignetteEvent";
}

// A weight per contact type, in the order the table gives them.
struct ContactWeight {
    int type;
    int weight;
};

void applyWeights(KVEWeightedRoller* roller, std::initializer_list<ContactWeight> weights) {
    for (const ContactWeight& w : weights) {
        roller->setWeight(w.type, w.weight);
    }
}

// Each faction's own contact type: weight 20 for the given faction, gone
// for the others.
void factionContactTypes(KVEWeightedRoller* roller, int factionId) {
    const int ownType[] = {0, 63, 62, 44, 61, 60, 22, 59, 26, 31};
    for (int faction = 1; faction <= 9; ++faction) {
        roller->setWeight(ownType[faction], faction == factionId ? 20 : 0);
    }
}

// The picture of a ship of the save; empty when the ship or its type is
// missing.
std::string shipPicture(KWGGameDb* gameDb, KWGDataDb* dataDb, int shipId) {
    KVEGameShipModel* ship = gameDb->readGameShip(shipId);
    if (ship->getId() == -1) {
        return "";
    }
    KVEShipTypeModel* type = dataDb->readShipType(ship->getShipTypeId());
    return type->getId() == -1 ? "" : type->imagePath();
}

// The banner of a ShowBanner action on the HUD, by its param1.
void showBannerOnHud(KVRegionMapHud* hud, KVEMapQuadrantModel* quadrant, const KVPendingMapAction& action) {
    if (hud == nullptr) {
        return;
    }
    const std::string name = quadrant->getName();
    const std::string banner = factionBannerImage(quadrant->getFactionId());
    switch (action.param1) {
    case 1:
        hud->showBanner(0, name, "Entering", banner);
        // A moment later someone aboard remarks on the quadrant.
        hud->runAction(engine::CCSequence::createWithTwoActions(
            engine::CCDelayTime::create(kQuadrantChatterDelay),
            engine::CCCallFunc::create(hud, callfunc_selector(KVRegionMapHud::quadrantChatter))));
        break;
    case kContactBanner:
        hud->showBanner(28, characterTypeName(action.param2), "Ship Contact!", factionBannerImage(action.param3));
        break;
    case 42:
        hud->showBanner(28, "Crew Mutiny!", "", "");
        break;
    default:
        hud->showBanner(0, name, "", banner);
        break;
    }
}

}  // namespace

void KVRegionMapScene::runMapAction(KVPendingMapAction& action) {
    switch (static_cast<KVMapActionType>(action.type)) {
    case KVMapActionType::PlayEventBlock:
        playEventBlock(action);
        break;
    case KVMapActionType::OpenStatus:
        openStatusScreen();
        break;
    case KVMapActionType::EnterOrbit:
        enterOrbit(action);
        break;
    case KVMapActionType::JumpGate:
        jumpGate(action);
        break;
    case KVMapActionType::OpenWorldList:
        openWorldList(action);
        break;
    case KVMapActionType::OpenGalacticMap:
        openGalacticMap();
        break;
    case KVMapActionType::ShowHudEvent:
        if (hudNoticePending) {
            hudNoticePending = false;
            refreshHud();
        }
        break;
    case KVMapActionType::RefreshHud:
        refreshHud();
        break;
    case KVMapActionType::StartMutinyCombat:
        startMutinyCombat(action);
        break;
    case KVMapActionType::ResumePendingCombat:
        resumePendingCombat(action.param1);
        break;
    case KVMapActionType::SpaceEncounter:
        spaceEncounter(action);
        break;
    case KVMapActionType::ShipOperations:
        runShipOperations();
        break;
    case KVMapActionType::GameOver:
        gameOver(action);
        break;
    case KVMapActionType::DamageCompartment:
        damageCompartment(halfPlusRandomHalf(action.param1));
        break;
    case KVMapActionType::WoundCrew:
        woundRandomCrew(action.param1, action.param2, true);
        break;
    case KVMapActionType::CrewExperience: {
        const int xp = halfPlusRandomHalf(24);
        giveXpToRandomCrew(xp, 5);
        break;
    }
    case KVMapActionType::CrewSpiritLoss: {
        const int amount = randomFrom1(action.param1 + action.param2);
        const int count = randomFrom1(action.param1 + action.param2);
        loseSpiritRandomCrew(amount, count);
        break;
    }
    case KVMapActionType::SpawnContact:
        spawnContact(action);
        break;
    case KVMapActionType::RumorLifecycle:
        runRumorLifecycle();
        break;
    case KVMapActionType::ShowBanner:
        showBanner(action);
        break;
    case KVMapActionType::OpenCrewList:
        openCrewManifest();
        break;
    case KVMapActionType::OpenRankList:
        openRankList(action);
        break;
    default:
        break;
    }
}

void KVRegionMapScene::playEventBlock(KVPendingMapAction& action) {
    KVMapShipSprite* ship = getShipSprite();
    if (ship != nullptr && ship->isMoving()) {
        stopShip(false);
        playEffect(24, false);
    }
    KVEBlock2Model* block = getDataDb()->readBlock2(action.param2);
    KVECharacterRankModel* rank = getCharacterRank(getCurrentQuadrant()->getFactionId());
    const std::string type = block->getEventType();
    const bool recruit = type == "RecruitEvent" && block->getPreDialogId() == 0;
    const bool contact = type == "ContactEvent" && block->getPreDialogId() == 0;
    if (!blockAppliesAtOnce(type) && !recruit && !contact) {
        // The map's screens open with touches off until they take over.
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(false);
        KVScreenArgs args = screenArgs(nullptr);
        args.id = action.param2;
        args.rank = rank;
        KVScreens::open(KVScreenId::BlockPlayer, args);
        return;
    }
    if (recruit || contact) {
        int zone = getLandedZoneId();
        // In flight the landed zone reads 0: the newcomer waits at a zone
        // picked near by.
        if (zone < 1) {
            KVEMapZoneModel* picked = pickZoneByFactionDistance(getCurrentQuadrant()->getFactionId(), -9, 2, 0);
            zone = picked != nullptr ? picked->getId() : -1;
        }
        if (recruit) {
            recruitFromTemplate(block->getEventId(), zone);
        } else {
            createStoryContact(block->getEventId(), zone);
        }
    }
    applyBlockPostEffects(block, gameContext(), this, rank, nullptr);
    if (type == "StartingEvent") {
        // The opening's gold and its played row are saved as it plays: a
        // kill before the first voyage must not play the opening again.
        saveGame();
    }
}

bool KVRegionMapScene::isZoneInGalaxy(int zoneId) {
    return zoneId > 0 && getGameDb()->readMapZone(zoneId)->getId() == zoneId;
}

void KVRegionMapScene::enterOrbit(KVPendingMapAction& action) {
    // The save point of arriving at a world; the orbit screen follows it.
    saveGame();
    KVScreenArgs args;
    args.regionMap = this;
    args.id = action.param1;
    args.caller = this;
    // A landing already made shows its zone hub over the orbit at once; else
    // the orbit fades in with touches off until it takes over. A landing
    // whose zone the galaxy does not hold (ended meanwhile) is no landing.
    const int landedZone = getLandedZoneId();
    args.now = action.param2 >= 1 && isZoneInGalaxy(landedZone);
    if (!args.now) {
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(false);
    }
    if (!KVScreens::open(KVScreenId::Orbit, args)) {
        // The map stays, in charge, and the registry says why nothing opened.
        playEffect(24, false);
        return;
    }
    setOrbitOpen(true);
    if (args.now) {
        args.id = landedZone;
        args.now = false;
        KVScreens::open(KVScreenId::ZoneHub, args);
    }
}

void KVRegionMapScene::startMutinyCombat(KVPendingMapAction&) {
    KWGGameDb* gameDb = getGameDb();
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(kMutinyCombat);
    pending->setCombatShipId(getShipSprite()->getShip()->getId());
    const int mutinyId = static_cast<int>(gameDb->insertGameCombatPending(pending));
    KVEGameScoreModel* score = gameDb->readGameScore(kMutinyScore);
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    checkAwards(score);
    saveGame();
    openCombatRouter(nullptr, mutinyId);
}

void KVRegionMapScene::spaceEncounter(KVPendingMapAction& action) {
    if ((action.param1 == 50 || action.param1 == 51) && getGameData()->getTurn() < kXenoFirstTurn) {
        action.param1 = kPirateType;
        action.param2 = getCurrentQuadrant()->getFactionId();
    }
    playEffect(38, false);
    setActionBusy(2);
    // The map darkens behind the contact until its banner ends.
    coverHudForBanner();
    std::string captainName;
    const int ship = KVOpponentShip::createCombatShip(getGameDb(), action.param1, action.param2, getEncounterLevel(),
                                                      "", captainName, isRumorEncounter() ? 1 : 0, 0);
    const int fight = createPendingCombat(ship, action.param3, action.param1, -1, false);
    // The banner pops first; the combat router takes the encounter after it.
    KVPendingMapAction banner = KVPendingMapAction::make(KVMapActionType::ShowBanner, kMapActionPriorityUrgent);
    banner.param1 = kContactBanner;
    banner.param2 = action.param1;
    banner.param3 = action.param2;
    banner.param4 = ship;
    queueMapAction(banner);
    KVPendingMapAction resume = KVPendingMapAction::make(KVMapActionType::ResumePendingCombat);
    resume.param1 = fight;
    queueMapAction(resume);
}

void KVRegionMapScene::gameOver(KVPendingMapAction&) {
    KVScreenArgs args = screenArgs(nullptr);
    args.id = getCoreData() != nullptr ? getCoreData()->getId() : -1;
    if (KVScreens::open(KVScreenId::GameOver, args)) {
        return;
    }
    // Without the game-over screen the ended game still ends: the player
    // reads the toast, then the main menu takes over.
    pauseActionQueue();
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kEndedGameToastSeconds),
        engine::CCCallFunc::create(this, callfunc_selector(KVRegionMapScene::leaveEndedGame))));
}

void KVRegionMapScene::leaveEndedGame() {
    goToMainMenu();
}

void KVRegionMapScene::spawnContact(KVPendingMapAction& action) {
    int faction = action.param1;
    if (faction > 9) {
        faction = randomFrom1(9);
    }
    KVEMapZoneModel* zone = getGameDb()->readMapZoneByNotTypeRandomInFaction(9, faction);
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    fillContactWeights(roller, zone->getLawType());
    factionContactTypes(roller, faction);
    const int type = roller->roll();
    createContact(type, faction, zone->getId(), "", -1);
}

void KVRegionMapScene::fillContactWeights(KVEWeightedRoller* roller, int lawType) {
    if (lawType < 4) {
        applyWeights(roller, {{2, 5},   {3, 5},   {5, 10},  {6, 10},  {7, 10},  {8, 10},  {10, 10}, {11, 10}, {12, 10},
                              {13, 10}, {14, 10}, {15, 10}, {16, 10}, {19, 10}, {20, 10}, {21, 10}, {23, 10}, {24, 5},
                              {25, 5},  {30, 10}, {32, 10}, {35, 10}, {36, 10}, {45, 10}, {47, 10}, {48, 10}, {51, 5},
                              {54, 10}, {65, 10}, {66, 10}, {67, 10}, {68, 5},  {69, 10}, {70, 10}, {79, 10}});
    } else {
        if (hasEraOccurred(4)) {
            roller->setWeight(78, 10);
        }
        applyWeights(roller,
                     {{1, 10},  {2, 5},   {3, 5},   {4, 10},  {5, 10},  {6, 10},  {7, 10},  {8, 10},  {10, 10},
                      {11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}, {16, 10}, {17, 10}, {18, 10}, {19, 10},
                      {20, 10}, {21, 10}, {23, 10}, {24, 10}, {25, 10}, {27, 10}, {28, 10}, {29, 10}, {30, 10},
                      {32, 10}, {34, 10}, {35, 10}, {36, 10}, {37, 10}, {38, 5},  {45, 10}, {46, 10}, {47, 10},
                      {48, 10}, {49, 10}, {51, 10}, {54, 10}, {58, 10}, {65, 10}, {66, 10}, {67, 10}, {68, 5},
                      {69, 10}, {70, 10}, {79, 10}, {80, 10}, {81, 10}, {82, 10}, {83, 10}, {85, 10}, {86, 10}});
    }
    switch (getCurrentEra()) {
    case 1:
        applyWeights(roller, {{50, 50}, {36, 0}, {57, 20}});
        break;
    case 2:
        applyWeights(roller, {{50, 5}, {55, 10}, {56, 10}, {57, 10}, {36, 0}, {25, 0}});
        break;
    case 3:
        applyWeights(roller, {{48, 0}, {19, 0}, {51, 0}, {18, 0}, {65, 0}});
        break;
    case 4:
        applyWeights(roller, {{78, 60}, {48, 20}, {19, 20}, {51, 20}, {18, 20}, {65, 20}, {79, 30}});
        break;
    case 9:
        applyWeights(roller, {{50, 5}, {55, 12}, {56, 12}, {36, 0}});
        break;
    case 11:
        applyWeights(roller, {{50, 40}, {55, 40}, {56, 40}});
        break;
    case 12:
        applyWeights(roller, {{57, 30}, {66, 20}, {62, 20}, {25, 20}});
        break;
    default:
        break;
    }
    if (lawType > 7) {
        applyWeights(roller, {{4, 25}, {38, 22}, {37, 22}, {17, 22}, {18, 20}, {27, 20}, {28, 22}, {29, 20}, {34, 21}});
    }
}

// The banner holds the queue for 2.4 s; its pictures belong to the HUD.
void KVRegionMapScene::showBanner(KVPendingMapAction& action) {
    pauseActionQueue();
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kBannerHoldSeconds),
        engine::CCCallFunc::create(this, callfunc_selector(KVRegionMapScene::resumeAfterBanner))));
    showBannerOnHud(hud, getCurrentQuadrant(), action);
    if (action.param1 == kContactBanner && hud != nullptr) {
        const std::string picture = shipPicture(getGameDb(), getDataDb(), action.param4);
        if (!picture.empty()) {
            hud->showBannerShip(picture);
        }
    }
    const float shown = action.param1 == kContactBanner || action.param1 == 42 ? 3.0f : kBannerHoldSeconds;
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(shown),
        engine::CCCallFunc::create(this, callfunc_selector(KVRegionMapScene::bannerEnded))));
}

void KVRegionMapScene::resumeAfterBanner() {
    resumeActionQueue();
}

void KVRegionMapScene::bannerEnded() {
    if (hud != nullptr) {
        hud->showContent();
        hud->fadeCurtainOut();
        coverWorldNames(kNamesUnderBanner, false);
    }
}

// ---- Screens opened from the map: each goes through the screen registry,
// which answers with a toast while a screen is not in the game yet.

KVScreenArgs KVRegionMapScene::screenArgs(engine::CCNode* caller) {
    KVScreenArgs args;
    args.regionMap = this;
    args.caller = caller != nullptr ? caller : this;
    return args;
}

bool KVRegionMapScene::openCombatRouter(engine::CCNode* caller, int combatId) {
    if (hud != nullptr) {
        hud->getHudBar()->setHpDirty(true);
        hud->getHudBar()->setHullDirty(true);
        hud->getHudBar()->setFuelDirty(true);
        hud->setTrayDirty(true);
        hud->setStatusDirty(true);
        hud->setReputationDirty(true);
    }
    KVScreenArgs args = screenArgs(caller);
    args.id = combatId;
    if (KVScreens::open(KVScreenId::CombatRouter, args)) {
        return true;
    }
    // The fight stays pending; the encounter or mutiny that held the map
    // lets it go, so the player flies on.
    setActionBusy(0);
    bannerEnded();
    return false;
}

void KVRegionMapScene::openStatusScreen() {
    playSfx1();
    KVScreens::open(KVScreenId::ShipStatus, screenArgs(nullptr));
}

void KVRegionMapScene::openRumorList() {
    openHudList(KVScreenId::RumorList);
}

void KVRegionMapScene::openMissionList() {
    openHudList(KVScreenId::MissionList);
}

void KVRegionMapScene::openContactList() {
    openHudList(KVScreenId::ContactList);
}

void KVRegionMapScene::openRankList(KVPendingMapAction&) {
    openHudList(KVScreenId::RankList);
}

// The lore library, options and save slots are the app shell's screens,
// laid over the HUD.
void KVRegionMapScene::openLoreLibrary() {
    openShellScreen(KVScreenId::LoreLibrary);
}

void KVRegionMapScene::openOptionsMenu() {
    openShellScreen(KVScreenId::Options);
}

void KVRegionMapScene::openSaveSlots() {
    openShellScreen(KVScreenId::SaveSlots);
}

void KVRegionMapScene::resumePendingCombat(int combatId) {
    // A map still held by an encounter or a mutiny hands over to the router
    // too, so that the hold ends with it (a router that could not open has
    // ended the hold already).
    if (!handOverPendingCombat(nullptr, combatId) && getActionBusy() != 0) {
        openCombatRouter(nullptr, kNewestPendingCombat);
    }
}
