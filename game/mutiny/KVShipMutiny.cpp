// The mutiny screen's creation, its assessment of the crew, the orders list
// and the two crew tabs. The orders' and talents' outcomes are in
// KVShipMutinyOrders.cpp.
#include "game/mutiny/KVShipMutiny.h"

#include <algorithm>
#include <cmath>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/ccMacros.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameCrewDice.h"
#include "rules/GameFormat.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

constexpr int kMutinyTalentAction = 42;
// The limit is inclusive: a crew member at 25 counts as a mutineer, one at 26 as loyal.
constexpr int kLowSpirit = 25;
constexpr int kCaptainType = 1;
constexpr int kNegotiatorTrait = 18;
constexpr int kLoyalTrait = 75;
constexpr int kReveresAuthorityTrait = 100;
constexpr int kMalcontentTrait = 139;
constexpr int kPowerHungryTrait = 152;
// Loyal crew needed before the fight order can be chosen. A captain listed among the crew counts
// towards it, since the captain is not a mutineer at any morale.
constexpr int kMinLoyalToFight = 4;
// Each negotiator takes a tenth off the demand, so this cap limits the discount to 40 percent.
constexpr int kMostNegotiators = 4;
constexpr int kExampleTalentType = 82;
// Lets showSituation find and remove the previous text before it adds a new one.
constexpr int kSituationTag = 6640;
constexpr int kCrewRowHeight = 160;
const char* const kSituationFont = "fonts/kvx_body_small_white.fnt";
const char* const kPaneTitleFont = "fonts/font_kvx_modal_title.fnt";
const char* const kRoleFont = "fonts/font_kvx_table4_title.fnt";
// The orders' icons and the crew rows' level mark.
const char* const kCombatSheet = "sheets/combatbatch.plist";
const char* const kCrewSheet = "sheets/crewcombatbatch.plist";

// The item id holds one of the KVMutinyTab constants, the same values buildTabPane compares
// against.
KVEGenericTableItem* mutinyTab(const char* title, const char* text, const char* image, int mode) {
    KVEGenericTableItem* tab = KVEGenericTableItem::create();
    tab->setTitle(title);
    tab->setText(text);
    tab->setImageName(image);
    tab->setItemId(mode);
    return tab;
}

// The reference -1 marks a row without a talent; addTalentRows replaces it with an index. The flag
// is turned round on its way in, since the row stores disabled and the caller passes enabled.
KVEGenericTableItem* mutinyRow(int kind, int code, const std::string& title, const std::string& text,
                               const std::string& icon, bool enabled) {
    KVEGenericTableItem* row = KVEGenericTableItem::create();
    row->setItemId(kind);
    row->setType(code);
    row->setRefId(-1);
    row->setTitle(title);
    row->setText(text);
    row->setImageName(icon);
    row->setDisabled(enabled ? 0 : 1);
    return row;
}

bool isCaptain(KVEGameCharacterModel* member) {
    return member->getCrewTypeId() == kCaptainType;
}

// Decides the sides for the assessment and for the crew tabs alike. The captain is left out even
// with morale at 25 or lower, and so appears on the loyal side.
bool isMutineer(KVEGameCharacterModel* member) {
    return member->getSpirit() <= kLowSpirit && !isCaptain(member);
}

// Returns the node it was given, so that placing can be nested inside the call that adds the
// child.
engine::CCNode* placed(engine::CCNode* node, float x, float y, const engine::CCPoint& anchor) {
    node->setAnchorPoint(anchor);
    node->setPosition(engine::CCPoint(x, y));
    return node;
}

}  // namespace

