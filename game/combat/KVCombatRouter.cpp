/*
 * Serves the pending fights one by one. Each time the layer finishes entering, a short delay leads
 * to dispatchPendingCombat, which picks a row, turns its type and state into a route, and then
 * opens a screen, drops the row, or discards it and tries the next. handedRows works as a stack,
 * so a row handed over during a fight comes before the fight that started it. When no row is left
 * the router clears the fight logs, sees that map music plays and goes back.
 */
#include "game/combat/KVCombatRouter.h"

#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCArray.h"
#include "platform/base/CCLog.h"
#include "engine/CCScene.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVGameTypes.h"
#include "platform/GameAudio.h"

namespace {

constexpr float kRouterDispatchDelay = 0.05f;
constexpr float kRouterPushFade = 0.08f;
// How long the router's note stays before it leaves.
constexpr float kRouterNoteSeconds = 2.0f;
// A crew row counts our side's fighters as characterPlayerId -1.
constexpr int kOurFighters = -1;

KVCombatRoute openRoute(KVCombatScreen screen, KVCombatMusic music) {
    KVCombatRoute route;
    route.action = KVCombatRoute::Open;
    route.screen = screen;
    route.music = music;
    return route;
}

KVCombatRoute dropRoute(bool dropShip) {
    KVCombatRoute route;
    route.action = KVCombatRoute::Drop;
    route.dropShip = dropShip;
    return route;
}

KVCombatRoute shipRoute(int state, int enemyShipTypeId) {
    switch (state) {
    case KVCombatStateEncounter:
        // An encounter whose enemy ship has type 0 has nobody to meet, so the row and the ship are
        // dropped instead of opening the preamble.
        return enemyShipTypeId != 0 ? openRoute(KVCombatScreen::ShipPreamble, KVCombatMusic::Unchanged)
                                    : dropRoute(true);
    case KVCombatStateFighting:
        return openRoute(KVCombatScreen::ShipCombat, KVCombatMusic::Battle);
    case KVCombatStateDefeat:
    case KVCombatStateSurrender:
        return openRoute(KVCombatScreen::ShipDefeat, KVCombatMusic::Map);
    case KVCombatStateVictory:
        return openRoute(KVCombatScreen::ShipVictory, KVCombatMusic::Map);
    case KVCombatStateDraw:
        return openRoute(KVCombatScreen::ShipDraw, KVCombatMusic::MapUnlessPlaying);
    default:
        // A state without a case gets a default route; dispatchPendingCombat discards the rows
        // whose route is Unknown.
        return KVCombatRoute();
    }
}

KVCombatRoute crewRoute(int state, int ourFighters) {
    switch (state) {
    case KVCombatStateFighting:
        // The same state serves two screens: while no fighter of ours is recorded for the row the
        // selection opens, and once there is at least one the fight itself does.
        return ourFighters > 0 ? openRoute(KVCombatScreen::CrewCombat, KVCombatMusic::Battle)
                               : openRoute(KVCombatScreen::CrewSelect, KVCombatMusic::Map);
    case KVCombatStateDefeat:
        return openRoute(KVCombatScreen::CrewDefeat, KVCombatMusic::Map);
    case KVCombatStateVictory:
        return openRoute(KVCombatScreen::CrewVictory, KVCombatMusic::Map);
    default:
        return KVCombatRoute();
    }
}

KVCombatRoute mutinyRoute(int state) {
    switch (state) {
    case KVCombatStateFighting:
        return openRoute(KVCombatScreen::Mutiny, KVCombatMusic::Unchanged);
    case KVCombatStateVictory:
        // A mutiny that was won has no result screen; its row is deleted and no ship is touched.
        return dropRoute(false);
    default:
        return KVCombatRoute();
    }
}

bool mapTrackPlaying() {
    const int track = currentMusicTrack();
    return track == kMusicMap || track == kMusicMap2;
}

void playMapTrackByCoin() {
    const bool first = randomCoin();
    if (first) {
        playMapMusic();
    } else {
        playMap2Music();
    }
}

void emptyLog(engine::CCArray* lines) {
    if (lines != nullptr) {
        lines->removeAllObjects();
    }
}

}  // namespace

