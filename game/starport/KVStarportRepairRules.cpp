/*
 * Turns a ship's damage into repair rows, adds up what they cost, and carries repairs out.
 * buildRepairRows makes the list; totals and hubTotals both run sumTicked over such a list and
 * differ only in the time rule they pass; performRepair walks a record's items, charging and
 * writing each in turn. Totals and payments both start from rowCharge, which works from the
 * current damage. Berth time is a running value handed from row to row.
 */
#include "game/starport/KVStarportRepairRules.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "models/KVGameTypes.h"

namespace {

// The hull repairs at this price and time per point of damage.
constexpr int kStarportHullRate = 120;
// Vidive's starports berth a ship for a fifth less time.
constexpr int kStarportQuickFaction = 4;
constexpr int kStarportCraftTimeCap = 255;

bool isStarportCraftRow(KVEShipDeckCompartmentModel* row) {
    return row->getId() == kKVRepairCraftRowId;
}

}  // namespace

// Compartment rows are the caller's own objects, not copies, so the tick and price set here show
// on the compartments too. One compartment can give two rows, for its own damage and for its
// craft's. The hull row is made last but goes in at index 0.
engine::CCArray* KVStarportRepairRules::buildRepairRows(KWGGameDb& gameDb, KVEGameShipModel* ship,
                                                        engine::CCArray* compartments) {
    engine::CCArray* rows = engine::CCArray::create();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getComponentDamage() > 0) {
            compartment->setSelected(true);
            compartment->setRepairPrice(compartment->getComponentDamage() * compartment->getRepairCost());
            rows->addObject(compartment);
        }
        if (compartment->getHoldsCraft() > 0) {
            KVEGameSmallCraftModel* craft = gameDb.readGameSmallCraft(ship->getId(), compartment->getId());
            if (craft != nullptr && craft->getId() != -1 && craft->getCraftDamage() > 0) {
                rows->addObject(craftRow(craft));
            }
        }
    }
    if (ship->getHull() < ship->getHullMax()) {
        rows->insertObject(hullRow(ship), 0);
    }
    return rows;
}

KVEShipDeckCompartmentModel* KVStarportRepairRules::hullRow(KVEGameShipModel* ship) {
    KVEShipDeckCompartmentModel* row = KVEShipDeckCompartmentModel::create();
    row->setId(kKVRepairHullRowId);
    row->setComponentType(kKVRepairHullRowId);
    row->setGameShipId(ship->getId());
    row->setComponentName("Hull");
    int damage = 0;
    // Damage is the missing share of the hull in whole percent, rounded down: 150 of 200 gives 25
    // and a price of 3000, while 199 of 200 gives 0 and a row priced at 0. A maximum of zero skips
    // the division.
    if (ship->getHullMax() > 0) {
        damage = static_cast<int>(100.0f - 100.0f * static_cast<float>(ship->getHull()) /
                                               static_cast<float>(ship->getHullMax()));
    }
    row->setComponentDamage(damage);
    row->setRepairCost(kStarportHullRate);
    row->setRepairTime(kStarportHullRate);
    row->setRepairPrice(damage * kStarportHullRate);
    row->setSelected(true);
    return row;
}

KVEShipDeckCompartmentModel* KVStarportRepairRules::craftRow(KVEGameSmallCraftModel* craft) {
    KVEShipDeckCompartmentModel* row = KVEShipDeckCompartmentModel::create();
    row->setId(kKVRepairCraftRowId);
    row->setComponentType(kKVRepairCraftRowId);
    row->setGameShipId(craft->getGameShipId());
    row->setComponentName(craft->getCraftName());
    row->setCraft(craft);
    int percent = 0;
    if (craft->getMaxHull() > 0) {
        percent = static_cast<int>(static_cast<float>(craft->getCraftDamage()) /
                                   static_cast<float>(craft->getMaxHull()) * 100.0f);
    }
    row->setCraftDamagePercent(percent);
    row->setCraftRepairCost(craft->getRepairCost());
    // The line shows what the repair will charge, maintenance included.
    row->setRepairPrice(craftCharge(*craft));
    row->setSelected(true);
    return row;
}

int KVStarportRepairRules::craftCharge(const KVEGameSmallCraftModel& craft) {
    // With a price of 1000, 50 per point, 30 points of damage and 3 of maintenance at 20 each, the
    // hull part stops at 1000 instead of 1500 and the charge is 1060.
    return std::min(craft.getCost(), craft.getRepairCost() * craft.getCraftDamage()) +
           craft.getMaintCost() * craft.getCraftMaintenance();
}

int KVStarportRepairRules::discounted(int amount, int percent) {
    // 999 less 10 percent is 899.1, which gives 899. A float holds every whole number up to
    // 16,777,216; larger amounts may be rounded.
    const float whole = static_cast<float>(amount);
    return static_cast<int>(whole - whole * static_cast<float>(percent) / 100.0f);
}

int KVStarportRepairRules::rowCharge(KVEShipDeckCompartmentModel* row) {
    if (isStarportCraftRow(row)) {
        return row->getCraft() != nullptr ? craftCharge(*row->getCraft()) : 0;
    }
    return row->getComponentDamage() * row->getRepairCost();
}

int KVStarportRepairRules::craftTime(KVEShipDeckCompartmentModel* row, int starportRating) {
    // A charge of 1060 at rating 2 gives 5 turns. A rating below 1 counts as 1, which keeps the
    // divisor above zero.
    return rowCharge(row) / (std::max(starportRating, 1) * 100);
}

int KVStarportRepairRules::rowTime(KVEShipDeckCompartmentModel* row, int runningTime, int starportRating) {
    if (isStarportCraftRow(row)) {
        // The cap falls on the whole running time: 300 from earlier rows and 40 for this craft
        // come out as 255, so the order of rows can matter.
        return std::min(std::max(runningTime, craftTime(row, starportRating)), kStarportCraftTimeCap);
    }
    return row->repairTime(runningTime, starportRating);
}