// Until autorelease is called the screen belongs to this method, so a failed init has to delete it
// here. A caller that wants to keep the returned screen must retain it or add it to a parent.
KVShipMutiny* KVShipMutiny::create(KVCombatDelegate* delegate, KVRegionMap* map) {
    auto* screen = new KVShipMutiny();
    if (!screen->init(delegate, map)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Gives up the references taken by the two setters. The delegate and the map are not released,
// because this class stores them without a retain.
KVShipMutiny::~KVShipMutiny() {
    CC_SAFE_RELEASE(mutineers);
    CC_SAFE_RELEASE(resultRows);
}

// The order matters. The delegate and map must be stored before pending() and ourShip() can work,
// and the arrays must exist before the assessment adds to them. The assessment then has to precede
// buildCommands, which shows its mutineer count and its demand. A missing delegate, map or pending
// combat ends the setup before anything is loaded.
bool KVShipMutiny::init(KVCombatDelegate* delegate, KVRegionMap* map) {
    if (!engine::CCLayer::init() || delegate == nullptr || map == nullptr || delegate->getCombatPending() == nullptr) {
        return false;
    }
    for (const char* sheet : {kCombatSheet, kCrewSheet}) {
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    }
    combatDelegate = delegate;
    regionMap = map;
    adoptGameState(map);
    // The new array is autoreleased, so the setter's retain is what keeps it alive beyond this
    // frame.
    setMutineers(engine::CCArray::create());
    setTalents(engine::CCArray::create());
    setResultRows(engine::CCArray::create());
    setTabs(engine::CCArray::create());
    addTabs();
    initCommandList("MUTINY ON BOARD, CAPTAIN!");
    assessMutiny();
    buildCommands();
    return true;
}

void KVShipMutiny::addTabs() {
    engine::CCArray* tabs = getTabs();
    tabs->addObject(mutinyTab("Give Orders", "In the emptiness of space, only you know your mind", "btn_tab_orders",
                              KVMutinyTabOrders));
    tabs->addObject(
        mutinyTab("Mutineers", "Crew demanding improved conditions", "btn_tab_mutineers", KVMutinyTabMutineers));
    tabs->addObject(
        mutinyTab("Loyal Crew", "Crew standing loyal to the Captain", "btn_tab_loyalcrew", KVMutinyTabLoyal));
}

// Asked of the delegate on every call, so a delegate changed through setCombatDelegate takes
// effect at once.
KVEGameCombatPendingModel* KVShipMutiny::pending() {
    return combatDelegate->getCombatPending();
}

KVMapShipSprite* KVShipMutiny::ourShip() {
    return regionMap->getShipSprite();
}

// ---- The assessment

void KVShipMutiny::assessMutiny() {
    // Besides working out the demand, this changes the crew: some traits move a member's morale
    // before sides are taken. Running it a second time would add the mutineers to the list again,
    // as the list is not emptied here.
    engine::CCDictionary* crew = ourShip()->getCrew();
    int pay = 0;
    int negotiators = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // The whole crew counts, loyal or not. The halving drops the fraction for each member, so
        // a rate of 75 adds 37.
        pay += member->getPayRate() / 2;
        engine::CCArray* traits = member->getTraits();
        for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
            const int trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i))->getTraitId();
            if (trait == kNegotiatorTrait) {
                // Counted across the entire crew, so a negotiator among the mutineers lowers the
                // demand as well.
                ++negotiators;
            } else if (trait == kReveresAuthorityTrait && member->getSpirit() <= kLowSpirit) {
                // Asks for exactly the amount missing to 35, which is above the mutiny limit: a
                // member at 10 is given 25.
                member->restoreSpirit(35 - member->getSpirit());
            } else if ((trait == kMalcontentTrait || trait == kPowerHungryTrait) && member->getSpirit() > kLowSpirit) {
                member->loseSpirit(member->getSpirit() - 30, GameCrewDice::shared());
            }
        }
        // Tested only after the traits have been applied, so that a member whose morale was just
        // restored above the limit stays off the list.
        if (isMutineer(member)) {
            mutineers->addObject(member);
        }
    }
    const int money = getGameData()->getMoney();
    const int crewCount = static_cast<int>(crew != nullptr ? crew->count() : 0);
    // The smaller of 5 percent of the money and 1000 per crew member, plus the halved pay. With
    // 100000 in money, 8 crew and 600 in halved pay that is min(5000, 8000) + 600 = 5600; two
    // negotiators bring it down to 4480. For a rich captain the crew size sets the limit.
    int sum = std::min(static_cast<int>(money * 0.05), static_cast<int>(crewCount * 1000.0)) + pay;
    if (negotiators > 0) {
        sum = static_cast<int>((1 - 0.1 * std::min(negotiators, kMostNegotiators)) * sum);
    }
    demand = sum;
}

// ---- The orders list