KVCombatRouter* KVCombatRouter::create(engine::CCObject* reserved, KVRegionMap* regionMap, int combatId) {
    auto* router = new KVCombatRouter();
    if (!router->init(reserved, regionMap)) {
        delete router;
        return nullptr;
    }
    router->autorelease();
    // An id below 1 is ignored here, so the first dispatch falls back to the highest row id in the
    // database.
    router->serveNext(combatId);
    return router;
}

engine::CCScene* KVCombatRouter::createScene(engine::CCObject* reserved, KVRegionMap* regionMap, int combatId) {
    engine::CCScene* scene = engine::CCScene::create();
    if (KVCombatRouter* router = create(reserved, regionMap, combatId)) {
        scene->addChildKeepZ(router);
    }
    return scene;
}

bool KVCombatRouter::init(engine::CCObject* /*reserved*/, KVRegionMap* map) {
    // A null map is refused because the later steps use regionMap without checking it.
    if (!engine::CCLayer::init() || map == nullptr) {
        return false;
    }
    regionMap = map;
    setTakesKeysWhileShown(true);
    adoptGameState(map);
    return true;
}

// Decides from its arguments alone and reads no database. The ship type matters only for a ship
// encounter and the fighter count only for a crew fight in progress, so the caller may pass 0 for
// them otherwise.
KVCombatRoute KVCombatRouter::routeFor(const KVEGameCombatPendingModel& pending, int enemyShipTypeId, int ourFighters) {
    const int state = pending.getCombatState();
    switch (pending.getCombatType()) {
    case KVCombatTypeShip:
        return shipRoute(state, enemyShipTypeId);
    case KVCombatTypeCrew:
        return crewRoute(state, ourFighters);
    case KVCombatTypeMutiny:
        return mutinyRoute(state);
    default:
        return KVCombatRoute();
    }
}

void KVCombatRouter::onEnter() {
    engine::CCLayer::onEnter();
}

void KVCombatRouter::onEnterTransitionDidFinish() {
    engine::CCLayer::onEnterTransitionDidFinish();
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kRouterDispatchDelay),
        engine::CCCallFunc::create(this, callfunc_selector(KVCombatRouter::dispatchPendingCombat))));
}

// The back key does nothing here; the router leaves through its own navigateBack calls.
void KVCombatRouter::keyBackClicked() {}

void KVCombatRouter::keyReleased(int /*keyCode*/) {}

void KVCombatRouter::onDialogResult(int /*dialogId*/, int /*result*/) {}

void KVCombatRouter::dispatchPendingCombat() {
    KWGGameDb* gameDb = getGameDb();
    // A row no writer produces is discarded and the next one served, so it
    // can never hold the router.
    for (;;) {
        const int rowId = rowToServe();
        if (rowId < 1) {
            closeLastCombat();
            return;
        }
        KVEGameCombatPendingModel* pending = gameDb->readGameCombatPending(rowId);
        // The delegate retains the row, so pending can still be read after its database record has
        // been deleted further down.
        setCombatPending(pending);
        int enemyShipTypeId = 0;
        int ourFighters = 0;
        if (pending->getCombatType() == KVCombatTypeShip && pending->getCombatState() == KVCombatStateEncounter) {
            enemyShipTypeId = gameDb->readGameShip(pending->getCombatShipId())->getShipTypeId();
        }
        if (pending->getCombatType() == KVCombatTypeCrew && pending->getCombatState() == KVCombatStateFighting) {
            ourFighters = gameDb->countGameCombatCharacter(pending->getId(), kOurFighters);
        }
        const KVCombatRoute route = routeFor(*pending, enemyShipTypeId, ourFighters);
        if (route.action == KVCombatRoute::Unknown) {
            discardUnknownRow(pending);
            // The discard deletes the record, so the next pass moves on. If row 7 was handed over
            // and is unknown, rowToServe then finds no row 7, pops it and looks further.
            continue;
        }
        // The id must be set before a screen opens, because openInRegistry passes it on in the
        // screen's arguments.
        setCombatId(pending->getId());
        if (route.action == KVCombatRoute::Drop) {
            dropRow(route, pending);
        } else {
            openScreen(route, pending);
        }
        return;
    }
}

