// The preamble's creation, arrival effects, order building, keys and tabs.
// The orders' outcomes are in KVCombatShipPreambleOrders.cpp and the
// information tabs in KVCombatShipPreambleReport.cpp.
#include "game/combat/KVCombatShipPreamble.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "db/KWGDataBaseDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCTableView.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShipLoader.h"
#include "game/combat/KVRegionMapGame.h"
#include "game/combat/KVShipOutcomeSetup.h"
#include "game/combat/KVXenoArrival.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/combat/KVCombatSystemMenu.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVScreens.h"
#include "game/story/KVBlockRules.h"
#include "models/GameRandom.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVGameTypes.h"
#include "models/KVTalentIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/StandingTexts.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "game/combat/KVEncounterPaneHeader.h"

namespace {

constexpr int kLawfulTrait = 169;
constexpr int kUncompromisingTrait = 172;
// Talents of this action are offered to every contact, on top of those that talentActionsFor picks
// by captain type.
constexpr int kEncounterTalentAction = 70;
constexpr int kRetreatShortcut = 6001;
// The dialog id that onDialogResult reads as the question whether to surrender.
constexpr int kSurrenderDialog = 1;
constexpr int kHudZ = 24;
constexpr int kReportTag = 6640;
// Damage above this stops the Hyperwarp Drive: at 60 it can still jump, at 61 it cannot.
constexpr int kBrokenComponent = 60;
const char* const kCombatSheet = "sheets/combatbatch.plist";

// The encounter talents each captain type answers to.
std::vector<int> talentActionsFor(int captainType) {
    // The numbers are action types for the talent query in appendUsableTalents. A spy answers to
    // two of them, one shared with officers and zealots.
    switch (captainType) {
    case KVCaptainTypeBountyHunter:
        return {73};
    case KVCaptainTypeSmuggler:
        return {103};
    case KVCaptainTypePirate:
        return {72};
    case KVCaptainTypeMilitaryOfficer:
    case KVCaptainTypeZealot:
        return {71};
    case KVCaptainTypeMerchant:
        return {74};
    case KVCaptainTypeSpy:
        return {118, 71};
    // A captain of another type adds no talents of its own; the general encounter action is still
    // read for it.
    default:
        return {};
    }
}

// The tab number becomes the row's item id and has to match the cases of buildTabPane.
KVEGenericTableItem* tabItem(const char* title, const char* text, const char* icon, int tab) {
    KVEGenericTableItem* item = KVEGenericTableItem::create();
    item->setTitle(title);
    item->setText(text);
    item->setImageName(icon);
    item->setItemId(tab);
    return item;
}

}  // namespace