void KVShipMutiny::buildCommands() {
    if (KVXHoverLayer* hovers = getHoverLayer()) {
        hovers->removeHoverGroup(0);
    }
    // Commands and talents are emptied together, because each talent row refers to its talent by
    // position in the second list.
    getCommands()->removeAllObjects();
    getTalents()->removeAllObjects();
    // The mutineers come from the list made by the assessment, while the total is the crew as it
    // is now. With 9 crew and 6 mutineers 3 are loyal, one too few to fight.
    const int mutineerCount = static_cast<int>(mutineers->count());
    const int loyal = static_cast<int>(ourShip()->getCrew()->count()) - mutineerCount;
    showSituation(
        rowFormat("There is a mutiny brewing among the dissatisfied and rebellious crew. %d crew are below 25 "
                  "Morale and have banded together and are threatening an all out revolt against the "
                  "Captain's authority. The crew's average Morale is %d",
                  mutineerCount, ourShip()->getAverageSpirit()));
    if (mutinyOpen) {
        addOrderRows(mutineerCount, loyal);
        addTalentRows();
    } else {
        getCommands()->addObject(mutinyRow(
            kKVPlainCommand, KVMutinyEnd, "Mutiny Over",
            rowFormat("The mutiny has been quelled for now and proper command has been restored. We must act quickly "
                      "to address the mutiny's root causes. The crew's average Morale is %d.",
                      ourShip()->getAverageSpirit()),
            "clist_result_leave.png", true));
    }
    // The results live in their own list, so they survive the clearing above and reappear below
    // the orders on every rebuild.
    getCommands()->addObjectsFromArray(resultRows);
    // Counted after the results have been appended, so that they are included.
    setCommandCount(static_cast<int>(getCommands()->count()));
    getTableView()->reloadData();
    setTableTopOffset(static_cast<int>(getTableView()->getContentOffset().y));
}

// The fight row is present in either case and keeps the same code; with too few loyal crew it only
// changes its wording and is disabled. The two pay rises are offered whatever the money or the
// numbers.
void KVShipMutiny::addOrderRows(int mutineerCount, int loyal) {
    engine::CCArray* rows = getCommands();
    if (loyal >= kMinLoyalToFight) {
        rows->addObject(mutinyRow(
            kKVPlainCommand, KVMutinyFight, "In-Fighting",
            rowFormat("With %d crew still loyal to the captain, we could meet the %d mutineers in bloody battle to "
                      "settle this. This will result in immediate chance of deaths among the mutineers.",
                      loyal, mutineerCount),
            "clist_result_crewcombat.png", true));
    } else {
        rows->addObject(mutinyRow(
            kKVPlainCommand, KVMutinyFight, "Outnumbered!",
            rowFormat("The group of %d mutineers is too large and we do not have enough loyalists to meet them in "
                      "battle. Only %d crew are standing on the captain's side.",
                      mutineerCount, loyal),
            "clist_result_warning.png", false));
    }
    // The comparison is strict, so the row is left out when the money equals the demand exactly.
    if (demand < getGameData()->getMoney()) {
        rows->addObject(mutinyRow(kKVPlainCommand, KVMutinyPayReparations, "Pay Reparations",
                                  rowFormat("We could negotiate a purse of %s to cool tempers, level the score, and "
                                            "make up for living conditions on ship.",
                                            formatMoney(demand)),
                                  "clist_result_tribute.png", true));
    }
    // The raise and the morale gain are plain text here and in the next row. They have to be
    // changed together with the effect of the order.
    rows->addObject(mutinyRow(
        kKVPlainCommand, KVMutinyRaisePaySmall, "Small Crew Pay Increase",
        "While promising more pay later will appease the mutineers, the longterm cost of this action is costly. We "
        "could bribe the mutineers by raising the salary of every crew member by $2 per thirty days. Each Crew member "
        "will gain +20 Morale and the Mutiny will end.",
        "clist_result_bribe.png", true));
    rows->addObject(mutinyRow(
        kKVPlainCommand, KVMutinyRaisePayLarge, "Large Crew Pay Increase",
        "While promising more pay later will appease the mutineers, the longterm cost of this action is costly. We "
        "could bribe the mutineers by raising the salary of every crew member by $5 per thirty days. Each Crew member "
        "would gain +50 Morale and the Mutiny will end.",
        "clist_result_bribe.png", true));
}

