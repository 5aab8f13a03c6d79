/*
 * Opens the result of a lost crew fight, applies its cost once and lists it under a single Depart
 * order. On a first opening initWithCombat runs the defeat's rules, which report back through
 * addReport into the screen's own row array; a later opening recalls those rows instead.
 * buildCommands then composes the command list from Depart and that array, so it can run again
 * without doubling anything. The row array must exist before the rules run, and the command list
 * before buildCommands. The report tabs are built when buildTabPane is asked for them.
 */
#include "game/outcomes/KVCombatResolutionDefeatCrew.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCrewResoReport.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGenericTableItem.h"

KVCombatResolutionDefeatCrew* KVCombatResolutionDefeatCrew::create(int fightId, KVRegionMap* map) {
    auto* screen = new KVCombatResolutionDefeatCrew();
    if (!screen->initWithCombat(fightId, map)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

KVCombatResolutionDefeatCrew::~KVCombatResolutionDefeatCrew() {
    // Gives up the array's reference through the setter. After an init that failed early the
    // member is still null, and the setter returns at once.
    setResultRows(nullptr);
}

// The screen holds one reference to its current array. The new array is retained before the old
// one is released, and passing the array already held changes no count.
void KVCombatResolutionDefeatCrew::setResultRows(engine::CCArray* rows) {
    if (rows == resultRows) return;
    if (rows != nullptr) rows->retain();
    if (resultRows != nullptr) resultRows->release();
    resultRows = rows;
}

bool KVCombatResolutionDefeatCrew::initWithCombat(int fightId, KVRegionMap* map) {
    if (!openCrewResult(fightId, map, "qo_event_crewcom_defeat")) {
        return false;
    }
    KVEGameCombatPendingModel* pending = getPending();
    const bool applied = isOutcomeApplied();
    // Linked on the first opening only, so that showing the result again does not record the lost
    // mission twice.
    if (pending->getMissionStepId() > 0 && !applied) {
        linkMissionLost();
    }
    setTalents(engine::CCArray::create());
    setTabs(engine::CCArray::create());
    // The closing numbers are the modes that buildTabPane knows, here 1, 4 and 2 in the order of
    // the tabs.
    getTabs()->addObject(tabItem("Results", "In the emptiness of space, only you know your mind", "btn_tab_orders", 1));
    getTabs()->addObject(tabItem("Combat Log", "Battle report of the last set of actions", "btn_tab_combatlog", 4));
    getTabs()->addObject(tabItem("Crew Report", "Every battle has consequences", "btn_tab_crew", 2));
    // Needed before either branch below, since the recall and addReport both fill this array. The
    // setter's retain keeps it alive after the autorelease pool lets go.
    setResultRows(engine::CCArray::create());
    if (applied) {
        recallResultRows(resultRows);
    } else {
        defeatRules().applyDefeat();
        // Starts at 0 because this array holds nothing but results; Depart is put into the command
        // array later.
        keepResultRows(resultRows, 0);
    }
    initCommandList("DEFEAT IN BATTLE, CAPTAIN!");
    buildCommands();
    // Comes after the rules, and its answer is not used, so a block here holds the panes without
    // feeding into the defeat's cost. A newly created rank model is passed where the ship screens
    // pass the enemy's standing.
    holdForBlock(pending->getLossBlockId(), KVECharacterRankModel::create());
    if (!applied) {
        markOutcomeApplied();
    }
    return true;
}

// The setup borrows the pending row, the running game and this screen, so the rules object must
// not outlive the screen. Both callers use it as a temporary.
KVCrewDefeatOutcome KVCombatResolutionDefeatCrew::defeatRules() {
    KVCrewDefeatSetup setup;
    setup.context = gameContext();
    setup.pending = getPending();
    setup.game = outcomeGame.get();
    setup.reports = this;
    return KVCrewDefeatOutcome(setup);
}

void KVCombatResolutionDefeatCrew::addReport(const std::string& title, const std::string& text,
                                             const std::string& icon) {
    addResultRow(resultRows, resultRow(title, text, icon));
}

std::string KVCombatResolutionDefeatCrew::summaryText() {
    const int shipId = getPending()->getCombatShipId();
    std::string text = "Our crew fought bravely, but were defeated ";
    // Our own ship is tested first, so a failed defence gets its sentence whatever the ship id
    // says. Otherwise a ship id other than 0 means we were the boarders, and 0 gives the plain "in
    // battle".
    if (defeatRules().boardedOurShip()) {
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
    // The old rows and the old text go first. Without this a second call would list Depart twice
    // and lay a new label over the previous one.
    rows->removeAllObjects();
    engine::CCNode* pane = getOrdersPane();
    pane->removeChildByTag(kCrewDefeatTextTag, true);
    rows->addObject(
        orderRow("Depart", "We can depart after reviewing the results of the battle.", "clist_result_leave.png"));
    const engine::CCSize size = getInnerSize();
    // The text wraps 300 short of the pane's width but never below 120: a pane 800 wide gives 500,
    // one 350 wide would give 50 and is raised to 120.
    engine::CCLabelBMFont* text =
        label(summaryText().c_str(), kCrewDefeatTextTag, kKVFontBodySmallWhite, std::max(size.width - 300, 120.0f));
    // Anchored at its top left corner, the text hangs from 8 below the pane's upper edge and grows
    // downwards as it wraps.
    text->setAnchorPoint(engine::CCPoint(0, 1));
    text->setPosition(engine::CCPoint(100, size.height - 8));
    pane->addChild(text, 2, kCrewDefeatTextTag);
    rows->addObjectsFromArray(resultRows);
    // The count must include Depart and the results before the table reloads: two results make 3.
    setCommandCount(static_cast<int>(rows->count()));
    getTableView()->reloadData();
    // Read after the reload, so the stored offset belongs to the new rows.
    setTableTopOffset(static_cast<int>(getTableView()->getContentOffset().y));
}

void KVCombatResolutionDefeatCrew::buildTabPane(int mode) {
    const float width = getInnerSize().width - 20;
    switch (mode) {
    case 1:
        // Showing the pane is enough, as buildCommands has already filled it.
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
    // Result rows are listed in the same table, so the item id decides that just an enabled order
    // leaves.
    if (item->getItemId() == kKVPlainCommand && item->getDisabled() == 0) {
        depart();
    }
}

// The same loss block for which initWithCombat holds the panes; the two must name the same id.
int KVCombatResolutionDefeatCrew::resultBlockId() {
    return getPending()->getLossBlockId();
}