// Returns an autoreleased screen, or null if init fails. On failure the object has not been handed
// to the autorelease pool yet, so it is deleted directly. The third argument is not used.
KVCombatShipPreamble* KVCombatShipPreamble::create(KVCombatDelegate* delegate, KVRegionMap* map, int /*resTypeId*/) {
    auto* screen = new KVCombatShipPreamble();
    if (!screen->init(delegate, map)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

KVCombatShipPreamble::~KVCombatShipPreamble() {
    // These are the objects this screen retained itself, one release for each retain. The null
    // check covers a screen that is deleted because init stopped before they were set. The HUD bar
    // is not among them: it is held as a child node.
    for (engine::CCObject* held : std::vector<engine::CCObject*>{enemyShip, enemyFactionRank, quadrantFactionRank,
                                                                 captainConflict, quadrantConflict, resultRows}) {
        if (held != nullptr) {
            held->release();
        }
    }
}

// Sets the screen up in an order the steps depend on. The game state comes first because the
// databases and ships are reached through it; the result rows exist before the lawful captain's
// note is added; the enemy is loaded before the xeno rule and the commands read it; and the
// preliminary block is checked last, since it hides panes the earlier steps fill.
bool KVCombatShipPreamble::init(KVCombatDelegate* delegate, KVRegionMap* map) {
    // The pending fight is checked once here. The rest of the class uses pending() without a check
    // and relies on it.
    if (!engine::CCLayer::init() || delegate == nullptr || map == nullptr || delegate->getCombatPending() == nullptr) {
        return false;
    }
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kCombatSheet);
    takeGameState(map);
    combatDelegate = delegate;
    setTabs(engine::CCArray::create());
    resultRows = engine::CCArray::create();
    // create returns an autoreleased array, so without this retain it would be gone after the
    // current frame.
    resultRows->retain();
    noteLawfulCaptain();
    addTabs();
    initCommandList("ARC SENSOR CONTACT, CAPTAIN!");
    // A phone's list holds two and a half rows: whole rows only.
    fitTableToWholeRows();
    loadEnemyShip();
    addHud();
    applyXenoArrival();
    buildCommands();
    checkPreBlock();
    return true;
}

void KVCombatShipPreamble::takeGameState(KVRegionMap* map) {
    regionMap = map;
    adoptGameState(map);
    const engine::CCSize& size = getContentSize();
    setMapTile(engine::CCPoint(size.width, size.height));
}

// The row is fetched from the delegate at each use, so no copy of the pointer is kept that could
// go stale.
KVEGameCombatPendingModel* KVCombatShipPreamble::pending() {
    return combatDelegate->getCombatPending();
}

// The ship belongs to the region map; this screen does not retain it.
KVMapShipSprite* KVCombatShipPreamble::ourShip() {
    return regionMap->getShipSprite();
}

// Remembers the trait for currentDisposition, which passes it on to the hostility calculation. It
// has to run before the first calculation, and after resultRows is made because it may add a row
// there.
void KVCombatShipPreamble::noteLawfulCaptain() {
    KVEGameCharacterModel* captain = ourShip()->getCaptain();
    if (captain == nullptr || !captain->hasTrait(kLawfulTrait)) {
        return;
    }
    // The trait is passed on for any captain type; the check below only decides whether the player
    // is told about it.
    lawfulTraitId = kLawfulTrait;
    const int type = pending()->getAiType();
    if (type == 4 || type == 5 || type == 6 || type == 8) {
        addResultRow(KVPreambleResultInfo, "Lawful Merchant",
                     rowFormat("%s's Lawful Trait has reduced the Hostility of the encountered ship's captain by 1.",
                               captain->getDisplayName().c_str()),
                     "clist_result_success.png");
    }
}

void KVCombatShipPreamble::addTabs() {
    engine::CCArray* tabs = getTabs();
    tabs->addObject(tabItem("Give Orders", "In the emptiness of space, only you know your mind", "btn_tab_orders", 1));
    tabs->addObject(tabItem("Ship Report", "Tactical Readout Ready!", "btn_tab_shipreport", 2));
    tabs->addObject(tabItem("Rumors and Conflicts", "Political events and rumored happenings may effect your decision",
                            "btn_tab_politics", 3));
}

// Loads the enemy and gathers what the disposition is worked out from: the ranks with the ship's
// and the quadrant's factions, and the two conflicts. Each object kept is retained here and
// released in the destructor.
void KVCombatShipPreamble::loadEnemyShip() {
    KWGGameDb* gameDb = getGameDb();
    enemyShip = KVCombatShipLoader::loadEnemy(gameDb, getDataDb(), pending()->getCombatShipId());
    enemyShip->retain();
    KVCombatShipLoader::attachWeapons(ourShip(), getDataDb());
    const int shipFaction = enemyShip->getShip()->getFactionId();
    KVEMapQuadrantModel* quadrant = regionMap->getCurrentQuadrant();
    // Outside a quadrant faction 0 stands in, so a rank is still looked up.
    const int quadrantFaction = quadrant != nullptr ? quadrant->getFactionId() : 0;
    enemyFactionRank = regionMap->getCharacterRank(shipFaction);
    enemyFactionRank->retain();
    quadrantFactionRank = regionMap->getCharacterRank(quadrantFaction);
    quadrantFactionRank->retain();
    // The talent list is made here once; buildCommands empties and refills it afterwards.
    setTalents(engine::CCArray::create());
    KVEGameCharacterModel* captain = ourShip()->getCaptain();
    const int ourFaction = captain != nullptr ? captain->getFactionId() : 0;
    // A faction has no conflict with itself, so a blank conflict is used and the database is not
    // asked. The calculation dereferences both conflicts, so neither may stay null.
    captainConflict = ourFaction == shipFaction ? KVEGameConflictModel::create()
                                                : gameDb->readGameConflictBetween(ourFaction, shipFaction);
    captainConflict->retain();
    quadrantConflict = quadrantFaction == ourFaction ? KVEGameConflictModel::create()
                                                     : gameDb->readGameConflictBetween(quadrantFaction, ourFaction);
    quadrantConflict->retain();
}

// The bar gets its map before its parts are built. If it cannot be made the screen goes on without
// it, which is why buildCommands checks hudBar before updating the credits.
void KVCombatShipPreamble::addHud() {
    hudBar = KVRegionMapHudEverywhere::create();
    if (hudBar == nullptr) {
        return;
    }
    hudBar->setRegionMap(regionMap);
    hudBar->setLayoutMode(3);
    hudBar->buildStatusBar(0);
    hudBar->buildCreditTray(3, getGameData()->getMoney());
    addChildWithZ(hudBar, kHudZ);
}

// The crew meets the xeno once per encounter, not once per showing: the
// rule marks the fight's row until the encounter is resolved.
void KVCombatShipPreamble::applyXenoArrival() {
    // The rule works on a setup filled from this screen and reports back through it, so its
    // messages arrive in addReport as result rows. It runs before buildCommands so that they
    // appear in the first list.
    KVRegionMapGame game(regionMap);
    KVShipOutcomeSetup setup;
    setup.context = gameContext();
    setup.pending = pending();
    setup.enemyRank = enemyFactionRank;
    setup.enemyFactionId = enemyShip->getShip()->getFactionId();
    setup.game = &game;
    setup.reports = this;
    // applyOnce tells whether the rule took effect this time. Only then is the game committed,
    // which also keeps the mark that stops a second run.
    if (KVXenoArrival(setup).applyOnce()) {
        regionMap->commitGame();
    }
}

// Decides whether a story block plays before the orders. If so, orders and tabs are hidden here,
// and onEnterTransitionDidFinish shows them again once the block has been started.
void KVCombatShipPreamble::checkPreBlock() {
    const int blockId = pending()->getPreBlockId();
    if (blockId <= 0) {
        return;
    }
    KVEBlock2Model* block = getDataDb()->readBlock2(blockId);
    // An id of -1 is treated as no block found. If the block is missing or its conditions are not
    // met, the ready flag stays unset and the orders remain visible.
    if (block == nullptr || block->getId() == -1 ||
        !blockPreconditionsMet(block, gameContext(), regionMap, enemyFactionRank, nullptr)) {
        return;
    }
    setPreBlockReady(true);
    getOrdersPane()->setVisible(false);
    getTabPane()->removeAllChildren(true);
    getTabPane()->setVisible(false);
    if (getTabMenu() != nullptr) {
        getTabMenu()->setVisible(false);
    }
}

// Works out the hostility from the row's stored index, the ranks, the rumor, the conflicts and the
// trait, afresh at each call. A change to one of these therefore shows at the next buildCommands.
int KVCombatShipPreamble::currentDisposition() {
    KVERumorQuadrantModel* rumor = regionMap->getQuadrantRumor();
    // The calculation takes the rumor by reference, so a quadrant without one needs a blank object
    // to pass.
    KVERumorQuadrantModel* noRumor = KVERumorQuadrantModel::create();
    return pending()->computeHostility(*enemyFactionRank, *quadrantFactionRank, rumor != nullptr ? *rumor : *noRumor,
                                       *captainConflict, *quadrantConflict, lawfulTraitId);
}

// Answers what a bribe would lead to without paying it: the row's hostility is changed by 1, the
// disposition is calculated, and the old value is put back.
int KVCombatShipPreamble::dispositionAfterBribe() {
    KVEGameCombatPendingModel* row = pending();
    const int stored = row->getHostilityIndex();
    row->changeHostility(1);
    const int after = currentDisposition();
    // Writing the saved value back restores the row exactly, whatever the change did to it.
    // Leaving before this line would make the trial change real.
    row->setHostilityIndex(stored);
    return after;
}

// Copies the facts the order rules need into one plain struct, so KVPreambleOrders can decide from
// it without reaching into this screen. The disposition is passed in because buildCommands uses
// the same figure in its report.
KVPreambleSituation KVCombatShipPreamble::readSituation(int disposition) {
    KVPreambleSituation situation;
    KVEGameCharacterModel* captain = enemyShip->getCaptain();
    KVEGameShipModel* ship = enemyShip->getShip();
    situation.disposition = disposition;
    // The stored index without the modifiers; buildCommands compares it with the disposition to
    // choose the wording of its report.
    situation.baseDisposition = pending()->getHostilityIndex();
    situation.captainType = pending()->getAiType();
    situation.shipFaction = ship->getFactionId();
    // A ship without its captain stands for the captain's faction itself.
    situation.faction = captain != nullptr ? captain->getFactionId() : situation.shipFaction;
    situation.level = captain != nullptr ? captain->getLevel() : 0;
    situation.faceId = captain != nullptr ? captain->getFaceId() : 0;
    // Read from the rank, not from the quadrant, so it is available outside a quadrant too.
    situation.quadrantFaction = quadrantFactionRank->getFactionId();
    situation.mass = enemyShip->getComponentSummary()->getMass();
    situation.money = getGameData()->getMoney();
    situation.tributesTaken = tributesTaken;
    situation.bribesPaid = bribesPaid;
    situation.dispositionAfterBribe = dispositionAfterBribe();
    // An engine id below 1 in the component summary means that no engine is fitted.
    situation.noEngine = ourShip()->getComponentSummary()->getShipEngineId() < 1;
    situation.missionBattle = pending()->getMissionStepId() > 0;
    KVEGameCharacterModel* ourCaptain = ourShip()->getCaptain();
    // The captain's name doubles as the flag: it is filled in only when the captain has the trait.
    if (ourCaptain != nullptr && ourCaptain->hasTrait(kUncompromisingTrait)) {
        situation.uncompromisingCaptain = ourCaptain->getDisplayName();
    }
    situation.rep = enemyFactionRank->getRep();
    situation.permit = enemyFactionRank->getPermit();
    situation.rankFaction = enemyFactionRank->getFactionId();
    // The codes of the rows reported so far let the order rules take account of what has already
    // happened in this encounter.
    for (unsigned int i = 0; i < resultRows->count(); ++i) {
        situation.resultCodes.push_back(static_cast<KVEGenericTableItem*>(resultRows->objectAtIndex(i))->getItemId());
    }
    return situation;
}

// Rebuilds the whole command list and the report from the current state; call it after anything
// that changes hostility, money or results. The list runs in the order of main orders, talents,
// tail orders, results.
void KVCombatShipPreamble::buildCommands() {
    if (KVXHoverLayer* hovers = getHoverLayer()) {
        hovers->removeHoverGroup(0);
    }
    // showContactPanel adds a new report label each time, so the previous one has to go or the
    // texts would lie over each other.
    getOrdersPane()->removeChildByTag(kReportTag, true);
    if (hudBar != nullptr) {
        hudBar->buildCreditTray(3, getGameData()->getMoney());
    }
    const int disposition = currentDisposition();
    const KVPreambleSituation situation = readSituation(disposition);
    // The two draws become the second and third digits of the range: 1 and 7 print as 317,000.
    // They are drawn again at each rebuild, so the figure in the report can change.
    const int scanned = randomBelow(3);
    const int scannedTenth = randomBelow(10);
    std::string report = rowFormat("Arc scanner contact, captain. It is a %s %s, mass %d at range 3%d%d,000 ",
                                   factionName(situation.shipFaction), characterTypeName(situation.captainType),
                                   situation.mass, scanned, scannedTenth);
    engine::CCArray* rows = getCommands();
    rows->removeAllObjects();
    // Both lists are emptied together: a talent row refers to its talent by index, so old rows
    // must not meet a new talent list.
    getTalents()->removeAllObjects();
    KVPreambleAmounts amounts = KVPreambleOrders::amounts(situation);
    engine::CCArray* tail = engine::CCArray::create();
    for (int action : talentActionsFor(situation.captainType)) {
        appendUsableTalents(action);
    }
    const KVPreambleStance stance = KVPreambleOrders::stance(situation);
    report += stance.suffix;
    appendUsableTalents(kEncounterTalentAction);
    // Fills the main rows at once and puts those meant to come last into tail, which is appended
    // after the talents.
    KVPreambleOrders::orderRows(situation, stance, amounts, rows, tail);
    addTalentRows(stance);
    rows->addObjectsFromArray(tail);
    rows->addObjectsFromArray(resultRows);
    bribeAmount = amounts.bribe;
    tributeAmount = amounts.tribute;
    // The count and the rows have to be complete before the reload, which asks for the cells
    // again.
    setCommandCount(static_cast<int>(rows->count()));
    getTableView()->reloadData();
    // Read after the reload, since the offset depends on how tall the new list is.
    setTableTopOffset(static_cast<int>(getTableView()->getContentOffset().y));
    // With the two figures equal one is enough; otherwise the report names both, so the player
    // sees that something has shifted the base value.
    if (situation.disposition == situation.baseDisposition) {
        report += rowFormat("\n \nContact disposition appears %s (%d). %s", relationWord(situation.baseDisposition),
                            situation.baseDisposition, stance.intention.c_str());
    } else {
        report +=
            rowFormat("\n \nContact disposition is %s (%d), modified from their base disposition of %s (%d). %s",
                      relationWord(situation.disposition), situation.disposition,
                      relationWord(situation.baseDisposition), situation.baseDisposition, stance.intention.c_str());
    }
    showContactPanel(report);
}

// Adds to the talent list without clearing it, so buildCommands can collect several action types
// one after another.
void KVCombatShipPreamble::appendUsableTalents(int actionType) {
    engine::CCArray* talents =
        getGameDb()->readTalentsUsableByAction(getGameData()->getTurn(), actionType, ourShip()->getShip()->getId());
    getTalents()->addObjectsFromArray(talents);
}

// One row per talent type, the first of the type met standing for the
// others; the row's count says how many crew hold it.
void KVCombatShipPreamble::addTalentRows(const KVPreambleStance& stance) {
    // Sorts the talents, drops those that do not suit the stance or the captain, and adds one row
    // for each type left. Dropped talents stay in the list, because the rows hold indexes into it
    // and removing one would shift the others.
    engine::CCArray* talents = getTalents();
    std::vector<engine::CCObject*> sorted;
    for (unsigned int i = 0; i < talents->count(); ++i) {
        sorted.push_back(talents->objectAtIndex(i));
    }
    // A stable sort keeps talents that compare equal in the order they were read, so the choice of
    // the one that stands for a type does not vary between rebuilds.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](engine::CCObject* a, engine::CCObject* b) { return KVLayerCommandList::talentOrder(a, b); });
    talents->removeAllObjects();
    for (engine::CCObject* talent : sorted) {
        talents->addObject(talent);
    }
    const bool storyCaptain = enemyShip->getCaptain() != nullptr && enemyShip->getCaptain()->getStoryCharacterId() > 0;
    const int captainType = pending()->getAiType();
    std::vector<bool> dropped(talents->count(), false);
    for (int i = static_cast<int>(talents->count()) - 1; i >= 0; --i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(static_cast<unsigned int>(i)));
        const int type = talent->getTalentType();
        // Three types go while the other ship is holding and one goes while it is not; the salute
        // also goes with a spy. Result type 14 is refused against a story captain, except for
        // kSkipTheVoid, which is still dropped when the ship is holding.
        dropped[static_cast<size_t>(i)] =
            (stance.holding && (type == KVTalentIds::kSkipTheVoid || type == KVTalentIds::kRunSilent ||
                                type == KVTalentIds::kStiffSalute)) ||
            (!stance.holding && type == KVTalentIds::kEmptyHolds) ||
            (type == KVTalentIds::kStiffSalute && captainType == KVCaptainTypeSpy) ||
            (talent->getResultType() == 14 && storyCaptain && type != KVTalentIds::kSkipTheVoid);
    }
    // Walking back from the last, the first talent met of a type stands for
    // the type; the others only count.
    std::map<int, unsigned int> keptByType;
    // With the types 5, 7, 5 at indexes 0 to 2, the backward walk keeps index 2 for type 5 with a
    // count of 2, and index 1 for type 7. The rows are then added going forward: type 7 first,
    // then type 5.
    std::map<int, int> countByType;
    for (int i = static_cast<int>(talents->count()) - 1; i >= 0; --i) {
        if (dropped[static_cast<size_t>(i)]) {
            continue;
        }
        const int type =
            static_cast<KVETalentModel*>(talents->objectAtIndex(static_cast<unsigned int>(i)))->getTalentType();
        // emplace leaves an existing entry alone, so the highest index of a type stays.
        keptByType.emplace(type, static_cast<unsigned int>(i));
        ++countByType[type];
    }
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        const int type = talent->getTalentType();
        auto kept = keptByType.find(type);
        if (kept != keptByType.end() && kept->second == i) {
            getCommands()->addObject(talentRow(talent, static_cast<int>(i), countByType[type]));
        }
    }
}

