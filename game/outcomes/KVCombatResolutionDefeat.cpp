// The defeat screen's creation, tabs, orders pane, keys and leaving. The
// outcomes themselves are the defeat's rules (KVDefeatOutcome).
#include "game/outcomes/KVCombatResolutionDefeat.h"

#include "db/KWGDataBaseDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVPendingMapAction.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/ShipCombatEndText.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/StandingTexts.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// The option that shortcutOption must answer in keyReleased for a key to leave this screen.
constexpr int kDefeatRetreatShortcut = 6001;

}  // namespace

// The caller gets an autoreleased screen and owns no reference to it, so it has to retain it or
// put it in a scene. A screen whose init fails was never handed to the autorelease pool, so it is
// deleted directly and the caller gets null.
KVCombatResolutionDefeat* KVCombatResolutionDefeat::create(int fightId, KVRegionMap* map, int resTypeId) {
    auto* screen = new KVCombatResolutionDefeat();
    if (!screen->initWithCombat(fightId, map, resTypeId)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// The steps build on each other: the pending row is opened first, the enemy ship is read before
// the rules that need her faction, the tabs and the command list exist before anything is added to
// them, and the rules run before buildCommands, whose text reads captainDead.
bool KVCombatResolutionDefeat::initWithCombat(int fightId, KVRegionMap* map, int resTypeId) {
    if (!engine::CCLayer::init() || !openResult(fightId, map, "qo_event_shipcom_defeat", resTypeId)) {
        return false;
    }
    KVEGameCombatPendingModel* pending = getPending();
    // Read once, before anything changes, so that the mission link, the rules and the final mark
    // below agree on whether this is the first opening.
    const bool applied = isOutcomeApplied();
    loadEnemyShip();
    if (pending->getMissionStepId() > 0 && !applied) {
        linkMissionLost();
    }
    const bool surrendered = pending->getCombatState() == KVCombatStateSurrender;
    setTabs(engine::CCArray::create());
    addTabs(surrendered);
    initCommandList(surrendered ? "SURRENDERED IN THE VOID, CAPTAIN!" : "DEFEAT IN BATTLE, CAPTAIN!");
    addHud();
    // Depart goes in first and stays at the top; the result rows, new or recalled, follow it.
    getCommands()->addObject(
        orderRow("Depart", "We can depart after reviewing the results.", "clist_result_leave.png"));
    if (applied) {
        // The outcome is already in the save; the screen tells it again.
        recallResultRows(getCommands());
    } else {
        // Marks where the results begin. With Depart alone in the list this is 1, so Depart, which
        // each opening adds itself, stays out of the kept rows and is not recalled a second time.
        const unsigned int firstResult = getCommands()->count();
        // The block has to come before applyDefeat because it may change the outcome. Each call of
        // defeatRules builds a new rules object, so what the block changes cannot be handed over
        // inside that object.
        applyLossBlock();
        captainDead = defeatRules().applyDefeat();
        keepResultRows(getCommands(), firstResult);
    }
    // Added on a first and on a repeated opening alike, and after keepResultRows. Kept with the
    // results, it would show twice once they are recalled.
    if (pending->getMissionStepId() > 0) {
        addResult("Mission Failure",
                  "We have failed in our attempt to complete this mission. No further action can be taken to right "
                  "its course.",
                  "clist_result_missionfail.png");
    }
    buildCommands();
    // The mark comes last, so a set flag means that the rules have run and their rows were kept
    // for recalling.
    if (!applied) {
        markOutcomeApplied();
    }
    return true;
}

// The number ending each item matches a case in buildTabPane and not the tab's place: the combat
// log is added second but is mode 4. Change the two together.
void KVCombatResolutionDefeat::addTabs(bool surrendered) {
    engine::CCArray* tabs = getTabs();
    if (surrendered) {
        tabs->addObject(tabItem("Surrender", "We have stilled our engines and surrended to the will of another captain",
                                "btn_tab_orders", 1));
    } else {
        tabs->addObject(tabItem("Defeat", "Our ship and crew have been defeated in the void", "btn_tab_orders", 1));
    }
    tabs->addObject(tabItem("Combat Log", "Battle report of the last 30 actions", "btn_tab_combatlog", 4));
    tabs->addObject(tabItem("Ship Report", "Every action has repercussions", "btn_tab_shipreport", 2));
    tabs->addObject(tabItem("Crew Report", "Every battle has consequences", "btn_tab_crew", 3));
}

// A loss block that may play holds the panes for it and may change the
// outcome (the defeat's rules read it).
void KVCombatResolutionDefeat::applyLossBlock() {
    KVEGameCombatPendingModel* pending = getPending();
    if (holdForBlock(pending->getLossBlockId(), getEnemyRank())) {
        defeatRules().takeLossBlock(getDataDb()->readBlock2(pending->getLossBlockId()));
    }
}

// Chooses its sentence by the same surrender state that picks the header and the first tab. It
// reads captainDead, so it must be asked after the outcome has been applied.
std::string KVCombatResolutionDefeat::resultText() {
    KVEGameCombatPendingModel* pending = getPending();
    std::string text;
    if (pending->getCombatState() == KVCombatStateSurrender) {
        text = rowFormat("The Captain has elected to surrender to the %s %s %s.",
                         relationWord(pending->getHostilityIndex()), factionName(enemyFactionId()),
                         characterTypeName(pending->getAiType()));
    } else {
        text = rowFormat("We were defeated when our %s. The %s %s %s has claimed victory.",
                         shipCombatEndText(pending->getResAltTypeId()), relationWord(pending->getHostilityIndex()),
                         factionName(enemyFactionId()), characterTypeName(pending->getAiType()));
    }
    if (captainDead) {
        text += "\nGAME OVER!";
    }
    return text;
}

// The rows already stand in the command array, so just the text is passed on; calling this again
// adds no row twice.
void KVCombatResolutionDefeat::buildCommands() {
    buildShipPane(resultText());
}

void KVCombatResolutionDefeat::buildTabPane(int mode) {
    switch (mode) {
    case 1:
        showOrdersPane();
        break;
    case 2:
        showDamageReport(false);
        break;
    case 3:
        // Any value below 0 leaves the earned experience out; 0 would still show it.
        showCrewReport(-1, false);
        break;
    case 4:
        showCombatLog();
        break;
    default:
        break;
    }
}

void KVCombatResolutionDefeat::useTalent(int /*row*/, KVETalentModel* /*talent*/) {}

void KVCombatResolutionDefeat::chooseCommand(int row) {
    // The row must be a valid index into the command array, and what lies there must be a
    // KVEGenericTableItem, since the cast checks nothing.
    auto* item = static_cast<KVEGenericTableItem*>(getCommands()->objectAtIndex(static_cast<unsigned int>(row)));
    // Result rows share the array with Depart, so a tap on one of them arrives here too and is
    // dropped by its item id.
    if (item->getItemId() != kKVPlainCommand || item->getDisabled() != 0) {
        return;
    }
    leaveDefeat();
}

// With the captain dead the fight's records are closed like any departure
// (the enemy ship, effects and craft go with the row) before the region
// map takes over and ends the career.
void KVCombatResolutionDefeat::leaveDefeat() {
    // Input goes off before anything else, so a second tap or key cannot start another departure
    // while this one runs.
    setInputEnabled(false);
    if (!captainDead) {
        depart();
        return;
    }
    closeCombatRecords();
    // Queued before the pop, so the action is already waiting when the scenes above the lowest one
    // are gone and the map is back.
    getGameMap()->queueMapAction(KVPendingMapAction::make(KVMapActionType::GameOver));
    engine::CCDirector::sharedDirector()->popToSceneStackLevel(1);
}

void KVCombatResolutionDefeat::addResult(const std::string& title, const std::string& text, const std::string& icon) {
    getCommands()->addObject(resultRow(title, text, icon));
}

// The rules call this while applyDefeat runs, which places their rows behind Depart, in the range
// that keepResultRows then stores.
void KVCombatResolutionDefeat::addReport(const std::string& title, const std::string& text, const std::string& icon) {
    addResult(title, text, icon);
}

// Builds the rules anew for each call. The shared part of the setup comes from the base class,
// with this screen as the receiver of the reports; the core database is added here for the defeat
// alone.
KVDefeatOutcome KVCombatResolutionDefeat::defeatRules() {
    KVDefeatSetup setup;
    fillOutcomeSetup(setup, outcomeGame.get(), this);
    setup.coreDb = getCoreDb();
    return KVDefeatOutcome(setup);
}

// ---- Keys and the loss block

void KVCombatResolutionDefeat::onEnterTransitionDidFinish() {
    KVLayerCommandList::onEnterTransitionDidFinish();
    // Started from here because the block should not begin while the scene is still sliding in.
    enterWithBlock(getPending()->getLossBlockId());
}

void KVCombatResolutionDefeat::playBlockNow() {
    playHeldBlock(getPending()->getLossBlockId(), getEnemyRank());
}

// Leaves at once from whichever tab is open, without going back to the orders first.
void KVCombatResolutionDefeat::keyBackClicked() {
    leaveDefeat();
}

void KVCombatResolutionDefeat::keyReleased(int keyCode) {
    // The key is translated through the map's shortcuts, so the test is on the option and not on a
    // fixed key. The return keeps the base class from handling a key that has already closed the
    // screen.
    if (getGameMap()->shortcutOption(keyCode) == kDefeatRetreatShortcut) {
        leaveDefeat();
        return;
    }
    KVLayerCommandList::keyReleased(keyCode);
}
