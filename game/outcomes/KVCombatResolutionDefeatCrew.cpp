#include "game/outcomes/KVCombatResolutionDefeatCrew.h"

#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/extensions/CCTableView.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCrewResoReport.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipEffectModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/RowText.h"
#include "rules/GameValues.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kCrewDefeatScore = 21;
constexpr int kCrewDefeatXenoScore = 38;
constexpr int kCrewDefeatDreadEffect = 55;
constexpr int kCrewDefeatDreadTurns = 4;
constexpr int kCrewDefeatMaxDamage = 100;

}  // namespace

KVCombatResolutionDefeatCrew* KVCombatResolutionDefeatCrew::create(KVCombatDelegate* delegate, KVRegionMap* map) {
    auto* screen = new KVCombatResolutionDefeatCrew();
    if (!screen->initWithCombat(delegate, map)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

KVCombatResolutionDefeatCrew::~KVCombatResolutionDefeatCrew() {
    setResultRows(nullptr);
}

void KVCombatResolutionDefeatCrew::setResultRows(engine::CCArray* rows) {
    if (rows == resultRows) return;
    if (rows != nullptr) rows->retain();
    if (resultRows != nullptr) resultRows->release();
    resultRows = rows;
}

bool KVCombatResolutionDefeatCrew::initWithCombat(KVCombatDelegate* delegate, KVRegionMap* map) {
    if (!openCrewResult(delegate, map, "qo_event_crewcom_defeat")) {
        return false;
    }
    KVEGameCombatPendingModel* pending = getPending();
    const bool applied = isOutcomeApplied();
    if (pending->getMissionStepId() > 0 && !applied) {
        linkMissionLost();
    }
    setTalents(engine::CCArray::create());
    setTabs(engine::CCArray::create());
    getTabs()->addObject(tabItem("Results", "In the emptiness of space, only you know your mind", "btn_tab_orders", 1));
    getTabs()->addObject(tabItem("Combat Log", "Battle report of the last set of actions", "btn_tab_combatlog", 4));
    getTabs()->addObject(tabItem("Crew Report", "Every battle has consequences", "btn_tab_crew", 2));
    setResultRows(engine::CCArray::create());
    if (applied) {
        recallResultRows(resultRows);
    } else {
        applyOutcome();
        keepResultRows(resultRows, 0);
    }
    initCommandList("DEFEAT IN BATTLE, CAPTAIN!");
    buildCommands();
    holdForBlock(pending->getLossBlockId(), KVECharacterRankModel::create());
    if (!applied) {
        markOutcomeApplied();
    }
    return true;
}

bool KVCombatResolutionDefeatCrew::boardedOurShip() {
    const int shipId = getPending()->getCombatShipId();
    return shipId >= 1 && shipId == getGameMap()->getShipSprite()->getShip()->getId();
}

void KVCombatResolutionDefeatCrew::countScore(int scoreType) {
    KWGGameDb* gameDb = getGameDb();
    KVEGameScoreModel* score = gameDb->readGameScore(scoreType);
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    getGameMap()->checkAwards(score);
}

void KVCombatResolutionDefeatCrew::applyOutcome() {
    KVEGameCombatPendingModel* pending = getPending();
    countScore(kCrewDefeatScore);
    if (isXenoFaction(pending->getCombatFactionId())) {
        countScore(kCrewDefeatXenoScore);
    }
    if (boardedOurShip()) {
        applyBoarders();
    }
    if (pending->getResAltTypeId() == kCrewDefeatCargoStolen) {
        KVMapShipSprite* ship = getGameMap()->getShipSprite();
        getGameDb()->deleteShipCargoByShip(ship->getShip()->getId());
        ship->setCargoTotal(0);
        resultRows->addObject(
            resultRow("Cargo Stolen!", "All of our cargo has been stolen by the pirate's daring boarding assault crew.",
                      "clist_result_loot.png"));
    }
}

void KVCombatResolutionDefeatCrew::applyBoarders() {
    KVEGameCombatPendingModel* pending = getPending();
    KWGGameDb* gameDb = getGameDb();
    if (pending->getCompartmentId() >= 1) {
        KVEShipDeckCompartmentModel* room = gameDb->readShipDeckCompartment(pending->getCompartmentId());
        if (room != nullptr && room->getId() >= 1) {
            const int roll = randomFrom1(50);
            const int damage = std::min(roll + room->getComponentDamage() + 30, kCrewDefeatMaxDamage);
            room->setComponentDamage(damage);
            gameDb->updateShipDeckCompartmentDamage(room->getId(), damage);
            resultRows->addObject(resultRow(
                "Ship Sabotaged",
                rowFormat("Enemy damaged our %s, component damage is %d.", room->getComponentName().c_str(), damage),
                "clist_result_sabotage.png"));
        }
    }
    KVEGameShipEffectModel* dread = KVEGameShipEffectModel::create();
    dread->setGameShipId(pending->getCombatShipId());
    dread->setEffectType(kCrewDefeatDreadEffect);
    dread->setActiveTurns(kCrewDefeatDreadTurns);
    gameDb->insertGameShipEffect(dread);
    resultRows->addObject(resultRow("Crippling Dread!",
                                    "Your ship and crew are now suffering from 'Crippling Dread' effect.",
                                    "clist_result_cripplecrew.png"));
}

std::string KVCombatResolutionDefeatCrew::summaryText() {
    const int shipId = getPending()->getCombatShipId();
    std::string text = "Our crew fought bravely, but were defeated ";
    if (boardedOurShip()) {
        text += "in defense of our ship against a hostile boarding party.";
    } else if (shipId != 0) {
        text += "while boarding an enemy ship.";
    } else {
        text += "in battle.";
    }
    return text;
}

void KVCombatResolutionDefeatCrew::buildCommands() {
    engine::CCArray* rows = getCommands();
    rows->removeAllObjects();
    engine::CCNode* pane = getOrdersPane();
    pane->removeChildByTag(kCrewDefeatTextTag, true);
    rows->addObject(
        orderRow("Depart", "We can depart after reviewing the results of the battle.", "clist_result_leave.png"));
    const engine::CCSize size = getInnerSize();
    engine::CCLabelBMFont* text =
        label(summaryText().c_str(), kCrewDefeatTextTag, kKVFontBodySmallWhite, std::max(size.width - 300, 120.0f));
    text->setAnchorPoint(engine::CCPoint(0, 1));
    text->setPosition(engine::CCPoint(100, size.height - 8));
    pane->addChild(text, 2, kCrewDefeatTextTag);
    rows->addObjectsFromArray(resultRows);
    setCommandCount(static_cast<int>(rows->count()));
    getTableView()->reloadData();
    setTableTopOffset(static_cast<int>(getTableView()->getContentOffset().y));
}

void KVCombatResolutionDefeatCrew::buildTabPane(int mode) {
    const float width = getInnerSize().width - 20;
    switch (mode) {
    case 1:
        getOrdersPane()->setVisible(true);
        break;
    case 2:
        KVCrewResoReport::showReportTab(
            *this, KVCrewResoReport::crewReport(*this, *this, getGameMap()->getShipSprite(),
                                                getGameDb()->readGameCharactersByCombat(getPending()->getId()),
                                                "We were defeated in battle.", "Crew Status",
                                                {KVCrewResoReport::crewCombatExperience(getPending()->getCombatTurn())},
                                                0, width));
        break;
    case 4:
        KVCrewResoReport::showReportTab(*this, KVCrewResoReport::combatLog(*this, getGameMap(), width));
        break;
    default:
        break;
    }
}

void KVCombatResolutionDefeatCrew::useTalent(int /*row*/, KVETalentModel* /*talent*/) {}

void KVCombatResolutionDefeatCrew::chooseCommand(int row) {
    auto* item = static_cast<KVEGenericTableItem*>(getCommands()->objectAtIndex(static_cast<unsigned int>(row)));
    if (item->getItemId() == kKVPlainCommand && item->getDisabled() == 0) {
        depart();
    }
}

int KVCombatResolutionDefeatCrew::resultBlockId() {
    return getPending()->getLossBlockId();
}