// Makes a talent's row, with the index for finding the talent again and the number of crew who
// hold it. The escape by Hyperwarp Drive may be impossible; its row then still shows, disabled and
// with the reason as its text.
KVEGenericTableItem* KVCombatShipPreamble::talentRow(KVETalentModel* talent, int index, int count) {
    KVEShipDeckCompartmentModel* hyperwarp = ourShip()->findType9Compartment();
    const int jumpCost = ourShip()->getComponentSummary()->getJumpCost();
    std::string text = rowFormat("%s.", talent->getTalentName2().c_str());
    bool enabled = true;
    if (talent->getTalentType() == KVTalentIds::kSkipTheVoid) {
        // Damage is checked before fuel, so a broken drive is named even if fuel is short too.
        // With no such compartment only the fuel is checked.
        if (hyperwarp != nullptr && hyperwarp->getComponentDamage() > kBrokenComponent) {
            text = rowFormat("We are unable to engage our damaged %d%% Hyperwarp Drive to escape.",
                             hyperwarp->getComponentDamage());
            enabled = false;
        } else if (ourShip()->getShip()->getFuel() < jumpCost) {
            text = rowFormat("We are unable to engage our Hyperwarp Drive without %d Fuel to escape.", jumpCost);
            enabled = false;
        }
    }
    KVEGenericTableItem* row =
        KVPreambleOrders::makeRow(2, 0, talent->getTalentName(), text, talent->getPngPath(), enabled);
    row->setRefId(index);
    row->setCount(count);
    return row;
}

