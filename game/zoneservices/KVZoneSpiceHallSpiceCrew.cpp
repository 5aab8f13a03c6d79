/*
 * Sells leave that raises the crew's morale, which the code reads as spirit. perDiem decides what
 * each member needs and its price, buildRows lists those this hall can still help, and
 * updateTotals adds a charge for the whole crew to the checked rows. The discount found by
 * buildDetailPane enters that total, so totals have to be refreshed after the pane is built.
 * sendOnLeave charges the last total computed rather than working out a new one.
 */
#include "game/zoneservices/KVZoneSpiceHallSpiceCrew.h"

#include <algorithm>
#include <vector>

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
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCString;

namespace {

constexpr int kLeaveContactKind = 35;
constexpr int kLeaveEarliestTurn = 35;

}  // namespace

KVZoneSpiceHallSpiceCrew* KVZoneSpiceHallSpiceCrew::create(KVZoneDelegate* zone, KVRegionMap* regionMap) {
    return started(new KVZoneSpiceHallSpiceCrew(), zone, regionMap);
}

bool KVZoneSpiceHallSpiceCrew::init(KVZoneDelegate* zone, KVRegionMap* map) {
    if (!KVLayer::init() || !initSpiceHall(zone, map)) return false;
    buildCrewScreen("SPICE LEAVE", "Per Diem", menu_selector(KVZoneSpiceHallSpiceCrew::invertSelection));
    return true;
}

// With no zone state the stock is 0, so no row starts checked and the pay button stays off.
int KVZoneSpiceHallSpiceCrew::hallStock() {
    KVEGameZoneStateModel* state = zoneDelegate->getZoneState();
    return state != nullptr ? state->getZoneSpice() : 0;
}

// Returns the price and fills kind with its label, both from the same two decisions so that they
// cannot disagree. Spice costs 10 and entertainment 25. Spirit 50 without trait 87 needs both and
// costs 35, spirit 70 needs spice alone for 10, and spirit 85 outside faction 3 costs 0 and reads
// as plain leave.
int KVZoneSpiceHallSpiceCrew::perDiem(KVEGameCharacterModel* member, std::string& kind) {
    const int s = member->getSpirit();
    const KVEEffectModel* effects = member->getEffectSum();
    const bool calmed = effects != nullptr && effects->getMoraleCode() == 59;
    bool spice = false;
    // Faction 3 serves spice up to spirit 89, where other halls stop at 79. A member whose summed
    // effects carry morale code 59 does not get that extension: at 85 such a member needs nothing
    // even here, while at 75 the spice is still due.
    if (zoneDelegate->getZone()->getFactionId() == 3 && s <= 89) {
        spice = !(calmed && s > 79);
    } else {
        spice = s < 80;
    }
    // Trait 87 rules out entertainment. The spirit test stands first, so the database is asked
    // only about members at 59 or below.
    const bool entertain = s <= 59 && getGameDb()->countGameCharacterTraits(member->getGameCharacterId(), 87) == 0;
    kind = spice && entertain ? "Spice + Entertain" : (spice ? "Spice" : (entertain ? "Entertain" : "Leave"));
    return (spice ? 10 : 0) + (entertain ? 25 : 0);
}

void KVZoneSpiceHallSpiceCrew::buildRows() {
    // A hall can lift spirit only to 15 times its rating. At rating 3 that is 45, so a member at
    // 50 is left out although perDiem gives a price.
    const int ceiling = 15 * zoneDelegate->effectiveSpiceRating();
    std::vector<KVEGameCharacterModel*> listed;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(regionMap->getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        std::string kind;
        const int price = perDiem(member, kind);
        if (price > 0 && member->getSpirit() < ceiling) {
            member->setServiceCost(price);
            listed.push_back(member);
        } else {
            // Members not listed are cleared, because the clinic and pay screens use the same
            // fields and could have left a mark there.
            member->setServiceSelected(false);
            member->setServiceCost(0);
        }
    }
    // The lowest spirit comes first and so gets the limited stock first; equal values keep the
    // crew dictionary's order.
    std::stable_sort(listed.begin(), listed.end(), [](KVEGameCharacterModel* a, KVEGameCharacterModel* b) {
        return a->getSpirit() < b->getSpirit();
    });
    engine::CCArray* list = engine::CCArray::create();
    const int stock = hallStock();
    int k = 0;
    for (KVEGameCharacterModel* member : listed) {
        // Rows are checked from the top until the stock is used up. With a stock of 2 and four
        // members listed, the two lowest start checked and the others start clear.
        member->setServiceSelected(k < stock);
        if (k < stock) ++k;
        list->addObject(member);
    }
    setRows(list);
}