// Lists the talents usable in a mutiny whose holders side with the captain. Relies on
// buildCommands having emptied the talent list first, as the row references count from its start.
void KVShipMutiny::addTalentRows() {
    engine::CCArray* talents = getGameDb()->readTalentsUsableByAction(getGameData()->getTurn(), kMutinyTalentAction,
                                                                      ourShip()->getShip()->getId());
    // The full list is stored, including talents that get no row below. If the first talent is
    // skipped, the first row shown therefore carries reference 1, which still points at the right
    // talent.
    getTalents()->addObjectsFromArray(talents);
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        KVEGameCharacterModel* holder = ourShip()->findCrewMember(talent->getGameCharacterId());
        // A talent counts if its holder is still in the crew and is the captain, has morale above
        // 25, or has a trait that keeps them on the captain's side despite low morale.
        if (holder == nullptr || !(isCaptain(holder) || holder->getSpirit() > kLowSpirit ||
                                   holder->hasTrait(kLoyalTrait) || holder->hasTrait(kReveresAuthorityTrait))) {
            continue;
        }
        std::string text = talent->getTalentName2();
        if (talent->getTalentType() == kExampleTalentType) {
            // This talent costs a crew member, so the row names who it would be. Without a
            // candidate the talent is not offered.
            KVEGameCharacterModel* victim = exampleVictim();
            if (victim == nullptr) {
                continue;
            }
            text = rowFormat("%s. %s %s would pay the price for the mutiny.", talent->getTalentName2().c_str(),
                             getDataDb()->readJobConfigName(victim->getJobType(), false).c_str(),
                             victim->getDisplayName().c_str());
        }
        KVEGenericTableItem* row = mutinyRow(2, 0, talent->getTalentName(), text, talent->getPngPath(), true);
        row->setRefId(static_cast<int>(i));
        getCommands()->addObject(row);
    }
}

// Finds the crew member with the lowest morale, leaving out the captain but not the loyal crew. On
// a tie the first one met is kept: of 30, 12 and 12 it is the first 12. The result is null when
// the captain is alone. It is worked out afresh on each call, so a change in morale can change the
// choice.
KVEGameCharacterModel* KVShipMutiny::exampleVictim() {
    KVEGameCharacterModel* victim = nullptr;
    int lowest = 200;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ourShip()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (!isCaptain(member) && member->getSpirit() < lowest) {
            lowest = member->getSpirit();
            victim = member;
        }
    }
    return victim;
}

// Replaces the text above the orders. The old label is removed by its tag first; otherwise each
// rebuild would draw another text over the last.
void KVShipMutiny::showSituation(const std::string& text) {
    engine::CCNode* pane = getOrdersPane();
    pane->removeChildByTag(kSituationTag, true);
    const engine::CCSize area = getInnerSize();
    engine::CCLabelBMFont* situation = label(text.c_str(), kSituationTag, kSituationFont, area.width - 300);
    placed(situation, 100, area.height - 8, engine::CCPoint(0, 1));
    // The text keeps to the frame above the orders on small screens.
    const float room = 124;
    if (situation->getContentSize().height > room) {
        // A text 155 high is scaled to 0.8 to fit 124. The anchor is the top left corner, so the
        // text shrinks towards that corner and its top edge stays in place.
        situation->setScale(room / situation->getContentSize().height);
    }
    pane->addChild(situation, 2, kSituationTag);
}

// Only stores the row; it shows up in the list at the next buildCommands. Result rows are
// disabled, so they serve as a report rather than as orders.
void KVShipMutiny::addResult(int kind, const std::string& title, const std::string& text, const std::string& icon) {
    resultRows->addObject(mutinyRow(kind, kind == kKVPlainCommand ? 1 : 0, title, text, icon, false));
}

// ---- The crew tabs

void KVShipMutiny::buildTabPane(int tabId) {
    if (tabId == KVMutinyTabOrders) {
        getOrdersPane()->setVisible(true);
        getHoverLayer()->setVisible(true);
    } else if (tabId == KVMutinyTabMutineers || tabId == KVMutinyTabLoyal) {
        showCrewPane(tabId == KVMutinyTabMutineers);
    }
}

void KVShipMutiny::showCrewPane(bool mutineersShown) {
    const engine::CCSize area = getInnerSize();
    engine::CCNode* pane = getTabPane();
    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_textarea_1.png");
    frame->setContentSize(engine::CCSize(area.width, area.height - 8));
    // The frame goes into the pane before the crew column is built, so that it forms the
    // background.
    pane->addChildKeepZ(placed(frame, 0, 0, engine::CCPoint(0, 0)));
    pane->setVisible(true);

    const float width = area.width - 20;
    KVELinearLayer* column = KVELinearLayer::create();
    column->addNode(label(mutineersShown ? "Mutiny Crew" : "Loyal Crew", -1, kPaneTitleFont, 0));
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ourShip()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // One test serves both tabs and puts every crew member on exactly one of them. It reads
        // the morale of the moment, not the list from the assessment, so a member who has
        // recovered since then moves to the loyal tab.
        if (isMutineer(member) == mutineersShown) {
            column->addNode(crewRow(member, mutineersShown, width));
        }
    }
    showInfoContent(column);
}