// The report between the header's two boxes, under the banners of the
// quadrant's and the ship's factions.
void KVCombatShipPreamble::showContactPanel(const std::string& report) {
    engine::CCNode* pane = getOrdersPane();
    const engine::CCSize size = getInnerSize();
    engine::CCLabelBMFont* text =
        label(report.c_str(), kReportTag, "fonts/kvx_body_small_white.fnt", KVEncounterPaneHeader::reportWidth(size));
    // Anchored at its top left corner, the text keeps its place when it is scaled down.
    text->setAnchorPoint(engine::CCPoint(0, 1));
    text->setPosition(engine::CCPoint(KVEncounterPaneHeader::reportLeft(size), size.height - 12));
    // The report keeps to the frame above the orders.
    const float room = 120;
    if (text->getContentSize().height > room) {
        // A text 160 high is scaled by 120 / 160 = 0.75 to fit exactly. Its width shrinks by the
        // same factor.
        text->setScale(room / text->getContentSize().height);
    }
    pane->addChild(text, 2, kReportTag);
    KVEncounterFacts facts;
    facts.quadrantRank = quadrantFactionRank;
    facts.enemyRank = enemyFactionRank;
    facts.enemyFactionId = enemyShip->getShip()->getFactionId();
    facts.enemyShipType = enemyShip->getShipType();
    facts.aiType = pending()->getAiType();
    KVEncounterPaneHeader::build(*this, pane, size, getHoverLayer(), regionMap, facts);
}