void KVCombatRouter::serveNext(int combatId) {
    if (combatId >= 1) {
        handedRows.push_back(combatId);
    }
}

// Returns the row to serve, or 0 when none is left. An entry stays on the stack as long as its
// record exists, so a fight that passes through several screens keeps being served. With 4 and
// then 9 handed over, 9 is served until it is deleted, then 4, then the newest row in the
// database.
int KVCombatRouter::rowToServe() {
    KWGGameDb* gameDb = getGameDb();
    while (!handedRows.empty()) {
        const int latest = handedRows.back();
        // A record that is gone shows itself by a model whose id is not the one asked for.
        if (gameDb->readGameCombatPending(latest)->getId() == latest) {
            return latest;
        }
        handedRows.pop_back();
    }
    const int newest = gameDb->readGameCombatPendingMaxId();
    // The newest row goes on the stack as well, so that it comes back after an interruption: with
    // 12 being served and a boarding adding 13, 13 goes on top and 12 follows once 13 is deleted.
    serveNext(newest);
    return newest < 1 ? 0 : newest;
}

namespace {

// The registry's screen of each route; Count for none.
KVScreenId registryScreenOf(KVCombatScreen screen) {
    switch (screen) {
    case KVCombatScreen::ShipPreamble:
        return KVScreenId::ShipPreamble;
    case KVCombatScreen::ShipCombat:
        return KVScreenId::ShipCombat;
    case KVCombatScreen::CrewCombat:
        return KVScreenId::CrewCombat;
    case KVCombatScreen::CrewSelect:
        return KVScreenId::CrewSelect;
    case KVCombatScreen::CrewDefeat:
        return KVScreenId::CrewDefeat;
    case KVCombatScreen::CrewVictory:
        return KVScreenId::CrewVictory;
    case KVCombatScreen::Mutiny:
        return KVScreenId::Mutiny;
    case KVCombatScreen::ShipDefeat:
        return KVScreenId::ShipDefeat;
    case KVCombatScreen::ShipVictory:
        return KVScreenId::ShipVictory;
    case KVCombatScreen::ShipDraw:
        return KVScreenId::ShipDraw;
    default:
        return KVScreenId::Count;
    }
}

// The screens that take the row's result type (the ship fight's results,
// and the preamble, which ignores it).
bool takesResultType(KVCombatScreen screen) {
    return screen == KVCombatScreen::ShipPreamble || screen == KVCombatScreen::ShipDefeat ||
           screen == KVCombatScreen::ShipVictory || screen == KVCombatScreen::ShipDraw;
}

}  // namespace

// Returns false when the route has no registry screen or the registry does not open it; openScreen
// treats both alike.
bool KVCombatRouter::openInRegistry(KVCombatScreen screen, int resTypeId) {
    const KVScreenId id = registryScreenOf(screen);
    if (id == KVScreenId::Count) {
        return false;
    }
    KVScreenArgs args;
    args.regionMap = regionMap;
    args.id = getCombatId();
    args.caller = this;
    args.fadeSeconds = kRouterPushFade;
    if (takesResultType(screen)) {
        args.mode = resTypeId;
    }
    return KVScreens::open(id, args);
}

