/*
 * Turns a consignment and a unit count into money. The price, the saturation and the profit are
 * all taken from the state before the sale; only then do the economy, the hold, the scores and the
 * money change, in that order. The finished total goes to the sale's consequences last, because
 * their size depends on it. The preview repeats the pricing and the difficulty's bonus without any
 * write or random draw.
 */
#include "game/market/KVCargoSale.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/market/KVSaleConsequences.h"
#include "game/market/KVTradeTalents.h"
#include "game/market/KVZoneEconomy.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/KVEShipsLogModel.h"

namespace {

constexpr int kExploiterTrait = 174;
constexpr int kExactingTrait = 168;

// The sign decides how a sale treats the good: negative means the zone consumes it, positive that
// it produces it. A missing row counts as 0, which is neither, so the sale leaves the zone's value
// of the good alone.
double saleTypeWeight(KVEResourcesByResourceModel* resource) {
    return resource != nullptr ? resource->getEconWeight() : 0.0;
}

}  // namespace

KVCargoSale::KVCargoSale(const KVExchangeContext& context) : m_context(context) {}

// A zone without an economy row is priced as if the good's value were 0.
int KVCargoSale::priceLevel(KVEShipCargoModel* cargo, KVEResourcesByResourceModel* resource) const {
    KVEGameZoneEconModel* econ = m_context.zone->getZoneEcon();
    const double value = econ != nullptr ? commodityValue(*econ, cargo->getCargoTypeId()) : 0.0;
    return KVZoneEconomy::priceLevel(value, saleTypeWeight(resource));
}

int KVCargoSale::unitSellPrice(KVEShipCargoModel* cargo, KVEResourcesByResourceModel* resource) const {
    if (cargo == nullptr) {
        return 0;
    }
    // The price does not depend on the number of units, so a sale pays the same for its first and
    // its last one. Only the next sale sees the value this one has changed.
    return KVZoneEconomy::unitSellPrice(cargo->getCargoTypeId(), cargo->getCargoFactionId(),
                                        priceLevel(cargo, resource), m_context.zoneFaction(),
                                        m_context.blackMarketLevel, m_context.zoneRumorType());
}

double KVCargoSale::saturation(int resourceId, int count, int price) const {
    const int zoneRumor = m_context.zoneRumorType();
    if (zoneRumor == 1) {
        return 0;
    }
    // With no saturation a negative value stays where it is, so these two goods can be delivered
    // again and again under such a rumor without using up the demand.
    if ((resourceId == 27 || resourceId == 43) && zoneRumor >= 15 && zoneRumor <= 17) {
        return 0;
    }
    // A zone without an economy rating is as easily sated as the smallest one.
    const int rating = std::max(m_context.zone->getZone()->getEconRating(), 1);
    // For example 20 units at 50 in a zone of rating 4 give 1000 / 200 = 5.0; the same goods at
    // rating 1 give 20.0.
    return static_cast<double>(count * price) / static_cast<double>(rating * 50);
}

