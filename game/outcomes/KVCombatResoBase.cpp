/*
 * Opens a result screen on a fight's pending row, keeps what the screen told so a continued game
 * can show it again, and closes the fight when the player leaves. openResult sets the row, the
 * running game and the outcome rules that the later calls read, so it must succeed before them.
 * Work on the fight's records goes through a KVFightEndRecords built from that state for the one
 * call. A story block may be held while the screen is set up; it plays after entry, and the panes
 * come back once it has closed.
 */
#include "game/outcomes/KVCombatResoBase.h"

#include <vector>

#include "db/KWGDataBaseDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCMenu.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVScreens.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/NativeInterface.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr float kResoBlockDelay = 0.08f;
constexpr float kResoMissionRunFade = 0.5f;

}  // namespace

// Gives back the retain openResult took on the row and the one setMissionStep took on the step.
// Either is null when it was never set.
KVCombatResoBase::~KVCombatResoBase() {
    if (pending != nullptr) {
        pending->release();
    }
    if (missionStep != nullptr) {
        missionStep->release();
    }
}

KVEGameMissionStepModel* KVCombatResoBase::getMissionStep() {
    return missionStep;
}

void KVCombatResoBase::setMissionStep(KVEGameMissionStepModel* step) {
    if (step == missionStep) {
        return;
    }
    // The new step is retained before the old one is released, so a step kept alive only through
    // the old one cannot be freed in between.
    if (step != nullptr) {
        step->retain();
    }
    if (missionStep != nullptr) {
        missionStep->release();
    }
    missionStep = step;
}

bool KVCombatResoBase::openResult(int fightId, KVRegionMap* map, const char* analyticsEvent, int resTypeId) {
    KVEGameCombatPendingModel* row =
        map != nullptr && fightId >= 1 ? map->getGameDb()->readGameCombatPending(fightId) : nullptr;
    // A row that carries another id counts as missing. This test comes before any field is
    // written, so a false answer leaves the screen's fight state as it was.
    if (row == nullptr || row->getId() != fightId) {
        return false;
    }
    KVEGameCharacterModel* captain = map->getShipSprite()->getCaptain();
    const int level = captain != nullptr ? captain->getLevel() : 0;
    KVXGameDataModel* gameData = map->getGameData();
    // The event's value is level, difficulty, resTypeId and turn, for example "12,3,0,480"; the
    // level is 0 without a captain. The formatted string is a temporary that lives until the call
    // ends, so its c_str() must not be stored.
    NativeInterface().logEvent(
        analyticsEvent,
        rowFormat("%d,%d,%d,%d", level, gameData->getDifficult(), resTypeId, gameData->getTurn()).c_str());
    const engine::CCSize& size = getContentSize();
    setMapTile(engine::CCPoint(size.width, size.height));
    // The screen uses the row long after this call, even after its record has been deleted, so it
    // holds a retain of its own.
    row->retain();
    pending = row;
    combatId = fightId;
    gameMap = map;
    outcomeGame = std::make_unique<KVRegionMapGame>(map);
    adoptGameState(map);
    return true;
}

// ---- Mission link

KVFightEndSetup KVCombatResoBase::fightEndSetup() {
    // The setup only borrows the row and the game: both belong to this screen, so neither the
    // setup nor records built from it may outlive it. Before openResult both pointers are null.
    KVFightEndSetup setup;
    setup.context = gameContext();
    setup.pending = pending;
    setup.game = outcomeGame.get();
    return setup;
}

KVFightEndRecords KVCombatResoBase::fightEndRecords() {
    return KVFightEndRecords(fightEndSetup());
}

void KVCombatResoBase::linkMissionWon() {
    // The step that linkMission answers replaces the held one; a null answer clears it.
    setMissionStep(fightEndRecords().linkMission(true));
}

void KVCombatResoBase::linkMissionLost() {
    setMissionStep(fightEndRecords().linkMission(false));
}

// ---- Outcome applied once

bool KVCombatResoBase::isOutcomeApplied() {
    return fightEndRecords().isOutcomeApplied();
}