void KVCombatRouter::playRouteMusic(KVCombatMusic music) {
    switch (music) {
    case KVCombatMusic::Map:
        playMapTrackByCoin();
        break;
    // Lets a map track that is already running play on instead of drawing a new one.
    case KVCombatMusic::MapUnlessPlaying:
        if (!mapTrackPlaying()) {
            playMapTrackByCoin();
        }
        break;
    case KVCombatMusic::Battle: {
        const int track = randomFrom1(3);
        if (track == 1) {
            playBattle1Music();
        } else if (track == 2) {
            playBattle2Music();
        } else {
            playBattle3Music();
        }
        break;
    }
    case KVCombatMusic::Unchanged:
        break;
    }
}

void KVCombatRouter::openScreen(const KVCombatRoute& route, KVEGameCombatPendingModel* pending) {
    playRouteMusic(route.music);
    setInputEnabled(false);
    if (!openInRegistry(route.screen, pending->getResTypeId())) {
        // Pushing an empty scene would strand the player: say so and leave;
        // the row waits for the screen that can serve it.
        engine::CCLog("Combat router: no screen for combat %d (type %d, state %d)", pending->getId(),
                      pending->getCombatType(), pending->getCombatState());
        leaveAfterToast();
    }
}

void KVCombatRouter::dropRow(const KVCombatRoute& route, KVEGameCombatPendingModel* pending) {
    setInputEnabled(false);
    KWGGameDb* gameDb = getGameDb();
    // Only an encounter without an enemy ship type asks for this. Both deletions come before the
    // single commitGame call.
    if (route.dropShip) {
        gameDb->deleteGameShip(pending->getCombatShipId());
    }
    gameDb->deleteGameCombatPending(pending->getId());
    regionMap->commitGame();
    navigateBack(false);
}

void KVCombatRouter::discardUnknownRow(KVEGameCombatPendingModel* pending) {
    engine::CCLog("Combat router: combat %d of type %d in state %d has no screen; it is removed", pending->getId(),
                  pending->getCombatType(), pending->getCombatState());
    KWGGameDb* gameDb = getGameDb();
    // The row has to be deleted before shipInAnyFight runs; otherwise the scan would find this
    // very row and the ship would always be kept.
    gameDb->deleteGameCombatPending(pending->getId());
    // Its enemy ship goes with it, unless another fight still names it.
    const int shipId = pending->getCombatShipId();
    // The ship is spared when the id names none, when it is the ship on the region map, or when
    // another pending row refers to it.
    if (shipId >= 1 && shipId != regionMap->getShipSprite()->getShip()->getId() && !shipInAnyFight(shipId)) {
        gameDb->deleteGameShip(shipId);
    }
    regionMap->commitGame();
}

bool KVCombatRouter::shipInAnyFight(int shipId) {
    engine::CCArray* rows = getGameDb()->readGameCombatPendings();
    // A null list counts as no fights, so the answer is then false.
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        if (static_cast<KVEGameCombatPendingModel*>(rows->objectAtIndex(i))->getCombatShipId() == shipId) {
            return true;
        }
    }
    return false;
}

void KVCombatRouter::closeLastCombat() {
    // The lines and their styles are emptied together, so that neither list keeps entries without
    // the other.
    emptyLog(regionMap->getShipCombatLog());
    emptyLog(regionMap->getCrewCombatLog());
    emptyLog(regionMap->getShipCombatLogStyles());
    emptyLog(regionMap->getCrewCombatLogStyles());
    // Replaces a battle track left over from the last fight, but leaves a running map track alone.
    if (!mapTrackPlaying()) {
        playMapTrackByCoin();
    }
    navigateBack(false);
}

// The row is not deleted, so it can be picked again the next time a router dispatches. Input was
// already switched off in openScreen, and the router leaves by itself once the note has had its
// time.
void KVCombatRouter::leaveAfterToast() {
    showToast("This encounter cannot be shown yet. It will wait for us.");
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kRouterNoteSeconds),
        engine::CCCallFunc::create(this, callfunc_selector(KVCombatRouter::leaveRouter))));
}

// Exists because the call action takes a method without arguments, while navigateBack needs one.
void KVCombatRouter::leaveRouter() {
    navigateBack(false);
}