int KVStarportRepairRules::itemTime(KVEShipDeckCompartmentModel* row, int runningTime, int starportRating) {
    if (isStarportCraftRow(row)) {
        // Here the cap falls on this craft alone: with 300 already running and 40 for the craft,
        // the result stays 300.
        return std::max(runningTime, std::min(craftTime(row, starportRating), kStarportCraftTimeCap));
    }
    return row->repairTime(runningTime, starportRating);
}

int KVStarportRepairRules::quickBerth(int time, int zoneFaction) {
    return zoneFaction == kStarportQuickFaction ? static_cast<int>(static_cast<float>(time) * 0.8f) : time;
}

int KVStarportRepairRules::berthAfterDiscounts(int time, int timeDiscount, int zoneFaction) {
    // 20 turns less 25 percent are 15, then 12 at the quick faction; 0 is raised to 1. Each step
    // truncates, so the order tells: 9 turns at 25 percent give 4 here but 5 in performRepair,
    // which cuts the fifth first.
    return std::max(quickBerth(discounted(time, timeDiscount), zoneFaction), 1);
}

KVStarportRepairRules::Totals KVStarportRepairRules::totals(engine::CCArray* rows, int starportRating, int costDiscount,
                                                            int timeDiscount, int zoneFaction) {
    return sumTicked(rows, starportRating, costDiscount, timeDiscount, zoneFaction, &KVStarportRepairRules::rowTime);
}

KVStarportRepairRules::Totals KVStarportRepairRules::hubTotals(engine::CCArray* rows, int starportRating,
                                                               int costDiscount, int timeDiscount, int zoneFaction) {
    return sumTicked(rows, starportRating, costDiscount, timeDiscount, zoneFaction, &KVStarportRepairRules::itemTime);
}

KVStarportRepairRules::Totals KVStarportRepairRules::sumTicked(engine::CCArray* rows, int starportRating,
                                                               int costDiscount, int timeDiscount, int zoneFaction,
                                                               TimeRule timeRule) {
    Totals totals;
    int time = 0;
    int sum = 0;
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = static_cast<KVEShipDeckCompartmentModel*>(rows->objectAtIndex(i));
        const int charge = rowCharge(row);
        // Unticked rows and craft that cost nothing add neither count nor time. Hull and
        // compartment rows count even at a charge of 0.
        if (!row->isSelected() || (isStarportCraftRow(row) && charge < 1)) {
            continue;
        }
        ++totals.count;
        sum += charge;
        time = timeRule(row, time, starportRating);
    }
    // The discount is taken once, from the sum: two rows of 15 at 10 percent give 27, where
    // performRepair truncates each row and takes 13 twice.
    totals.price = discounted(sum, costDiscount);
    totals.berthTurns = berthAfterDiscounts(time, timeDiscount, zoneFaction);
    return totals;
}

void KVStarportRepairRules::repairRow(KWGGameDb& gameDb, KVEShipDeckCompartmentModel* row,
                                      KVEGameShipModel* activeShip) {
    if (isStarportCraftRow(row)) {
        // performRepair skips craft rows charged below 1, and rowCharge gives 0 when the craft is
        // missing, so the craft is not null here.
        KVEGameSmallCraftModel* craft = row->getCraft();
        craft->setCraftDamage(0);
        craft->setCraftMaintenance(0);
        gameDb.updateGameSmallCraft(craft);
    } else if (row->getId() == kKVRepairHullRowId) {
        // When the ship in memory is the one repaired, that object itself must change, or it would
        // keep its old hull while the database holds the new one. Another ship is read back, and
        // its full hull comes from its ship type.
        if (activeShip != nullptr && activeShip->getId() == row->getGameShipId()) {
            activeShip->setHull(activeShip->getHullMax());
            gameDb.updateGameShipCombat(activeShip);
        } else {
            KVEGameShipModel* docked = gameDb.readGameShip(row->getGameShipId());
            docked->setHull(gameDb.readShipType(docked->getShipTypeId())->getHullPoints());
            gameDb.updateGameShipCombat(docked);
        }
    } else {
        row->setComponentDamage(0);
        gameDb.updateShipDeckCompartmentDamage(row->getId(), 0);
    }
}

void KVStarportRepairRules::performRepair(KWGGameDb& gameDb, KVEZoneShipResultModel* record,
                                          KVEGameShipModel* activeShip, int money, int starportRating,
                                          int zoneFaction) {
    const int discount = record->getContactDiscount() + record->getTalentDiscount();
    engine::CCArray* items = record->getItems();
    int budget = std::max(money, 0);
    int cost = 0;
    int count = 0;
    int time = 0;
    // An item too dear is passed over without ending the loop: money of 100 against undiscounted
    // charges of 80, 50 and 20 pays the first and the third. Ticks are not looked at here.
    for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
        auto* row = static_cast<KVEShipDeckCompartmentModel*>(items->objectAtIndex(i));
        const int charge = rowCharge(row);
        const int paid = discounted(charge, discount);
        // Each item is paid from what the earlier ones left.
        if ((isStarportCraftRow(row) && charge < 1) || paid > budget) {
            continue;
        }
        time = itemTime(row, time, starportRating);
        repairRow(gameDb, row, activeShip);
        budget -= paid;
        cost += paid;
        ++count;
    }
    record->setCost(cost);
    record->setAmount(count);
    // The hub takes Vidive's fifth off before the talent's share.
    record->setDuration(std::max(discounted(quickBerth(time, zoneFaction), record->getTalentDiscount()), 1));
    record->setEnabled(true);
}