// Adds a disabled row, for information only. Result rows outlast the rebuilds of the command list,
// but a new one is not seen until the next buildCommands copies it in.
void KVCombatShipPreamble::addResultRow(int code, const std::string& title, const std::string& text,
                                        const std::string& icon) {
    KVEGenericTableItem* row = KVPreambleOrders::makeRow(code, 1, title, text, icon, false);
    resultRows->addObject(row);
}

// The entry point for rules that report to this screen, such as the xeno arrival; their messages
// are stored as plain information.
void KVCombatShipPreamble::addReport(const std::string& title, const std::string& text, const std::string& icon) {
    addResultRow(KVPreambleResultInfo, title, text, icon);
}

// Tells whether an order can be given now. A row that is listed but disabled does not count, so a
// shortcut cannot give an order that the list refuses.
bool KVCombatShipPreamble::hasOrder(int order) {
    engine::CCArray* rows = getCommands();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
        if (row->getItemId() == 1 && row->getType() == order && row->getDisabled() == 0) {
            return true;
        }
    }
    return false;
}

// ---- Engine and input hooks

void KVCombatShipPreamble::onEnterTransitionDidFinish() {
    // Runs when the screen first appears and again when it comes back, and is also called directly
    // by playPreBlock if the block cannot be shown. The started flag tells these cases apart:
    // unset, the block is scheduled; set, the orders and tabs appear.
    KVLayerCommandList::onEnterTransitionDidFinish();
    const int blockId = pending()->getPreBlockId();
    if (blockId > 0 && !isPreBlockStarted() && isPreBlockReady()) {
        // The block is opened from an action a moment later, not from within the transition's own
        // callback.
        runAction(engine::CCSequence::createWithTwoActions(
            engine::CCDelayTime::create(0.08f),
            engine::CCCallFunc::create(this, callfunc_selector(KVCombatShipPreamble::playPreBlock))));
        // Set while the block is still waiting to open. If opening it then fails, the next call
        // goes on to show the orders instead of scheduling the block again.
        setPreBlockStarted(true);
        return;
    }
    if (blockId >= 1 && (isPreBlockStarted() || !isPreBlockReady())) {
        getOrdersPane()->setVisible(true);
        getTabPane()->removeAllChildren(true);
        getTabPane()->setVisible(true);
        if (getTabMenu() != nullptr) {
            getTabMenu()->setVisible(true);
        }
    }
}

