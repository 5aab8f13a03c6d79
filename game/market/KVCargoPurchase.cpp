/*
 * Sells exchange cargo unit by unit, with each purchase moving the commodity's value and so the
 * price of the next unit. A quote runs this loop on local copies, while a purchase runs it on the
 * zone's economy and the player's money; the two loops must follow the same rules, or the quote
 * will not match the sale. A purchase checks for refusal before it changes anything, then stores
 * cargo and economy, applies talents, advances the turn and commits the game last.
 */
#include "game/market/KVCargoPurchase.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/market/KVExchangeTexts.h"
#include "game/market/KVTradeLegality.h"
#include "game/market/KVTradeTalents.h"
#include "game/market/KVZoneEconomy.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"

KVCargoPurchase::KVCargoPurchase(const KVExchangeContext& context) : m_context(context) {}

// A one-time shift of the commodity's value before the first unit is priced. A rating of 12 gives
// -0.2; from 15 up only resources from 18 on are shifted, by -0.1.
double KVCargoPurchase::openingAdjustment(int econRating, int resourceId) {
    if (econRating < 5) {
        return -1.0;
    }
    if (econRating < 10) {
        return -0.5;
    }
    if (econRating < 15) {
        return -0.2;
    }
    return resourceId >= 18 ? -0.1 : 0.0;
}

// The change after each unit sold. A price of 500 at rating 15 gives -0.1 - 0.1 = -0.2, while a
// rating above 25 makes the second part positive. Under zone rumor 2 the value stands still, so
// buying does not use up the stock.
double KVCargoPurchase::levelDrift(int price, int econRating, int zoneRumorType) {
    if (zoneRumorType == 2) {
        return 0.0;
    }
    return (price / -5000.0) + ((25 - econRating) / -100.0);
}

int KVCargoPurchase::affordableUnits(int resourceId, int requested) const {
    return affordableUnits(resourceId, requested, nullptr);
}

// Answers how many units the money and the stock allow, changing nothing in the game. Hold space
// and legality are not considered; refusal covers those. Without an economy or a positive request,
// both the count and the total are 0.
int KVCargoPurchase::affordableUnits(int resourceId, int requested, int* total) const {
    int count = 0;
    int spent = 0;
    KVEGameZoneEconModel* econ = m_context.zone->getZoneEcon();
    if (econ != nullptr && requested > 0) {
        const int rating = m_context.zone->getZone()->getEconRating();
        const int rumor = m_context.zoneRumorType();
        int money = m_context.gameData()->getMoney();
        double value = commodityValue(*econ, resourceId) + openingAdjustment(rating, resourceId);
        while (count < requested) {
            const int price = KVZoneEconomy::unitBuyPrice(resourceId, value, rumor);
            // A price equal to the money left already ends the loop, so a purchase never spends
            // the last credit: 100 credits do not buy a unit at 100.
            if (price >= money) {
                break;
            }
            money -= price;
            spent += price;
            ++count;
            value += levelDrift(price, rating, rumor);
            // The unit that brings the value to 0 or below still counts. From 0.3 with a drift of
            // -0.2 the value goes to 0.1 and then -0.1, which makes two units.
            if (value <= 0) {
                break;
            }
        }
    }
    if (total != nullptr) {
        *total = spent;
    }
    return count;
}

// The first reason found is the one reported: hold, then legality, then stock. An empty text means
// the purchase may go on.
std::string KVCargoPurchase::refusal(KVEResourcesByResourceModel* resource, int units) const {
    const int resourceId = resource->getId();
    // The whole request must fit, even if the money would later buy fewer units. Filling the hold
    // exactly is allowed.
    if (m_context.cargoAboard() + units > m_context.holdCapacity()) {
        return "Cargo Hold Full";
    }
    const std::string illegal =
        KVTradeLegality::tradeRefusal(m_context, resourceId, resource->getLegal(), resource->getPermit(), true);
    if (!illegal.empty()) {
        return illegal;
    }
    if (commodityValue(*m_context.zone->getZoneEcon(), resourceId) <= 0) {
        return "The Exchange has none of this cargo for sale.";
    }
    return std::string();
}

