/*
 * Lists crew whose wages are due and pays the checked ones. buildRows fills two arrays in step,
 * the members and the level each one's experience has reached, and the cells read both by the same
 * index. Wages are not stored but worked out from the current turn whenever they are needed, so
 * the label, the cells and the credit check all use one formula. payWages marks the rows, hands
 * them to the zone, then rebuilds the rows, charges, saves and redraws, in that order.
 */
#include "game/zoneservices/KVZoneSpiceHallPayCrew.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCString;

namespace {

// Pay falls due at 41 turns: a member last paid 40 turns ago is not yet listed, one paid 41 turns
// ago is.
constexpr int kPayOwedAfter = 41;
constexpr int kPayEarliestTurn = 35;

int payOwedTurns(const KVEGameCharacterModel* member, int turn) {
    return turn - member->getPayTurn();
}

// Wages grow in proportion to the turns since the last pay, with the pay rate covering 40 turns
// and the fraction dropped. At a rate of 100, 41 turns give 102 and 60 turns give 150. Nothing
// caps the amount for a long unpaid member.
int payWageOf(const KVEGameCharacterModel* member, int turn) {
    const float periods = static_cast<float>(payOwedTurns(member, turn)) / 40.0f;
    return static_cast<int>(periods * static_cast<float>(member->getPayRate()));
}

}  // namespace

KVZoneSpiceHallPayCrew* KVZoneSpiceHallPayCrew::create(KVZoneDelegate* zone, KVRegionMap* regionMap) {
    return started(new KVZoneSpiceHallPayCrew(), zone, regionMap);
}

KVZoneSpiceHallPayCrew::~KVZoneSpiceHallPayCrew() {
    if (levelRows != nullptr) levelRows->release();
}

bool KVZoneSpiceHallPayCrew::init(KVZoneDelegate* zone, KVRegionMap* map) {
    if (!KVLayer::init() || !initSpiceHall(zone, map)) return false;
    buildCrewScreen("PAY WAGES", "Wages", menu_selector(KVZoneSpiceHallPayCrew::invertSelection));
    return true;
}

// Tests the character id, not the crew type that buildRows and the cells look at, so this lock
// applies to one particular character.
bool KVZoneSpiceHallPayCrew::isRowLocked(KVEGameCharacterModel* member) {
    return member->getCharacterId() == 1;
}

// Sorts the crew into those not yet due, who are unchecked and skipped, and those due, who start
// checked. A due member is listed when a new level waits or when the crew type is not 1. Each
// insertion into one array is matched by the same insertion into the other; breaking that would
// show a member beside someone else's level.
void KVZoneSpiceHallPayCrew::buildRows() {
    engine::CCArray* list = engine::CCArray::create();
    engine::CCArray* levels = engine::CCArray::create();
    const int turn = getGameData()->getTurn();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(regionMap->getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // Wages are computed on demand here, so the cost field that the clinic and leave screens
        // also use is simply cleared.
        member->setServiceCost(0);
        if (payOwedTurns(member, turn) < kPayOwedAfter) {
            member->setServiceSelected(false);
            continue;
        }
        member->setServiceSelected(true);
        KVECharacterLevelModel* reached =
            getDataDb()->readCharacterLevelForXp(member->getExperience(), member->getCrewTypeId());
        if (reached->getLevel() != member->getLevel()) {
            // Members with a new level go near the top, directly behind the first row; an empty
            // list needs index 0, as 1 would lie past its end. Three such members A, B and C in
            // that order end up as A, C, B.
            const unsigned int at = list->count() == 0 ? 0 : 1;
            list->insertObject(member, at);
            levels->insertObject(reached, at);
        } else if (member->getCrewTypeId() != 1) {
            // Without a new level, members go to the end of the list. Type 1 is left out in that
            // case.
            list->addObject(member);
            levels->addObject(reached);
        }
    }
    // The array comes back autoreleased, so it must be retained to outlive this call. The swap is
    // made before setRows, so that a cell drawn for the new rows finds the levels that belong to
    // them.
    levels->retain();
    if (levelRows != nullptr) levelRows->release();
    levelRows = levels;
    setRows(list);
    updateTotals();
}

// Reports the most important gain only: a higher talent value hides a job rank gained at the same
// time, and a job rank hides the plain level. Types 1 and 2 choose for themselves, type 3 gets its
// job rank automatically, and other types get an empty text for either gain. Without a current
// level to compare with, the plain level text is used.
std::string KVZoneSpiceHallPayCrew::levelUpText(KVEGameCharacterModel* member, KVECharacterLevelModel* reached) {
    if (reached == nullptr || reached->getLevel() == member->getLevel()) return "";
    const KVECharacterLevelModel* current = member->getCurrentLevel();
    const int type = member->getCrewTypeId();
    if (current != nullptr && reached->getTalent() > current->getTalent()) {
        return type == 1 || type == 2 ? "Pick New Talent and Job Rank"
                                      : (type == 3 ? "Pick New Talent; Auto Job Rank" : "");
    }
    if (current != nullptr && reached->getJob() > current->getJob()) {
        return type == 1 || type == 2 ? "Assign New Job Rank" : (type == 3 ? "Auto Job Rank" : "");
    }
    // The number comes from the member's next level when there is one, and from the reached level
    // otherwise.
    const KVECharacterLevelModel* next = member->getNextLevel();
    return CCString::createWithFormat("Gain Char Level (%d)", next != nullptr ? next->getLevel() : reached->getLevel())
        ->getCString();
}