void KVZoneSpiceHallSpiceCrew::updateTotals() {
    const int rating = zoneDelegate->effectiveSpiceRating();
    // Everyone aboard carouses, checked or not, at 1 credit a head up to rating 5, 2 for ratings 6
    // to 8 and 3 from 9 on. Twenty crew at rating 6 therefore cost 40 before any per diem.
    const int carousing = rating > 8 ? 3 : (rating > 5 ? 2 : 1);
    int sum = carousing * static_cast<int>(regionMap->getShipSprite()->getCrew()->count());
    int n = 0;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(i));
        if (!member->getServiceSelected()) continue;
        sum += member->getServiceCost();
        ++n;
    }
    totalCost = sum;
    // The discount covers the carousing as well as the per diems, and the fraction is dropped.
    // With 40 for carousing and two checked rows at 35 and 10, the sum is 85, and 10% off gives
    // 76.5, charged as 76.
    if (discountPercent >= 1) {
        totalCost = static_cast<int>(static_cast<float>(100 - discountPercent) / 100.0f * static_cast<float>(sum));
    }
    // The total is needed whether or not the pane is up; the button and the label belong to the
    // pane and wait for it.
    if (!detailPaneBuilt) return;
    // The stock limit on checked rows is applied here through the button. The credits must cover
    // the whole total, carousing included, so a large crew can put leave out of reach even with
    // one row checked.
    if (payButton != nullptr) payButton->setEnabled(n >= 1 && n <= hallStock() && totalCost <= money());
    if (rowCount >= 1 && costLabel != nullptr) {
        setCostText(CCString::createWithFormat("%s for %d Crew", formatMoney(totalCost), n)->getCString());
    }
}