// May buy fewer units than requested when money or stock runs out; the outcome carries the real
// number. The caller gets a message in every case.
KVPurchaseOutcome KVCargoPurchase::purchase(KVEResourcesByResourceModel* resource, int units) {
    KVPurchaseOutcome outcome;
    if (units < 1 || resource == nullptr) {
        outcome.message = "No units requested.";
        return outcome;
    }
    outcome.message = refusal(resource, units);
    if (!outcome.message.empty()) {
        outcome.status = KVPurchaseOutcome::kRefused;
        return outcome;
    }
    const int resourceId = resource->getId();
    KVMapShipSprite* ship = m_context.ship();
    KVEGameZoneEconModel* econ = m_context.zone->getZoneEcon();
    KVXGameDataModel* gameData = m_context.gameData();
    const int rating = m_context.zone->getZone()->getEconRating();
    const int rumor = m_context.zoneRumorType();
    // Kept so that the opening adjustment can be undone if not even one unit is bought.
    const double valueBefore = commodityValue(*econ, resourceId);
    KVEShipCargoModel* cargo = KVEShipCargoModel::create();
    cargo->setGameShipId(ship->getShip()->getId());
    cargo->setCargoTypeId(resourceId);
    if (resourceId >= 18) {
        cargo->setCargoFactionId(m_context.zoneFaction());
    }
    addCommodityValue(*econ, resourceId, openingAdjustment(rating, resourceId));
    for (int i = 0; i < units; ++i) {
        const int price = KVZoneEconomy::unitBuyPrice(resourceId, commodityValue(*econ, resourceId), rumor);
        if (price >= gameData->getMoney()) {
            break;
        }
        cargo->setCargoCount(cargo->getCargoCount() + 1);
        cargo->setCargoCost(cargo->getCargoCost() + price);
        gameData->setMoney(std::max(0, gameData->getMoney() - price));
        outcome.tradeTotal += price;
        if (addCommodityValue(*econ, resourceId, levelDrift(price, rating, rumor)) <= 0) {
            // The value may have dropped below 0 with the last unit; it is stored as exactly 0.
            setCommodityValue(*econ, resourceId, 0);
            outcome.soldOut = true;
            break;
        }
    }
    if (cargo->getCargoCount() < 1) {
        // Nothing was bought: the opening adjustment does not stay behind.
        setCommodityValue(*econ, resourceId, valueBefore);
        outcome.status = KVPurchaseOutcome::kNoCredits;
        outcome.message = "Not enough Credits.";
        return outcome;
    }
    KWGGameDb* gameDb = m_context.gameDb();
    gameDb->addShipCargo(cargo);
    ship->addCargoUnits(cargo->getCargoCount());
    gameDb->updateGameZoneEcon(econ);
    // The talents see the full price, which has already been paid; the discount is handed back to
    // the player's money afterwards and taken off the sum in the message.
    if (outcome.tradeTotal >= KVTradeTalents::kTalentThreshold) {
        outcome.discount = KVTradeTalents(m_context).applyToPurchase(outcome.tradeTotal);
    }
    gameData->setMoney(std::max(0, gameData->getMoney() + outcome.discount));
    outcome.status = KVPurchaseOutcome::kBought;
    outcome.units = cargo->getCargoCount();
    outcome.message = rowFormat("Purchased %d %s for %s", outcome.units, resourceName(resourceId),
                                formatMoney(outcome.tradeTotal - outcome.discount));
    // Trading takes one turn, counted from at least turn 34: turn 10 becomes 35 and turn 50
    // becomes 51.
    gameData->setTurn(std::max(gameData->getTurn(), 34) + 1);
    if (outcome.soldOut) {
        // The wait is worked out after the turn has advanced, so it counts from the new turn.
        outcome.message += ". " + KVExchangeTexts::soldOutText(resourceName(resourceId),
                                                               KVZoneEconomy::restockTurn(*econ) - gameData->getTurn());
    }
    // Reputation, money and turn are all settled before the game is committed below; a change made
    // after the commit would not be part of it.
    applyRumorReputation();
    m_context.zone->refreshZoneHeader();
    gameDb->updateGameDataPosition(gameData);
    if (m_context.regionMap != nullptr) {
        m_context.regionMap->commitGame();
    }
    return outcome;
}

// Zone and planet rumors add up: zone rumor 3 gives 0 or 1 point, and planet rumor 7 a further 0
// to 2, so both together give at most 3. Without a rank or one of these rumors nothing is written.
void KVCargoPurchase::applyRumorReputation() {
    KVECharacterRankModel* rank = m_context.zone->getFactionRank();
    const int zoneRumor = m_context.zoneRumorType();
    const int planetRumor = m_context.planetRumorType();
    if (rank == nullptr || (zoneRumor != 3 && planetRumor != 1 && planetRumor != 7)) {
        return;
    }
    if (zoneRumor == 3) {
        rank->addReputation(randomBelow(2));
    }
    if (planetRumor == 7) {
        rank->addReputation(randomBelow(3));
    } else if (planetRumor == 1) {
        rank->addReputation(randomBelow(2));
    }
    m_context.gameDb()->updateCharacterRank(rank);
}