KVSaleOutcome KVCargoSale::sell(KVEShipCargoModel* cargo, KVEResourcesByResourceModel* resource, int units,
                                bool sellAll) {
    KVSaleOutcome outcome;
    if (cargo == nullptr) {
        return outcome;
    }
    const int count = cargo->getCargoCount();
    // Cutting the request to the count comes before the test, so an empty consignment and a
    // request of zero or less both end in an outcome with sold false.
    units = std::min(units, count);
    if (units < 1) {
        return outcome;
    }
    const int resourceId = cargo->getCargoTypeId();
    KVEGameZoneEconModel* econ = m_context.zone->getZoneEcon();
    const double value = commodityValue(*econ, resourceId);
    const double weight = saleTypeWeight(resource);
    const int price = unitSellPrice(cargo, resource);
    const double level = value == 0.0 && weight > 0 ? 10.0 : value;
    const double sated = saturation(resourceId, count, price);
    const int revenue = price * units;
    // Filled in before the sell-all test, so a consignment that is held back still reports its
    // units, price and profit, with sold false.
    outcome.units = units;
    outcome.unitPrice = price;
    // The whole consignment's cost, also when only part of it is sold: a
    // consignment pays off (experience, the sale's score, the difficulty's
    // bonus) once its sales have covered what it cost.
    outcome.profit = revenue - cargo->getCargoCost();
    // Breaking even is not enough here: a revenue of 500 on a cost of 500 is profit 0 and the
    // consignment stays aboard. A sale without sellAll goes through at a loss.
    if (sellAll && outcome.profit < 1) {
        return outcome;
    }
    // Selling moves a consumed good's negative value up towards 0 and never past it. With a
    // saturation of 5.0, -12 becomes -7, while -3 becomes 0.
    if (weight < 0) {
        if (level + sated < 0) {
            addCommodityValue(*econ, resourceId, sated);
        } else {
            setCommodityValue(*econ, resourceId, 0);
        }
        m_context.gameDb()->updateGameZoneEcon(econ);
    }
    // A partial sale lowers the consignment's count and cost in here, which is why count, price
    // and profit are worked out above.
    changeHold(cargo, units);
    const int bonus = difficultyBonus(outcome.profit);
    if (outcome.profit >= 1) {
        countSale(resourceId, outcome.profit);
    }
    // The talent and the trait both work on the plain revenue, so the extras add up and do not
    // compound. A revenue of 1000 with a bonus of 50, a talent's 100 and the trait's 1100 pays
    // 1250.
    const int talentExtra = KVTradeTalents(m_context).applyToSale(resourceId, revenue);
    const int paid = applyTrait(revenue);
    outcome.total = bonus + talentExtra + paid;
    KVXGameDataModel* gameData = m_context.gameData();
    const int money = gameData->getMoney() + outcome.total;
    gameData->setMoney(money < 1 ? 0 : money);
    outcome.sold = true;
    outcome.toast = rowFormat("Sold %d %s for %s", units, resourceName(resourceId), formatMoney(outcome.total));
    countBigSale(outcome.total);
    KVSaleConsequences consequences(m_context);
    consequences.applyFactionEffects(resourceId, cargo->getCargoFactionId(), units == count ? units : count - units,
                                     outcome.total);
    consequences.applyEpidemicDelivery(resourceId, units, outcome.total);
    return outcome;
}

// Only the part above the profit itself is returned: a profit of 1000 at a scale of 1.25 gives
// 250. A scale below 1 makes the result negative and lowers the payment, as 0.75 gives -250.
int KVCargoSale::difficultyBonus(int profit) const {
    if (profit < 1) {
        return 0;
    }
    const double scale = m_context.gameData()->getGoldScale();
    return static_cast<int>(profit * scale - profit);
}

int KVCargoSale::previewPayment(KVEShipCargoModel* cargo, KVEResourcesByResourceModel* resource, int units) const {
    if (cargo == nullptr) {
        return 0;
    }
    units = std::min(units, cargo->getCargoCount());
    if (units < 1) {
        return 0;
    }
    const int revenue = unitSellPrice(cargo, resource) * units;
    return revenue + difficultyBonus(revenue - cargo->getCargoCost());
}

void KVCargoSale::changeHold(KVEShipCargoModel* cargo, int units) {
    const int count = cargo->getCargoCount();
    KVMapShipSprite* ship = m_context.ship();
    if (units == count) {
        m_context.gameDb()->sellShipCargo(cargo);
    } else {
        // A partial sale is booked through a second model that carries only the units sold, while
        // the consignment keeps the rest.
        KVEShipCargoModel* part = KVEShipCargoModel::create();
        part->setGameShipId(cargo->getGameShipId());
        part->setCargoTypeId(cargo->getCargoTypeId());
        part->setCargoFactionId(cargo->getCargoFactionId());
        part->setCargoCount(units);
        // The unit cost is rounded down and the remainder stays with the units kept, so the two
        // costs still add up to the old one. Selling 2 of 3 units that cost 100 books 66 and
        // leaves 34.
        part->setCargoCost(units * (cargo->getCargoCost() / count));
        m_context.gameDb()->sellShipCargo(part);
        cargo->setCargoCount(count - units);
        cargo->setCargoCost(cargo->getCargoCost() - part->getCargoCost());
    }
    if (ship != nullptr) {
        ship->addCargoUnits(-units);
    }
}