void KVCombatShipPreamble::playPreBlock() {
    KVEBlock2Model* block = getDataDb()->readBlock2(pending()->getPreBlockId());
    // The conditions were met when the screen was made, but are checked again because the state
    // may have changed before the block plays.
    if (block == nullptr || block->getId() == -1 ||
        !blockPreconditionsMet(block, gameContext(), regionMap, enemyFactionRank, nullptr)) {
        onEnterTransitionDidFinish();  // the orders show at once
        return;
    }
    KVScreenArgs args = KVBlockPlayerScreen::argsFor(regionMap, block->getId(), enemyFactionRank, this);
    args.now = true;
    if (!KVScreens::open(KVScreenId::BlockPlayer, args)) {
        // The player screen did not open, so nothing would come back to this screen; the orders
        // are shown from here.
        onEnterTransitionDidFinish();
    }
}

// The shortcut is looked up through the region map, so it follows the key assignment there. Keys
// that do not mean retreat go to the command list.
void KVCombatShipPreamble::keyReleased(int keyCode) {
    if (regionMap->shortcutOption(keyCode) != kRetreatShortcut) {
        KVLayerCommandList::keyReleased(keyCode);
        return;
    }
    if (hasOrder(KVPreambleRetreat)) {
        // Input goes off first, so no second key press or tap can give another order while the
        // encounter is being left.
        setInputEnabled(false);
        leaveEncounter(-1);
    } else {
        showToast("No retreat possible.");
    }
}