void KVZoneSpiceHallSpiceCrew::buildDetailPane() {
    clearDetailPane();
    const int rating = zoneDelegate->effectiveSpiceRating();
    KVELinearLayer* layout = KVELinearLayer::create();
    addPaneTitle(layout,
                 CCString::createWithFormat("%d Spice and Entertainments Available", hallStock())->getCString());
    addPaneNote(layout,
                "Footing the bill for your crew and officers' time and revelry in the spice hall is a sure way to "
                "raise Morale.",
                kKWGFontSmallBlue);
    // The range shown runs from half the rating, rounded down, to the rating plus one: a hall
    // rated 7 promises 3 to 8.
    addPaneIconLine(layout,
                    CCString::createWithFormat("At this spice hall (%d Rating) each crew will gain between %d and %d "
                                               "Morale whenever you pay the time and credits for leave.",
                                               rating, rating / 2, rating + 1)
                        ->getCString(),
                    "icon_prop_spice.png", kKWGFontSmallWhite);
    addPaneIconLine(layout,
                    "Once the crew are released into the mix of bar, circus and bazaar that makes up the spice hall "
                    "district, they have 2 days of leave before they will return.",
                    "icon_prop_duration.png", kKWGFontSmallWhite);
    // This is the ceiling buildRows uses, told to the player only where it falls short of the
    // usual 80: a rating of 5 stops at 75. From 6 upward the rating no longer holds an ordinary
    // hall below 80.
    if (rating <= 5) {
        addPaneIconLine(layout,
                        CCString::createWithFormat("At this spice hall (%d Rating) the crew's maximum Morale is %d. A "
                                                   "higher rated Hall will allow more recovery.",
                                                   rating, std::min(15 * rating, 80))
                            ->getCString(),
                        "icon_prop_spice.png", kKWGFontSmallWhite);
    }
    // Rating 6 is the first whose ceiling, 15 times 6, reaches the 90 promised here, and it fits
    // the spirit limit of 89 that perDiem applies for this faction.
    if (zoneDelegate->getZone()->getFactionId() == 3 && rating >= 6) {
        addPaneIconLine(
            layout, "Flush with spice and plush with comfort, this Rychart spice hall can raise crews to 90 Morale.",
            "small_banner_3.png", kKWGFontSmallWhite);
    }
    // The percentage found here is used twice later: updateTotals takes it off the sum, and
    // sendOnLeave notes it in the record.
    const int ally = zoneDelegate->contactDiscountPercent(kLeaveContactKind);
    if (ally >= 1) {
        discountPercent = ally;
        addPaneIconLine(layout,
                        CCString::createWithFormat("We are offered a %d%% discount at the spice hall due to the "
                                                   "patronage of our local ally, %s.",
                                                   ally, zoneDelegate->contactDiscountSource(kLeaveContactKind).c_str())
                            ->getCString(),
                        "icon_prop_credits.png", kKWGFontSmallBlue);
    }
    addPaneSpacer(layout);
    if (rowCount >= 1) {
        addPaneTitle(layout, "Send Crew on Spice Hall Leave?");
        addPaneNote(layout,
                    "The total shown below includes the per diem of every crew who will gain Morale plus the cost of "
                    "the entire crew's carousing.",
                    kKWGFontSmallBlue);
    } else {
        addPaneNote(layout,
                    "No crew or officers are low enough Morale to need a visit to the spice hall at this time. That's "
                    "a good sign they like you, Captain.",
                    kKWGFontSmallBlue);
    }
    payButton = menuItem("btn_pay", this, menu_selector(KVZoneSpiceHallSpiceCrew::sendOnLeave));
    // Starts disabled; updateTotals turns it on once the checked rows fit the stock and the
    // credits.
    payButton->setEnabled(false);
    addPurchaseHolder(payButton);
    showDetailPane(layout);
}

// All refusals come before touches are switched off, so those early exits have nothing to restore.
// The crew are gathered first because an empty record is how an empty selection is noticed.
void KVZoneSpiceHallSpiceCrew::sendOnLeave(engine::CCObject*) {
    if (rowCount == 0) {
        refuse("No crew need spice.");
        return;
    }
    if (totalCost > money()) {
        refuse("Not enough credits.");
        return;
    }
    KVEZoneCrewResultModel* record = KVEZoneCrewResultModel::create();
    addCheckedCrew(record);
    if (record->getItems()->count() == 0) {
        refuse("No crew selected for leave.");
        return;
    }
    dispatchTouches(false);
    playSfx1();
    // Cost and discount must be in the record before performSpiceLeave receives it. The cost
    // already has the discount taken off; the percentage goes along as information beside it.
    record->setCost(totalCost);
    record->setContactDiscount(discountPercent);
    zoneDelegate->performSpiceLeave(record);
    // Only a record still enabled after the service leads to the trait check, the second sound and
    // the closing steps. Touches come back in either case.
    if (record->isEnabled()) {
        regionMap->checkCrewTraits(18, 1);
        playSfx11();
        finishCrewService(record, kLeaveEarliestTurn, false);
    }
    dispatchTouches(true);
}

void KVZoneSpiceHallSpiceCrew::invertSelection(engine::CCObject*) {
    invertCrewRows();
}

engine::extension::CCTableViewCell* KVZoneSpiceHallSpiceCrew::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                               unsigned int index) {
    auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(index));
    std::string kind;
    // Called for the label only; the price it returns is ignored, and the cell shows the cost that
    // buildRows stored on the member.
    perDiem(member, kind);
    return crewCell(table, member, CCString::createWithFormat("%d Morale", member->getSpirit())->getCString(), kind,
                    CCString::createWithFormat("$%d", member->getServiceCost())->getCString());
}

void KVZoneSpiceHallSpiceCrew::tableCellTouched(engine::extension::CCTableView*,
                                                engine::extension::CCTableViewCell* cell) {
    toggleCrewRow(cell);
}