// The due test is repeated for each row, so a member whose pay turn has moved on since the list
// was built adds nothing even if still checked.
int KVZoneSpiceHallPayCrew::selectedWages() {
    const int turn = getGameData()->getTurn();
    int sum = 0;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(i));
        if (member->getServiceSelected() && payOwedTurns(member, turn) >= kPayOwedAfter) {
            sum += payWageOf(member, turn);
        }
    }
    return sum;
}

// Refreshes only the cost label. The pay button is left as the pane set it, and whether the
// credits suffice is decided in payWages.
void KVZoneSpiceHallPayCrew::updateTotals() {
    const int turn = getGameData()->getTurn();
    int n = 0;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(i));
        if (member->getServiceSelected() && payOwedTurns(member, turn) >= kPayOwedAfter) ++n;
    }
    if (detailPaneBuilt && rowCount >= 1 && costLabel != nullptr) {
        setCostText(CCString::createWithFormat("%s for %d Crew", formatMoney(selectedWages()), n)->getCString());
    }
}

void KVZoneSpiceHallPayCrew::buildDetailPane() {
    clearDetailPane();
    KVELinearLayer* layout = KVELinearLayer::create();
    addPaneTitle(layout, "Pay Crew Wages");
    addPaneNote(layout,
                "Crew and officers expect to be paid once every 30 days, per the contract they signed when joining "
                "your ship.",
                kKWGFontSmallBlue);
    addPaneIconLine(layout, "Crew and officers only gain new levels upon being paid.", "icon_prop_xp.png",
                    kKWGFontSmallWhite);
    addPaneIconLine(layout,
                    "Getting paid increases Morale. Any crew or officer who is owed wages but is not paid will lose "
                    "Morale.",
                    "icon_prop_morale.png", kKWGFontSmallWhite);
    addPaneSpacer(layout);
    if (rowCount == 0) {
        addPaneNote(layout, "No crew or officers need to be paid wages at this time. Good work, Captain.",
                    kKWGFontSmallBlue);
        // With nobody to pay, the button is drawn without a target or action and disabled, so it
        // only fills its place in the pane.
        payButton = menuItem("btn_pay", nullptr, nullptr);
        payButton->setEnabled(false);
    } else {
        payButton = menuItem("btn_pay", this, menu_selector(KVZoneSpiceHallPayCrew::payWages));
    }
    addPurchaseHolder(payButton);
    showDetailPane(layout);
}

void KVZoneSpiceHallPayCrew::payWages(engine::CCObject*) {
    if (rowCount == 0) {
        refuse("No Crew to pay.");
        return;
    }
    const int turn = getGameData()->getTurn();
    KVEZoneCrewResultModel* record = KVEZoneCrewResultModel::create();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(i));
        // Unchecked rows go into the record as well, with their pay flag off, so the wages service
        // sees who was passed over as well as who is paid.
        member->setPayDue(member->getServiceSelected() && payOwedTurns(member, turn) >= kPayOwedAfter);
        record->getItems()->addObject(member);
    }
    // The pay office counts the credits before a coin changes hands.
    if (selectedWages() > money()) {
        refuse("Cannot afford to pay these wages.");
        return;
    }
    playSfx11();
    // One record travels through performWages and then chargeService, starting with a duration of
    // 1 and a cost of 0.
    record->setDuration(1);
    record->setCost(0);
    zoneDelegate->performWages(record);
    // Rebuilt after performWages, so the list reflects the crew as that service left them, and
    // before chargeService, so due turns are counted from the turn on which the pay was made.
    buildRows();
    chargeService(record, kPayEarliestTurn);
    regionMap->refreshShipJobs();
    regionMap->rebuildShipJobs();
    // Written after the charge, so that the stored game data includes it, and before the commit
    // that closes the save.
    getGameDb()->updateGameDataPosition(getGameData());
    regionMap->commitGame();
    buildDetailPane();
    showRebuiltScreen();
}

void KVZoneSpiceHallPayCrew::invertSelection(engine::CCObject*) {
    invertCrewRows();
}

engine::extension::CCTableViewCell* KVZoneSpiceHallPayCrew::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                             unsigned int index) {
    auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(index));
    // Relies on both arrays having the same length and order. The wage shown is the full amount
    // owed, whether or not the row is checked.
    auto* reached = static_cast<KVECharacterLevelModel*>(levelRows->objectAtIndex(index));
    const int wage = payWageOf(member, getGameData()->getTurn());
    return crewCell(table, member, CCString::createWithFormat("Char Level %d", member->getLevel())->getCString(),
                    levelUpText(member, reached),
                    member->getCrewTypeId() == 1 ? std::string("-")
                                                 : std::string(CCString::createWithFormat("$%d", wage)->getCString()));
}

void KVZoneSpiceHallPayCrew::tableCellTouched(engine::extension::CCTableView*,
                                              engine::extension::CCTableViewCell* cell) {
    toggleCrewRow(cell);
}