// The back key acts on what is on top: an open dialog takes it first, then the orders tab opens
// the system menu, and another tab leads back to the orders.
void KVCombatShipPreamble::keyBackClicked() {
    if (getDialogNode() != nullptr) {
        KVLayerCommandList::keyBackClicked();
        return;
    }
    if (getCurrentTab() == kKVOrdersTab) {
        if (!KVCombatSystemMenu::open(this, regionMap)) {
            showToast("An order must be given before we can leave the bridge.");
        }
        return;
    }
    if (getOrdersTabButton() != nullptr) {
        onTabTapped(getOrdersTabButton());
    }
}

void KVCombatShipPreamble::menuBoxClosed() {}

void KVCombatShipPreamble::onDialogResult(int dialogId, int result) {
    // Only result 1 of the surrender dialog surrenders; another answer or another dialog changes
    // nothing here.
    if (dialogId == kSurrenderDialog && result == 1) {
        surrender();
    }
}

// The numbers are the item ids given in addTabs. The orders were already built by buildCommands
// and are only shown again, while the two information tabs are built when opened.
void KVCombatShipPreamble::buildTabPane(int tabId) {
    switch (tabId) {
    case 1:
        getOrdersPane()->setVisible(true);
        getHoverLayer()->setVisible(true);
        break;
    case 2:
        buildShipReport();
        break;
    case 3:
        buildPolitics();
        break;
    default:
        break;
    }
}