void KVCombatResoBase::markOutcomeApplied() {
    // The mark goes in before the commit so that one save carries it together with the outcome.
    // Result rows and totals of the first showing must therefore be kept before this call.
    fightEndRecords().markOutcomeApplied();
    gameMap->commitGame();
}

// ---- What the first showing told

void KVCombatResoBase::keepResultRows(engine::CCArray* rows, unsigned int from) {
    if (!fightEndRecords().fightStillPending()) {
        return;
    }
    // With from = 2 and five rows, those at 2, 3 and 4 are kept; a from at or past the count keeps
    // none. The cast is unchecked, so rows may hold nothing but table items.
    for (unsigned int i = from; i < rows->count(); ++i) {
        keepRow(static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i)));
    }
}

void KVCombatResoBase::addResultRow(engine::CCArray* rows, KVEGenericTableItem* row) {
    rows->addObject(row);
    // Before the outcome is marked, the row is only added: keepResultRows will later keep it with
    // the rest of the array, and keeping it here too would show it twice on a continued screen.
    if (isOutcomeApplied() && fightEndRecords().fightStillPending()) {
        keepRow(row);
    }
}

void KVCombatResoBase::keepRow(KVEGenericTableItem* row) {
    // Title, text and image are all that is kept. Item id, type and disabled state come from
    // resultRow when the row is rebuilt.
    fightEndRecords().keepResult({row->getTitle(), row->getText(), row->getImageName()});
}

void KVCombatResoBase::keepResultTotal(int total) {
    fightEndRecords().keepTotal(total);
}

void KVCombatResoBase::keepOrderState(const std::string& state) {
    fightEndRecords().keepOrderState(state);
}

std::string KVCombatResoBase::recallOrderState() {
    return fightEndRecords().recallOrderState();
}

int KVCombatResoBase::recallResultRows(engine::CCArray* rows) {
    std::vector<KVKeptResult> kept;
    const int total = fightEndRecords().recallResults(kept);
    for (const KVKeptResult& result : kept) {
        // Added straight to the array, not through addResultRow, which would keep an already kept
        // row a second time.
        rows->addObject(resultRow(result.title, result.text, result.icon));
    }
    return total;
}

// ---- Depart

void KVCombatResoBase::depart() {
    closeCombatRecords();
    KVEGameCombatPendingModel* pending = getPending();
    // The record is already deleted here, but the retained object still answers its step id.
    const int stepId = pending->getMissionStepId();
    if (stepId == 0) {
        navigateBack(true);
        return;
    }
    setInputEnabled(false);
    KVEGameMissionStepModel* step = getGameDb()->readGameMissionStep(stepId);
    // An id of -1 marks a step that was not found; the screen then goes back as if no run could
    // open.
    if (step->getId() == -1) {
        navigateBack(false);
        return;
    }
    openMissionRun(stepId);
}

void KVCombatResoBase::closeCombatRecords() {
    // Input goes off before anything is deleted, so no order can be tapped for a fight that is
    // being closed. It is not switched on again here.
    setInputEnabled(false);
    fightEndRecords().closeRecords();
    gameMap->commitGame();
    gameMap->refreshCompartments();
    gameMap->rebuildShipJobs();
}

// The mission run takes the result screen's place; the router stays beneath
// and serves the next fight when the run closes. Without a mission run the
// screen pops back to the router like any other.
void KVCombatResoBase::openMissionRun(int missionStepId) {
    KVScreenArgs args;
    args.regionMap = gameMap;
    args.id = missionStepId;
    args.caller = this;
    args.fadeSeconds = kResoMissionRunFade;
    // By now the fight is deleted and input is off, so a run that fails to open must still lead
    // off this screen.
    if (!KVScreens::open(KVScreenId::MissionRunInPlace, args)) {
        navigateBack(false);
    }
}

// ---- Zone host

void KVCombatResoBase::addHudEvent(KVEShipsLogModel* /*entry*/) {}

void KVCombatResoBase::onSubScreenClosed() {}

void KVCombatResoBase::onSubScreenOpened(engine::CCNode* /*screen*/) {}

void KVCombatResoBase::refreshZoneHeader() {}

bool KVCombatResoBase::startPendingCombat() {
    return false;
}

std::string KVCombatResoBase::zoneBackgroundPath() {
    return std::string();
}