// Called only for a sale with a profit. A profit up to 500 gives no experience, 501 to 2500 the
// smaller roll and more than 2500 the larger one, but the rumors move on in each case when there
// is a region map.
void KVCargoSale::countSale(int resourceId, int profit) {
    if (m_context.regionMap != nullptr) {
        if (profit > 2500) {
            const int xp = halfPlusRandomHalf(24);
            m_context.regionMap->giveXpToRandomCrew(xp, 5);
        } else if (profit >= 501) {
            const int xp = halfPlusRandomHalf(12);
            m_context.regionMap->giveXpToRandomCrew(xp, 5);
        }
        m_context.regionMap->runRumorLifecycle();
    }
    addScore(m_context.isBlackMarket() ? 29 : 25, 1);
    if (resourceId > 50) {
        addScore(30, 1);
    }
}

// Returns the whole revenue with the trait's tenth included, not the extra alone, so the caller
// adds the result in place of the revenue: 1000 becomes 1100. A black market and an ordinary
// exchange look for different traits.
int KVCargoSale::applyTrait(int revenue) {
    KVMapShipSprite* ship = m_context.ship();
    KVEGameCharacterModel* captain = ship != nullptr ? ship->getCaptain() : nullptr;
    if (captain == nullptr) {
        return revenue;
    }
    const bool blackMarket = m_context.isBlackMarket();
    KVEGameCharacterTraitModel* trait = captain->findTrait(blackMarket ? kExploiterTrait : kExactingTrait);
    if (trait == nullptr) {
        return revenue;
    }
    const std::string text = blackMarket ? rowFormat("%s' Exploiter Trait claimed an extra 10%% in illegal profits",
                                                     captain->getDisplayName().c_str())
                                         : rowFormat("%s' Exacting Trait claimed an extra 10%% in trade profits",
                                                     captain->getDisplayName().c_str());
    m_context.zone->addHudEvent(KVEShipsLogModel::createTraitEntry(m_context.turn(), text, trait, 16));
    return static_cast<int>(static_cast<float>(revenue) * 1.1f);
}

void KVCargoSale::countBigSale(int total) {
    const bool blackMarket = m_context.isBlackMarket();
    // A sale counts in one tier only: a total of 600000 raises the upper counter and not the lower
    // one.
    if (total >= 500001) {
        addScore(blackMarket ? 53 : 54, 1);
    } else if (total >= 50001) {
        addScore(blackMarket ? 51 : 52, 1);
    }
    KWGGameDb* gameDb = m_context.gameDb();
    KVEGameScoreModel* record = gameDb->readGameScore(blackMarket ? 55 : 56);
    // This score keeps the highest total so far instead of a count; a sale that merely equals it
    // writes nothing.
    if (record->getScoreValue() < total) {
        record->setScoreValue(total);
        gameDb->updateGameScore(record);
        if (m_context.regionMap != nullptr) {
            m_context.regionMap->checkAwards(record);
        }
    }
}

// The new value is stored before the awards are checked. Without a region map the score still
// grows, but no award is looked at.
void KVCargoSale::addScore(int scoreType, int amount) {
    KWGGameDb* gameDb = m_context.gameDb();
    KVEGameScoreModel* score = gameDb->readGameScore(scoreType);
    score->setScoreValue(score->getScoreValue() + amount);
    gameDb->updateGameScore(score);
    if (m_context.regionMap != nullptr) {
        m_context.regionMap->checkAwards(score);
    }
}