// Positions count from the row's lower left corner, so the name and role hang down from the height
// while the portrait and the icon lines are set up from the bottom.
engine::CCNode* KVShipMutiny::crewRow(KVEGameCharacterModel* member, bool mutineersShown, float width) {
    const float height = kCrewRowHeight;
    engine::CCNode* row = engine::CCNode::create();
    row->setContentSize(engine::CCSize(width, height));
    auto* background = engine::extension::CCScale9Sprite::createWithSpriteFrameName("table_row_split_60.png");
    background->setContentSize(engine::CCSize(width, height));
    row->addChildKeepZ(placed(background, 0, 0, engine::CCPoint(0, 0)));
    auto* header = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table7_headerrow.png");
    // Only the width is stretched; the header keeps the height of its image.
    header->setContentSize(engine::CCSize(width, header->getContentSize().height));
    row->addChildKeepZ(placed(header, 0, height, engine::CCPoint(0, 1)));
    if (engine::CCSprite* portrait = member->buildPortrait(2, nullptr)) {
        portrait->setScale(0.38f);
        row->addChildKeepZ(placed(portrait, 10, 6, engine::CCPoint(0, 0)));
    }
    // The text starts here even when there is no portrait, which keeps the names of all rows in
    // line.
    const float textLeft = 150;
    row->addChildKeepZ(placed(label(member->getDisplayName().c_str(), -1, kPaneTitleFont, 0), textLeft, height - 4,
                              engine::CCPoint(0, 1)));
    row->addChildKeepZ(
        placed(label(member->roleDescription(*getDataDb()).c_str(), -1, kRoleFont, width - textLeft - 20), textLeft,
               height - 44, engine::CCPoint(0, 1)));

    const int maxHealth = member->getMaxHealth();
    // The half is a whole number: with a maximum of 15 it is 7, so 7 points are still normal and 6
    // are low. Morale below follows the same rule.
    const bool hurt = member->getHealth() < maxHealth / 2;
    addIconLabel(rowFormat(hurt ? "Hit Points Low %d/%d" : "Hit Points %d/%d", member->getHealth(), maxHealth), -1,
                 hurt ? "icon_prop_lowhealth.png" : "icon_prop_health.png", row,
                 engine::CCPoint(std::max(width * 0.25f, textLeft), 70), true, 0.5f);
    const int maxSpirit = member->getMaxSpirit();
    const bool low = member->getSpirit() < maxSpirit / 2;
    addIconLabel(rowFormat(low ? "Morale Low %d/%d" : "Morale %d/%d", member->getSpirit(), maxSpirit), -1,
                 "icon_prop_morale.png", row, engine::CCPoint(width * 0.75f - 60, 70), true, 0.5f);
    KVECharacterLevelModel* next = member->getNextLevel();
    // A member without a next level gets no mark, and experience exactly equal to the threshold is
    // not yet enough.
    if (next != nullptr && member->getExperience() > next->getXp()) {
        const char* format = mutineersShown ? "Ready to advance to level %d at the Spice Hall"
                                            : "Ready to Advance to Level %d at the Spice Hall";
        addIconLabel(rowFormat(format, next->getLevel()), -1, "table_crew_levelup.png", row,
                     engine::CCPoint(std::max(width * 0.25f, textLeft), 34), true, 0.5f);
    }
    return row;
}

// ---- Transitions

// ---- Fields

int KVShipMutiny::getDemand() {
    // The figure stays as the assessment left it; money gained or spent afterwards does not alter
    // it.
    return demand;
}
bool KVShipMutiny::isMutinyOpen() {
    return mutinyOpen;
}
// Hands out the list itself, not a copy, so adding or removing members changes the counts at the
// next buildCommands.
engine::CCArray* KVShipMutiny::getMutineers() {
    return mutineers;
}
// The new array is retained before the old one is released. In the opposite order, passing in the
// array already held could destroy it before it is stored again.
void KVShipMutiny::setMutineers(engine::CCArray* members) {
    CC_SAFE_RETAIN(members);
    CC_SAFE_RELEASE(mutineers);
    mutineers = members;
}
engine::CCArray* KVShipMutiny::getResultRows() {
    return resultRows;
}
// Keeps the same order of retain and release as setMutineers, for the same reason.
void KVShipMutiny::setResultRows(engine::CCArray* rows) {
    CC_SAFE_RETAIN(rows);
    CC_SAFE_RELEASE(resultRows);
    resultRows = rows;
}
KVCombatDelegate* KVShipMutiny::getCombatDelegate() {
    return combatDelegate;
}
// Stored without a retain, so the delegate must outlive its use by this screen.
void KVShipMutiny::setCombatDelegate(KVCombatDelegate* delegate) {
    combatDelegate = delegate;
}