// ---- Rows

namespace {

KVEGenericTableItem* resoRow(const std::string& title, const std::string& text, const std::string& icon, bool enabled) {
    KVEGenericTableItem* row = KVEGenericTableItem::create();
    row->setItemId(kKVPlainCommand);
    row->setType(1);
    row->setRefId(-1);
    row->setTitle(title);
    row->setText(text);
    row->setImageName(icon);
    row->setDisabled(enabled ? 0 : 1);
    return row;
}

}  // namespace

KVEGenericTableItem* KVCombatResoBase::orderRow(const std::string& title, const std::string& text,
                                                const std::string& icon) {
    return resoRow(title, text, icon, true);
}

KVEGenericTableItem* KVCombatResoBase::resultRow(const std::string& title, const std::string& text,
                                                 const std::string& icon) {
    return resoRow(title, text, icon, false);
}

KVEGenericTableItem* KVCombatResoBase::tabItem(const char* title, const char* subtitle, const char* image, int mode) {
    KVEGenericTableItem* item = KVEGenericTableItem::create();
    item->setTitle(title);
    item->setText(subtitle);
    item->setImageName(image);
    // The mode travels in the item id, the field that holds the command in order and result rows,
    // so the same number means different things in the two lists.
    item->setItemId(mode);
    return item;
}

// ---- Story blocks

bool KVCombatResoBase::holdForBlock(int blockId, KVECharacterRankModel* rank) {
    if (blockId <= 0) {
        return false;
    }
    KVEBlock2Model* block = getDataDb()->readBlock2(blockId);
    if (block == nullptr || block->getId() == -1 ||
        !blockPreconditionsMet(block, gameContext(), gameMap, rank, nullptr)) {
        return false;
    }
    // enterWithBlock starts the block only when this flag is set, so a block that was not held
    // here never plays from there.
    setPreBlockReady(true);
    getOrdersPane()->setVisible(false);
    getTabPane()->removeAllChildren(true);
    getTabPane()->setVisible(false);
    if (getTabMenu() != nullptr) {
        getTabMenu()->setVisible(false);
    }
    return true;
}

bool KVCombatResoBase::playHeldBlock(int blockId, KVECharacterRankModel* rank) {
    KVEBlock2Model* block = getDataDb()->readBlock2(blockId);
    bool opened = false;
    // The conditions are tested again because the block plays later than it was held, and the game
    // may have changed meanwhile.
    if (block != nullptr && block->getId() != -1 &&
        blockPreconditionsMet(block, gameContext(), gameMap, rank, nullptr)) {
        KVScreenArgs args = KVBlockPlayerScreen::argsFor(gameMap, block->getId(), rank, this);
        args.now = true;
        opened = KVScreens::open(KVScreenId::BlockPlayer, args);
    }
    if (!opened) {
        showPanesAgain();  // the orders show at once
    }
    return opened;
}

void KVCombatResoBase::showPanesAgain() {
    getOrdersPane()->setVisible(true);
    getTabPane()->removeAllChildren(true);
    getTabPane()->setVisible(true);
    if (getTabMenu() != nullptr) {
        getTabMenu()->setVisible(true);
    }
}

void KVCombatResoBase::enterWithBlock(int blockId) {
    // On the first entry after a hold, ready is set and started is not, so the block is scheduled.
    // When its scene pops, the screen is entered again with started set, and the panes return. A
    // block that was never held takes neither branch, as its panes were never hidden.
    if (blockId > 0 && isPreBlockReady() && !isPreBlockStarted()) {
        // Set before the delay runs, so another entry during the 0.08 s cannot schedule the block
        // twice.
        setPreBlockStarted(true);
        runAction(engine::CCSequence::createWithTwoActions(
            engine::CCDelayTime::create(kResoBlockDelay),
            engine::CCCallFunc::create(this, callfunc_selector(KVCombatResoBase::playBlockNow))));
        return;
    }
    if (blockId > 0 && isPreBlockStarted()) {
        showPanesAgain();
    }
}

// A screen that does not override this still gets its panes back after the delay instead of
// staying hidden.
void KVCombatResoBase::playBlockNow() {
    showPanesAgain();
}
