// The crew victory screen's creation, tabs and the orders it lists and sends
// to the crew victory's rules.
#include "game/outcomes/KVCombatResolutionVictoryCrew.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCrewResoReport.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/EffectDescriptions.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGenericTableItem.h"

using engine::CCArray;

namespace {

// The player id that marks a fighter as ours in the fight's character rows.
constexpr int kVictoryOurSide = -1;
// Key of the ship effect whose description the panic order's row quotes.
constexpr int kVictoryDreadEffect = 55;
// Config key of the value handed to the crew report with the fighters' experience.
constexpr int kVictoryMaxLevelConfig = 1;

}  // namespace

// Creation ---------------------------------------------------------------------

KVCombatResolutionVictoryCrew* KVCombatResolutionVictoryCrew::create(int fightId, KVRegionMap* map) {
    // The screen joins the autorelease pool only after a successful init; a failed one is deleted
    // here, so the caller gets null and owns nothing.
    auto* screen = new KVCombatResolutionVictoryCrew();
    if (!screen->initWithCombat(fightId, map)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

KVCombatResolutionVictoryCrew::~KVCombatResolutionVictoryCrew() {
    // Given null, the setters release the array they hold and keep nothing.
    setReportRows(nullptr);
    setFighters(nullptr);
}

void KVCombatResolutionVictoryCrew::setReportRows(CCArray* rows) {
    // Setting the same array again must not touch its count. For a different one the retain comes
    // before the release, so the new array cannot be lost if the old one was holding it.
    if (rows == reportRows) return;
    if (rows != nullptr) rows->retain();
    if (reportRows != nullptr) reportRows->release();
    reportRows = rows;
}

void KVCombatResolutionVictoryCrew::setFighters(CCArray* list) {
    if (list == fighters) return;
    if (list != nullptr) list->retain();
    if (fighters != nullptr) fighters->release();
    fighters = list;
}

// Opens the screen in one of two ways. The first opening pays the victory and keeps the resulting
// rows and total; a later one reads those back, with the orders already given, and pays nothing.
bool KVCombatResolutionVictoryCrew::initWithCombat(int fightId, KVRegionMap* map) {
    if (!openCrewResult(fightId, map, "qo_event_crewcom_victory")) {
        return false;
    }
    KVEGameCombatPendingModel* pending = getPending();
    // Read once, so that the whole init follows the same path even though the outcome is marked as
    // applied at its end.
    const bool applied = isOutcomeApplied();
    if (pending->getMissionStepId() > 0 && !applied) {
        linkMissionWon();
    }
    // The fighters and the empty report list have to be in place before the branch below, since
    // both the payment and the recall work on them.
    setFighters(getGameDb()->readGameCharactersByCombat(fightId));
    setReportRows(CCArray::create());
    setTalents(CCArray::create());
    setTabs(CCArray::create());
    getTabs()->addObject(
        tabItem("Give Orders", "In the emptiness of space, only you know your mind", "btn_tab_orders", 1));
    getTabs()->addObject(tabItem("Combat Log", "Battle report of the last set of actions", "btn_tab_combatlog", 4));
    getTabs()->addObject(tabItem("Crew Report", "Every battle has consequences", "btn_tab_crew", 2));
    if (applied) {
        pay.totalXp = recallResultRows(reportRows);
        // The total comes back with the rows, but the single amounts and the survivor count have
        // to be rebuilt from the fighters.
        recallFighterXps();
        restoreOrderState();
    } else {
        victoryRules().payVictory();
        // The payment has to run first: it is given this screen to report to, and the rows and
        // total kept here are what it leaves behind.
        keepResultRows(reportRows, 0);
        keepResultTotal(pay.totalXp);
    }
    initCommandList("VICTORY IN BATTLE, CAPTAIN!");
    // A short screen would cut the last order in view: whole rows only.
    fitTableToWholeRows();
    // Needs the experience, survivors, reports and used orders settled by the branch above, as the
    // list and its summary are drawn from them.
    buildCommands();
    holdForBlock(pending->getWinBlockId(), KVECharacterRankModel::create());
    if (!applied) {
        // Marked after the results have been kept, so that a reopened screen finds them to recall.
        markOutcomeApplied();
    }
    return true;
}

// Builds a fresh rules object for each call. It is given pointers to this screen's pay and orders,
// so what the rules change shows here at once, and the object must not outlive the screen. The
// fighters have to be set beforehand.
KVCrewVictoryOutcome KVCombatResolutionVictoryCrew::victoryRules() {
    KVCrewVictorySetup setup;
    setup.context = gameContext();
    setup.pending = getPending();
    setup.fighters = fighters;
    setup.game = outcomeGame.get();
    setup.reports = this;
    setup.pay = &pay;
    setup.orders = &orders;
    return KVCrewVictoryOutcome(setup);
}

// What each fighter gained, as the payment kept it in the fighters' rows.
void KVCombatResolutionVictoryCrew::recallFighterXps() {
    // Adds to pay rather than resetting it, so it must run once on an untouched pay. Kept scores
    // of 40, -1 and 25 for our fighters give the amounts 40, 0 and 25, a survivor count of 3 and a
    // last fighterXp of 25.
    for (unsigned int i = 0; i < fighters->count(); ++i) {
        auto* fighter = static_cast<KVEGameCharacterModel*>(fighters->objectAtIndex(i));
        if (fighter->getCharacterPlayerId() != kVictoryOurSide) continue;
        pay.fighterXp = std::max(fighter->getInitScore(), 0);
        pay.fighterXps.push_back(pay.fighterXp);
        ++pay.survivorCount;
    }
}

// The aftermath orders given so far go into the save in the commit of the
// order's effect: a continued screen must not offer one of them again.
void KVCombatResolutionVictoryCrew::storeOrderState() {
    // Four numbers in the order restoreOrderState reads them: two orders used, with sabotage done,
    // no panic and the saboteur spent, give "2 1 0 1".
    keepOrderState(rowFormat("%d %d %d %d", orders.ordersUsed, orders.sabotaged ? 1 : 0, orders.crewPanicked ? 1 : 0,
                             orders.saboteurUsed ? 1 : 0));
    getGameMap()->commitGame();
}

void KVCombatResolutionVictoryCrew::restoreOrderState() {
    std::istringstream state(recallOrderState());
    int used = 0;
    int sabotage = 0;
    int panic = 0;
    int saboteur = 0;
    // All four numbers must be read or none is taken over, so an empty or cut text leaves the
    // orders as they were.
    if (state >> used >> sabotage >> panic >> saboteur) {
        orders.ordersUsed = used;
        orders.sabotaged = sabotage != 0;
        orders.crewPanicked = panic != 0;
        orders.saboteurUsed = saboteur != 0;
    }
}

// Orders ------------------------------------------------------------------------

bool KVCombatResolutionVictoryCrew::isBoarding() {
    const int shipId = getPending()->getCombatShipId();
    // An id below 1 means no ship was involved, and our own ship's id means we defended it; any
    // other ship is one we boarded.
    return shipId >= 1 && shipId != getGameMap()->getShipSprite()->getShip()->getId();
}

void KVCombatResolutionVictoryCrew::addReport(const std::string& title, const std::string& text,
                                              const std::string& icon) {
    addResultRow(reportRows, resultRow(title, text, icon));
}

// Rebuilds the whole list from the current state, at the opening and after each order, so an order
// that has been used up disappears by not being added again. The rows run from Depart through
// experience, sabotage, panic and talents to the reports.
void KVCombatResolutionVictoryCrew::buildCommands() {
    CCArray* rows = getCommands();
    rows->removeAllObjects();
    getTalents()->removeAllObjects();
    // addSummary puts in a new text under this tag each time; without the removal the texts would
    // pile up on each other.
    getOrdersPane()->removeChildByTag(kCrewVictoryTextTag, true);
    KVEGameCombatPendingModel* pending = getPending();
    const bool boarding = isBoarding();
    const bool xeno = isXenoFaction(pending->getCombatFactionId());
    rows->addObject(orderRow("Depart",
                             boarding ? "Our boarding party has been victorious and must retreat to our ship after "
                                        "striking our follow-up blow."
                                      : "With our enemy destroyed, we can depart after reviewing the results of the "
                                        "battle.",
                             "clist_result_leave.png"));
    if (pay.totalXp > 0) {
        rows->addObject(resultRow(
            "Crew Experience",
            rowFormat("The victorious members of our fighting crew gained %d Experience in total.", pay.totalXp),
            "clist_result_gainxp.png"));
    }
    // The limit of two binds boardings alone: with 0 or 1 orders used there is still a choice,
    // with 2 there is none. After a defence or a ground fight the talents stay open whatever the
    // count.
    const bool aftermath = !boarding || orders.ordersUsed <= 1;
    if (boarding && orders.ordersUsed <= 1 && !orders.sabotaged) {
        KVEShipDeckCompartmentModel* room = getGameDb()->readShipDeckCompartment(pending->getCompartmentId());
        // A compartment that is absent or has no valid id falls back to a general text. That one
        // does not pass through rowFormat, so its percent sign is single where the other's are
        // doubled.
        const std::string text =
            room != nullptr && room->getId() >= 1
                ? rowFormat(
                      "The enemy's %s is near enough to strike. The component is %d%% Damaged and our sabotage "
                      "could cause 30-80%% Damage.",
                      room->getComponentName().c_str(), room->getComponentDamage())
                : "Attacking the ship component which is near the point where we scored our victory will cause "
                  "30-80% damage and may disable the component.";
        KVEGenericTableItem* row = orderRow("Sabotage Enemy Ship", text, "clist_result_sabotage.png");
        row->setType(KVCrewVictorySabotage);
        rows->addObject(row);
    }
    if (boarding && orders.ordersUsed <= 1 && !orders.crewPanicked) {
        KVEShipEffectModel* dread = getDataDb()->readShipEffect(kVictoryDreadEffect);
        KVEGenericTableItem* row = orderRow("Panic Enemy Crew",
                                            rowFormat("Terrified enemy crew suffers %s for 4 Turns",
                                                      dread != nullptr ? shipEffectDescription(*dread) : ""),
                                            "clist_result_cripplecrew.png");
        row->setType(KVCrewVictoryPanic);
        rows->addObject(row);
    }
    // Fills the talent list and returns the counts that go with it by index, so the two must be
    // replaced together.
    talentCounts = victoryRules().offeredTalents(boarding, xeno, getTalents());
    CCArray* talents = getTalents();
    for (unsigned int i = 0; aftermath && i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        // Against a xeno faction, talents of these two result types are left out. The index still
        // advances, so the other rows keep pointing at their own talent and count.
        if (xeno && (talent->getResultType() == 22 || talent->getResultType() == 18)) continue;
        KVEShipEffectModel* none = KVEShipEffectModel::create();
        const std::string text = talentEffectText(talent, none, getDataDb()->readShipEffect(talent->getTargetEffect()));
        KVEGenericTableItem* row = orderRow(talent->getTalentName(), text, talent->getPngPath());
        // This kind sends a tap to useTalent instead of chooseCommand, and the reference below is
        // the talent's place in the talent list, not the row's place on screen.
        row->setItemId(kCrewVictoryTalentRow);
        row->setRefId(static_cast<int>(i));
        row->setCount(talentCounts[i]);
        rows->addObject(row);
    }
    rows->addObjectsFromArray(reportRows);
    addSummary(boarding);
    setCommandCount(static_cast<int>(rows->count()));
    getTableView()->reloadData();
    // The offset right after a reload is remembered as the list's top.
    setTableTopOffset(static_cast<int>(getTableView()->getContentOffset().y));
}

void KVCombatResolutionVictoryCrew::addSummary(bool boarding) {
    const int shipId = getPending()->getCombatShipId();
    std::string text;
    // A ship without a boarding means we defended our own; an id of 0 falls through to the last
    // text, for a fight with no ship.
    if (shipId >= 1 && !boarding) {
        text =
            "Our combat crew fought a pitched battle in defense of our ship and were able to defeat the hostile "
            "boarding party.";
    } else if (shipId != 0) {
        text =
            "Our combat crew launched a devastating boarding assault and were victorious over the enemy defense. "
            "We may choose up to 2 boarding aftermath effects, such as sabotaging their ship, panicking their crew "
            "or using a Boarding Talent from our combat crew.";
    } else {
        text = "Our crew fought bravely and were victorious in battle.";
    }
    text += rowFormat("\nOf the enemy, none survived. Our squad has %d still standing.", pay.survivorCount);
    const engine::CCSize size = getInnerSize();
    // The method needs this-> because the local variable hides its name. The text is 300 narrower
    // than the pane but at least 120: a pane of 800 gives 500, one of 400 gives 120.
    engine::CCLabelBMFont* label =
        this->label(text.c_str(), kCrewVictoryTextTag, kKVFontBodySmallWhite, std::max(size.width - 300, 120.0f));
    // Held by its top left corner, a longer text grows downwards from 8 below the pane's top.
    label->setAnchorPoint(engine::CCPoint(0, 1));
    label->setPosition(engine::CCPoint(100, size.height - 8));
    getOrdersPane()->addChild(label, 2, kCrewVictoryTextTag);
}

void KVCombatResolutionVictoryCrew::chooseCommand(int row) {
    auto* item = static_cast<KVEGenericTableItem*>(getCommands()->objectAtIndex(static_cast<unsigned int>(row)));
    // A disabled row can still be tapped, so it is turned away here.
    if (item->getDisabled() != 0) {
        return;
    }
    switch (item->getType()) {
    case KVCrewVictoryDepart:
        depart();
        break;
    case KVCrewVictorySabotage:
        sabotageEnemyShip();
        break;
    case KVCrewVictoryPanic:
        panicEnemyCrew();
        break;
    default:
        break;
    }
}

void KVCombatResolutionVictoryCrew::useTalent(int row, KVETalentModel* talent) {
    resolveTalentOrder(row, talent);
}

// The order of steps matters: the rules update the orders, storing them commits that state, and
// the rebuilt list then leaves out what can no longer be given.
void KVCombatResolutionVictoryCrew::sabotageEnemyShip() {
    victoryRules().sabotageEnemyShip();
    storeOrderState();
    buildCommands();
}

void KVCombatResolutionVictoryCrew::panicEnemyCrew() {
    victoryRules().panicEnemyCrew();
    storeOrderState();
    buildCommands();
}

void KVCombatResolutionVictoryCrew::resolveTalentOrder(int /*row*/, KVETalentModel* talent) {
    // Input stays off until the list is rebuilt, so a second tap cannot act on a row of the old
    // one.
    setInputEnabled(false);
    victoryRules().useTalent(talent);
    storeOrderState();
    buildCommands();
    setInputEnabled(true);
}

// Tabs, keys and leaving -------------------------------------------------------------

void KVCombatResolutionVictoryCrew::buildTabPane(int mode) {
    const float width = getInnerSize().width - 20;
    // The modes are the codes given to the tabs in initWithCombat; an unknown one builds nothing.
    switch (mode) {
    case 1:
        getOrdersPane()->setVisible(true);
        break;
    case 2:
        // The experience amounts go along as a plain list in the fighters' order, so the fighters
        // must not be reordered after the payment or the recall.
        KVCrewResoReport::showReportTab(
            *this, KVCrewResoReport::crewReport(
                       *this, *this, getGameMap()->getShipSprite(), fighters, "All crew members survived the battle.",
                       "Victorious Crew", pay.fighterXps, getGameMap()->getConfigValue(kVictoryMaxLevelConfig), width));
        break;
    case 4:
        KVCrewResoReport::showReportTab(*this, KVCrewResoReport::combatLog(*this, getGameMap(), width));
        break;
    default:
        break;
    }
}

int KVCombatResolutionVictoryCrew::resultBlockId() {
    return getPending()->getWinBlockId();
}
