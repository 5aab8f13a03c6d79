// The victory screen's creation, win block, reputation by the kind of
// captain beaten, tabs, keys, leaving and the sub-screens' interface. The
// orders list and the orders are in KVCombatResolutionVictoryOrders.cpp.
#include "game/outcomes/KVCombatResolutionVictory.h"

#include "db/KWGDataBaseDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "rules/GameValues.h"
#include "models/RowText.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kLeaveLootDialog = 1;  // asks before loot is left behind

}  // namespace

// Built in two steps because a constructor cannot report failure. When initWithCombat fails the
// screen is deleted here and the caller gets null; otherwise it goes out autoreleased, so a caller
// who wants to keep it must retain it or add it to a parent.
KVCombatResolutionVictory* KVCombatResolutionVictory::create(int fightId, KVRegionMap* map, int resTypeId) {
    auto* screen = new KVCombatResolutionVictory();
    if (!screen->initWithCombat(fightId, map, resTypeId)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

KVCombatResolutionVictory::~KVCombatResolutionVictory() {
    // Still null when initWithCombat stopped at openResult, before the array was made.
    if (reportRows != nullptr) {
        reportRows->release();
    }
}

// Opens the result and settles the win once. What pays, charges or counts runs only while the
// outcome is unapplied; a screen opened again on an applied one reads its rows and crew experience
// back instead. The enemy ship, the orders and the cargo count are set up both times.
bool KVCombatResolutionVictory::initWithCombat(int fightId, KVRegionMap* map, int resTypeId) {
    if (!engine::CCLayer::init() || !openResult(fightId, map, "qo_event_shipcom_victory", resTypeId)) {
        return false;
    }
    KVEGameCombatPendingModel* pending = getPending();
    // Read once, before markOutcomeApplied below, so that all the branches agree on whether this
    // is the first opening.
    const bool applied = isOutcomeApplied();
    victoryRecords().readMarks(tally);
    reportRows = engine::CCArray::create();
    reportRows->retain();
    setTabs(engine::CCArray::create());
    addTabs();
    initCommandList("VICTORY IN BATTLE, CAPTAIN!");
    // A short screen would cut the last order in view: whole rows only.
    fitTableToWholeRows();
    setTalents(engine::CCArray::create());
    addHud();
    if (applied) {
        tally.crewXpTotal = recallResultRows(reportRows);
    } else {
        outcome().giveVictoryExperience();
    }
    loadEnemyShip();
    // A prize claimed before the game was left is ours: the fight's end
    // must not delete her.
    if (pending->getResTypeId() == KVVictoryPrize) {
        pending->setCombatShipId(0);
    }
    if (pending->getResTypeId() == KVVictoryRansomed) {
        // Under this result code the pending row's hostility index holds the ransom that was paid,
        // not a hostility.
        tally.ransomPaid = pending->getHostilityIndex();
    }
    if (!applied) {
        // Goes before buildCommands, because the block can settle the ship's fate and the orders
        // must be built from that.
        if (pending->getWinBlockId() > 0) {
            applyWinBlock();
        }
        if (!isXenoFaction(enemyFactionId())) {
            applyTargetReputation();
        }
    }
    buildCommands();
    if (!applied) {
        holdForBlock(pending->getWinBlockId(), getEnemyRank());
        if (pending->getMissionStepId() > 0) {
            linkMissionWon();
        }
        victoryRecords().countVictory(isXenoFaction(getEnemyRank()->getFactionId()));
    }
    // Counted on both openings, so a continued game starts from what is still aboard. The id comes
    // from the loaded ship, as the pending row's ship id may have been set to 0 above.
    setEnemyCargoUnits(getGameDb()->sumShipCargo(getEnemyShip()->getShip()->getId()));
    if (!applied) {
        keepResultRows(reportRows, 0);
        keepResultTotal(tally.crewXpTotal);
        // The mark goes last, after the rows and the total are stored, because the next opening
        // will rely on them instead of working them out again.
        markOutcomeApplied();
    }
    return true;
}

void KVCombatResolutionVictory::addTabs() {
    engine::CCArray* tabs = getTabs();
    // The last number matches the mode in buildTabPane and does not follow the order of the tabs:
    // the log is added second but is mode 4.
    tabs->addObject(tabItem("Give Orders", "In the emptiness of space, only you know your mind", "btn_tab_orders", 1));
    tabs->addObject(tabItem("Combat Log", "Battle report of the last 30 actions", "btn_tab_combatlog", 4));
    tabs->addObject(tabItem("Ship Report", "Every action has repercussions", "btn_tab_shipreport", 2));
    tabs->addObject(tabItem("Crew Report", "Every battle has consequences", "btn_tab_crew", 3));
}

// A win block that may play can settle the beaten ship's fate and how the
// fight is told to have ended.
void KVCombatResolutionVictory::applyWinBlock() {
    KVEBlock2Model* block = getDataDb()->readBlock2(getPending()->getWinBlockId());
    if (block == nullptr || block->getId() == -1 ||
        !blockPreconditionsMet(block, gameContext(), getGameMap(), getEnemyRank(), nullptr)) {
        return;
    }
    victoryRecords().applyWinBlock(block);
}

void KVCombatResolutionVictory::applyTargetReputation() {
    KVEMapQuadrantModel* quadrant = getGameMap()->getCurrentQuadrant();
    // With no current quadrant, -1 stands in for the faction.
    outcome().chargeCaptainsKind(quadrant != nullptr ? quadrant->getFactionId() : -1);
}

// ---- Reputation

void KVCombatResolutionVictory::reportReputationLoss(KVECharacterRankModel* rank, int amount,
                                                     const std::string& reason) {
    outcome().reportReputationLoss(rank, amount, reason);
}

void KVCombatResolutionVictory::reportReputationGain(KVECharacterRankModel* rank, int amount,
                                                     const std::string& reason) {
    outcome().reportReputationGain(rank, amount, reason);
}

void KVCombatResolutionVictory::reportRankLoss(KVECharacterRankModel* change) {
    outcome().reportRankLoss(change);
}

// Made anew at each call over the current fight. The running counts live in tally, which the
// callers hand in, so nothing is lost when the temporary object goes.
KVVictoryRecords KVCombatResolutionVictory::victoryRecords() {
    return KVVictoryRecords(fightEndSetup());
}

KVVictoryOutcome KVCombatResolutionVictory::outcome() {
    return KVVictoryOutcome(victoryRules());
}

int KVCombatResolutionVictory::takeEnemyCargo(int units) {
    return outcome().takeEnemyCargo(units);
}

// ---- The sub-screens' interface

KVVictoryOutcomeSetup KVCombatResolutionVictory::victoryRules() {
    // The setup points at this screen's own tally and at the screen itself for reports, so it must
    // not outlive the screen. Through it the rules change the counts shown here and add rows by
    // addReport.
    KVVictoryOutcomeSetup setup;
    setup.context = gameContext();
    setup.pending = getPending();
    setup.enemyShip = getEnemyShip() != nullptr ? getEnemyShip()->getShip() : nullptr;
    setup.enemyRank = getEnemyRank();
    setup.quadrantRank = getQuadrantRank();
    setup.game = outcomeGame.get();
    setup.reports = this;
    setup.tally = &tally;
    return setup;
}

void KVCombatResolutionVictory::keepOrders() {
    // Only a mark that differs from the stored one is written and committed. The orders are
    // rebuilt either way.
    if (getPending()->getResAltTypeId2() != orderMark()) {
        storeOrderState();
    }
    buildCommands();
}

void KVCombatResolutionVictory::addReport(const std::string& title, const std::string& text, const std::string& icon) {
    addResultRow(reportRows, resultRow(title, text, icon));
}

// ---- Tabs, keys and leaving

void KVCombatResolutionVictory::buildTabPane(int mode) {
    switch (mode) {
    case 1:
        showOrdersPane();
        break;
    case 2:
        showDamageReport(true);
        break;
    case 3:
        showCrewReport(tally.crewXpTotal, true);
        break;
    case 4:
        showCombatLog();
        break;
    default:
        break;
    }
}

void KVCombatResolutionVictory::onEnterTransitionDidFinish() {
    KVLayerCommandList::onEnterTransitionDidFinish();
    enterWithBlock(getPending()->getWinBlockId());
}

void KVCombatResolutionVictory::playBlockNow() {
    playHeldBlock(getPending()->getWinBlockId(), getEnemyRank());
}

// The back key leaves as Leave does; with loot still to take it asks first,
// so a key pressed in passing leaves nothing behind unasked.
void KVCombatResolutionVictory::keyBackClicked() {
    // An open dialog takes the key first, so the question is not asked on top of itself.
    if (getDialogId() != 0) {
        KVLayerCommandList::keyBackClicked();
        return;
    }
    const std::string loot = lootLeft();
    if (loot.empty()) {
        depart();
        return;
    }
    showDialog(
        kLeaveLootDialog, "btn_yes", "btn_no", "", "Leave the Enemy Ship?",
        rowFormat("The disabled ship still holds %s we could take. Leave it behind and travel on?", loot.c_str()), "",
        nullptr);
}

void KVCombatResolutionVictory::onDialogResult(int dialogId, int result) {
    if (dialogId == kLeaveLootDialog && result == kKVEDialogYes) {
        depart();
    }
}

// Judged from the order rows as buildCommands last left them, not from the ship, so those rows
// must be current. A disabled order counts as nothing to take; no rows at all give an empty text.
std::string KVCombatResolutionVictory::lootLeft() {
    bool cargo = false;
    bool fuel = false;
    engine::CCArray* rows = getCommands();
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
        if (row->getItemId() != kKVPlainCommand || row->getDisabled() != 0) {
            continue;
        }
        cargo = cargo || row->getType() == KVVictoryLoot;
        fuel = fuel || row->getType() == KVVictoryTakeFuel;
    }
    return cargo && fuel ? "cargo and fuel" : cargo ? "cargo" : fuel ? "fuel" : "";
}

void KVCombatResolutionVictory::depart() {
    // Input goes off first, so a second tap cannot start the leaving again while the rumor steps
    // run.
    setInputEnabled(false);
    fightEndRecords().runLeavingRumorSteps();
    KVCombatResoBase::depart();
}

bool KVCombatResolutionVictory::isXenoOpponent() {
    return isXenoFaction(getPending()->getAiType());
}

int KVCombatResolutionVictory::orderMark() {
    return KVVictoryRecords::orderMark(tally);
}

void KVCombatResolutionVictory::storeOrderState() {
    // The mark and the experience total are both set before commitGame, so that one save holds the
    // two together.
    victoryRecords().storeMark(tally);
    // An order's experience joins the total a continued screen tells.
    keepResultTotal(tally.crewXpTotal);
    getGameMap()->commitGame();
}
