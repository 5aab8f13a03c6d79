/*
 * Turns the hold into a sale report by running each consignment through a chain of refusals and
 * selling what gets past it. sellAll sorts the consignments, asks KVCargoSale for a price level,
 * hands that to blockingLine and calls sell only when the returned line is empty. An empty string
 * therefore means "no objection" between all these methods. The refusal checks only read from the
 * save and the context.
 */
#include "game/market/KVSellAll.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/market/KVCargoSale.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

// A report line naming the consignment's units and good.
std::string cargoLine(const char* format, KVEShipCargoModel* cargo) {
    return rowFormat(format, cargo->getCargoCount(), resourceName(cargo->getCargoTypeId()));
}

// A query can answer with null or with a row whose id is -1, and both count as no conflict. With
// positiveId an id of 0 is turned down as well.
bool conflictFound(KVEGameConflictModel* conflict, bool positiveId) {
    if (conflict == nullptr) {
        return false;
    }
    return positiveId ? conflict->getId() > 0 : conflict->getId() != -1;
}

}  // namespace

KVSellAll::KVSellAll(const KVExchangeContext& context) : m_context(context) {}

int KVSellAll::minimumDemand(KWGGameDb& gameDb) {
    KVEGameStateModel* state = gameDb.readGameState(kMinimumDemandState);
    if (state == nullptr || state->getId() == -1) {
        return 0;
    }
    // A stored 12 or -3 reads as 0, so callers can rely on the range whatever the row holds.
    const int value = state->getStateStatus();
    return value >= 0 && value <= 10 ? value : 0;
}

void KVSellAll::setMinimumDemand(KWGGameDb& gameDb, int minimum) {
    // The old row goes first so that the insert does not add a second one for the same state. The
    // value is stored as given; its range is tested on reading.
    gameDb.deleteGameState(kMinimumDemandState);
    gameDb.insertGameState(kMinimumDemandState, minimum);
}

std::string KVSellAll::blockingLine(KVEShipCargoModel* cargo, int level, int minimum) const {
    std::string line;
    // Demand shows as a negative level. With a minimum of 3, level 2 has no demand, level -2 is
    // below the minimum because -2 > -3, and level -3 passes. With a minimum of 0, level 0 passes
    // too.
    if (level > 0) {
        line = cargoLine("No demand for %d of %s.", cargo);
    } else if (level > -minimum) {
        line = cargoLine("Demand for %d of %s below minimum.", cargo);
    }
    const bool blocked = !line.empty();
    // The demand line is held back because an illegal good or a missing permit is reported in its
    // place. On a black market these two tests run only when demand already blocks, so there they
    // change the reason but never block by themselves.
    if (blocked || !m_context.isBlackMarket()) {
        if (cargo->getLegal() < m_context.law()) {
            return cargoLine("Trading %d of %s is illegal here.", cargo);
        }
        if (m_context.zoneFaction() != 0 && cargo->getPermit() > m_context.permitRank) {
            return cargoLine("Lack legal permit to sell %d of %s.", cargo);
        }
        if (blocked) {
            return line;
        }
    }
    // A black market tests the permit whatever the zone's faction is, and skips the faction
    // conflicts altogether.
    if (m_context.isBlackMarket()) {
        if (cargo->getPermit() > m_context.permitRank) {
            return cargoLine("Trading house lacks clout to sell %d of %s.", cargo);
        }
    } else {
        line = conflictLine(cargo);
        if (!line.empty()) {
            return line;
        }
    }
    if (isHomeQuadrantRareGood(cargo->getCargoTypeId())) {
        return cargoLine("Rare Trade Goods, %d of %s, cannot be sold in home quadrant.", cargo);
    }
    return std::string();
}

std::string KVSellAll::conflictLine(KVEShipCargoModel* cargo) const {
    KWGGameDb* gameDb = m_context.gameDb();
    const int zoneFaction = m_context.zoneFaction();
    const int cargoFaction = cargo->getCargoFactionId();
    // The war is looked up first, so its line wins when a ban applies as well.
    if (conflictFound(gameDb->readGameConflictBetweenByType(cargoFaction, zoneFaction, 2), true)) {
        return cargoLine("Trade War blocks selling %d of %s.", cargo);
    }
    KVMapShipSprite* ship = m_context.ship();
    const int captainFaction =
        ship != nullptr && ship->getCaptain() != nullptr ? ship->getCaptain()->getFactionId() : -1;
    // A ban on either the goods' faction or the captain's is enough. Without a ship or captain the
    // second lookup runs with faction -1.
    if (conflictFound(gameDb->readGameConflictBetweenByType(zoneFaction, cargoFaction, 1), false) ||
        conflictFound(gameDb->readGameConflictBetweenByType(zoneFaction, captainFaction, 1), false)) {
        return cargoLine("Trade Ban blocks selling %d of %s.", cargo);
    }
    return std::string();
}

bool KVSellAll::isHomeQuadrantRareGood(int resourceId) const {
    // Ids up to 50 never count as rare goods, and without a current quadrant there is no home to
    // compare with, so the good is not blocked.
    if (resourceId <= 50 || m_context.regionMap == nullptr || m_context.regionMap->getCurrentQuadrant() == nullptr) {
        return false;
    }
    KVEMapResourceQuadrantModel* home =
        m_context.gameDb()->readMapResourceQuadrant(m_context.regionMap->getCurrentQuadrant()->getId());
    return home != nullptr && home->getId() != -1 && home->getResourceId() == resourceId;
}

std::vector<std::string> KVSellAll::sellAll(engine::CCArray* consignments, engine::CCArray* resources, int minimum) {
    std::vector<KVEShipCargoModel*> order;
    for (unsigned int i = 0; i < consignments->count(); ++i) {
        order.push_back(static_cast<KVEShipCargoModel*>(consignments->objectAtIndex(i)));
    }
    // Largest stored value first; equal values keep their list order.
    std::stable_sort(order.begin(), order.end(), [](KVEShipCargoModel* a, KVEShipCargoModel* b) {
        // The whole consignment is weighed, not the unit: 10 units at 50 (500) go before 3 units
        // at 120 (360).
        return a->getScreenValue2() * a->getCargoCount() > b->getScreenValue2() * b->getCargoCount();
    });
    KVCargoSale sale(m_context);
    std::vector<std::string> lines;
    for (KVEShipCargoModel* cargo : order) {
        const int id = cargo->getCargoTypeId();
        // Good 1 sits at index 0. An id outside 1..count gives a null row, which is still passed
        // on to the sale.
        auto* resource = id >= 1 && static_cast<unsigned int>(id) <= resources->count()
                             ? static_cast<KVEResourcesByResourceModel*>(resources->objectAtIndex(id - 1))
                             : nullptr;
        // The price level is asked for inside the loop, after the sales of the consignments before
        // it, and not once up front.
        std::string line = blockingLine(cargo, sale.priceLevel(cargo, resource), minimum);
        if (line.empty()) {
            // Read before the sale so that the report names the units offered, whatever selling
            // does to the cargo row.
            const int count = cargo->getCargoCount();
            const KVSaleOutcome outcome = sale.sell(cargo, resource, count, true);
            line = outcome.sold
                       ? rowFormat("Sold %d of %s for %s.", count, resourceName(id), formatMoney(outcome.profit))
                       : cargoLine("Refused to sell %d of %s for a loss.", cargo);
        }
        lines.push_back(line);
    }
    return lines;
}
